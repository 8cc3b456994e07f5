/*
 * Runs the elite house on top of the house base: goods and culture come in through provide,
 * nextMonth uses goods up, and updateLevel turns stocks, culture and appeal into a level. The
 * level is worked out again after a delivery and by the timer, so a stock emptied by nextMonth
 * lowers it only at the next of these. The level then sets the capacity through the base and
 * chooses the image collection, which is drawn in four quarters.
 */
#include "buildings/houses/eelitehousing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/eprovide.h"
#include "textures/egametextures.h"

namespace {
const std::vector<int> gEliteHousingCapacities{6, 6, 10, 16, 20};

// Fails the stream when a stock read from it lies outside 0 .. max.
bool eliteStockInRange(eReadStream& src, const char* name, int value, int max) {
    if(value >= 0 && value <= max) return true;
    src.fail(std::string("elite house ") + name + " " + std::to_string(value) + " outside 0-" +
             std::to_string(max));
    return false;
}
}

eEliteHousing::eEliteHousing(eGameBoard* board, eCityId cityId)
    : eHouseBase(board, eBuildingType::eliteHousing, 4, 4, gEliteHousingCapacities, cityId) {
    // Loads just the set this house draws from; currentImages makes the same choice, so the two
    // must agree.
    eGameTextures::loadBuildingSheet(atlantean() ? &eBuildingTextures::loadKoralithEliteHouse
                                                 : &eBuildingTextures::loadEliteHouse);
}

void eEliteHousing::updateLevel() {
    const int c = cultureKinds();
    const double a = appeal();
    // Each step relies on the earlier ones having passed. With arms and appeal 8 but no wine the
    // house stops at level 2, however many horses it has.
    if(food() <= 0 || fleece() <= 0 || oil() <= 0 || c <= 2 || a <= 5.) {
        setLevel(0);
    } else if(mArms <= 0 || a <= 7.) {
        setLevel(1);
    } else if(mWine <= 0 || a <= 9.) {
        setLevel(2);
    } else if(mHorses <= 0 || c <= 3 || a <= 10.) {
        setLevel(3);
    } else {
        setLevel(4);
    }
}

int eEliteHousing::upgradeObstacle() const {
    // Tests the conditions of updateLevel in the same order, one at a time, so a changed threshold
    // must be changed in both.
    const int c = cultureKinds();
    const double a = appeal();
    if(food() <= 0) return 1;
    if(fleece() <= 0) return 2;
    if(oil() <= 0) return 3;
    if(c <= 2) return 4;
    if(a <= 5.) return 5;
    if(mArms <= 0) return 7;
    if(a <= 7.) return 5;
    if(mWine <= 0) return 6;
    if(a <= 9.) return 5;
    if(mHorses <= 0) return 8;
    if(c <= 3) return 4;
    if(a <= 10.) return 5;
    return 9;
}

int eEliteHousing::provide(int kind, int amount) {
    if(people() <= 0) return 0;
    int taken = 0;
    switch(static_cast<eProvide>(kind)) {
    case eProvide::maintenance: return eBuilding::provide(kind, amount);
    // Taxes return without updateLevel because collecting them changes no stock or culture
    // counter.
    case eProvide::taxes: return collectTaxes(eNumbers::elite_housing_tax_mult_d);
    case eProvide::philosophy: taken = provideToStock(philosophyRef(), 8, amount); break;
    case eProvide::drama: taken = provideToStock(dramaRef(), 8, amount); break;
    case eProvide::athletics: taken = provideToStock(athleticsRef(), 8, amount); break;
    case eProvide::competition: taken = provideToStock(competitionRef(), 8, amount); break;
    case eProvide::food:
        // Horses eat like residents, so they raise the cap too: 20 people and 4 horses may store 2
        // * 24 + 32 = 80.
        taken = provideToStock(foodRef(), 2 * (mHorses + people()) + 32, amount);
        break;
    case eProvide::fleece: taken = provideToStock(fleeceRef(), 16, amount); break;
    case eProvide::oil: taken = provideToStock(oilRef(), 16, amount); break;
    case eProvide::wine: taken = provideToStock(mWine, 16, amount); break;
    case eProvide::arms: taken = provideToStock(mArms, 4, amount); break;
    case eProvide::horses: taken = provideToStock(mHorses, 4, amount); break;
    default: return 0;
    }
    updateLevel();
    return taken;
}

void eEliteHousing::nextMonth() {
    setTaxesPaidLastMonth(taxesPaidThisMonth());
    setTaxesPaidThisMonth(0);
    // Halves round away from zero: 18 people and 4 horses need 5.5 and eat 6.
    const int eaten = static_cast<int>(std::round((mHorses + people()) * 0.25));
    setFood(std::max(0, food() - eaten));
    setFleece(std::max(0, fleece() - 2));
    setOil(std::max(0, oil() - 2));
    // Uses the level of the last evaluation, not one that already reflects the food, fleece and
    // oil taken above.
    if(level() >= 3) mWine = std::max(0, mWine - 2);
}

void eEliteHousing::timeChanged(int ms) {
    mLevelTimer = clampedAdd(mLevelTimer, ms);
    if(mLevelTimer > 1000) {
        // Subtracting keeps the remainder: a timer at 1,250 evaluates once and goes on from 250. A
        // longer step still evaluates once per call.
        mLevelTimer -= 1000;
        updateLevel();
    }
    eHouseBase::timeChanged(ms);
}

const eTextureCollection* eEliteHousing::currentImages(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    const std::vector<eTextureCollection>& sets = atlantean() ? t->koralithEliteHouse
                                                              : t->eliteHouse;
    // Entry 0 is the empty house, which shifts the levels by one: an inhabited house of level 2
    // uses entry 3.
    const int entry = people() > 0 ? level() + 1 : 0;
    if(entry < 0 || entry >= static_cast<int>(sets.size())) return nullptr;
    return &sets[static_cast<size_t>(entry)];
}

std::shared_ptr<eTexture> eEliteHousing::currentImage(int image, int size) const {
    const eTextureCollection* const c = currentImages(size);
    if(!c || image < 0 || image >= c->size()) return nullptr;
    return c->getTexture(image);
}

int eEliteHousing::seedVariant() const { return positiveModulo(seed(), 2); }

int eEliteHousing::quarterImage(int quarter, int rotation) const {
    // -1 stands for the seed's variant of the first quarter.
    static const int images[4][4] = {{3, 4, 2, -1}, {4, 2, -1, 3}, {-1, 3, 4, 2}, {2, -1, 3, 4}};
    // Rows are quarters and columns are rotations. In each rotation the four quarters show four
    // different images; quarter 0 shows image 3 in rotation 0 and image 4 in rotation 1.
    const int image = images[positiveModulo(quarter, 4)][positiveModulo(rotation, 4)];
    return image < 0 ? seedVariant() : image;
}

eBuilding::eTextureEntry eEliteHousing::getTextureEntry(int x, int y, int size) const {
    eTextureEntry e;
    const SDL_Rect& r = tileRect();
    if(x < r.x || x >= r.x + r.w || y < r.y || y >= r.y + r.h) return e;
    const bool lastColumns = x - r.x >= 2;
    const bool lastRows = y - r.y >= 2;
    // A tile 3 columns and 1 row into the house gives 1 + 0, so quarter 1.
    const int quarter = (lastColumns ? 1 : 0) + (lastRows ? 2 : 0);
    const eGameBoard* const board = getBoard();
    e.texture = currentImage(quarterImage(quarter, board ? board->rotation() : 0), size);
    e.rect = {r.x + (lastColumns ? 2 : 0), r.y + (lastRows ? 2 : 0), 2, 2};
    e.drawOverlays = false;
    e.lastFlag = quarter == 0;
    return e;
}

void eEliteHousing::write(eWriteStream& dst) const {
    eHouseBase::write(dst);
    dst.writeInt(mLevelTimer);
    dst.writeInt(mWine);
    dst.writeInt(mArms);
    dst.writeInt(mHorses);
}

void eEliteHousing::read(eReadStream& src) {
    eHouseBase::read(src);
    src.readInt(mLevelTimer);
    src.readInt(mWine);
    src.readInt(mArms);
    src.readInt(mHorses);
    if(src.failed()) return;
    if(mLevelTimer < 0) {
        src.fail("elite house level timer " + std::to_string(mLevelTimer) + " below 0");
    } else if(eliteStockInRange(src, "wine", mWine, 16) &&
              eliteStockInRange(src, "arms", mArms, 4) &&
              eliteStockInRange(src, "horses", mHorses, 4)) {
        return;
    }
    // Reached only after a failed check. The stream is already marked as failed, but the members
    // are still brought into range: a wine stock of 20 ends as 16.
    mLevelTimer = 0;
    mWine = std::clamp(mWine, 0, 16);
    mArms = std::clamp(mArms, 0, 4);
    mHorses = std::clamp(mHorses, 0, 4);
}
