/*
 * Drives a character through an attack on a city: a search for an enemy, a walk to it, bouts of
 * fighting up to a limit, then the way back. decide() moves the stages on and uses findTarget()
 * both to set the next walk and to learn that there is none to make. Stages not handled here fall
 * to the base class, which also holds the bout count.
 */
#include "characters/actions/eattackcityaction.h"

#include "app/enumbers.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/eteams.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

namespace {
// A null character gets the ordinary limit, since the constructor calls this before anything has
// checked the pointer.
int attackCityBoutLimit(const eCharacter* c) {
    // Ares (character type 83) fights longer.
    if(c && c->type() == 83) return eNumbers::attack_city_ares_max_killed_i;
    return eNumbers::attack_city_max_killed_i;
}
}

eAttackCityAction::eAttackCityAction(eCharacter* character)
    : eDefendAttackCityAction(character, eActionTypeId::attackCityAction,
                              attackCityBoutLimit(character)),
      mGodFightTime(randomInt() % 2000) {}

void eAttackCityAction::increment(int ms) {
    eCharacter* const c = character();
    if(c && c->actionType() == eCharacterActionType::walk) {
        lookForGodFight(ms, mGodFightTime, eNumbers::god_attack_god_fight_range_i);
    }
    eDefendAttackCityAction::increment(ms);
}

// Two cities matter here: the one whose land the character stands on bounds the search, while its
// owner city decides who is an enemy. The radius has no upper limit; the loop ends at the first
// ring without a tile of the bounding city, so land beyond such a gap is not searched.
bool eAttackCityAction::findTarget() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    eTile* const tile = c ? c->tile() : nullptr;
    if(!tile || !b) return true;
    const int x = tile->x();
    const int y = tile->y();
    const eCityId cityId = c->boardCityId();
    const int ownTeam = b->teamOfCity(c->cityId());
    for(int radius = 0;; radius++) {
        bool cityTile = false;
        eTile* found = nullptr;
        iterateSquareRing(radius, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(b, x + dx, y + dy);
            if(!t || t->cityId() != cityId) return false;
            cityTile = true;
            for(const auto& o : t->characters()) {
                if(!o || !teamsAreEnemies(o->teamId(), ownTeam)) continue;
                found = t;
                return true;
            }
            return false;
        });
        if(found) return goToTarget(found->x(), found->y(), rangeOf(c->type()));
        if(!cityTile) return true;
    }
}

bool eAttackCityAction::decide() {
    eCharacter* const c = character();
    if(!c) return false;
    switch(stage()) {
    case 1:
        setStage(2);
        setStartTile(c->tile());
        findTarget();
        break;
    case 2:
    case 3:
        // With a limit of 3, bout counts 0 to 2 keep the search going and 3 sends the character
        // back.
        if(bouts() >= boutLimit()) {
            setStage(5);
            goBack();
        } else if(findTarget()) {
            setStage(3);
            moveAround(nullptr, 15000, landWalkable());
        } else {
            setStage(2);
        }
        break;
    default: decideCommon(); break;
    }
    return false;
}

void eAttackCityAction::write(eWriteStream& dst) const {
    eDefendAttackCityAction::write(dst);
    dst.writeInt(mGodFightTime);
}

void eAttackCityAction::read(eReadStream& src) {
    eDefendAttackCityAction::read(src);
    src.readInt(mGodFightTime);
}
