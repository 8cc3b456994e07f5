/*
 * Configures the collecting workshop for marble and draws the block being worked on over the
 * base's overlays. The raw count drives the picture: as it falls from 8 towards 1, later block
 * sprites are chosen, and the same index picks the offsets and the worker's animation set. The
 * drawing is a free function over any collecting workshop, with the block collection passed in as
 * a member pointer.
 */
#include "buildings/production/emasonryshop.h"

#include <algorithm>
#include <memory>

#include "board/ehasresourceobject.h"
#include "characters/citizens/emarbleminer.h"
#include "textures/egametextures.h"

namespace {
// One row of drawing offsets for a block stage and its worker; secondAnimation selects which of
// the two animation sets is used.
struct eStoneBlockPlace {
    double blockX;
    double blockY;
    bool secondAnimation;
    double workerX;
    double workerY;
};

// By block index 0-7, then the row of 8 and more.
constexpr eStoneBlockPlace sStoneBlockPlaces[9] = {
    {0.25, -0.75, false, 0.5, -0.9}, {0.15, -0.85, false, 0.5, -0.9},
    {0.15, -0.85, false, 0.5, -0.9}, {0.15, -0.85, false, 0.5, -0.9},
    {0.25, -0.9, true, 0.5, -1.0},   {0.15, -0.95, true, 0.5, -1.0},
    {0.25, -1.05, true, 0.5, -1.0},  {0.1, -1.25, true, 0.5, -1.0},
    {0.25, -0.75, true, 0.5, -1.0},
};
}

void appendStoneBlockOverlays(const eResourceCollectBuilding& workshop, int size,
                              eBuildingAnimation blocks,
                              std::vector<eBuilding::eOverlay>& overlays) {
    if(workshop.rawCount() <= 0) return;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || !blocks) return;
    const eTextureCollection& sprites = t->*blocks;
    if(sprites.empty()) return;
    // Counts down from a full block: raw 8 gives index 0, raw 3 gives 5, raw 10 gives -2 and is
    // clamped to 0. The upper clamp keeps a short collection in range.
    const int i = std::clamp(8 - workshop.rawCount(), 0, sprites.size() - 1);
    const eStoneBlockPlace& p = sStoneBlockPlaces[std::min(i, 8)];
    overlays.push_back({p.blockX, p.blockY, sprites.getTexture(i), true});
    // The mason faces the way the waiting worker does.
    const auto& sets = p.secondAnimation ? t->masonryShopOverlays2 : t->masonryShopOverlays1;
    const int d = workshop.waitDirection();
    // A direction without an animation leaves the block drawn alone.
    if(d < 0 || d >= static_cast<int>(sets.size())) return;
    if(auto frame = buildingAnimationFrame(workshop, sets[static_cast<size_t>(d)])) {
        overlays.push_back({p.workerX, p.workerY, std::move(frame), false});
    }
}

eMasonryShop::eMasonryShop(eGameBoard* board, eCityId cityId)
    : eResourceCollectBuilding(board, &eBuildingTextures::masonryShop, 0., 0., nullptr, 3, 0.5,
                               -1.5, [](eGameBoard* b) { return makeMarbleMiner(b); },
                               eBuildingType::masonryShop, std::make_shared<eHasResourceObject>(7),
                               15, eResourceType::marble, cityId) {
    setRawMax(0);
    // Matches the 8 from which the block index counts down.
    setRawPerDelivery(8);
    setAddRawOnDelivery(false);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadMasonryShop);
}

std::vector<eBuilding::eOverlay> eMasonryShop::getOverlays(int size) const {
    auto overlays = eResourceCollectBuilding::getOverlays(size);
    appendStoneBlockOverlays(*this, size, &eBuildingTextures::masonryShopOverlay, overlays);
    return overlays;
}

void eMasonryShop::timeChanged(int ms) {
    // Done once, ahead of the base step, so that the first step already runs with this cart kind.
    if(!mCartKindSet) {
        mCartKindSet = true;
        setCartKind(1);
    }
    eResourceCollectBuilding::timeChanged(ms);
}
