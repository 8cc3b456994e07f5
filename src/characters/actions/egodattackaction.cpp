/*
 * Drives a god's attack on a city as a chain of stages, in which decide() starts a teleport, a
 * walk, a patrol or the vanishing and is called again for the next. Beside that chain, increment()
 * hands the elapsed time to the range acts while the god walks, and a cast started there
 * interrupts the walk. The six timers, the stage and the link to the sanctuary are the whole state
 * of its own, and write() and read() must handle them in the same order.
 */
#include "characters/actions/egodattackaction.h"

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edionysusfollowaction.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/egodobsticlehandler.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"
#include "characters/gods/egodact.h"
#include "characters/gods/egodheatgetter.h"
#include "characters/monsters/esatyr.h"

eGodAttackAction::eGodAttackAction(eCharacter* character)
    : eGodAction(character, eActionTypeId::godAttackAction) {
    // Drawn in the saved order.
    mCurseTimer = randomInt() % 2000;
    // Swapping any two of these draws would give their values to different timers for the same
    // random sequence.
    mTargetedCurseTimer = randomInt() % 2000;
    mAttackTimer = randomInt() % 2000;
    mTargetedAttackTimer = randomInt() % 2000;
    mGodFightTimer = randomInt() % 2000;
    mSpecialTimer = randomInt() % 2000;
}

eGodAttackAction::~eGodAttackAction() {
    // Done in the destructor, so the flag is cleared however the action ends, also when it is
    // replaced or its god dies before the last stage.
    if(eSanctuary* const s = mSanctuary.get()) s->setGodAway(false);
}

void eGodAttackAction::setSanctuary(eSanctuary* s) { mSanctuary = s; }

// Sets the pace of the untargeted attack alone; the targeted one has a period that is the same for
// every god.
int eGodAttackAction::attackPeriod() const {
    switch(godType()) {
    case eGodType::ares:
    case eGodType::artemis:
    case eGodType::athena:
    case eGodType::tesk: return eNumbers::god_attack_aggressive_attack_period_i;
    default: return eNumbers::god_attack_attack_period_i;
    }
}

void eGodAttackAction::increment(int ms) {
    // What follows may free characters and actions: this one is held.
    const auto held = selfRefIsSet() ? ref() : nullptr;
    eCharacter* const c = character();
    // The timers are handed on only from here, so they stand still while the god casts, fights or
    // vanishes.
    if(c && c->actionType() == eCharacterActionType::walk) rangeActs(ms);
    if(godType() == eGodType::atlas) freezeWalkers();
    eGodAction::increment(ms);
}

// An early return keeps this tick's time from the timers further down the list, so a curse that is
// cast also puts off the attacks and the special act a little.
bool eGodAttackAction::rangeActs(int ms) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return false;
    const int type = c->type();
    using N = eNumbers;
    // The curse is the blessing act with a strength of -1.0, and the targeted curse below turns
    // its blessing round in the same way.
    if(lookForRangeAction(ms, mCurseTimer, N::god_attack_curse_period_i,
                          N::god_attack_curse_range_i, eCharacterActionType::curse,
                          std::make_shared<eLookForBlessGodAct>(b, -1.0), type, 11, 1)) {
        return true;
    }
    if(lookForRangeAction(ms, mAttackTimer, attackPeriod(), N::god_attack_attack_range_i,
                          eCharacterActionType::fight2, std::make_shared<eLookForAttackGodAct>(b, c), type, 10, 1)) {
        return true;
    }
    if(lookForRangeAction(ms, mTargetedAttackTimer, N::god_attack_targeted_attack_period_i,
                          N::god_attack_targeted_attack_range_i, eCharacterActionType::fight2,
                          std::make_shared<eLookForTargetedAttackGodAct>(b, godType()), type,
                          10, 1)) {
        return true;
    }
    if(lookForTargetedBless(ms, mTargetedCurseTimer, N::god_attack_targeted_curse_period_i,
                            N::god_attack_targeted_curse_range_i, -1.0)) {
        return true;
    }
    // Never ends the list, also when a fight starts: the god then no
    // longer walks and the acts below wait.
    lookForGodFight(ms, mGodFightTimer, N::god_attack_god_fight_range_i);
    // Apollo and Aphrodite can share one special timer because a god reaches at most one of the
    // two branches. For the other gods the timer keeps its starting value.
    if(godType() == eGodType::apollo) {
        return lookForRangeAction(ms, mSpecialTimer, N::god_attack_apollo_plague_period_i,
                                  N::god_attack_apollo_plague_range_i, eCharacterActionType::curse,
                                  std::make_shared<eLookForPlagueGodAct>(b), type, 11, 1);
    }
    if(godType() == eGodType::aphrodite) {
        return lookForRangeAction(ms, mSpecialTimer, N::god_attack_aphrodite_evict_period_i,
                                  N::god_attack_aphrodite_evict_range_i, eCharacterActionType::curse,
                                  std::make_shared<eLookForEvictGodAct>(b), type, 11, 1);
    }
    return false;
}

void eGodAttackAction::freezeWalkers() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    eTile* const tile = c ? c->tile() : nullptr;
    if(!tile || !b) return;
    // A copy: a walker's old action may change the list as it goes.
    const std::vector<std::shared_ptr<eCharacter>> here = tile->characters();
    for(const auto& w : here) {
        // The god is in his own tile's list and must not be frozen with the others. A walker
        // already frozen is not skipped, so each increment in which the god still shares its tile
        // gives it a new, full wait.
        if(!w || w.get() == c || !isCitizenWalkerType(w->type())) continue;
        // A walker that is already dying keeps the action that ends it.
        if(w->actionType() == eCharacterActionType::die) continue;
        w->setActionType(eCharacterActionType::stand);
        const auto wait = makeSelfRef<eWaitAction>(w.get());
        wait->setTime(20000);
        // One callback serves both outcomes, so a wait that fails kills the walker as well and
        // does not leave it standing.
        const auto die = std::make_shared<eChar_killWithCorpseFinish>(*b, w.get(), true);
        wait->setFinishAction(die);
        wait->setFailAction(die);
        w->setAction(wait);
    }
}

// The stored stage names the step to start next, not the one under way. During the first patrol it
// is already 3, so a game saved then and loaded goes on to the second target instead of patrolling
// again.
bool eGodAttackAction::decide() {
    eCharacter* const c = character();
    if(!c) return false;
    switch(mStage) {
    case 0:
        mStage = 1;
        // The new tile has to be set before the god appears, or it would show up where it stood
        // before.
        teleportToRandomCityTile();
        appearOrLeave();
        break;
    case 1:
        mStage = 2;
        // Kept until the god has appeared, because arrivalEffect() does nothing for a god without
        // a tile.
        arrivalEffect();
        goToAttackTarget();
        break;
    case 2:
        mStage = 3;
        returnAndPatrol(nullptr, 100);
        break;
    case 3:
        mStage = 4;
        goToAttackTarget();
        break;
    case 4:
        mStage = 5;
        returnAndPatrol(nullptr, 100);
        break;
    case 5:
        mStage = 6;
        disappear(false, nullptr);
        break;
    case 6: c->changeTile(nullptr); break;
    default: break;
    }
    return true;
}

// Stages 1 and 3 both come here and each starts a new search, so the second target need not be the
// first one again.
void eGodAttackAction::goToAttackTarget() {
    eGameBoard* const b = board();
    if(!b) return;
    goToHeatTarget(godHeatGetter(godType()), std::make_shared<eTeleportFindFailFunc>(b, this),
                   std::make_shared<eGodObsticleHandler>(b, this), {},
                   std::make_shared<eWalkableObject>(0));
}

void eGodAttackAction::arrivalEffect() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    eTile* const tile = c ? c->tile() : nullptr;
    if(!tile || !b) return;
    if(godType() == eGodType::dionysus) {
        // A procession: each satyr follows the one before it, and only the
        // last draws citizens into the line.
        std::shared_ptr<eSatyr> satyrs[3];
        for(auto& s : satyrs) {
            // All three satyrs are made before any gets its action, since the loop below hands
            // each one a pointer to the next. Their city ids are set before they enter the tile.
            s = createSatyr(b);
            s->setCityId(c->cityId());
            s->setBoardCityId(c->boardCityId());
            s->changeTile(tile);
        }
        // The god leads satyr 0, satyr 0 leads satyr 1 and satyr 1 leads satyr 2. The first two
        // get their follower through setRecruit(), and satyr 2 gets none.
        eCharacter* followed = c;
        for(int i = 0; i < 3; i++) {
            const auto a = makeSelfRef<eDionysusFollowAction>(followed, satyrs[i].get());
            if(i < 2) a->setRecruit(satyrs[i + 1].get());
            satyrs[i]->setAction(a);
            followed = satyrs[i].get();
        }
    } else if(godType() == eGodType::hades) {
        // Every city's citizens, not only the attacked one's. Held: a death
        // may end other characters.
        std::vector<std::shared_ptr<eCharacter>> victims;
        // The victims are gathered first, because a killing may change the board's list while it
        // is being walked. ref() needs a self reference, hence the test for one.
        for(eCharacter* const w : b->characters()) {
            if(w && w->selfRefIsSet() && isCitizenWalkerType(w->type()) && w->alive()) {
                victims.push_back(w->ref<eCharacter>());
            }
        }
        for(const auto& w : victims) {
            // Tested again, since an earlier death in this loop may have ended this walker too.
            if(w->alive()) w->killWithCorpse();
        }
        if(eBuilding* const palace = b->palaceOf(c->boardCityId())) {
            palace->setBlessing(-1.0, 30000);
        }
    }
}

void eGodAttackAction::write(eWriteStream& dst) const {
    eGodAction::write(dst);
    dst.writeInt(mStage);
    dst.writeInt(mCurseTimer);
    dst.writeInt(mTargetedCurseTimer);
    dst.writeInt(mAttackTimer);
    dst.writeInt(mTargetedAttackTimer);
    dst.writeInt(mGodFightTimer);
    dst.writeInt(mSpecialTimer);
    dst.writeBuildingRef(mSanctuary.get());
}

// Ranges are checked only after all the fields are in, so one failed() test covers the whole
// block. The upper bound 6 is the highest stage decide() stores and must grow with it.
void eGodAttackAction::read(eReadStream& src) {
    eGodAction::read(src);
    if(src.failed()) return;
    src.readInt(mStage);
    src.readInt(mCurseTimer);
    src.readInt(mTargetedCurseTimer);
    src.readInt(mAttackTimer);
    src.readInt(mTargetedAttackTimer);
    src.readInt(mGodFightTimer);
    src.readInt(mSpecialTimer);
    // The pointer is filled in later, so weakRef() goes along to tell whether this action still
    // exists by then.
    src.readBuildingRef(board(), checkedRef<eSanctuary, eBuilding>(src, weakRef(), mSanctuary,
                                                                   "god attack sanctuary"));
    if(src.failed()) return;
    const char* const what = "god attack";
    checkGodActionStage(src, what, mStage, 6);
    checkGodActionTimer(src, what, "curse timer", mCurseTimer);
    checkGodActionTimer(src, what, "targeted-curse timer", mTargetedCurseTimer);
    checkGodActionTimer(src, what, "attack timer", mAttackTimer);
    checkGodActionTimer(src, what, "targeted-attack timer", mTargetedAttackTimer);
    checkGodActionTimer(src, what, "god-fight timer", mGodFightTimer);
    checkGodActionTimer(src, what, "special timer", mSpecialTimer);
}
