#pragma once

#include <memory>

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

class eHasResourceObject;
class eWalkableObject;
class eResourceCollectBuildingBase;
class eTile;

// The trip of a walker that gathers a raw good from the terrain (action
// type id 6): search, walk, collect, come back, deliver, wait.
class eCollectResourceAction : public eActionWithComeback {
public:
    // The home tile is the character's tile.
    eCollectResourceAction(eResourceCollectBuildingBase* building, eCharacter* character,
                           const std::shared_ptr<eHasResourceObject>& hasResource);

    // Home when asked to or lost; without a load: work a tile at hand,
    // else search for one (from home only while the building has room and
    // workers) or wait; with a load: deliver at home, else go home.
    bool decide() override;
    // After the comeback: hasResource, building, cartKind, walkable,
    // goHome, waitTime and the four flags.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The work on the tile is done (its busy flag already cleared): a
    // quarry collector sends the quarried block home by cart.
    void collect(eTile* tile);

    const std::shared_ptr<eHasResourceObject>& hasResource() const { return mHasResource; }
    void setHasResource(const std::shared_ptr<eHasResourceObject>& h) { mHasResource = h; }
    eResourceCollectBuildingBase* building() const { return mBuilding.get(); }
    int cartKind() const { return mCartKind; }
    void setCartKind(int k) { mCartKind = k; }
    bool goHome() const { return mGoHome; }
    void setGoHome(bool g) { mGoHome = g; }
    int waitTime() const { return mWaitTime; }
    void setWaitTime(int t) { mWaitTime = t; }
    bool finishAfterDelivery() const { return mFinishAfterDelivery; }
    void setFinishAfterDelivery(bool f) { mFinishAfterDelivery = f; }
    bool addRawOnDelivery() const { return mAddRawOnDelivery; }
    void setAddRawOnDelivery(bool a) { mAddRawOnDelivery = a; }
    bool collectOnOwnTile() const { return mCollectOnOwnTile; }
    void setCollectOnOwnTile(bool c) { mCollectOnOwnTile = c; }
    bool searchFailed() const { return mSearchFailed; }
    void setSearchFailed(bool f) { mSearchFailed = f; }
    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }
    void setWalkable(const std::shared_ptr<eWalkableObject>& w) { mWalkable = w; }

private:
    // The walker's load.
    int carried() const;
    // On the home tile or inside the building.
    bool atHome() const;
    // Not busy and holding the resource.
    bool workable(const eTile* tile) const;
    // The tile to work from where the walker stands, or null.
    eTile* findTileAround() const;
    // The path to the nearest workable tile.
    void searchResource();
    // Claims the tile and works it.
    void collectTile(eTile* tile);
    // The walk home, which may cross resource tiles and the building.
    void goBackHome();

    std::shared_ptr<eHasResourceObject> mHasResource;
    eStdPointer<eResourceCollectBuildingBase> mBuilding;
    int mCartKind = 0;
    std::shared_ptr<eWalkableObject> mWalkable;
    bool mGoHome = false;
    int mWaitTime = 5000;
    bool mFinishAfterDelivery = true;
    bool mAddRawOnDelivery = true;
    bool mCollectOnOwnTile = true;
    bool mSearchFailed = false;
};
