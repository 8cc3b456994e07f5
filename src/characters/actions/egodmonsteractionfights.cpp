/*
 * Starts the fights of gods and the attacks on buildings, both as chains of casts. lookForGodFight
 * searches the tiles around a walking god for an opponent, settles the winner before the first
 * strike and sets both sides fighting through fightGod. destroyBuilding uses the same kind of
 * chain against a building. In each case the current action is saved before the chain starts,
 * since casting replaces it, and the finish callback takes over when the strikes are done.
 */
#include <cmath>
#include <memory>

#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "characters/actions/egodaction.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodact.h"

namespace {
// Gods take the character types 81 to 94, both ends included; null is not a god.
bool fightIsGod(const eCharacter* c) { return c && c->type() >= 81 && c->type() <= 94; }

// Maps type 81 to god value 0 and 94 to 13, so eGodType must keep the order of the character
// types. Other characters get aphrodite, which gives destroyBuilding a value for attackers that
// are not gods.
eGodType fightGodType(const eCharacter* c) {
    return fightIsGod(c) ? static_cast<eGodType>(c->type() - 81) : eGodType::aphrodite;
}

// A god that may be challenged: walking, and visiting or worshipped.
bool fightCandidate(const eCharacter* c) {
    if(!fightIsGod(c) || c->actionType() != eCharacterActionType::walk) return false;
    const auto* const god = dynamic_cast<const eGod*>(c);
    return god && (god->role() == eGod::visiting || god->role() == eGod::worshipped);
}

// The strikes a god lands in a fight: 6,000 ms over its strike time,
// halves rounded up.
int fightStrikeCount(eGodType god) {
    const int t = godCastTime(god, eCharacterActionType::none);
    // A strike time of 1500 gives 4 strikes, and 800 gives 7.5 and so 8. A time of zero or less
    // gives none, which also avoids the division.
    return t > 0 ? static_cast<int>(std::lround(6000. / t)) : 0;
}
}

// Returns false on every path, also when a fight has started, so the caller cannot tell from the
// result.
bool eGodMonsterAction::lookForGodFight(int ms, int& timer, int range) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!fightIsGod(c) || !b || c->actionType() != eCharacterActionType::walk || !c->tile()) return false;
    // About once a second.
    if(!periodPassed(timer, ms, 1000)) return false;

    const eTile* const tile = c->tile();
    // The first x offset with a candidate wins, and its last candidate has
    // the highest y offset.
    eCharacter* opponent = nullptr;
    int opponentX = 0;
    forEachTileInSquare(*b, tile->x(), tile->y(), range, [&](eTile* t) {
        // With candidates at (10, 4), (10, 7) and (11, 2), the one at (10, 7) is kept: it replaces
        // the first, and the change of x ends the search.
        if(opponent && t->x() != opponentX) return true;
        for(const auto& o : t->characters()) {
            if(o.get() == c || !fightCandidate(o.get())) continue;
            opponent = o.get();
            opponentX = t->x();
            break;
        }
        return false;
    });
    if(!opponent) return false;
    auto* const other = dynamic_cast<eGodMonsterAction*>(opponent->action().get());
    // Both sides must be able to save and fight, so without such an action nothing has been
    // changed yet.
    if(!other) return false;

    const eGodType mine = fightGodType(c);
    const eGodType theirs = fightGodType(opponent);
    const eGodType winner = godFightWinner(mine, theirs);
    const bool won = winner == mine;
    eGodMonsterAction* const winnerAction = won ? this : other;
    eGodMonsterAction* const loserAction = won ? other : this;
    // Both chains share this one object, so winner and loser are the same whichever side finishes
    // first.
    const auto finish = std::make_shared<eGAA_fightFinish>(
            *b, winnerAction, loserAction, static_cast<int>(winner),
            static_cast<int>(won ? theirs : mine));
    // Each side is saved before its own fightGod call, which replaces what it was doing.
    saveCurrent();
    fightGod(opponent, finish);
    other->saveCurrent();
    other->fightGod(c, finish);
    return false;
}

void eGodMonsterAction::fightGod(eCharacter* opponent, const eCallback& finish) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !opponent) return;
    const auto act = std::make_shared<ePlayFightGodHitSoundGodAct>(b, opponent);
    eGodActTarget target;
    // Only the tile is set, so the strikes aim at where the opponent stood when the fight began.
    target.tile = opponent->tile();
    const eGodType god = fightGodType(c);
    spawnGodCastChain(*this, god, eCharacterActionType::fight2, c->type(), target, 10, act, finish,
                      fightStrikeCount(god));
}

void eGodMonsterAction::destroyBuilding(eBuilding* building) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !building) return;
    const auto finish = std::make_shared<eGAA_destroyBuildingFinish>(*b, this, building);
    const auto act = std::make_shared<ePlayMonsterBuildingAttackSoundGodAct>(b, building);
    saveCurrent();
    eGodActTarget target;
    target.tile = building->centreTile();
    // A building always takes three strikes, whatever the cast time of the attacker.
    spawnGodCastChain(*this, fightGodType(c), eCharacterActionType::fight2, c->type(), target, 10, act, finish, 3);
}
