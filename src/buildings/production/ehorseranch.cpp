/*
 * Turns wheat into horses: the cart fills the wheat store, and timeChanged eats from it and breeds
 * into a linked enclosure. The ranch keeps no horses itself; count and take pass horse requests to
 * the enclosure, which reports changes back through enclosureHorsesChanged. Maintenance and
 * erasing also act on both buildings, whichever is called first. Wheat is stored in hundredths,
 * while the goods methods speak in whole units, so they convert at the border.
 */
#include "buildings/production/ehorseranch.h"

#include <algorithm>
#include <string>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "campaign/eworldboard.h"
#include "characters/citizens/ecarttransporter.h"
#include "textures/egametextures.h"

namespace {
// Takes a live cart off the board; the tile may hold its last owner.
void ranchRemoveCart(const eStdPointer<eCartTransporter>& p) {
    eCartTransporter* const cart = p.get();
    if(!cart || !cart->tile()) return;
    // Holds the cart until changeTile has returned; otherwise leaving the tile could destroy it in
    // the middle of its own method.
    const auto keep = cart->ref<eCartTransporter>();
    cart->changeTile(nullptr);
}
}

eHorseRanch::eHorseRanch(eGameBoard* board, eCityId cityId)
    : eEmployingBuilding(board, eBuildingType::horseRanch, 3, 3, 15, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadHorseRanch);
}

eHorseRanch::~eHorseRanch() { ranchRemoveCart(mCart); }

std::shared_ptr<eTexture> eHorseRanch::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->horseRanch : nullptr;
}

std::vector<eBuilding::eOverlay> eHorseRanch::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return result;
    if(auto frame = buildingAnimationFrame(*this, t->horseRanchOverlay)) {
        result.push_back({-2.1, -2.85, std::move(frame), false});
    }
    if(mWheat > 0 && !t->wheatPile.empty()) {
        // Rounds to the nearest unit, then counts from 0: 100 gives sprite 0, 149 still 0 and 150
        // gives 1. The test for an empty sheet matters because the upper limit would otherwise be
        // -1, below the lower one.
        const int i = std::clamp((mWheat - 50) / 100, 0,
                                 std::min(7, t->wheatPile.size() - 1));
        result.push_back({-0.4, -2.7, t->wheatPile.getTexture(i), false});
    }
    return result;
}

void eHorseRanch::setEnclosure(eHorseRanchEnclosure* e) {
    mEnclosure = e;
    copiesChanged();
}

void eHorseRanch::enclosureHorsesChanged(bool first) {
    copiesChanged();
    // A cart's search meets the ranch's tiles as well as the enclosure's.
    if(first) tellGoodsChanged(eResourceType::horse, eResourceType::none);
}

void eHorseRanch::timeChanged(int ms) {
    if(!working()) return;
    if(!mCart) mCart = spawnCart(1);
    // Without wheat both timers keep their values and go on from there after the next delivery.
    // The test is made once per tick, so the tick that eats the last wheat can still breed a
    // horse.
    if(mWheat <= 0) return;
    mWheatTime = clampedAdd(mWheatTime, ms);
    if(mWheatTime > eNumbers::horse_ranch_wheat_use_period_i) {
        mWheatTime = 0;
        // The stock never goes below none: the last tenth is eaten whole.
        mWheat = std::max(mWheat - 10, 0);
    }
    mHorseTime = clampedAdd(mHorseTime, ms);
    if(mHorseTime > eNumbers::horse_ranch_horse_spawn_period_i) {
        // Cleared before the attempt: with a full or absent enclosure the period is spent and a
        // new one begins.
        mHorseTime = 0;
        eHorseRanchEnclosure* const e = mEnclosure.get();
        if(!e || !e->addHorse()) return;
        eGameBoard* const board = getBoard();
        eWorldBoard* const world = board ? board->worldBoard() : nullptr;
        // A birth enters the yearly statistics when the ranch belongs to the active player; other
        // players' horses are not counted there.
        if(world && playerId() == world->activePlayerId()) {
            int& year = board->yearlyStatistics()[eResourceType::horse].thisYear;
            year = clampedAdd(year, 1);
        }
    }
}

int eHorseRanch::provide(int kind, int amount) {
    (void)amount;
    if(kind != 1) return 0;
    const int added = 100 - maintenance();
    // Returns what was missing, so 70 becomes 100 and gives 30. The enclosure is set directly,
    // because its provide would come back to this one without end.
    setMaintenance(100);
    if(eHorseRanchEnclosure* const e = mEnclosure.get()) e->setMaintenance(100);
    return added;
}

void eHorseRanch::erase() {
    if(deleted()) return;
    // The base class goes first: the enclosure's erase calls this method again, and the deleted()
    // test then ends the round.
    eEmployingBuilding::erase();
    if(eHorseRanchEnclosure* const e = mEnclosure.get()) e->erase();
}

int eHorseRanch::add(eResourceType type, int n) {
    if(type != eResourceType::wheat) return 0;
    mWheat += 100 * n;
    return n;
}

int eHorseRanch::take(eResourceType mask, int n) {
    if(mask != eResourceType::horse) return 0;
    eHorseRanchEnclosure* const e = mEnclosure.get();
    return e ? e->take(mask, n) : 0;
}

int eHorseRanch::count(eResourceType mask) const {
    // Rounds down, so 199 hundredths count as one unit and 99 as none.
    if(mask == eResourceType::wheat) return mWheat / 100;
    if(mask == eResourceType::horse) {
        const eHorseRanchEnclosure* const e = mEnclosure.get();
        return e ? e->horseCount() : 0;
    }
    return 0;
}

int eHorseRanch::spaceLeft(eResourceType type) const {
    if(type != eResourceType::wheat) return 0;
    // A started unit counts as room: 799 hundredths leave 8 - 7 = 1, and that delivery brings the
    // store to 899, which is sMaxWheat.
    return 8 - mWheat / 100;
}

std::vector<eCartTask> eHorseRanch::cartTasks() const {
    // From 800 on the room is 0, and an empty list replaces a task for nothing; 250 hundredths ask
    // for 6 units.
    if(mWheat >= 800) return {};
    return {eCartTask{0, eResourceType::wheat, 8 - mWheat / 100}};
}

void eHorseRanch::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    dst.writeInt(mWheat);
    dst.writeInt(mWheatTime);
    dst.writeInt(mHorseTime);
    dst.writeCharacterRef(mCart.get());
}

// Reads in the order of write. The link to the enclosure is not among these fields and has to come
// from setEnclosure.
void eHorseRanch::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    src.readInt(mWheat);
    src.readInt(mWheatTime);
    src.readInt(mHorseTime);
    readKindedCharacterRef<eCartTransporter>(src, getBoard(), weakRef(), "horse ranch cart",
                                             [this](eCartTransporter* c) { mCart = c; });
    if(src.failed()) return;
    if(readFailOutside(src, "horse ranch wheat", mWheat, 0, sMaxWheat)) return;
    if(mWheatTime < 0 || mHorseTime < 0) {
        src.fail("horse ranch time is negative");
        mWheatTime = 0;
        mHorseTime = 0;
    }
}
