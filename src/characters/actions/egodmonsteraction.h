#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/eheatmap.h"
#include "board/etile.h"
#include "buildings/ebuildingtype.h"
#include "characters/actions/ecomplexaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"

class eTile;
class eBuilding;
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

    // A god appears on the tile it stands on; a character that stands on
    // none leaves the board.
    void appearOrLeave();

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
    // range for a walking visiting or worshipped god driven by a god or
    // monster action, and fights the first found (the x offsets from
    // -range up, the highest y offset of the first x offset with one).
    // The fight table decides the winner; of two gods of one type the one
    // that looked wins. Always false.
    bool lookForGodFight(int ms, int& timer, int range);
    // This god's half of a fight: round(6,000 / t) strikes of its strike
    // time t at the tile where the opponent stands now, each playing the
    // opponent's hit sound where it lands; the finish callback ends the
    // fight.
    void fightGod(eCharacter* opponent, const eCallback& finish);
    // Knocks the building down with three casts at its centre tile; the
    // interrupted walk resumes and the building collapses after the third.
    void destroyBuilding(eBuilding* building);

    // The wait during which a god or monster expects its heat map (no
    // callbacks, 2,147,483,647 ms less whatever has passed since).
    static bool isHeatMapWait(const eCharacterAction* action);

private:
    std::vector<eCharacter::eSavedAction> mSavedActions;
};

eTile* tileAtXY(const eGameBoard* board, int x, int y);

// Calls func(tile) for every tile of the square of the range around
// (x, y) that lies on the board, the x offset in the outer loop, both
// offsets ascending; stops at the first call that returns true and then
// returns true. Down each column it follows the tiles' links instead of
// looking every tile up.
template <typename Func>
bool forEachTileInSquare(const eGameBoard& board, int x, int y, int range, Func&& func) {
    for(int dx = -range; dx <= range; dx++) {
        // The tiles of one x on the board have consecutive y: the first one
        // is looked up, the next ones are bottom-left of each other.
        int dy = -range;
        eTile* t = tileAtXY(&board, x + dx, y + dy);
        while(!t && dy < range) t = tileAtXY(&board, x + dx, y + ++dy);
        for(; t && dy <= range; dy++, t = t->bottomLeft()) {
            if(func(t)) return true;
        }
    }
    return false;
}

// Where a range act strikes: of the tiles of the square of the range
// around (x, y) on which the act finds a target that has a tile, one
// chosen uniformly (the first of a uniformly shuffled search), with the
// act holding that target; empty when no tile offers one. Every tile is
// asked once, and a choice takes one draw of the global generator.
eGodActTarget findRangeTarget(eGameBoard& board, int x, int y, int range, eGodAct& act);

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
