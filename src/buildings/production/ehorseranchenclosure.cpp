/*
 * Keeps the horses of a ranch, lets them wander around its centre tile and hands them out as
 * goods. addHorse and removeHorse are the two ways the list changes in play, and both report
 * through horsesChanged, which informs the carts and the ranch. A horse can also die outside these
 * methods, so list entries may be dead: readers skip them, and the two changing methods prune them
 * first. Maintenance and erasing are shared with the ranch.
 */
#include "buildings/production/ehorseranchenclosure.h"

#include <algorithm>
#include <string>

#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/ehorseranch.h"
#include "characters/actions/eanimalaction.h"
#include "characters/animals/ehorse.h"
#include "textures/egametextures.h"

namespace {
// Takes a live horse off the board; the tile may hold its last owner.
void enclosureRemoveHorse(eCharacter* h) {
    if(!h || !h->tile()) return;
    // Keeps the horse alive until changeTile is done, even when the tile held the last reference.
    const auto keep = h->ref<eCharacter>();
    h->changeTile(nullptr);
}

bool enclosureHorseAlive(const eStdPointer<eCharacter>& h) {
    const eCharacter* const c = h.get();
    return c && !c->deleted();
}
}

eHorseRanchEnclosure::eHorseRanchEnclosure(eGameBoard* board, eCityId cityId)
    : eBuildingWithResource(board, eBuildingType::horseRanchEnclosure, 4, 4, cityId) {
    setWorking(true);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadHorseRanch);
}

eHorseRanchEnclosure::~eHorseRanchEnclosure() {
    // The horses are characters on the board and would otherwise stay there after their enclosure
    // is gone.
    for(const auto& h : mHorses) enclosureRemoveHorse(h.get());
}

std::shared_ptr<eTexture> eHorseRanchEnclosure::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->horseRanchEnclosure : nullptr;
}

std::vector<eBuilding::eOverlay> eHorseRanchEnclosure::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eTile* const centre = centreTile();
    if(!centre) return result;
    for(eCharacter* const h : horses()) {
        const eTile* const t = h->tile();
        if(!t) continue;
        auto tex = h->texture(size);
        if(!tex) continue;
        // Positions are relative to the centre tile: a horse one tile further in x, with 0.5 as
        // both offsets inside its tile, is drawn at x = 1 and y = -3.
        const double x = t->x() + h->x() - centre->x() - 0.5;
        const double y = t->y() + h->y() - centre->y() - 3.5;
        result.push_back({x, y, std::move(tex), false});
    }
    return result;
}

void eHorseRanchEnclosure::setRanch(eHorseRanch* r) { mRanch = r; }

int eHorseRanchEnclosure::provide(int kind, int amount) {
    (void)amount;
    if(kind != 1) return 0;
    const int added = 100 - maintenance();
    setMaintenance(100);
    // Calls setMaintenance and not provide, as the ranch's provide would set this building again.
    if(eHorseRanch* const r = mRanch.get()) r->setMaintenance(100);
    return added;
}

void eHorseRanchEnclosure::erase() {
    if(deleted()) return;
    // Must precede the call to the ranch, which erases its enclosure in turn and is stopped by the
    // deleted() test above.
    eBuildingWithResource::erase();
    if(eHorseRanch* const r = mRanch.get()) r->erase();
}

void eHorseRanchEnclosure::pruneHorses() {
    std::erase_if(mHorses, [](const eStdPointer<eCharacter>& h) {
        return !enclosureHorseAlive(h);
    });
}

// Counts without pruning, as a const method must, so the result can be smaller than the list.
int eHorseRanchEnclosure::horseCount() const {
    return static_cast<int>(std::count_if(mHorses.begin(), mHorses.end(), enclosureHorseAlive));
}

std::vector<eCharacter*> eHorseRanchEnclosure::horses() const {
    std::vector<eCharacter*> result;
    for(const auto& h : mHorses) {
        if(enclosureHorseAlive(h)) result.push_back(h.get());
    }
    return result;
}

// before is the number of live horses ahead of the change. From 0 to 1 is the first horse and is
// announced to the carts; 1 to 2 or 1 to 0 just refreshes the copies and tells the ranch.
void eHorseRanchEnclosure::horsesChanged(int before) {
    const int now = horseCount();
    if(now == before) return;
    copiesChanged();
    const bool first = before <= 0 && now > 0;
    if(first) tellGoodsChanged(eResourceType::horse, eResourceType::none);
    if(eHorseRanch* const r = mRanch.get()) r->enclosureHorsesChanged(first);
}

bool eHorseRanchEnclosure::addHorse() {
    pruneHorses();
    // After pruning, the size equals the number of live horses, so dead entries neither take up
    // places nor distort the comparison in horsesChanged.
    const int before = static_cast<int>(mHorses.size());
    if(before >= sMaxHorses) return false;
    eTile* const centre = centreTile();
    if(!centre) return false;
    const auto horse = makeHorse(getBoard());
    horse->setCityId(cityId());
    horse->setBoardCityId(cityId());
    horse->changeTile(centre);
    // The action is given the centre tile's coordinates, so it needs a centre tile, checked above
    // before any horse is made.
    const auto a = makeSelfRef<eAnimalAction>(horse.get(), centre->x(), centre->y(),
                                              std::make_shared<eWalkableObject>(12), 0);
    a->setWaitTime(500);
    a->setMoveTime(1000);
    horse->setAction(a);
    // Must come before horsesChanged, which counts the list again to find the difference.
    mHorses.push_back(horse.get());
    horsesChanged(before);
    return true;
}

bool eHorseRanchEnclosure::removeHorse() {
    pruneHorses();
    if(mHorses.empty()) return false;
    const int before = static_cast<int>(mHorses.size());
    // The newest horse goes first. It leaves the list before horsesChanged counts, so the report
    // shows one fewer.
    eCharacter* const h = mHorses.back().get();
    mHorses.pop_back();
    enclosureRemoveHorse(h);
    horsesChanged(before);
    return true;
}

int eHorseRanchEnclosure::take(eResourceType mask, int n) {
    if(mask != eResourceType::horse) return 0;
    // Asking for 5 with 3 horses removes and returns 3. A negative n skips the loop, and the
    // return value is raised to 0.
    const int m = std::min(n, horseCount());
    for(int i = 0; i < m; i++) removeHorse();
    return std::max(m, 0);
}

int eHorseRanchEnclosure::count(eResourceType mask) const {
    return mask == eResourceType::horse ? horseCount() : 0;
}

void eHorseRanchEnclosure::write(eWriteStream& dst) const {
    // The resource building's fields are not part of the record.
    eBuilding::write(dst);
    // Dead horses are left out, so the count written always matches the number of references after
    // it.
    const std::vector<eCharacter*> list = horses();
    dst.writeInt(static_cast<int32_t>(list.size()));
    for(eCharacter* const h : list) dst.writeCharacterRef(h);
}

void eHorseRanchEnclosure::read(eReadStream& src) {
    eBuilding::read(src);
    // It works whatever the record says.
    setWorking(true);
    const int32_t n = src.readCount(4);
    if(src.failed()) return;
    // Checked before the list is cleared, so a record with too many horses leaves the present list
    // as it was.
    if(n > sMaxHorses) {
        src.fail("horse ranch enclosure horses " + std::to_string(n) + " above " +
                 std::to_string(sMaxHorses));
        return;
    }
    mHorses.clear();
    // Stops at the first failure, as the rest of the stream can no longer be relied on.
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        readKindedCharacterRef<eHorse>(src, getBoard(), weakRef(), "horse ranch enclosure horse",
                                       [this](eHorse* h) {
                                           // A null reference adds no entry, so the list can end
                                           // up shorter than the count read.
                                           if(h) mHorses.push_back(h);
                                       });
    }
}
