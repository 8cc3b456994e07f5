/*
 * Fills a gap in an agora with a drawn placeholder that passes what it is provided on to that
 * agora.
 */
#include "buildings/agoras/eagoraspace.h"

#include "board/eintmath.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/services/epatrolbuilding.h"
#include "textures/egametextures.h"

// Shares ownership of the agora, so the agora lives at least as long as this space.
eAgoraSpace::eAgoraSpace(const std::shared_ptr<eAgoraBase>& agora, eGameBoard* board,
                         eCityId cityId)
    : eBuilding(board, eBuildingType::agoraSpace, 2, 2, cityId), mAgora(agora) {}

std::shared_ptr<eTexture> eAgoraSpace::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    const int n = t->agoraSpace.size();
    // Guards the modulo below against a size of zero.
    if(n <= 0) return nullptr;
    return t->agoraSpace.getTexture(positiveModulo(seed(), n));
}

int eAgoraSpace::provide(int kind, int amount) {
    return provideAsPartOf(mAgora.get(), kind, amount);
}
