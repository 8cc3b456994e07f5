/*
 * Draws the granary from the state of its storage base class, which does the storing and the cart
 * work. The constructor fixes 8 spaces and the food mask 0xff. On each request getOverlays reads
 * the counts and resources anew, so a pile appears or vanishes with its space and nothing is
 * cached here.
 */
#include "buildings/storage/egranary.h"

#include "board/egameboard.h"
#include "textures/egametextures.h"

namespace {
// Gives the address of a member of t, so the result is valid only as long as t. Goods outside the
// eight foods give null, which getOverlays skips.
const std::shared_ptr<eTexture>* granaryPile(const eBuildingTextures& t, eResourceType r) {
    switch(r) {
    case eResourceType::urchin: return &t.granaryUrchin;
    case eResourceType::fish: return &t.granaryFish;
    case eResourceType::meat: return &t.granaryMeat;
    case eResourceType::cheese: return &t.granaryCheese;
    case eResourceType::carrots: return &t.granaryCarrots;
    case eResourceType::onions: return &t.granaryOnions;
    case eResourceType::wheat: return &t.granaryWheat;
    case eResourceType::oranges: return &t.granaryOranges;
    default: return nullptr;
    }
}

// Row i is the draw offset of space i. The row count matches the 8 spaces of the constructor and
// the loop limit in getOverlays; change them together.
constexpr double kGranarySpaces[8][2] = {{-3.11, -5.1}, {-3.0, -5.65}, {-2.89, -6.25},
                                         {-2.64, -4.43}, {-2.53, -5.0}, {-2.42, -5.55},
                                         {-2.31, -6.13}, {-2.2, -6.73}};
}

eGranary::eGranary(eGameBoard* board, eCityId cityId)
    : eStorageBuilding(board, eBuildingType::granary, 4, 4, 18, 0xff, cityId, 8) {
    setActivityTest([]() { return true; });
    eGameTextures::loadGranary();
}

std::shared_ptr<eTexture> eGranary::getTexture(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    return texs->granary;
}

std::vector<eBuilding::eOverlay> eGranary::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const auto& containers = eGameTextures::buildingTextures;
    if(size < 0 || size >= static_cast<int>(containers.size())) return result;
    const eBuildingTextures& t = containers[static_cast<size_t>(size)];
    const eTextureCollection& anim = t.granaryOverlay;
    if(working() && !anim.empty()) {
        const eGameBoard* const board = getBoard();
        // The test for an empty animation above keeps this modulo from dividing by zero. A
        // negative sum gives a negative remainder: with 12 frames, -5 stays -5 and becomes frame 7
        // below.
        int frame = ((board ? board->frameCounter() : 0) + frameShift()) % anim.size();
        if(frame < 0) frame += anim.size();
        result.push_back({0.38, -3.78, anim.getTexture(frame), false});
    }
    for(int i = 0; i < 8 && i < spaceCount(); i++) {
        if(counts()[i] <= 0) continue;
        const eResourceType r = resources()[i];
        const auto* const pile = granaryPile(t, r);
        // The second test covers a pile whose texture is not loaded in this size.
        if(!pile || !*pile) continue;
        double x = kGranarySpaces[i][0];
        double y = kGranarySpaces[i][1];
        // Two piles are nudged from the common offset: carrots in space 0 are drawn at y -4.95
        // instead of -5.1, fish there at x -3.26 instead of -3.11.
        if(r == eResourceType::carrots) y += 0.15;
        else if(r == eResourceType::fish) x -= 0.15;
        result.push_back({x, y, *pile, false});
    }
    return result;
}
