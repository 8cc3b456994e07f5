#pragma once

#include <memory>
#include <vector>

#include "board/estdpointer.h"

class eCharacter;
class eMoveToAction;
class eWalkableObject;

// The reachability tests a hunter (a hero, Apollo) keeps while their path
// searches run: at most one per monster, each owned here until it answers
// (a walk that nobody owns would never hear from its search).
class eMonsterProbes {
public:
    // A test of the monster waits for its answer.
    bool pending(const eCharacter* monster) const;
    void add(eCharacter* monster, const std::shared_ptr<eMoveToAction>& move);
    // Forgets the test made of the walk, and those of monsters that are
    // gone; false when the walk's test was not pending.
    bool drop(const eMoveToAction* move);
    int count() const { return static_cast<int>(mProbes.size()); }

private:
    struct eProbe {
        eStdPointer<eCharacter> monster;
        std::shared_ptr<eMoveToAction> move;
    };
    std::vector<eProbe> mProbes;
};

// A walk of the hunter to a monster's side, not yet started: change-flag
// mask 5, the last step of the path left out, no waiting while the path
// is searched.
std::shared_ptr<eMoveToAction> makeMonsterHuntWalk(eCharacter* hunter);
// The tiles such a walk crosses: walkable kind 1 to a Kraken or a Scylla
// (character types 104 and 108), the given kind to any other monster.
std::shared_ptr<eWalkableObject> monsterHuntWalkable(const eCharacter& monster, int landKind);
