#pragma once

#include <functional>
#include <memory>

#include "characters/actions/eanimalaction.h"

class eMoveToAction;

// A wolf wandering around its spawner's marker (action type id 50) that now
// and then hunts the nearest sheep, goat or cattle and, once its prey lies
// dead, walks back to its anchor.
class eWolfAction : public eAnimalAction {
public:
    // Default walkable ground, waits of 2,000 ms and walks of 3,000 ms.
    eWolfAction(eCharacter* wolf, int anchorX, int anchorY);

    // Dead or dying prey on the wolf's tile sends it home (once: not while
    // it is on its way); otherwise the complex action's step.
    void increment(int ms) override;
    // Hunting goes on; otherwise one chance in wolf_hunt_wait_i (never
    // while it is 0 or less) starts a hunt; otherwise the animal's pauses
    // and walks.
    bool decide() override;
    // After the animal action: hunting.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    bool hunting() const { return mHunting; }
    void setHunting(bool h) { mHunting = h; }

    // The walk towards the nearest tile holding a sheep, goat or cattle,
    // within wolf_hunt_distance_i; none found: home.
    void hunt();
    // Back to exactly the anchor tile within twice the hunt distance; the
    // wolf leaves the board when there is no way or no such tile.
    void goHome();

private:
    // The wolf is walking home (its hunt is over and a move is running).
    bool headingHome() const;
    // A walk among the herds within maxDistance, now the sub-action: the
    // walking pose once a path is found, notFound when none is.
    std::shared_ptr<eMoveToAction> walkAmongHerds(int maxDistance,
                                                  const std::function<void()>& notFound);

    bool mHunting = false;
};
