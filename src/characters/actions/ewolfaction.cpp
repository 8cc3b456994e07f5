/*
 * Switches a wolf between wandering, hunting and walking home. The flag mHunting holds the mode:
 * decide() raises it by chance and, while it is set, starts the hunting walk anew whenever it is
 * asked, and goHome() lowers it. Ahead of the ordinary step, increment() looks for fallen prey on
 * the wolf's tile and turns the wolf back. Both walks come from walkAmongHerds(), which installs
 * the move but leaves starting it to the caller.
 */
#include "characters/actions/ewolfaction.h"

#include <algorithm>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"

namespace {
// The refresh mask of the worker copy for searches among the herds.
constexpr int sWolfHerdsMask = 69;

// Sheep (8), goats (9) and cattle (10-12).
bool isWolfPrey(int type) { return type >= 8 && type <= 12; }
}

eWolfAction::eWolfAction(eCharacter* wolf, int anchorX, int anchorY)
    : eAnimalAction(wolf, anchorX, anchorY, std::make_shared<eWalkableObject>(0),
                    static_cast<int>(eActionTypeId::wolfAction)) {}

// Any running move outside a hunt counts as heading home, whatever its goal.
bool eWolfAction::headingHome() const {
    const auto& sub = currentAction();
    return !mHunting && sub && sub->running() && sub->type() == eActionTypeId::moveToAction;
}

void eWolfAction::increment(int ms) {
    eCharacter* const c = character();
    const eTile* const t = c ? c->tile() : nullptr;
    // Without the headingHome() test, a carcass on the tile would restart the walk home on every
    // tick spent beside it.
    if(t && !headingHome()) {
        const auto& others = t->characters();
        const bool preyDown = std::any_of(others.begin(), others.end(), [](const auto& o) {
            return o && isWolfPrey(o->type()) && (o->dead() || o->actionType() == eCharacterActionType::die);
        });
        if(preyDown) {
            goHome();
            // The tick ends here because goHome() has just replaced the current action.
            return;
        }
    }
    eAnimalAction::increment(ms);
}

bool eWolfAction::decide() {
    if(mHunting) {
        hunt();
        return true;
    }
    const int wait = eNumbers::wolf_hunt_wait_i;
    // With a wait of 20, only random numbers divisible by 20 start a hunt. Testing wait > 0 first
    // also keeps the remainder from dividing by zero.
    if(wait > 0 && randomInt() % wait == 0) {
        mHunting = true;
        hunt();
        return true;
    }
    return eAnimalAction::decide();
}

std::shared_ptr<eMoveToAction> eWolfAction::walkAmongHerds(
        int maxDistance, const std::function<void()>& notFound) {
    eCharacter* const c = character();
    if(!c) return nullptr;
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setChangeMask(sWolfHerdsMask);
    move->setMaxFindDistance(maxDistance);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    move->setFoundAction([this, self]() {
        if(self.expired()) return;
        if(eCharacter* const wolf = character()) wolf->setActionType(eCharacterActionType::walk);
    });
    // The callers' notFound lambdas hold a raw this, so they run only while the action still
    // exists.
    move->setFindFailAction([self, notFound]() {
        if(!self.expired()) notFound();
    });
    // Installed before the caller starts the search: if that search failed at once, installing the
    // move afterwards would overwrite the one that notFound had put in its place.
    setCurrentAction(move);
    return move;
}

void eWolfAction::hunt() {
    const auto move = walkAmongHerds(eNumbers::wolf_hunt_distance_i, [this] { goHome(); });
    if(!move) return;
    // The goal test gets thread tiles, not the board's own, and captures nothing, so it never
    // touches the action.
    move->start([](eThreadTile* t) {
        for(const auto& o : t->characters()) {
            if(isWolfPrey(o.type())) return true;
        }
        return false;
    }, std::make_shared<eWalkableObject>(0));
}

void eWolfAction::goHome() {
    // Lowered first, so the hunt is over even on the early returns and headingHome() holds as soon
    // as the new move runs.
    mHunting = false;
    eCharacter* const c = character();
    if(!c) return;
    eTile* const anchor = tileAtXY(board(), anchorX(), anchorY());
    if(!anchor) {
        setCurrentAction(nullptr);
        c->changeTile(nullptr);
        return;
    }
    // No way back: the wolf leaves the board.
    const auto move = walkAmongHerds(2 * eNumbers::wolf_hunt_distance_i, [this] {
        if(eCharacter* const wolf = character()) wolf->changeTile(nullptr);
    });
    move->startToTile(anchor, std::make_shared<eWalkableObject>(0));
}

void eWolfAction::write(eWriteStream& dst) const {
    eAnimalAction::write(dst);
    dst.writeBool(mHunting);
}

void eWolfAction::read(eReadStream& src) {
    eAnimalAction::read(src);
    if(src.failed()) return;
    src.readBool(mHunting);
}
