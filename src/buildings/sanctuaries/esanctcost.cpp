/*
 * Saves and loads the five amounts; both lists must keep one order, or amounts would change
 * material.
 */
#include "buildings/sanctuaries/esanctcost.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"

void eSanctCost::read(eReadStream& src) {
    for(int* const v : {&wood, &marble, &sculpture, &orichalc, &blackMarble}) src.readInt(*v);
}

void eSanctCost::write(eWriteStream& dst) const {
    for(const int v : {wood, marble, sculpture, orichalc, blackMarble}) dst.writeInt(v);
}
