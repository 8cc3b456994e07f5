/*
 * Chooses a monster, places it as near as possible to a monster point of the city and starts its
 * action. A choice that could not be placed is kept for the next attempt, and a successful release
 * clears it so that the following one chooses anew. The released and killed lists decide when the
 * event is finished, and they are saved along with the pending choice. While it exists, the event
 * is also entered in the city's keyed events under the monsters it released.
 */
#include "events/emonsterinvasioneventbase.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "board/eboardgeometry.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "characters/actions/emonsteraction.h"
#include "characters/echaracter.h"
#include "characters/monsters/emonstertype.h"
#include "events/eeventtrigger.h"

namespace {
// The monster types 0-16.
constexpr int sLastMonster = 16;
}

eMonsterInvasionEventBase::eMonsterInvasionEventBase(eCityId cityId, int type, int branch,
                                                     eGameBoard* board)
    : eGameEvent(cityId, type, branch, board), ePointEventValue(5, cityId, board),
      mKilledTrigger(addNamedTrigger("killed_trigger")) {
    // The number of choices is not saved: write() and read() both walk this list, so changing its
    // size changes the save format.
    choices().assign(3, eChoice{0, false});
}

eMonsterInvasionEventBase::~eMonsterInvasionEventBase() {
    eBoardCity* const city = board() ? board()->boardCity(cityId()) : nullptr;
    if(!city) return;
    // Entries are matched by event, not by monster, because one event may have released several.
    // An entry that another event has since taken over for the same monster stays.
    std::erase_if(city->keyedEvents(), [this](const auto& entry) { return entry.second == this; });
}

bool eMonsterInvasionEventBase::finished() const {
    if(!eGameEvent::finished()) return false;
    // With 4 and 7 released and only 4 killed, the event is still unfinished.
    for(const int m : mReleasedMonsters) {
        if(std::find(mKilledMonsters.begin(), mKilledMonsters.end(), m) == mKilledMonsters.end()) {
            return false;
        }
    }
    return true;
}

void eMonsterInvasionEventBase::chooseMonster() {
    // Repeated calls keep the first result, including a failed choice, until a release clears the
    // flag.
    if(mMonsterChosen) return;
    mMonsterChosen = true;
    mMonsterFound = eMonstersEventValue::choose(mReleasedMonsters);
}

void eMonsterInvasionEventBase::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    ePointEventValue::write(dst);
    dst.writeInt(monster());
    for(const auto& c : choices()) {
        dst.writeInt(c.type);
        dst.writeBool(c.enabled);
    }
    dst.writeBool(mMonsterChosen);
    dst.writeInt(mAggressiveness);
    dst.writeBool(mMonsterFound);
    // Each list is preceded by its length, which readMonsterList() needs to know where it ends.
    dst.writeInt(static_cast<int32_t>(mReleasedMonsters.size()));
    for(const int m : mReleasedMonsters) dst.writeInt(m);
    dst.writeInt(static_cast<int32_t>(mKilledMonsters.size()));
    for(const int m : mKilledMonsters) dst.writeInt(m);
}

namespace {
void readMonsterList(eReadStream& src, std::vector<int>& list, const char* field) {
    list.clear();
    const int32_t n = src.readCount(4);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int m = 0;
        readEventInt(src, m, 0, sLastMonster, field);
        // Tested again after the read, so that a value which failed to read does not enter the
        // list.
        if(!src.failed()) list.push_back(m);
    }
}
}

void eMonsterInvasionEventBase::read(eReadStream& src) {
    eGameEvent::read(src);
    ePointEventValue::read(src);
    int m = 0;
    readEventInt(src, m, 0, sLastMonster, "monster");
    setMonster(m);
    for(auto& c : choices()) {
        readEventInt(src, c.type, 0, sLastMonster, "monster choice");
        src.readBool(c.enabled);
    }
    src.readBool(mMonsterChosen);
    readEventInt(src, mAggressiveness, 0, 3, "monster aggressiveness");
    src.readBool(mMonsterFound);
    readMonsterList(src, mReleasedMonsters, "released monster");
    readMonsterList(src, mKilledMonsters, "killed monster");
}

namespace {
// The tile a monster may come out on: of the city, and free, walkable or
// holding a building the monster can knock down.
bool monsterCanStand(const eTile* t, eCityId cityId) {
    // The null test must come first, as a ring can reach past the edge of the board.
    if(!t || t->cityId() != cityId) return false;
    const eBuilding* const b = t->building().get();
    return !b || isWalkableBuildingType(b->type()) || isAttackableBuildingType(b->type());
}
}

eTile* eMonsterInvasionEventBase::releaseTile() const {
    eGameBoard* const b = board();
    if(!b) return nullptr;
    eTile* const point = b->monsterPointTile(cityId(), pointId());
    if(!point) return nullptr;
    const int px = point->x();
    const int py = point->y();
    // Rings grow until one lies wholly off the board: the board is convex,
    // so no tile lies further out.
    for(int r = 0;; r++) {
        // Set by a tile of any city, even an unsuitable one, so the search goes on across foreign
        // or blocked ground and ends only at a ring without tiles.
        bool any = false;
        eTile* found = nullptr;
        iterateSquareRing(r, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(b, px + dx, py + dy);
            if(!t) return false;
            any = true;
            if(!monsterCanStand(t, cityId())) return false;
            found = t;
            return true;
        });
        // Rings are tried from the smallest, so a fitting tile in ring 2 wins over one in ring 3.
        if(found) return found;
        if(!any) return nullptr;
    }
}

eCharacter* eMonsterInvasionEventBase::releaseMonster() {
    eGameBoard* const b = board();
    if(!b) return nullptr;
    eBoardCity* const city = b->boardCity(cityId());
    if(!city) return nullptr;
    chooseMonster();
    if(!mMonsterFound) return nullptr;
    // The point is chosen on each attempt, unlike the monster, which is kept after a failed one.
    ePointEventValue::choose();
    eTile* const t = releaseTile();
    // Nowhere to stand: the monster stays chosen for the next occurrence.
    if(!t) return nullptr;
    const auto type = static_cast<eMonsterType>(monster());
    const auto m = createMonster(type, b);
    if(!m) return nullptr;
    // Records start only here, once both tile and monster exist. An earlier entry would make
    // finished() wait for the death of a monster that never appeared.
    mReleasedMonsters.push_back(monster());
    // The key is the monster type, so a later release of the same type replaces the entry.
    city->keyedEvents()[monster()] = this;
    mMonsterChosen = false;
    m->setCityId(-2);
    m->setBoardCityId(cityId());
    city->monsters().push_back(m.get());
    const auto action = makeSelfRef<eMonsterAction>(m.get());
    action->setAggressivity(mAggressiveness);
    m->setAction(action);
    // releaseTile() also accepts tiles with attackable buildings; these must collapse before the
    // monster moves in, while walkable ones stay standing.
    if(eBuilding* const building = t->building().get()) {
        if(!isWalkableBuildingType(building->type())) building->collapse();
    }
    m->changeTile(t);
    // The action is advanced only after the move, so that its first step finds the monster on its
    // tile.
    action->increment(1);
    return m.get();
}
