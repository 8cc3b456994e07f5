/*
 * Keeps a hunter's trial walks alive while their path searches run, and builds such walks. add
 * does not look for an existing entry, so one test per monster holds only when pending is asked
 * first.
 */
#include "characters/actions/emonsterprobes.h"

#include <algorithm>

#include "board/ewalkableobject.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"

bool eMonsterProbes::pending(const eCharacter* monster) const {
    return std::any_of(mProbes.begin(), mProbes.end(),
                       [monster](const eProbe& p) { return p.monster.get() == monster; });
}

void eMonsterProbes::add(eCharacter* monster, const std::shared_ptr<eMoveToAction>& move) {
    mProbes.push_back({monster, move});
}

bool eMonsterProbes::drop(const eMoveToAction* move) {
    bool found = false;
    // Erasing an entry gives up this list's share of the walk, so one owned only here is destroyed
    // during the call.
    std::erase_if(mProbes, [move, &found](const eProbe& p) {
        if(p.move.get() == move) {
            found = true;
            return true;
        }
        // Entries of vanished monsters go in the same pass without setting found.
        return p.monster.expired();
    });
    return found;
}

std::shared_ptr<eMoveToAction> makeMonsterHuntWalk(eCharacter* hunter) {
    const auto a = makeSelfRef<eMoveToAction>(hunter);
    a->setChangeMask(5);
    a->setRemoveLastStep(true);
    a->setWait(false);
    return a;
}

std::shared_ptr<eWalkableObject> monsterHuntWalkable(const eCharacter& monster, int landKind) {
    const int type = monster.type();
    const bool water = type == 95 + 9 || type == 95 + 13;
    return std::make_shared<eWalkableObject>(water ? 1 : landKind);
}
