#pragma once

#include <memory>

#include "characters/actions/egodmonsteraction.h"
#include "characters/gods/egodtype.h"

class eGodAct;
class eReadStream;
struct eGodActTarget;

// The ms a god holds the pose of a cast: the blessing column for a
// blessing cast (action type 17), the other column for any other action
// type. Also the time of one strike in fights (any type but 17).
int godCastTime(eGodType god, eCharacterActionType actionType);

// A chain of count casts of the god driven by the action, each of the
// god's time of a non-blessing cast and playing the god's sound of the
// index when in view. Serves the god actions and the other actions that
// drive gods (fights, obstacles).
void spawnGodCastChain(eGodMonsterAction& action, eGodType god, eCharacterActionType actionType,
                       int characterType, const eGodActTarget& target, int sound,
                       const std::shared_ptr<eGodAct>& act,
                       const std::shared_ptr<eCharacterActionFunction>& finish, int count);

// Checks of the god actions' readers: a stage outside 0-maxStage, or a
// negative timer (timers only grow from 0), fails the stream naming the
// action and the field.
void checkGodActionStage(eReadStream& src, const char* action, int stage, int maxStage);
void checkGodActionTimer(eReadStream& src, const char* action, const char* field, int timer);

// Base of every action that drives a god: the attacking, visiting and
// worshipped gods and the help actions. It knows which god it drives, how
// long the god casts, and looks around for something to act on while the
// god walks.
class eGodAction : public eGodMonsterAction {
public:
    // The god type comes from the character type: 82 to 94 give 1 to 13,
    // every other type gives 0.
    eGodAction(eCharacter* character, eActionTypeId type);

    eGodType godType() const { return mGodType; }

    // One cast with the god's cast time for the action type; the sound of
    // the index plays when the god is in view.
    void spawnGodMissile(eCharacterActionType actionType, int characterType,
                         const eGodActTarget& target, int sound, const std::shared_ptr<eGodAct>& act,
                         const eCallback& finish);
    // count casts, each of the god's time of a non-blessing cast.
    void spawnGodMissiles(eCharacterActionType actionType, int characterType,
                          const eGodActTarget& target, int sound, const std::shared_ptr<eGodAct>& act,
                          const eCallback& finish, int count);

    // While the god walks on a tile: adds ms to the timer and, once it
    // passes the period, asks the act for a target on every tile within
    // the range, in shuffled order. The first target found is cast at
    // (count casts) and the walk resumes afterwards; the timer restarts at
    // 0 then, at half the period after a search that found nothing. True
    // when a cast started. A god that stands keeps its timer.
    bool lookForRangeAction(int ms, int& timer, int period, int range,
                            eCharacterActionType actionType, const std::shared_ptr<eGodAct>& act, int characterType,
                            int sound, int count);
    // A range act that blesses (amount above 0: pose 17, sound 13) or
    // curses (pose 18, sound 11) a building the god targets; one cast.
    bool lookForTargetedBless(int ms, int& timer, int period, int range, double amount);
    // A range act that strikes soldiers hostile to the god's team: pose 5,
    // sound 10, four casts.
    bool lookForSoldierAttack(int ms, int& timer, int period, int range);

    // Where the road network under the god has fewer than 5 tiles, wanders
    // for wanderMs over walkable kind 0; otherwise patrols up to
    // patrolDistance steps.
    void wanderOrPatrol(int wanderMs, int patrolDistance);

    // Walks the god into the sanctuary of its god type in its owner city
    // and takes it off the board there (at once when no way leads there);
    // nothing when the city has no such sanctuary.
    void goToSanctuary();

private:
    eGodType mGodType;
};
