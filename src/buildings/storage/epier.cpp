/*
 * A pier turns its sprite with the view and shares its end with its trade post: erasing either one
 * erases the other through the pointers they hold.
 */
#include "buildings/storage/epier.h"

#include "board/egameboard.h"
#include "board/eintmath.h"
#include "buildings/storage/etradepost.h"
#include "textures/egametextures.h"

ePier::ePier(eGameBoard* board, int orientation, eCityId cityId)
    : eBuilding(board, eBuildingType::pier, 2, 2, cityId), mOrientation(orientation) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadPier1);
}

std::shared_ptr<eTexture> ePier::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || t->pier1.empty()) return nullptr;
    const eGameBoard* const board = getBoard();
    const int rotation = board ? board->rotation() : 0;
    // With orientation 3 and view rotation 2 the sum 5 gives sprite 1. The sum is made in 64 bits
    // so that it cannot overflow, and a negative rotation still lands in 0 to 3.
    const int i = positiveModulo(static_cast<int64_t>(mOrientation) + rotation, 4);
    return i < t->pier1.size() ? t->pier1.getTexture(i) : nullptr;
}

void ePier::setTradePost(eTradePost* p) { mTradePost = p; }

void ePier::erase() {
    if(deleted()) return;
    // The post's erase calls back into this one, so the pier must already count as deleted by
    // then; the test above ends the circle.
    eBuilding::erase();
    if(eTradePost* const post = mTradePost.get()) post->erase();
}
