/*
 * Runs a hero as a state machine in which decide() chooses the next sub-action and increment() may
 * break into it. A patrol or a walk home can be cut short by a probe that finds a way to a
 * monster, or by an invasion. A committed hunt puts the hero in state 2, where every tick tests
 * whether the monster is close enough to fight, and the end of the fight kills it through a
 * callback. From a hunt, a fight or a defence, decide() leads back home. Leaving the city and
 * entering the hall share one last walk that takes the hero off the board.
 */
#include "characters/actions/eheroaction.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "board/eteams.h"
#include "buildings/military/eheroshall.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edefendcityaction.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/eheroactioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"
#include "characters/gods/egodact.h"
#include "characters/heroes/eherotype.h"
#include "characters/monsters/emonstertype.h"

namespace {

// Character types 95 to 111 are the monsters: the type is 95 plus the monster type, so 95 gives 0
// and 111 gives 16.
bool heroIsMonster(const eCharacter& c) { return c.type() >= 95 && c.type() <= 111; }

// The hero of a hero character (character type 112 + hero type).
eHeroType heroTypeOf(const eCharacter& c) { return static_cast<eHeroType>(c.type() - 112); }

// Call this only after heroIsMonster() has passed, because the subtraction gives a meaningful
// monster type only for 95 to 111. Type 100, for instance, is looked up as monster type 5.
bool heroSlays(const eCharacter& hero, const eCharacter& monster) {
    return monsterSlayer(static_cast<eMonsterType>(monster.type() - 95)) == heroTypeOf(hero);
}

// A tile on the edge of its city: one of its four neighbours is missing or
// belongs to another city.
bool heroIsCityEdge(const eTile* t) {
    for(const eOrientation o : {eOrientation::topRight, eOrientation::bottomRight,
                                eOrientation::bottomLeft, eOrientation::topLeft}) {
        const eTile* const n = t->neighbour(o);
        if(!n || n->cityId() != t->cityId()) return true;
    }
    return false;
}
}

// The comeback flag lets the walk home end the whole action, which is why decide() has nothing
// left to start in state 4.
eHeroAction::eHeroAction(eCharacter* hero)
    : eActionWithComeback(hero, hero ? hero->tile() : nullptr, eActionTypeId::heroAction) {
    setFinishOnComeback(true);
}

// The kind is read from the tile under the hero when a walk is set up, so it holds for that whole
// walk. A hero without a tile gets 0, as on land.
int eHeroAction::heroWalkableKind() const {
    const eCharacter* const c = character();
    const eTile* const t = c ? c->tile() : nullptr;
    return t && t->isWater() ? 1 : 0;
}

void eHeroAction::increment(int ms) {
    // What follows may free characters and actions: this one is held.
    const auto held = selfRefIsSet() ? ref() : nullptr;
    // The two timers run only in states 1 and 4, so a hunt, a fight or a defence is not broken off
    // by them. The invasion check comes last: when both are due in one tick, at 10,000 ms for
    // example, state 5 is what remains.
    if(mState == 1 || mState == 4) {
        if(periodPassed(mLookTime, ms, 10000)) lookForMonster();
        if(periodPassed(mDefendTime, ms, 5000)) checkInvasion();
    }
    // Tested before the base class moves the hero on, so a monster already in reach is fought from
    // where the hero stands instead of after another step.
    if(mState == 2) lookForMonsterToFight();
    eActionWithComeback::increment(ms);
}

// State 0 occurs once, at the start. Whatever sub-action ran in states 1, 2, 3 or 5, the next
// decision after it leads to state 4.
bool eHeroAction::decide() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return false;
    if(mState == 0) {
        mState = 1;
        const auto patrol = makePatrolMoveAction(c);
        patrol->setMaxSteps(200);
        // One callback serves both ends, so a patrol that gets stuck also sends the hero home. It
        // calls goBack() directly and leaves mState at 1, which keeps the look for monsters
        // running on that walk.
        const auto end = std::make_shared<eHA_patrolFail>(*b, this);
        patrol->setFinishAction(end);
        patrol->setFailAction(end);
        setCurrentAction(patrol);
        c->setActionType(eCharacterActionType::walk);
        return true;
    }
    if(mState == 4) return true;
    // The state must change before leaveCity() is called: that method only sets the flag again
    // while mState is 3, and the hero would not get its walk out of the city.
    mState = 4;
    if(mLeaveAfterFight) {
        mLeaveAfterFight = false;
        leaveCity();
        return true;
    }
    // Needed because the hero may come from a fight and would otherwise keep the fight action type
    // on the way home.
    c->setActionType(eCharacterActionType::walk);
    goBack(std::make_shared<eWalkableObject>(heroWalkableKind()));
    return true;
}

// After a walk that had found its path mState is still 2, so the probes started here can lead to a
// new hunt only once decide() has moved the hero to state 4.
void eHeroAction::afterHunt() { lookForMonster(); }

// Starts a probe for each suitable monster rather than picking the nearest one. Which monster is
// hunted depends on the answers that arrive while the hero is in state 1 or 4.
void eHeroAction::lookForMonster() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    eBoardCity* const city = b->boardCity(c->cityId());
    if(!city) return;
    // Probing may change the list (a monster killed meanwhile leaves it).
    const std::vector<eCharacter*> monsters = city->monsters();
    for(eCharacter* const m : monsters) {
        if(!m || !m->alive() || !heroIsMonster(*m) || !heroSlays(*c, *m)) continue;
        huntMonster(m, false);
    }
}

// Works in two passes. The probe is not made the current sub-action, so the hero carries on while
// the path is searched; when a path is found, the method calls itself with commit set and searches
// again from where the hero is by then.
void eHeroAction::huntMonster(eCharacter* monster, bool commit) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !monster || !monster->tile()) return;
    // Looks come every 10 s, and a search may still be running from the last one. Without this
    // test the same monster would collect several probes.
    if(!commit && mProbes.pending(monster)) return;
    const auto a = makeMonsterHuntWalk(c);
    // Only the real walk reports its end. A probe with this callback could start a new look for
    // monsters although the hero had not walked anywhere.
    if(commit) {
        const auto end = std::make_shared<eHA_huntMonsterFinish>(*b, this);
        a->setFinishAction(end);
        a->setFailAction(end);
    }
    // The search answers later, when the hero or the monster may be gone. The weak references are
    // tested before the raw monster pointer or the action is used.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    const std::weak_ptr<eStdSelfRef> prey = monster->weakRef();
    // A plain pointer, used only to name the probe to drop. A shared pointer captured by the
    // walk's own callback would keep the walk alive in a cycle.
    const eMoveToAction* const move = a.get();
    a->setFoundAction([self, prey, monster, commit, move]() {
        const auto held = self.lock();
        if(!held) return;
        auto* const action = static_cast<eHeroAction*>(held.get());
        // Dropped before the other tests, so that the monster can be probed again even when this
        // answer leads to no hunt.
        if(!commit) action->mProbes.drop(move);
        eCharacter* const c = action->character();
        if(!c || prey.expired()) return;
        if(!commit) {
            // A fight, a defence or a walk already under way goes on.
            if(action->mState == 1 || action->mState == 4) action->huntMonster(monster, true);
            return;
        }
        // State 2 is set only now that the committed walk has its path. Until then the hero still
        // counts as patrolling or going home.
        action->mState = 2;
        c->setActionType(eCharacterActionType::walk);
    });
    if(!commit) {
        a->setFindFailAction([self, move]() {
            const auto held = self.lock();
            if(!held) return;
            static_cast<eHeroAction*>(held.get())->mProbes.drop(move);
        });
    }
    // The goal is the tile the monster stands on now. If it moves on, the walk still ends there
    // and afterHunt() starts a fresh look.
    eTile* const target = monster->tile();
    const auto walkable = monsterHuntWalkable(*monster, heroWalkableKind());
    // The walk is stored before it is started, so that an answer given during the start finds its
    // probe in the list.
    if(commit) {
        setCurrentAction(a);
    } else {
        mProbes.add(monster, a);
    }
    a->startToTile(target, walkable);
}

// Scans a square of 3 by 3 tiles, or 11 by 11 for Atalanta, as a coarse first choice.
// fightMonster() then measures the true distance and may refuse: a diagonal neighbour at tile
// distance 1.41 is too far for a reach of 1, so the scan goes on.
bool eHeroAction::lookForMonsterToFight() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    const eTile* const tile = c ? c->tile() : nullptr;
    if(!c || !b || !tile) return false;
    const int r = heroTypeOf(*c) == eHeroType::atalanta ? 5 : 1;
    const int team = c->teamId();
    for(int i = -r; i <= r; i++) {
        for(int j = -r; j <= r; j++) {
            const eTile* const t = tileAtXY(b, tile->x() + i, tile->y() + j);
            if(!t) continue;
            // A copy of the list, because starting a fight acts on characters and the loop must
            // not depend on the tile's own list staying unchanged.
            const auto characters = t->characters();
            for(const auto& m : characters) {
                if(!m || !m->alive() || !heroIsMonster(*m) || !heroSlays(*c, *m)) continue;
                if(!teamsAreEnemies(team, m->teamId())) continue;
                if(fightMonster(m.get())) return true;
            }
        }
    }
    return false;
}

bool eHeroAction::fightMonster(eCharacter* monster) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !monster || !monster->tile()) return false;
    const bool atalanta = heroTypeOf(*c) == eHeroType::atalanta;
    double hx = 0.;
    double hy = 0.;
    double mx = 0.;
    double my = 0.;
    c->boardPosition(hx, hy);
    monster->boardPosition(mx, my);
    const double dx = mx - hx;
    const double dy = my - hy;
    // The limit itself is still in reach. For Atalanta an offset of 3 and 4 gives exactly 5 and is
    // accepted, while 4 and 4 gives about 5.66 and is refused.
    if(std::sqrt(dx * dx + dy * dy) > (atalanta ? 5. : 1.)) return false;

    c->faceDirection(dx, dy);
    c->setActionType(eCharacterActionType::fight);

    // Used for finish and fail alike, so the monster dies however the fight's sub-action ends.
    const auto die = std::make_shared<eHA_fightMonsterDie>(*b, monster);
    if(atalanta) {
        const auto ind = makeGodMonsterActionInd(c);
        ind->setFinishAction(die);
        ind->setFailAction(die);
        eGodActTarget target;
        target.tile = monster->tile();
        target.character = monster;
        // 5000 / 360 is about 13.9 and rounds to 14. At 360 ms each that makes 5,040 ms, close to
        // the 5,000 ms the other heroes fight.
        const int count = static_cast<int>(std::lround(5000. / 360.));
        ind->spawnMultipleMissiles(eCharacterActionType::fight, c->type(), 360, target, nullptr,
                                   nullptr, nullptr, count);
        setCurrentAction(ind);
    } else {
        const auto w = makeSelfRef<eWaitAction>(c);
        w->setTime(5000);
        w->setFinishAction(die);
        w->setFailAction(die);
        setCurrentAction(w);
        // The monster stands still for the fight, facing the hero.
        monster->setOrientation(static_cast<int>(
                oppositeOrientation(static_cast<eOrientation>(c->orientation()))));
        monster->setActionType(eCharacterActionType::fight);
        // The monster's own action gives way to a wait and is not put back here, since the end of
        // the fight is meant to kill the monster.
        monster->setAction(makeSelfRef<eWaitAction>(monster));
    }
    // State 3 stops the checks in increment() and makes leaveCity() put off the departure, so
    // neither replaces the sub-action whose end kills the monster.
    mState = 3;
    return true;
}

// State 5 also makes probe answers that are still to come harmless to the defence, as they start a
// hunt only from 1 or 4. Once the defence ends, decide() sends the hero home.
void eHeroAction::checkInvasion() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !b->imminentInvasion(c->cityId())) return;
    mState = 5;
    setCurrentAction(makeSelfRef<eDefendCityAction>(c));
}

// Without an exit point, square rings grow around the hero, starting with its own tile at radius
// 0, and the first city edge tile met is taken. The edge is that of the city the hero stands in.
// Width plus height bounds the search, as wider rings lie off the board.
eTile* eHeroAction::leaveTile() const {
    const eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return nullptr;
    if(eTile* const exit = b->exitPointTile(c->cityId())) return exit;
    const eTile* const from = c->tile();
    if(!from) return nullptr;
    const eCityId cityId = from->cityId();
    const int limit = b->width() + b->height();
    eTile* found = nullptr;
    for(int radius = 0; radius <= limit && !found; radius++) {
        iterateSquareRing(radius, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(b, from->x() + dx, from->y() + dy);
            if(!t || t->cityId() != cityId || !heroIsCityEdge(t)) return false;
            found = t;
            return true;
        });
    }
    return found;
}

// During a fight only the wish is noted; decide() acts on it when the fight's sub-action is over.
void eHeroAction::leaveCity() {
    if(mState == 3) {
        mLeaveAfterFight = true;
        return;
    }
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const auto a = startLastWalk(*b, *c);
    a->setChangeMask(5);
    eTile* const target = leaveTile();
    a->startToTile(target, std::make_shared<eWalkableObject>(heroWalkableKind()));
}

// The wait ends in a callback object and not in a lambda, because callback objects can be written
// to a save. That callback calls goToHall().
void eHeroAction::waitAndGoToHall(int delay) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    c->setActionType(eCharacterActionType::none);
    const auto w = makeSelfRef<eWaitAction>(c);
    w->setTime(delay);
    w->setFinishAction(std::make_shared<eHA_waitAndGoToHallFinish>(*b, this));
    setCurrentAction(w);
}

// The hall is matched by hero type, since a city can have several. With no matching hall the
// method returns before it touches the current sub-action.
void eHeroAction::goToHall() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    eBoardCity* const city = b->boardCity(c->cityId());
    if(!city) return;
    const eHeroType hero = heroTypeOf(*c);
    eHerosHall* hall = nullptr;
    for(eBuilding* const h : city->herosHalls()) {
        auto* const candidate = dynamic_cast<eHerosHall*>(h);
        if(candidate && candidate->heroType() == hero) {
            hall = candidate;
            break;
        }
    }
    if(!hall) return;
    const auto a = startLastWalk(*b, *c);
    a->startToRect(hall->tileRect(), std::make_shared<eWalkableObject>(heroWalkableKind()));
}

// The hero's last walk (out of the city, or into its hall): it ends the hero
// wherever it finishes or fails, and takes it off the board at once when no
// path exists.
std::shared_ptr<eMoveToAction> eHeroAction::startLastWalk(eGameBoard& board, eCharacter& c) {
    // Only sets the walk up and makes it current. The caller must still start it towards a tile or
    // a rectangle.
    const auto a = makeSelfRef<eMoveToAction>(&c);
    const auto end = std::make_shared<eKillCharacterFinishFail>(board, &c);
    a->setFinishAction(end);
    a->setFailAction(end);
    const std::weak_ptr<eStdSelfRef> who = c.weakRef();
    eCharacter* const hero = &c;
    a->setFindFailAction([who, hero]() {
        if(!who.expired()) hero->changeTile(nullptr);
    });
    c.setActionType(eCharacterActionType::walk);
    setCurrentAction(a);
    return a;
}

// The order must match read(). Probes are not saved, so a loaded hero has none pending and its
// next look starts them afresh.
void eHeroAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(mState);
    dst.writeInt(mLookTime);
    dst.writeInt(mDefendTime);
    dst.writeBool(mLeaveAfterFight);
}

void eHeroAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    src.readInt(mState);
    src.readInt(mLookTime);
    src.readInt(mDefendTime);
    src.readBool(mLeaveAfterFight);
    if(!src.failed() && (mState < 0 || mState > 5)) src.fail("hero action state out of range");
}
