#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/eheatmap.h"
#include "buildings/ebuildingtype.h"
#include "characters/actions/ecomplexaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"

class eTile;
class eGodAct;
class eGodMissile;
class eFindFailFunc;
class eObsticleHandler;
class eWalkableObject;
class eCharacterActionFunction;
struct eGodActTarget;

// Base of the actions that drive gods and monsters: a complex action with
// a stack of sub-actions put aside during special acts, the movements
// every god and monster uses, the appearing and vanishing of gods and the
// casts that launch their missiles.
//
// Every movement replaces the current sub-action: the previous one is
// dropped without any of its callbacks being called.
class eGodMonsterAction : public eComplexAction {
public:
    using eCallback = std::shared_ptr<eCharacterActionFunction>;
    using eWalkable = std::shared_ptr<eWalkableObject>;
    using eHeatGetter = std::function<eHeat(eBuildingType)>;
    using eCost = eMoveToAction::eCost;

    using eComplexAction::eComplexAction;
    // Empties the saved stack.
    ~eGodMonsterAction() override;

    // Adds the saved stack: int32 count, then per entry, oldest first, the
    // character action type, the action (present byte, type id, body) and
    // the orientation. A wait for a heat map read back from a save (its
    // search was not saved) is dropped, so the action decides again.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    const std::vector<eCharacter::eSavedAction>& savedActions() const { return mSavedActions; }
    std::vector<eCharacter::eSavedAction>& savedActions() { return mSavedActions; }

    // Makes the action (or none) the sub-action. The previous one is
    // dropped without any of its callbacks, its delete callback included,
    // unless it waits on the saved stack.
    void replaceCurrentAction(const std::shared_ptr<eCharacterAction>& action);

    // ---- the saved stack ----
    // Pushes {action type, sub-action, orientation}; nothing without a
    // sub-action.
    void saveCurrent();
    // Pops the last entry: its action becomes the sub-action and the
    // character takes its action type and orientation again. Nothing on an
    // empty stack.
    void resumeSaved();

    // ---- movements ----
    // Walks at random within 10 tiles of where the character stands for ms
    // milliseconds (action type 3); the callback ends it either way.
    void moveAround(const eCallback& callback, int ms, const eWalkable& walkable);
    // Patrols the roads for up to distance steps (action type 3); a failed
    // patrol returns to a road and patrols again.
    void patrol(const eCallback& callback, int distance);
    // Patrols when the road network under the character has 5 tiles or
    // more; else walks to the nearest such road first; with none near it
    // wanders 25,000 ms.
    void returnAndPatrol(const eCallback& callback, int distance);
    // Walks to the tile (action type 3); when no path is found the
    // find-fail function (may be empty) decides. No finish callback: the
    // action decides again when the walk ends. Without a tile or a
    // character the sub-action is cleared.
    void goToTarget(eTile* tile, const std::shared_ptr<eFindFailFunc>& findFail,
                    const std::shared_ptr<eObsticleHandler>& obstacles, const eCost& cost,
                    const eWalkable& walkable, const eWalkable& secondWalkable = nullptr);
    // Rates the character's city with the heat getter on a worker, waits
    // for the map and walks towards one of its hot spots, chosen at random
    // with a weight proportional to its heat (goToTarget with the other
    // arguments). A map without heat clears the sub-action.
    void goToHeatTarget(const eHeatGetter& heatGetter,
                        const std::shared_ptr<eFindFailFunc>& findFail,
                        const std::shared_ptr<eObsticleHandler>& obstacles, const eCost& cost,
                        const eWalkable& walkable, const eWalkable& secondWalkable = nullptr);
    // Puts the character on the road (or walkable) tile nearest a random
    // tile of its city; nothing when there is none.
    void teleportToRandomCityTile();

    // ---- gods only (character types 81-94; nothing for others) ----
    // Materialises where the god stands: action type 15, a wait of the
    // god's appear time, the appear sound. Hermes runs in instead.
    void appear();
    // Vanishes: action type 6 with the flag, else 16, a 500 ms wait ended
    // by the callback either way, the vanish sound. The god stays on the
    // board. Hermes runs off instead.
    void disappear(bool flag, const eCallback& callback);
    // Hermes runs in (flag set) or off at double speed: a patrol of 20
    // steps on a road, else 1,000 ms of wandering.
    void hermesRun(bool appear);

    // ---- casts and missiles ----
    // One cast at the target: the character takes the action type, turns
    // to the target and holds the pose for time ms, after which a missile
    // carrying the act flies (or the act strikes at once on the caster's
    // own tile) and the finish callback runs. A target without a tile sets
    // the action type only.
    void spawnMissile(eCharacterActionType actionType, int characterType, int time,
                      const eGodActTarget& target, const eCallback& playSound,
                      const std::shared_ptr<eGodAct>& act, const eCallback& finish);
    // count casts in a row at the same target, each aimed at where the
    // target stands when it begins; the finish callback runs after the
    // last. A count of 0 or less only runs the finish callback.
    void spawnMultipleMissiles(eCharacterActionType actionType, int characterType, int time,
                               const eGodActTarget& target, const eCallback& playSound,
                               const std::shared_ptr<eGodAct>& act, const eCallback& finish,
                               int count);

    // ---- fights between gods ----
    // Gods only (types 81-94) that walk (action type 3) on a tile: adds ms
    // to the timer and, each time it passes 1,000 ms, looks within the
    // range for a god to fight. Always false.
    bool lookForGodFight(int ms, int& timer, int range);

    // The wait during which a god or monster expects its heat map (no
    // callbacks, 2,147,483,647 ms less whatever has passed since).
    static bool isHeatMapWait(const eCharacterAction* action);

private:
    std::vector<eCharacter::eSavedAction> mSavedActions;
};

// The hot spot a walk to a heat target aims at: with a = int(100 x the
// sum of the heats), the first spot whose cumulative heat exceeds
// (randomInt mod a) x 0.01, else the last. -1 (and no draw) when there is
// no spot or a is 0.
int chooseHotSpot(const std::vector<eHeatMap::eHotSpot>& spots);

// The height above the ground at which a god missile of a cast leaves and
// arrives: half a unit lower for the ranged casts (action types 4 and 5)
// of Apollo (82) and the huntress hero (113), a full unit lower for the
// boar (95); 0 otherwise.
double godMissileHeight(eCharacterActionType actionType, int characterType);

// The god vanishes where it stands and materialises on the tile 500 ms
// later. A character that is not a god is not moved.
void teleport(eGodMonsterAction* action, eTile* tile);

// A god's missile flying straight along five points from tile (x, y) to
// tile (tx, ty): each end at its tile's altitude halved (toward zero) plus
// its height, the middle points raised by the arc. On a tile already (it
// has been advanced by 0 ms). None when either tile is off the board.
std::shared_ptr<eGodMissile> createGodMissile(eGameBoard* board, int x, int y,
                                              double sourceHeight, int tx, int ty,
                                              double targetHeight, double arc);
