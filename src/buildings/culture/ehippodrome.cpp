#include "buildings/culture/ehippodrome.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "buildings/culture/ehippodromepiece.h"

eHippodrome::eHippodrome(eCityId cityId, eGameBoard* board)
    : mCityId(cityId), mBoard(board) {}

eHippodrome::~eHippodrome() {
    releasePieces();
}

void eHippodrome::releasePieces() {
    for(const auto& e : mPieces) {
        if(e.piece && e.piece->hippodrome() == this) e.piece->setHippodrome(nullptr);
    }
}

eHippodrome::ePieceEntry& eHippodrome::appendPiece(eHippodromePiece* piece, int direction) {
    piece->setHippodrome(this);
    // A cart the piece still has leaves the board. // not yet available: wire in here
    piece->setIndex(static_cast<int>(mPieces.size()));
    mPieces.push_back({piece, direction});
    return mPieces.back();
}

void eHippodrome::buildLoop(eHippodromePiece* start) {
    releasePieces();
    mPieces.clear();
    mFinishIndex = -1;
    if(!start) return;
    appendPiece(start, 0);
    eHippodromePiece* previous = nullptr;
    while(true) {
        const int current = static_cast<int>(mPieces.size()) - 1;
        eHippodromePiece* const piece = mPieces[current].piece;
        if(mFinishIndex == -1 && piece->kind() == 5) mFinishIndex = current;
        const auto n = piece->neighbours();
        if(n.empty() || (previous && n.size() == 1)) break;
        const auto next = std::find_if(n.begin(), n.end(), [previous](const auto& e) {
            return e.first != previous;
        });
        if(next == n.end()) break;
        mPieces[current].direction = next->second;
        if(next->first == start) break;
        // A piece already in the loop closes a circle that does not pass
        // through the start: the walk would go round it for ever, so the
        // track ends there, open.
        if(next->first->hippodrome() == this) break;
        previous = piece;
        appendPiece(next->first, next->second);
    }
    // The racing lanes through the pieces. // not yet available: wire in here
}

bool eHippodrome::isComplete() const {
    if(mPieces.size() < 4) return false;
    const auto n = mPieces.back().piece->neighbours();
    const eHippodromePiece* const first = mPieces.front().piece;
    return std::any_of(n.begin(), n.end(), [first](const auto& e) { return e.first == first; });
}

int eHippodrome::horsesNeeded() const {
    if(!isComplete()) return 0;
    const size_t n = mPieces.size();
    if(n < 23) return 4;
    if(n < 59) return 8;
    if(n < 199) return 12;
    return 24;
}

int eHippodrome::prize() const {
    if(!isComplete() || mHorses < horsesNeeded()) return 0;
    const size_t n = mPieces.size();
    if(n < 11) return 10;
    if(n < 23) return 20;
    if(n < 35) return 40;
    if(n < 59) return 60;
    if(n < 99) return 100;
    if(n < 199) return 200;
    return 500;
}

void eHippodrome::nextMonth() {
    const int p = prize();
    if(p <= 0 || !mBoard) return;
    eBoardPlayer* const owner = mBoard->boardPlayer(playerOfCity(mBoard, mCityId));
    // The booking also follows the human player's yearly drachmas.
    if(owner) owner->addDrachmas(p, 5);
    // Gone horses leave the race's list; without a live one a new race
    // starts. // not yet available: wire in here
}

bool eHippodrome::isRacing() const {
    return mRacing;
}

void eHippodrome::stopRace() {
    releasePieces();
    // The pieces' carts and the racing horses leave the board.
    // not yet available: wire in here
    mRacing = false;
    mPieces.clear();
}
