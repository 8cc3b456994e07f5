// The soldiers, heroes and gods an invasion handler makes: a nation's
// soldiers by class, a player's soldiers by the kind of banner they came
// from, and the heroes and Ares who march with a player's army.

#include <array>

#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/eattackcityaction.h"
#include "characters/actions/esoldieraction.h"
#include "characters/echaracterfactory.h"
#include "characters/echaractertype.h"
#include "characters/gods/egod.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/eamazon.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"

namespace {
// A soldier class of a nation or a player's kind of soldier: the
// character type (0 when there is none) and, for amazons, the form (1
// archer, 0 spear fighter, -1 not an amazon).
struct eInvaderClass {
    int type = 0;
    int archer = -1;
};

// Infantry, cavalry and ranged of each nationality 0-9.
const std::array<std::array<eInvaderClass, 3>, 10> sNationClasses = {{
    {{{73, -1}, {74, -1}, {72, -1}}}, // Greek
    {{{52, -1}, {54, -1}, {53, -1}}}, // Trojan
    {{{57, -1}, {59, -1}, {58, -1}}}, // Persian
    {{{0, -1}, {55, -1}, {56, -1}}},  // Centaur
    {{{50, 0}, {0, -1}, {50, 1}}},    // Amazon
    {{{62, -1}, {64, -1}, {63, -1}}}, // Egyptian
    {{{70, -1}, {0, -1}, {71, -1}}},  // Mayan
    {{{0, -1}, {68, -1}, {69, -1}}},  // Phoenician
    {{{60, -1}, {0, -1}, {61, -1}}},  // Oceanid
    {{{65, -1}, {67, -1}, {66, -1}}}, // Atlantean
}};

// The soldier made for each kind of forces group 0-7.
const std::array<eInvaderClass, 8> sForcesClasses = {{
    {73, -1}, // hoplites
    {74, -1}, // horsemen
    {72, -1}, // rock throwers
    {65, -1}, // atlantean hoplites
    {66, -1}, // atlantean archers
    {67, -1}, // atlantean chariots
    {51, -1}, // Ares warriors
    {50, 1},  // amazons, always archers
}};

// The order in which the kinds of the player's soldiers land.
const std::array<int, 8> sForcesOrder = {0, 3, 1, 5, 2, 4, 7, 6};

// The kind of forces group of a banner type; -1 for banners that do not
// count.
int invasionForcesKind(eBannerType bannerType, bool atlantean) {
    switch(bannerType) {
    case eBannerType::hoplite: return atlantean ? 3 : 0;
    case eBannerType::horseman: return atlantean ? 5 : 1;
    case eBannerType::rockThrower: return atlantean ? 4 : 2;
    case eBannerType::amazon: return 7;
    case eBannerType::aresWarrior: return 6;
    default: return -1;
    }
}

// The free tile of the city nearest the tile: square rings of growing
// radius, the first tile of the city without characters. None once a
// ring lies wholly off the board.
eTile* invasionFreeTile(eGameBoard* board, eTile* tile, eCityId cityId) {
    const int x = tile->x();
    const int y = tile->y();
    for(int radius = 0;; radius++) {
        bool onBoard = false;
        eTile* found = nullptr;
        iterateSquareRing(radius, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(board, x + dx, y + dy);
            if(!t) return false;
            onBoard = true;
            if(t->cityId() != cityId || !t->characters().empty()) return false;
            found = t;
            return true;
        });
        if(found) return found;
        if(!onBoard) return nullptr;
    }
}
}

std::shared_ptr<eSoldier> spawnInvader(eGameBoard* board, eCityId tileCity, eCityId ownerId,
                                       eTile* tile, eCharacterType type) {
    if(!board || !tile) return nullptr;
    const auto soldier = std::dynamic_pointer_cast<eSoldier>(createCharacter(type, board));
    if(!soldier) return nullptr;
    soldier->setCityId(ownerId);
    soldier->setBoardCityId(tileCity);
    const auto action = makeSelfRef<eSoldierAction>(soldier.get());
    action->setMarching(true);
    soldier->setAction(action);
    soldier->changeTile(tile);
    soldier->setActionType(eCharacterActionType::walk);
    return soldier;
}

void eInvasionHandler::addToBanner(const std::shared_ptr<eCharacter>& soldier, eTile* tile,
                                   eCityId ownerId, std::shared_ptr<eSoldierBanner>& current,
                                   std::vector<std::shared_ptr<eSoldierBanner>>& out) {
    auto* const s = dynamic_cast<eSoldier*>(soldier.get());
    if(!s) return;
    if(!current || current->count() >= 8) {
        current = makeSelfRef<eSoldierBanner>(eSoldierBannerType::invader, mBoard);
        current->setCurrentCityId(tile->cityId());
        current->setCityId(ownerId);
        mBanners.push_back(current);
        out.push_back(current);
        current->callOut();
        current->moveTo(tile->x(), tile->y());
    }
    current->setCount(current->count() + 1);
    current->update();
    s->setBanner(current.get());
}

void eInvasionHandler::spawnClass(eTile* tile, eCharacterType type, int archerForm, int count,
                                  eCityId ownerId,
                                  std::vector<std::shared_ptr<eSoldierBanner>>& out) {
    if(!tile || static_cast<int>(type) == 0) return;
    // Each class fills banners of its own.
    std::shared_ptr<eSoldierBanner> current;
    for(int i = 0; i < count; i++) {
        const auto soldier = spawnInvader(mBoard, tile->cityId(), ownerId, tile, type);
        if(!soldier) return;
        if(archerForm >= 0) {
            if(auto* const amazon = dynamic_cast<eAmazon*>(soldier.get())) {
                amazon->setArcher(archerForm == 1);
            }
        }
        addToBanner(soldier, tile, ownerId, current, out);
    }
}

void eInvasionHandler::spawnArmy(eTile* tile, int infantry, int cavalry, int ranged,
                                 eCityId ownerId, int nationality,
                                 std::vector<std::shared_ptr<eSoldierBanner>>& out) {
    if(nationality < 0 || nationality >= static_cast<int>(sNationClasses.size())) return;
    const auto& classes = sNationClasses[static_cast<size_t>(nationality)];
    const int counts[3] = {infantry, cavalry, ranged};
    for(size_t i = 0; i < classes.size(); i++) {
        spawnClass(tile, static_cast<eCharacterType>(classes[i].type), classes[i].archer,
                   counts[i], ownerId, out);
    }
}

void eInvasionHandler::spawnForces(eTile* tile, const std::vector<eForcesGroup>& groups,
                                   eCityId ownerId,
                                   std::vector<std::shared_ptr<eSoldierBanner>>& out) {
    for(const eForcesGroup& g : groups) {
        if(g.kind < 0 || g.kind >= static_cast<int>(sForcesClasses.size())) continue;
        const eInvaderClass& c = sForcesClasses[static_cast<size_t>(g.kind)];
        spawnClass(tile, static_cast<eCharacterType>(c.type), c.archer, g.count, ownerId, out);
    }
}

std::vector<eForcesGroup> eInvasionHandler::forcesGroups(const eEnlistedForces& forces) const {
    std::array<int, 8> sums{};
    const eWorldBoard* const world = mBoard ? mBoard->worldBoard() : nullptr;
    for(const auto& b : forces.banners) {
        if(!b) continue;
        const auto owner = world ? world->city(b->cityId()) : nullptr;
        const bool atlantean = owner && owner->nationality() == 9;
        const int kind = invasionForcesKind(b->type(), atlantean);
        if(kind >= 0) sums[static_cast<size_t>(kind)] += b->count();
    }
    std::vector<eForcesGroup> groups;
    for(const int kind : sForcesOrder) {
        const int n = sums[static_cast<size_t>(kind)];
        if(n > 0) groups.push_back({kind, n});
    }
    return groups;
}

void eInvasionHandler::spawnAttackers(eTile* tile, eCityId ownerId, bool withAres,
                                      const std::vector<eHeroType>& heroTypes) {
    if(!mBoard || !tile) return;
    const eCityId cityId = tile->cityId();
    const auto place = [&](const std::shared_ptr<eCharacter>& c) {
        if(!c) return;
        c->setBoardCityId(cityId);
        c->setCityId(ownerId);
        // Left out (and released) when no tile of the city is free.
        eTile* const free = invasionFreeTile(mBoard, tile, cityId);
        if(!free) return;
        c->changeTile(free);
        c->setAction(makeSelfRef<eAttackCityAction>(c.get()));
        mAttackers.emplace_back(c.get());
    };
    if(withAres) {
        const auto ares = createCharacter(eCharacterType::ares, mBoard);
        if(auto* const god = dynamic_cast<eGod*>(ares.get())) god->setRole(eGod::attacking);
        place(ares);
    }
    for(const eHeroType type : heroTypes) {
        const int t = static_cast<int>(type);
        if(t < 0 || t > 7) continue;
        place(createCharacter(static_cast<eCharacterType>(112 + t), mBoard));
    }
}
