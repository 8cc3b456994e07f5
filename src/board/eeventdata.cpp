/*
 * Tests whether a message concerns the human player and words its gift size.
 */
#include "board/eeventdata.h"

#include "text/egametexts.h"

bool eEventData::concernsPlayer(
        int humanPlayerId,
        const std::function<int(eCityId)>& cityPlayer) const {
    switch(targetKind) {
    case 2:
        return playerId == humanPlayerId;
    case 1:
        // An empty cityPlayer gives false instead of throwing.
        return cityPlayer && cityPlayer(cityId) == humanPlayerId;
    default:
        return true;
    }
}

std::string eEventData::giftSizeText(int unitSize) const {
    if(unitSize <= 0) return "";
    // Partial batches are dropped: 299 in units of 100 is 2.
    const int batches = amount / unitSize;
    const int index = batches <= 1 ? 0 : batches == 2 ? 1 : 2;
    return gameText(162, index);
}
