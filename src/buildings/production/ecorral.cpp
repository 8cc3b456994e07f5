/*
 * Turns cattle into meat by timers that all advance with the same effectiveness-scaled time.
 * Butchers sent out by the fetch timer raise the cattle count through cattleArrived, the slaughter
 * timer lowers it and starts processing, and the end of processing adds the meat. Breeding runs
 * beside this chain and depends on neither cattle nor meat.
 */
#include "buildings/production/ecorral.h"

#include <algorithm>
#include <string>

#include "app/enumbers.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/ereplacecattleaction.h"
#include "characters/actions/etakecattleaction.h"
#include "characters/animals/ecattle.h"
#include "characters/citizens/ebutcher.h"
#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eCorral::eCorral(eGameBoard* board, eCityId cityId)
    : eResourceBuildingBase(board, eBuildingType::corral, 4, 4, 25, eResourceType::meat, cityId) {
    // The cattle walking about the corral come from the cattle sheets.
    eGameTextures::loadCattle();
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadCorral);
}

std::shared_ptr<eTexture> eCorral::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->corral : nullptr;
}

std::vector<eBuilding::eOverlay> eCorral::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return result;
    const auto animation = [&](const eTextureCollection& frames, double x, double y,
                               bool bottom) {
        if(auto frame = buildingAnimationFrame(*this, frames)) {
            result.push_back({x, y, std::move(frame), bottom});
        }
    };
    const int stock = resourceCount();
    const int piles = t->meatPile.size();
    if(stock > 0 && piles > 0) {
        // The sprite follows the stock up to 5 units or the last sprite there is: with 5 sprites,
        // a stock of 2 shows sprite 1 and a stock of 7 shows sprite 4.
        result.push_back({-1.5, -3., t->meatPile.getTexture(std::min({stock, 5, piles}) - 1),
                          false});
    }
    // A group missing from the loaded textures is left out rather than read past the end.
    const auto group = [&](int i, double x, double y, bool bottom) {
        if(i < static_cast<int>(t->corralCattle.size())) {
            animation(t->corralCattle[static_cast<size_t>(i)], x, y, bottom);
        }
    };
    switch(mCattleCount) {
    case 0: animation(t->corralOverlay, -1., -5.2, false); break;
    case 1: group(0, 1.38, -2.95, true); break;
    case 2: group(1, 1.38, -2.98, true); break;
    case 3: group(2, -0.08, -4.44, false); break;
    default: break;
    }
    if(mCattleCount > 0) {
        // A grown head of cattle walking about the corral.
        const eCharacterTextures* const c = characterTexturesOfSize(size);
        if(c && !c->cattle3.walk.empty()) animation(c->cattle3.walk.front(), 1.33, -2.47, false);
    }
    if(mProcessingLeft > 0.) animation(t->corralProcessing, -3.33, -4.97, false);
    return result;
}

void eCorral::timeChanged(int ms) {
    eResourceBuildingBase::timeChanged(ms);
    const double d = effectiveness() * ms;
    if(mProcessingLeft > 0.) {
        // Cutting off at exactly 0 makes the next comparison reliable and adds the meat once: 40
        // left and a step of 50 give 0, and the following step skips this block.
        mProcessingLeft = std::max(mProcessingLeft - d, 0.);
        if(mProcessingLeft == 0.) addProduced(eResourceType::meat, 3);
    }
    // With the corral full the fetch timer stands still and keeps its value until an animal is
    // slaughtered.
    if(mCattleCount < sMaxCattle) {
        mTakeTime += d;
        if(mTakeTime > eNumbers::corral_take_period_i) {
            mTakeTime = 0.;
            launchFetchingButcher();
        }
    }
    if(mCattleCount > 0) {
        mKillTime += d;
        if(mKillTime > eNumbers::corral_kill_period_i) {
            // The timer restarts even if processing still runs or the meat has no room, so the
            // next attempt comes a whole period later.
            mKillTime = 0.;
            // Room is tested when the animal is slaughtered, while its meat is added only when
            // mProcessingLeft runs out.
            if(mProcessingLeft <= 0. && spaceLeft(eResourceType::meat) >= 3) {
                mCattleCount--;
                mProcessingLeft = eNumbers::corral_processing_period_i;
            }
        }
    }
    mReplaceTime += d;
    if(mReplaceTime > eNumbers::corral_replace_period_i) {
        mReplaceTime = 0.;
        leadCalfOut();
    }
}

void eCorral::cattleArrived() {
    // Butchers under way are not counted when another is launched, so several can come home in
    // turn; one that finds 3 animals here leaves the count at 3.
    mCattleCount = std::min(mCattleCount + 1, sMaxCattle);
    // The slaughter timer stands still while the corral is empty and may hold an old remainder,
    // which would cut short the first animal's wait.
    if(mCattleCount == 1) mKillTime = 0.;
}

void eCorral::launchFetchingButcher() {
    eTile* const centre = centreTile();
    // The count is tested here too, since this method can be called without going through
    // timeChanged.
    if(!centre || mCattleCount >= sMaxCattle) return;
    const auto butcher = makeSelfRef<eButcher>(getBoard());
    butcher->setCityId(cityId());
    butcher->setBoardCityId(cityId());
    // The butcher gets his city and tile before the action, so the action is created for one who
    // already stands on the board.
    butcher->changeTile(centre);
    butcher->setAction(makeSelfRef<eTakeCattleAction>(this, butcher.get()));
}

void eCorral::leadCalfOut() {
    eTile* const centre = centreTile();
    if(!centre) return;
    eGameBoard* const board = getBoard();
    const auto butcher = makeSelfRef<eButcher>(board);
    const auto calf = makeSelfRef<eCattle>(board, 10);
    // Butcher and calf start from the same tile with the same city, and both are placed before
    // either gets an action.
    for(eCharacter* const c : {static_cast<eCharacter*>(butcher.get()),
                               static_cast<eCharacter*>(calf.get())}) {
        c->setCityId(cityId());
        c->setBoardCityId(cityId());
        c->changeTile(centre);
    }
    // The calf is set to follow before the butcher is given the action that leads it away.
    calf->setAction(makeSelfRef<eFollowAction>(butcher.get(), calf.get()));
    butcher->setAction(makeSelfRef<eReplaceCattleAction>(butcher.get(), calf.get()));
}

void eCorral::write(eWriteStream& dst) const {
    eResourceBuildingBase::write(dst);
    // read takes these fields in the same order; the two must change together.
    dst.writeBool(mNoCattle);
    dst.writeDouble(mProcessingLeft);
    dst.writeInt(mCattleCount);
    dst.writeDouble(mTakeTime);
    dst.writeDouble(mKillTime);
    dst.writeDouble(mReplaceTime);
}

void eCorral::read(eReadStream& src) {
    eResourceBuildingBase::read(src);
    src.readBool(mNoCattle);
    src.readDouble(mProcessingLeft);
    src.readInt(mCattleCount);
    src.readDouble(mTakeTime);
    src.readDouble(mKillTime);
    src.readDouble(mReplaceTime);
    // The count is judged only if reading has succeeded so far, and a bad one is reset to 0 as
    // well as failing the load.
    if(!src.failed() && (mCattleCount < 0 || mCattleCount > sMaxCattle)) {
        src.fail("corral cattle count " + std::to_string(mCattleCount) + " outside 0-3");
        mCattleCount = 0;
    }
    checkSavedTime(src, mProcessingLeft, "corral processing time");
    checkSavedTime(src, mTakeTime, "corral take time");
    checkSavedTime(src, mKillTime, "corral kill time");
    checkSavedTime(src, mReplaceTime, "corral replace time");
}
