#include "buildings/culture/ehippodrome.h"

eHippodrome::eHippodrome(eCityId cityId, eGameBoard* board)
    : mCityId(cityId), mBoard(board) {}

void eHippodrome::stopRace() {
    // The pieces' race state and the horses join with the track's race.
    mRacing = false;
    mPieces.clear();
    mHorseCount = 0;
}
