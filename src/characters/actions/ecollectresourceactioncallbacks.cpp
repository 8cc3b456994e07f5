/*
 * Settles what a collector's work on a tile leaves behind: the tile is freed, finished work goes
 * back to the collecting action, and an arriving cart's load goes to its building. Targets are
 * tested when the callback is called, so a missing tile, action or building is passed over. Each
 * read takes its values in the order the matching write stores them.
 */
#include "characters/actions/ecollectresourceactioncallbacks.h"

#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuildingbase.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/ecollectresourceaction.h"

eCRA_collectFinish::eCRA_collectFinish(eGameBoard& board, eTile* tile,
                                       eCollectResourceAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::CRA_collectFinish),
      mTile(tile), mOwner(owner) {}

void eCRA_collectFinish::read(eReadStream& src) {
    mTile = src.readTile(&board());
    // The owner comes after the tile, as in write; changing the order on one side only would
    // misread the rest of the save.
    readCallbackActionRef(src, *this, mOwner);
}

void eCRA_collectFinish::write(eWriteStream& dst) const {
    dst.writeTile(mTile);
    dst.writeCharacterActionRef(mOwner.get());
}

void eCRA_collectFinish::call() {
    if(!mTile) return;
    // Freed before the owner is looked up, so the tile does not stay claimed when the collecting
    // action is gone.
    mTile->setBusy(false);
    if(eCollectResourceAction* const a = mOwner.get()) a->collect(mTile);
}

eCRA_collectFail::eCRA_collectFail(eGameBoard& board, eTile* tile)
    : eCRA_collectFail(board, eActionCallbackId::CRA_collectFail, tile) {}

// Takes the callback id as a parameter so that a subclass can reuse the tile handling under its
// own id.
eCRA_collectFail::eCRA_collectFail(eGameBoard& board, eActionCallbackId type, eTile* tile)
    : eCharacterActionFunction(board, type), mTile(tile) {}

void eCRA_collectFail::read(eReadStream& src) {
    mTile = src.readTile(&board());
}

void eCRA_collectFail::write(eWriteStream& dst) const {
    dst.writeTile(mTile);
}

void eCRA_collectFail::call() {
    if(mTile) mTile->setBusy(false);
}

eCRA_callCollectedActionFinish::eCRA_callCollectedActionFinish(
        eGameBoard& board, eResourceCollectBuildingBase* building)
    : eCharacterActionFunction(board, eActionCallbackId::CRA_callCollectedActionFinish),
      mBuilding(building) {}

void eCRA_callCollectedActionFinish::read(eReadStream& src) {
    readCallbackBuildingRef(src, *this, mBuilding);
}

void eCRA_callCollectedActionFinish::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mBuilding.get());
}

void eCRA_callCollectedActionFinish::call() {
    if(eResourceCollectBuildingBase* const b = mBuilding.get()) b->addRaw();
}
