/*
 * Draws a sanctuary's altar and runs its cycle of sacrifices. timeChanged() advances a clock and,
 * once the period is over, picks a state from the animals on the board; getOverlays() turns that
 * state into one animation frame. Both the state and the clock are saved, so a loaded altar goes
 * on where it stopped.
 */
#include "buildings/sanctuaries/etemplealtarbuilding.h"

#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/emonument.h"
#include "characters/echaracter.h"
#include "characters/echaractertype.h"
#include "textures/egametextures.h"

namespace {
constexpr int sAnimationEnd = 25000;
constexpr int sSacrificePeriod = 100000;
}

eTempleAltarBuilding::eTempleAltarBuilding(eGameBoard* board, eCityId cityId)
    : eSanctBuilding({{0, 4, 0, 0, 0}}, board, eBuildingType::templeAltar, 2, 2, cityId) {
    // The monument is looked up inside the test, not at construction, so the answer follows its
    // current progress; without a monument it is false.
    setActivityTest([this]() {
        const eMonument* const m = monument();
        return m && m->progress() > 99;
    });
}

std::shared_ptr<eTexture> eTempleAltarBuilding::getTexture(int size) const {
    if(stagesDone() <= 0) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->sanctuaryAltar : nullptr;
}

std::vector<eBuilding::eOverlay> eTempleAltarBuilding::getOverlays(int size) const {
    // Pointers to members let the three animations share the loading and frame code below; the two
    // set in a case must belong to the same animation.
    void (eBuildingTextures::*loader)() = nullptr;
    eTextureCollection eBuildingTextures::*member = nullptr;
    switch(mSacrificeState) {
    case 1:
        loader = &eBuildingTextures::loadAltarSheepOverlay;
        member = &eBuildingTextures::altarSheepOverlay;
        break;
    case 2:
        loader = &eBuildingTextures::loadAltarGoodsOverlay;
        member = &eBuildingTextures::altarGoodsOverlay;
        break;
    case 3:
        loader = &eBuildingTextures::loadAltarBullOverlay;
        member = &eBuildingTextures::altarBullOverlay;
        break;
    default: return {};
    }
    eGameTextures::loadBuildingSheet(loader);
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return {};
    const eTextureCollection& anim = t->*member;
    const int frame = animationFrame(anim.size());
    if(frame < 0) return {};
    eOverlay o;
    o.x = -1.7;
    o.y = -3.4;
    o.texture = anim.getTexture(frame);
    return {o};
}

void eTempleAltarBuilding::timeChanged(int ms) {
    mSacrificeTime = clampedAdd(mSacrificeTime, ms);
    // Tested before the restart, so a tick that passes both limits first clears the old state and
    // then picks a new one.
    if(mSacrificeTime > sAnimationEnd) mSacrificeState = 0;
    if(mSacrificeTime <= sSacrificePeriod) return;
    bool sheep = false;
    bool bull = false;
    if(eGameBoard* const board = getBoard()) {
        for(const eCharacter* const c : board->characters()) {
            if(!c) continue;
            if(c->type() == static_cast<int>(eCharacterType::bull)) bull = true;
            if(c->type() == static_cast<int>(eCharacterType::sheep)) sheep = true;
        }
    }
    // Without a board both flags stay false, which selects the goods.
    mSacrificeState = bull ? 3 : sheep ? 1 : 2;
    // The surplus is dropped: a clock of 99990 with a tick of 20 reaches 100010 and restarts at 0,
    // not at 10.
    mSacrificeTime = 0;
}

void eTempleAltarBuilding::read(eReadStream& src) {
    eSanctBuilding::read(src);
    src.readInt(mSacrificeState);
    src.readInt(mSacrificeTime);
    readFailOutside(src, "altar sacrifice state", mSacrificeState, 0, 3);
    readFailOutside(src, "altar sacrifice time", mSacrificeTime, 0, INT_MAX);
}

void eTempleAltarBuilding::write(eWriteStream& dst) const {
    eSanctBuilding::write(dst);
    dst.writeInt(mSacrificeState);
    dst.writeInt(mSacrificeTime);
}
