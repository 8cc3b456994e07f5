/*
 * Grows a one-tile plant from stage 0 to the ripe stage 5. Each tick adds to the grow time, which
 * is measured against stagePeriod; below stage 5 a step also needs the tended flag and uses it up,
 * so the plant must be tended again for the next one. Ripening sets the fruit to 1, and outlasting
 * the ripe period drops it and restarts at stage 0. The stage is also the sprite index.
 */
#include "buildings/production/eresourcebuilding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "textures/egametextures.h"

namespace {
int normalisedGroveKind(int kind) { return kind == 1 || kind == 2 ? kind : 0; }

int groveRipePeriodOf(int kind) {
    switch(kind) {
    case 1: return eNumbers::vine_ripe_period_i;
    case 2: return eNumbers::orange_tree_ripe_period_i;
    default: return eNumbers::olive_tree_ripe_period_i;
    }
}

// trunc(p x m), kept within the int range.
int scaledGrovePeriod(double p, double m) {
    const double v = std::trunc(p * m);
    // The negated comparison also catches a NaN, whose cast to int would be undefined.
    if(!(v > static_cast<double>(INT_MIN))) return INT_MIN;
    if(v > static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
}
}

// The kind is normalised before it is added to 21, so kind 7 gives type 21 and not 28. mKind is
// declared ahead of mRipePeriod, so it is already set when the period is looked up.
eResourceBuilding::eResourceBuilding(eGameBoard* board, int kind, eCityId cityId)
    : eBuilding(board, static_cast<eBuildingType>(21 + normalisedGroveKind(kind)), 1, 1,
                cityId),
      mKind(normalisedGroveKind(kind)), mRipePeriod(groveRipePeriodOf(mKind)) {
    if(mKind == 2) return;
    const int kindNow = mKind;
    eGameTextures::forEachEnabledSize([kindNow](int size) {
        auto& containers = eGameTextures::buildingTextures;
        if(size >= static_cast<int>(containers.size())) return;
        if(kindNow == 0) containers[size].loadOliveTree();
        else containers[size].loadVine();
    });
}

std::shared_ptr<eTexture> eResourceBuilding::getTexture(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    const eBuildingTextures& c = *texs;
    const eTextureCollection* list = nullptr;
    switch(mKind) {
    case 0: list = &c.oliveTree; break;
    case 1: list = &c.vine; break;
    case 2: list = &c.orangeTree; break;
    default: return nullptr;
    }
    // setStage accepts any number and a sheet may hold fewer sprites, so the index is checked
    // here.
    if(mStage < 0 || mStage >= list->size()) return nullptr;
    return list->getTexture(mStage);
}

int eResourceBuilding::stagePeriod() const {
    const bool ripe = mStage == 5;
    int p = mRipePeriod;
    if(ripe) p = scaledGrovePeriod(p, eNumbers::tree_vine_fully_ripe_period_multiplier_d);
    // A sanctuary plant counts as blessed, and this branch wins over a curse. Each scaling
    // truncates separately: with multipliers of 1.5 and then 0.5, a base of 1001 becomes 1501 and
    // then 750.
    if(mSanctuaryOwned || blessed()) {
        p = scaledGrovePeriod(p, ripe ? eNumbers::tree_vine_blessed_fully_ripe_period_multiplier_d
                                      : eNumbers::tree_vine_blessed_ripe_period_multiplier_d);
    } else if(cursed()) {
        p = scaledGrovePeriod(p, ripe ? eNumbers::tree_vine_cursed_fully_ripe_period_multiplier_d
                                      : eNumbers::tree_vine_cursed_ripe_period_multiplier_d);
    }
    return p;
}

void eResourceBuilding::timeChanged(int ms) {
    // Kept below the int limit: an untended plant waits without end.
    mGrowTime = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(mGrowTime) + ms, INT_MAX));
    const int p = stagePeriod();
    // The time was already added above, so an untended plant keeps gathering it and may step on
    // the first tick after it is tended.
    if(mStage < 5 && !mTended) return;
    if(mGrowTime <= p) return;
    // One step at most per call, with the surplus kept: 2500 gathered against a period of 1000
    // leaves 1500, which a growing plant can use once it is tended again.
    mGrowTime -= p;
    setTended(false);
    if(mStage == 5) {
        mStage = 0;
        mFruit = 0;
        return;
    }
    mStage++;
    if(mStage == 5) mFruit = 1;
    if(eTile* const t = centreTile()) t->setDirty(true);
}

void eResourceBuilding::setTended(bool t) {
    if(mTended == t) return;
    mTended = t;
    copiesChanged();
}

void eResourceBuilding::erase() {
    if(mSanctuaryOwned) return;
    eBuilding::erase();
}

void eResourceBuilding::read(eReadStream& src) {
    eBuilding::read(src);
    src.readBool(mSanctuaryOwned);
    src.readBool(mTended);
    src.readIntInRange(mGrowTime, 0, INT32_MAX, "grove plant grow time");
    // Five stages to ripe; a ripe plant holds one crop.
    src.readIntInRange(mStage, 0, 5, "grove plant stage");
    src.readIntInRange(mFruit, 0, 1, "grove plant fruit");
}

void eResourceBuilding::write(eWriteStream& dst) const {
    eBuilding::write(dst);
    dst.writeBool(mSanctuaryOwned);
    dst.writeBool(mTended);
    dst.writeInt(mGrowTime);
    dst.writeInt(mStage);
    dst.writeInt(mFruit);
}
