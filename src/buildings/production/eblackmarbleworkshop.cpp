/*
 * Sets up a collecting workshop for black marble, with marble miners as its workers, and adds the
 * stone block to its overlays. The cart kind is set in the first time step, not in the
 * constructor.
 */
#include "buildings/production/eblackmarbleworkshop.h"

#include <memory>

#include "board/ehasresourceobject.h"
#include "buildings/production/emasonryshop.h"
#include "characters/citizens/emarbleminer.h"
#include "textures/egametextures.h"

eBlackMarbleWorkshop::eBlackMarbleWorkshop(eGameBoard* board, eCityId cityId)
    : eResourceCollectBuilding(board, &eBuildingTextures::blackMarbleWorkshop, 0., 0., nullptr,
                               3, 0.5, -1.5, [](eGameBoard* b) { return makeMarbleMiner(b); },
                               eBuildingType::blackMarbleWorkshop,
                               std::make_shared<eHasResourceObject>(8), 15,
                               eResourceType::blackMarble, cityId) {
    setRawMax(0);
    setRawPerDelivery(8);
    setAddRawOnDelivery(false);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadBlackMarbleWorkshop);
}

std::vector<eBuilding::eOverlay> eBlackMarbleWorkshop::getOverlays(int size) const {
    // The inherited overlays come first in the list and the block's are appended behind them.
    auto overlays = eResourceCollectBuilding::getOverlays(size);
    appendStoneBlockOverlays(*this, size, &eBuildingTextures::blackMarbleWorkshopOverlay,
                             overlays);
    return overlays;
}

void eBlackMarbleWorkshop::timeChanged(int ms) {
    // The flag is not saved, so a loaded workshop passes here once more. The kind is set before
    // the inherited step, which therefore already runs with it.
    if(!mCartKindSet) {
        mCartKindSet = true;
        setCartKind(2);
    }
    eResourceCollectBuilding::timeChanged(ms);
}
