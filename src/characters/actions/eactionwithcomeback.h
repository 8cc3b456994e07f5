#pragma once

#include <memory>

#include <SDL_rect.h>

#include "characters/actions/ecomplexaction.h"

class eTile;
class eBuilding;
class eWalkableObject;
class eMoveToAction;

// Base of the behaviours of walkers that a home building sends out and
// that come back to it: remembers the home tile and rectangle and builds
// the move-to action of the way home. A way home that finds no path is
// tried once more with the default walkable; when that fails too,
// wayBackLost is set and the subclass's decide takes over.
class eActionWithComeback : public eComplexAction {
public:
    eActionWithComeback(eCharacter* character, eTile* homeTile, eActionTypeId type);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Clears relaxedWayBack and wayBackLost, then buildWayBack.
    void goBack(const std::shared_ptr<eWalkableObject>& walkable);
    // Agoras (types 39, 40): goBack; other buildings: goBackToRect with
    // the building's rectangle.
    void goBackFromBuilding(eBuilding* building, const std::shared_ptr<eWalkableObject>& walkable);
    // Stores the home rectangle and goes back allowing it.
    void goBackToRect(const SDL_Rect& rect, const std::shared_ptr<eWalkableObject>& walkable);
    // Starts the search for the way home (nothing once wayBackLost is set).
    void buildWayBack(const std::shared_ptr<eWalkableObject>& walkable);
    // Queues the search for the way home again on a move-to action loaded
    // while it ran (its callbacks are kept); false when it has no home.
    bool requeueWayBack(eMoveToAction& move, const std::shared_ptr<eWalkableObject>& walkable);
    // Puts the character on its home tile's centre; finishes this action
    // when finishOnComeback is set.
    void teleportHome();
    // The step a decision takes first: when the way home was lost, the
    // request is cleared, the character is put home and true is returned.
    bool teleportIfWayBackLost();

    eTile* homeTile() const { return mHomeTile; }
    void setHomeTile(eTile* tile) { mHomeTile = tile; }
    const SDL_Rect& homeRect() const { return mHomeRect; }
    bool onlyOrthogonal() const { return mOnlyOrthogonal; }
    void setOnlyOrthogonal(bool o) { mOnlyOrthogonal = o; }
    bool finishOnComeback() const { return mFinishOnComeback; }
    void setFinishOnComeback(bool f) { mFinishOnComeback = f; }
    bool relaxedWayBack() const { return mRelaxedWayBack; }
    void setRelaxedWayBack(bool r) { mRelaxedWayBack = r; }
    bool wayBackLost() const { return mWayBackLost; }
    void setWayBackLost(bool l) { mWayBackLost = l; }

private:
    // Sets up and starts the search of the way home on move.
    void startWayBack(eMoveToAction& move, std::shared_ptr<eWalkableObject> walkable);

    eTile* mHomeTile = nullptr;
    SDL_Rect mHomeRect{0, 0, 0, 0};
    bool mOnlyOrthogonal = false;
    bool mFinishOnComeback = false;
    bool mRelaxedWayBack = false;
    bool mWayBackLost = false;
};
