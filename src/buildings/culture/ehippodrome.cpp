#include "buildings/culture/ehippodrome.h"

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"

eHippodrome::eHippodrome(eCityId cityId, eGameBoard* board)
    : mCityId(cityId), mBoard(board) {}

bool eHippodrome::isComplete() const {
    if(mPieces.size() < 4) return false;
    // Whether the first piece is a neighbour of the last comes with the
    // track pieces. // not yet available: wire in here
    return false;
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
    // The pieces' race state and the horses join with the track's race.
    mRacing = false;
    mPieces.clear();
    mHorseCount = 0;
}
