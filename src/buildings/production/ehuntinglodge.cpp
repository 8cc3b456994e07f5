/*
 * Keeps one hunter at a time in the field. Each tick runs the collecting base's step first, then
 * adds effective time to a timer while no hunter lives; once the timer passes the wait period, a
 * hunter is placed on the centre tile with a hunt action. The hunter pointer ties the parts
 * together: it holds back a second launch, tells the destructor whom to take off the board, and is
 * saved after the timer.
 */
#include "buildings/production/ehuntinglodge.h"

#include <algorithm>

#include "app/enumbers.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/actions/ehuntaction.h"
#include "characters/citizens/ehunter.h"
#include "textures/egametextures.h"

eHuntingLodge::eHuntingLodge(eGameBoard* board, eCityId cityId)
    : eResourceCollectBuildingBase(board, eBuildingType::huntingLodge, 8, eResourceType::meat,
                                   cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadHuntingLodge);
}

eHuntingLodge::~eHuntingLodge() { takeWalkerOffBoard(mHunter.get()); }

std::shared_ptr<eTexture> eHuntingLodge::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->huntingLodge : nullptr;
}

std::vector<eBuilding::eOverlay> eHuntingLodge::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return result;
    if(auto frame = buildingAnimationFrame(*this, t->huntingLodgeOverlay)) {
        result.push_back({-1.95, -2.4, std::move(frame), false});
    }
    const int stock = resourceCount();
    const int piles = t->meatPile.size();
    if(stock >= 1 && piles > 0) {
        // The index is one below the stock, capped at 5 and at the sprites loaded: with 5 sprites
        // a stock of 3 picks index 2 and a stock of 9 picks index 4.
        const int i = std::min({stock, 5, piles}) - 1;
        result.push_back({-0.5, -2., t->meatPile.getTexture(i), false});
    }
    return result;
}

void eHuntingLodge::timeChanged(int ms) {
    eResourceCollectBuildingBase::timeChanged(ms);
    if(walkerAlive(mHunter.get())) return;
    mSpawnTime += effectiveness() * ms;
    const int period = eNumbers::hunting_lodge_wait_period_i;
    if(mSpawnTime > period) {
        // Taking off one period instead of resetting to 0 carries the surplus over. The timer
        // starts at 1000000, so while the remainder still exceeds the period, a replacement leaves
        // on the next tick that finds no living hunter.
        mSpawnTime -= period;
        launchHunter();
    }
}

void eHuntingLodge::launchHunter() {
    eTile* const centre = centreTile();
    if(!centre) return;
    const auto h = makeSelfRef<eHunter>(getBoard());
    h->setCityId(cityId());
    h->setBoardCityId(cityId());
    h->setAtlantean(atlantean());
    mHunter = h.get();
    h->changeTile(centre);
    h->setAction(makeSelfRef<eHuntAction>(this, h.get()));
}

void eHuntingLodge::write(eWriteStream& dst) const {
    eResourceCollectBuildingBase::write(dst);
    dst.writeDouble(mSpawnTime);
    dst.writeCharacterRef(mHunter.get());
}

void eHuntingLodge::read(eReadStream& src) {
    eResourceCollectBuildingBase::read(src);
    src.readDouble(mSpawnTime);
    checkSavedTime(src, mSpawnTime, "hunting lodge spawn time");
    // The hunter is filled in through a callback, and the cast test accepts only a character that
    // really is a hunter.
    src.readCharacterRef(getBoard(), checkedRef<eCharacter, eCharacter>(
            src, weakRef(), mHunter, "hunting lodge hunter",
            [](const eCharacter& c) { return dynamic_cast<const eHunter*>(&c) != nullptr; }));
}
