/*
 * Drives gods and monsters by swapping one sub-action for another: each movement builds a walk,
 * patrol or wait, hangs its callbacks on it and installs it through replaceCurrentAction. Control
 * then comes back through those callbacks or, where none is set, by the action deciding again. A
 * stack of put-aside sub-actions lets a special act interrupt a walk and resume it later, and the
 * stack is saved with the action. Walks to a heat target span two threads of work: a task rates
 * the city while an endless wait holds the place, and its result picks a hot spot and starts the
 * walk.
 */
#include "characters/actions/egodmonsteraction.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eheatmaptask.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/ewaitaction.h"

namespace {
// Doubles as the mark by which isHeatMapWait knows this wait, so it must stay well above INT_MAX /
// 2 even after time has run off it.
constexpr int sGodMonsterHeatWait = INT_MAX;

// The 14 types 81 to 94 map to the indices 0 to 13 by subtracting 81, which the time table and the
// god sounds rely on.
bool godMonsterIsGod(const eCharacter* c) { return c && c->type() >= 81 && c->type() <= 94; }

bool godMonsterIsHermes(const eCharacter* c) { return c && c->type() == 81 + 11; }

// The milliseconds a god takes to materialise, by god type.
int godMonsterAppearTime(int godType) {
    // Indexed by character type less 81. Entry 11 is Hermes, whom appear() hands to hermesRun
    // before it looks up a time, so his 0 is not used there.
    static const int sTimes[14] = {640, 340, 320, 340, 320, 680, 360,
                                   440, 640, 680, 620, 0, 660, 800};
    if(godType < 0 || godType >= 14) return 0;
    return sTimes[godType];
}

// Plays one of the god's sound sets when the god's tile is in view.
void godMonsterPlayGodSound(const eCharacter* c, eGodSound set) {
    if(!godMonsterIsGod(c) || !c->tile()) return;
    eGameBoard* const b = c->getBoard();
    if(!b) return;
    b->ifVisible(c->tile(), [c, set] { eSounds::playGodSound(c->type() - 81, set); });
}

// Replaces the sub-action with a wait without callbacks.
void godMonsterWait(eGodMonsterAction& a, int ms) {
    const auto w = makeSelfRef<eWaitAction>(a.character());
    w->setTime(ms);
    a.replaceCurrentAction(w);
}

std::shared_ptr<eWalkableObject> godMonsterDefaultWalkable() {
    return std::make_shared<eWalkableObject>(0);
}
}

eGodMonsterAction::~eGodMonsterAction() { mSavedActions.clear(); }

// Two marks must agree: no callback of any kind, and more than 1,073,741,823 ms left. The wait of
// appear() has no callbacks either, but lasts 800 ms at most, so the time tells them apart.
bool eGodMonsterAction::isHeatMapWait(const eCharacterAction* action) {
    if(!action || action->type() != eActionTypeId::waitAction) return false;
    if(action->finishAction() || action->failAction() || action->deleteAction()) return false;
    // No other wait of a god or monster comes near: 2^30 ms are twelve days.
    return static_cast<const eWaitAction*>(action)->time() > INT_MAX / 2;
}

void eGodMonsterAction::read(eReadStream& src) {
    eComplexAction::read(src);
    if(src.failed()) return;
    readSavedActions(src, character(), mSavedActions);
    if(src.failed()) return;
    // The heat map a wait expected was not saved and never comes: decide
    // again instead of standing still.
    if(isHeatMapWait(currentAction().get())) setCurrentAction(nullptr);
    // Only the action is cleared and the entry stays, so the stack keeps its depth. When
    // resumeSaved pops such an entry, it still restores the action type and orientation but leaves
    // no sub-action.
    for(auto& s : mSavedActions) {
        if(isHeatMapWait(s.action.get())) s.action.reset();
    }
}

void eGodMonsterAction::write(eWriteStream& dst) const {
    eComplexAction::write(dst);
    writeSavedActions(dst, mSavedActions);
}

// Dropping an action could set off its delete callback, so that callback is removed first. An
// action on the saved stack keeps it, because it will run again, and passing the current action
// leaves its callbacks untouched.
void eGodMonsterAction::replaceCurrentAction(const std::shared_ptr<eCharacterAction>& action) {
    const auto& old = currentAction();
    if(old && old != action) {
        bool saved = false;
        for(const auto& s : mSavedActions) saved = saved || s.action == old;
        if(!saved) old->setDeleteAction(nullptr);
    }
    setCurrentAction(action);
}

// The sub-action stays current after the push. Call this before installing the interrupting
// action: replaceCurrentAction then finds the old one on the stack and spares its delete callback.
void eGodMonsterAction::saveCurrent() {
    const auto& sub = currentAction();
    if(!sub) return;
    eCharacter* const c = character();
    eCharacter::eSavedAction s;
    s.actionType = c ? c->actionType() : eCharacterActionType::none;
    s.action = sub;
    s.orientation = c ? c->orientation() : 0;
    mSavedActions.push_back(std::move(s));
}

void eGodMonsterAction::resumeSaved() {
    if(mSavedActions.empty()) return;
    // Moved out before the pop, since the entry dies with it and its pose is still needed after
    // the switch.
    const eCharacter::eSavedAction s = std::move(mSavedActions.back());
    mSavedActions.pop_back();
    replaceCurrentAction(s.action);
    if(eCharacter* const c = character()) {
        c->setActionType(s.actionType);
        c->setOrientation(s.orientation);
    }
}

// The same callback serves success and failure, so the caller goes on in both cases. The centre is
// fixed at the tile where the walk begins.
void eGodMonsterAction::moveAround(const eCallback& callback, int ms, const eWalkable& walkable) {
    eCharacter* const c = character();
    if(!c) return;
    c->setActionType(eCharacterActionType::walk);
    eTile* const t = c->tile();
    const auto a = makeSelfRef<eMoveAroundAction>(c, t ? t->x() : 0, t ? t->y() : 0, walkable);
    a->setRadius(10);
    a->setTime(ms);
    a->setFinishAction(callback);
    a->setFailAction(callback);
    replaceCurrentAction(a);
}

void eGodMonsterAction::patrol(const eCallback& callback, int distance) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    c->setActionType(eCharacterActionType::walk);
    const auto a = makePatrolMoveAction(c);
    a->setMaxSteps(distance);
    a->setFinishAction(callback);
    // The failure handler gets the callback and the full distance, so a retried patrol can still
    // report to the original caller.
    a->setFailAction(std::make_shared<eGMA_patrolFail>(*b, this, callback, distance));
    replaceCurrentAction(a);
}

void eGodMonsterAction::returnAndPatrol(const eCallback& callback, int distance) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    eTile* const tile = c->tile();
    // More than 4 here and at least 5 below are the same threshold: a stretch of 4 road tiles
    // counts as too short to patrol, both underfoot and as a destination.
    if(tile && roadNetworkSize(tile, 5) > 4) {
        patrol(callback, distance);
        return;
    }
    eTile* const road = tile ? findRoadTileNear(tile->x(), tile->y(), b, 5) : nullptr;
    if(road && roadNetworkSize(road, 5) >= 5) {
        const auto a = makeSelfRef<eMoveToAction>(c);
        a->setFailAction(std::make_shared<eGMA_patrolFailFail>(*b, this, callback));
        a->setFinishAction(std::make_shared<eGMA_patrolFailFinish>(*b, this, callback, distance));
        // Started before it takes the place of the current sub-action: a
        // search without workers may deliver its failure at once.
        replaceCurrentAction(a);
        a->startToTile(road, godMonsterDefaultWalkable());
        return;
    }
    moveAround(callback, 25000, godMonsterDefaultWalkable());
}

// Clearing the sub-action when something is missing makes the action decide again instead of
// carrying on with its previous walk.
void eGodMonsterAction::goToTarget(eTile* tile, const std::shared_ptr<eFindFailFunc>& findFail,
                                   const std::shared_ptr<eObsticleHandler>& obstacles,
                                   const eCost& cost, const eWalkable& walkable,
                                   const eWalkable& secondWalkable) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!tile || !c || !b) {
        replaceCurrentAction(nullptr);
        return;
    }
    const auto fail = std::make_shared<eGMA_goToTargetFail>(*b, tile, findFail);
    const auto a = makeSelfRef<eMoveToAction>(c);
    a->setFailAction(fail);
    if(findFail) {
        a->setFindFailAction([findFail, tile]() { findFail->handle(tile); });
    }
    a->setObsticleHandler(obstacles);
    a->setCostFunction(cost);
    // Installed, with the walk pose set, before the search starts: if the search fails at once,
    // its handler may put in another sub-action, which must not be overwritten afterwards.
    replaceCurrentAction(a);
    c->setActionType(eCharacterActionType::walk);
    a->startToTile(tile, walkable, secondWalkable);
}

void eGodMonsterAction::goToHeatTarget(const eHeatGetter& heatGetter,
                                       const std::shared_ptr<eFindFailFunc>& findFail,
                                       const std::shared_ptr<eObsticleHandler>& obstacles,
                                       const eCost& cost, const eWalkable& walkable,
                                       const eWalkable& secondWalkable) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const eCityId cityId = c->boardCityId();
    const eBoardCity* const city = b->boardCity(cityId);
    const SDL_Rect area = city ? city->bounds() : SDL_Rect{0, 0, 0, 0};

    // The map arrives later, when the action or its character may be gone. Weak references let the
    // result be dropped then, without keeping either alive.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    const std::weak_ptr<eStdSelfRef> who = c->weakRef();
    const auto onDone = [self, who, b, findFail, obstacles, cost, walkable,
                         secondWalkable](eHeatMap& map) {
        const auto a = self.lock();
        if(!a || who.expired()) return;
        const auto action = static_cast<eGodMonsterAction*>(a.get());
        const std::vector<eHeatMap::eHotSpot> spots = map.hotSpots();
        const int i = chooseHotSpot(spots);
        if(i < 0) {
            action->replaceCurrentAction(nullptr);
            return;
        }
        const eHeatMap::eHotSpot* const pick = &spots[static_cast<size_t>(i)];
        const int col = pick->bestColumn;
        const int row = pick->bestRow;
        // Turns the column and row of the heat map into tile coordinates, with x + y equal to the
        // row. Column 3, row 5 gives x = 3 + 3 = 6 and y = 2 - 3 = -1.
        const int x = col + (row + 1) / 2;
        const int y = row / 2 - col;
        eTile* const t = findRoadTileNear(x, y, b, 1);
        if(!t) {
            action->replaceCurrentAction(nullptr);
            return;
        }
        action->goToTarget(t, findFail, obstacles, cost, walkable, secondWalkable);
    };
    // The wait stands in for the walk until the map arrives.
    godMonsterWait(*this, sGodMonsterHeatWait);
    // Queued after the wait is in place; a result handled before that would have its walk replaced
    // by the wait.
    b->threadPool().queueTask(new eHeatMapTask(cityId, area, heatGetter, onDone));
}

// Heats of 1 and 3 give a total of 400. A draw of 99 makes v 0.99 and picks spot 0, while 100 to
// 399 pick spot 1, so the chances are 1 to 3.
int chooseHotSpot(const std::vector<eHeatMap::eHotSpot>& spots) {
    double sum = 0.;
    for(const auto& s : spots) sum += s.heat;
    const double scaled = 100. * sum;
    // Capped before the conversion, because casting a double beyond the int range is undefined.
    const int total = scaled >= INT_MAX ? INT_MAX : static_cast<int>(scaled);
    // Also catches heat too small to count: a sum below 0.01 becomes a total of 0, which would
    // divide by zero in the draw.
    if(spots.empty() || total <= 0) return -1;
    const double v = (randomInt() % total) * 0.01;
    double cumulative = 0.;
    for(size_t i = 0; i < spots.size(); i++) {
        cumulative += spots[i].heat;
        if(cumulative > v) return static_cast<int>(i);
    }
    // Reached only if rounding keeps the cumulative heat from passing v.
    return static_cast<int>(spots.size()) - 1;
}

void eGodMonsterAction::teleportToRandomCityTile() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const eBoardCity* const city = b->boardCity(c->boardCityId());
    if(!city) return;
    eTile* const r = city->randomTile();
    if(!r) return;
    // The random tile is just the centre of the search, as it may itself be no place to stand.
    eTile* const t = findRoadTileNear(r->x(), r->y(), b, 1);
    if(!t) return;
    c->changeTile(t, false);
}

void eGodMonsterAction::appearOrLeave() {
    eCharacter* const c = character();
    if(!c) return;
    if(c->tile()) {
        appear();
    } else {
        c->changeTile(nullptr);
    }
}

void eGodMonsterAction::appear() {
    eCharacter* const c = character();
    if(!godMonsterIsGod(c)) return;
    if(godMonsterIsHermes(c)) {
        hermesRun(true);
        return;
    }
    c->setActionType(eCharacterActionType::appear);
    // The wait has no callbacks, so the action simply decides again once the god has materialised.
    godMonsterWait(*this, godMonsterAppearTime(c->type() - 81));
    godMonsterPlayGodSound(c, eGodSound::appear);
}

void eGodMonsterAction::disappear(bool flag, const eCallback& callback) {
    eCharacter* const c = character();
    if(!godMonsterIsGod(c)) return;
    if(godMonsterIsHermes(c)) {
        hermesRun(false);
        return;
    }
    c->setActionType(flag ? eCharacterActionType::die : eCharacterActionType::disappear);
    const auto w = makeSelfRef<eWaitAction>(c);
    w->setTime(500);
    // Set for both outcomes, so that whatever follows the vanishing happens even if the wait
    // fails.
    w->setFinishAction(callback);
    w->setFailAction(callback);
    replaceCurrentAction(w);
    godMonsterPlayGodSound(c, eGodSound::disappear);
}

void eGodMonsterAction::hermesRun(bool appear) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    c->setSpeed(2.0);
    // One handler ends both runs; the flag tells it whether Hermes was arriving or leaving.
    const auto finish = std::make_shared<eGA_hermesRunFinish>(*b, this, c, appear);
    eTile* const t = c->tile();
    if(t && t->hasRoad()) {
        patrol(finish, 20);
    } else {
        moveAround(finish, 1000, godMonsterDefaultWalkable());
    }
    // The pose comes after the movement is set up, because patrol and moveAround both set the walk
    // pose and would overwrite it.
    if(appear) {
        c->setActionType(eCharacterActionType::appear);
        godMonsterPlayGodSound(c, eGodSound::appear);
    } else {
        // The vanish sound plays when the run ends.
        c->setActionType(eCharacterActionType::disappear);
    }
}

void teleport(eGodMonsterAction* action, eTile* tile) {
    if(!action) return;
    eGameBoard* const b = action->board();
    if(!b) return;
    // The move hangs on the wait's callback. If another sub-action replaces that wait first, the
    // callback is dropped and the god stays on its old tile.
    action->disappear(false, std::make_shared<eGA_teleportFinish>(*b, action, tile));
}
