/*
 * Turns a chopped forest tile back into forest when run, looking the tile up again from its stored
 * coordinates each time, so that a changed terrain or a lookup giving null leaves the board
 * untouched.
 */
#include "board/eregrowforestaction.h"

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"

eRegrowForestAction::eRegrowForestAction(eTile* tile)
    : ePlannedAction(sType, false, sPeriod) {
    if(!tile) return;
    mBoard = tile->board();
    mHasTile = true;
    mX = tile->x();
    mY = tile->y();
}

eTile* eRegrowForestAction::tile() const {
    if(!mHasTile || !mBoard) return nullptr;
    return tileAtXY(mBoard, mX, mY);
}

void eRegrowForestAction::run(eGameBoard&) {
    eTile* const t = tile();
    if(!t || t->terrain() != eTerrain::choppedForest) return;
    t->setTerrain(eTerrain::forest);
}

void eRegrowForestAction::read(eReadStream& src, eGameBoard& board) {
    // The base part comes first, then the tile, in the same order as write; swapping them in one
    // method only would misread the stream.
    ePlannedAction::read(src, board);
    eTile* const t = src.readTile(&board);
    mBoard = &board;
    mHasTile = t != nullptr;
    if(t) {
        mX = t->x();
        mY = t->y();
    }
}

void eRegrowForestAction::write(eWriteStream& dst) const {
    ePlannedAction::write(dst);
    dst.writeTile(tile());
}
