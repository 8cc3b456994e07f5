#include "characters/actions/efightingaction.h"

#include <cstdlib>

#include "board/egameboard.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/esoldieractioncallbacks.h"
#include "characters/echaracter.h"

namespace {
// Two sides are enemies when they differ and either is -2 or neither is -1.
bool fightingTeamsEnemies(int a, int b) {
    if(a == b) return false;
    if(a == -2 || b == -2) return true;
    return a != -1 && b != -1;
}

bool fightingBoatType(int type) {
    return type == 79 || type == 80 || type == 121 || type == 122;
}
}

std::shared_ptr<eObsticleHandler> eFightingAction::obstacleHandler() { return nullptr; }

// Built here for the casts of gods and monsters; the fighting action's own
// turning comes with it. // not yet available: wire in here
eOrientation angleToOrientation(double degrees) {
    static const eOrientation sSectors[7] = {eOrientation::bottom, eOrientation::bottomLeft,
                                             eOrientation::left, eOrientation::topLeft,
                                             eOrientation::top, eOrientation::topRight,
                                             eOrientation::right};
    for(int i = 0; i < 7; i++) {
        const double low = 22.5 + 45. * i;
        if(degrees > low && degrees < low + 45.) return sSectors[i];
    }
    return eOrientation::bottomRight;
}

void eFightingAction::goTo(int x, int y, int distance, const std::function<void()>& onNotFound,
                           const std::function<void()>& onFound) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    if(eTile* const t = c->tile()) {
        if(std::abs(t->x() - x) <= distance && std::abs(t->y() - y) <= distance) return;
    }
    const auto a = makeSelfRef<eMoveToAction>(c);
    const auto finish = std::make_shared<eSA_goToFinish>(*b, c);
    a->setFinishAction(finish);
    a->setFailAction(finish);
    std::shared_ptr<eWalkableObject> walkable;
    std::shared_ptr<eWalkableObject> second;
    if(fightingBoatType(c->type())) {
        walkable = createWalkableObject(10);
    } else {
        eTile* const t = c->tile();
        const bool enemyLand = t && fightingTeamsEnemies(b->teamOfCity(t->cityId()), c->teamId());
        if(enemyLand) {
            walkable = createWalkableObject(14);
            second = createWalkableObject(0);
            a->setObsticleHandler(obstacleHandler());
        } else {
            walkable = createWalkableObject(0);
        }
    }
    if(onNotFound) a->setFindFailAction(onNotFound);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    a->setFoundAction([this, self, onFound]() {
        if(self.expired()) return;
        if(eCharacter* const fighter = character()) fighter->setActionType(3);
        if(onFound) onFound();
    });
    a->start([x, y, distance](eThreadTile* t) {
        return std::abs(t->x() - x) <= distance && std::abs(t->y() - y) <= distance;
    }, walkable, second);
    setCurrentAction(a);
}
