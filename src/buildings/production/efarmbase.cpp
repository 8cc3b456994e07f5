/*
 * Runs the crop farms: worked time adds up to growth stages, and the fifth stage becomes a harvest
 * and starts the crop again. timeChanged drives this and then passes the tick to the resource
 * building base class. The drawing reads the same stage, while effectiveness sets both how fast
 * the crop grows and how many of the five plots show it. The three farm classes at the end differ
 * in building type and crop.
 */
#include "buildings/production/efarmbase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "textures/egametextures.h"

namespace {
// Offsets of the five plots from the building's drawing position.
constexpr double sFarmPlots[5][2] = {{-1., -1.}, {0., -1.}, {1., -1.}, {1., -2.}, {1., -3.}};

// Any other crop gives null, on which getOverlays draws no plots at all.
const eTextureCollection* farmGrowthSprites(const eBuildingTextures& t, eResourceType crop) {
    switch(static_cast<int>(crop)) {
    case eResourceType::wheat: return &t.plantation1;
    case eResourceType::carrots: return &t.plantation2;
    case eResourceType::onions: return &t.plantation3;
    default: return nullptr;
    }
}
}

eFarmBase::eFarmBase(eGameBoard* board, eBuildingType type, eResourceType crop,
                     eCityId cityId)
    : eResourceBuildingBase(board, type, 3, 3, 10, crop, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadPlantation);
}

// An effectiveness of 0 still gives one plot, 0.5 gives 0.5 x 4 + 1 = 3 and 1 gives all five; the
// clamp covers values outside that range.
int eFarmBase::plantedPlots(double effectiveness) {
    const double n = std::round(effectiveness * 4. + 1.);
    return static_cast<int>(std::clamp(n, 0., 5.));
}

std::shared_ptr<eTexture> eFarmBase::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->plantation : nullptr;
}

std::vector<eBuilding::eOverlay> eFarmBase::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    const eTextureCollection* const crop = t ? farmGrowthSprites(*t, resourceType()) : nullptr;
    if(!crop) return result;
    const int planted = plantedPlots(effectiveness());
    // setGrowthStage accepts any number, so the stage is limited here before it serves as a sprite
    // index.
    const int stage = std::clamp(mGrowthStage, 0, 5);
    for(int i = 0; i < 5; i++) {
        const int sprite = i < planted ? stage : 0;
        // A set without that sprite draws no plot.
        if(sprite >= crop->size()) continue;
        result.push_back({sFarmPlots[i][0], sFarmPlots[i][1], crop->getTexture(sprite), true});
    }
    return result;
}

void eFarmBase::timeChanged(int ms) {
    if(working()) {
        // At effectiveness 0.5 a tick of 100 ms counts as 50, so the stage takes twice as long.
        mGrowthTime += effectiveness() * ms;
        if(mGrowthTime > eNumbers::farm_ripe_period_i) {
            // The excess over the period is dropped.
            mGrowthStage++;
            mGrowthTime = 0.;
        }
        // The stage returns to 0 in the tick that reaches 5, so a farm is saved with a stage of
        // 0-4, the range read accepts.
        if(mGrowthStage >= 5) {
            // What does not fit into the stock is lost.
            addProduced(resourceType(), 4);
            mGrowthStage = 0;
        }
    }
    eResourceBuildingBase::timeChanged(ms);
}

void eFarmBase::write(eWriteStream& dst) const {
    eResourceBuildingBase::write(dst);
    dst.writeDouble(mGrowthTime);
    dst.writeInt(mGrowthStage);
}

void eFarmBase::read(eReadStream& src) {
    eResourceBuildingBase::read(src);
    src.readDouble(mGrowthTime);
    src.readInt(mGrowthStage);
    if(src.failed()) return;
    if(mGrowthStage < 0 || mGrowthStage > 4) {
        src.fail("farm growth stage " + std::to_string(mGrowthStage) + " outside 0-4");
        mGrowthStage = 0;
    } else if(!std::isfinite(mGrowthTime)) {
        // A NaN would never compare greater than the period, and the crop would stop growing for
        // good.
        src.fail("farm growth time is not a number");
        mGrowthTime = 0.;
    }
}

eWheatFarm::eWheatFarm(eGameBoard* board, eCityId cityId)
    : eFarmBase(board, eBuildingType::wheatFarm, eResourceType::wheat, cityId) {}

eCarrotFarm::eCarrotFarm(eGameBoard* board, eCityId cityId)
    : eFarmBase(board, eBuildingType::carrotFarm, eResourceType::carrots, cityId) {}

eOnionFarm::eOnionFarm(eGameBoard* board, eCityId cityId)
    : eFarmBase(board, eBuildingType::onionFarm, eResourceType::onions, cityId) {}
