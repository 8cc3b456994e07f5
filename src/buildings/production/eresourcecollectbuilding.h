#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/production/eresourcecollectbuildingbase.h"
#include "textures/ebuildingtextures.h"

class eCharacter;
class eHasResourceObject;

// A sprite of the building containers, named by its member.
using eBuildingSprite = std::shared_ptr<eTexture> eBuildingTextures::*;
// An animation or sprite set of the building containers, named by its
// member.
using eBuildingAnimation = eTextureCollection eBuildingTextures::*;

// The collecting workshop (timber mill, masonry shop, mint, foundry,
// refinery, black marble workshop): keeps one collector walker out at a
// time, receives raw units from it (or from the quarry carts it sends) and
// processes them one by one into its product. Collecting stops while more
// than rawMax units wait and resumes once they are processed.
class eResourceCollectBuilding : public eResourceCollectBuildingBase {
public:
    using eCollectorMaker = std::function<std::shared_ptr<eCharacter>(eGameBoard*)>;

    // 2 x 2 tiles; workAnimation may be null (none). Loads the waiting
    // worker's sheet.
    eResourceCollectBuilding(eGameBoard* board, eBuildingSprite buildingSprite,
                             double workAnimationX, double workAnimationY,
                             eBuildingAnimation workAnimation, int waitDirection, double waitX,
                             double waitY, const eCollectorMaker& collectorMaker,
                             eBuildingType type,
                             const std::shared_ptr<eHasResourceObject>& hasResource,
                             int maxEmployees, eResourceType product, eCityId cityId);
    // Takes a living collector off the board.
    ~eResourceCollectBuilding() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The work animation while raw waits, else the waiting worker; the
    // pile of the stock.
    std::vector<eOverlay> getOverlays(int size) const override;
    // The product cart, then with workers: processing one raw unit per
    // period and launching a collector when none is out.
    void timeChanged(int ms) override;
    // The collecting base's record, then cartKind, the collector's io id,
    // canCollect, addRawOnDelivery, rawCount, rawMax, rawPerDelivery,
    // processingPeriod, processingTime, spawnPeriod and spawnTime. A cart
    // kind outside 0-2, negative raw counts or a time that is not a number
    // fail the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // rawCount grows by rawPerDelivery; above rawMax collecting stops.
    // Returns the new rawCount.
    int addRaw() override;

    eCharacter* collector() const { return mCollector.get(); }
    int cartKind() const { return mCartKind; }
    void setCartKind(int k) { mCartKind = k; }
    bool canCollect() const { return mCanCollect; }
    void setCanCollect(bool c) { mCanCollect = c; }
    bool addRawOnDelivery() const { return mAddRawOnDelivery; }
    void setAddRawOnDelivery(bool a) { mAddRawOnDelivery = a; }
    // The most raw a saved workshop may name as its maximum or its
    // delivery, far above every kind's.
    static constexpr int sMaxRaw = 1000;

    int rawCount() const { return mRawCount; }
    void setRawCount(int c) { mRawCount = c; }
    int rawMax() const { return mRawMax; }
    void setRawMax(int m) { mRawMax = m; }
    int rawPerDelivery() const { return mRawPerDelivery; }
    void setRawPerDelivery(int r) { mRawPerDelivery = r; }
    int processingPeriod() const { return mProcessingPeriod; }
    void setProcessingPeriod(int p) { mProcessingPeriod = p; }
    double processingTime() const { return mProcessingTime; }
    void setProcessingTime(double t) { mProcessingTime = t; }
    int spawnPeriod() const { return mSpawnPeriod; }
    void setSpawnPeriod(int p) { mSpawnPeriod = p; }
    double spawnTime() const { return mSpawnTime; }
    void setSpawnTime(double t) { mSpawnTime = t; }
    const std::shared_ptr<eHasResourceObject>& hasResource() const { return mHasResource; }
    int waitDirection() const { return mWaitDirection; }

private:
    // A collector that is still on the board.
    bool collectorAlive() const;
    // Sends a collector out (nothing with a full stock or while collecting
    // is stopped).
    void spawnCollector();
    // Processes one raw unit: silver pays its drachmas to the owner, other
    // products go into the stock.
    void processRawUnit();

    eCollectorMaker mCollectorMaker;
    eBuildingSprite mBuildingSprite;
    eBuildingAnimation mWorkAnimation;
    double mWorkAnimationX;
    double mWorkAnimationY;
    int mWaitDirection;
    double mWaitX;
    double mWaitY;
    std::shared_ptr<eHasResourceObject> mHasResource;
    int mCartKind = 0;
    eStdPointer<eCharacter> mCollector;
    bool mCanCollect = true;
    bool mAddRawOnDelivery = true;
    int mRawCount = 0;
    int mRawMax = 0;
    int mRawPerDelivery = 1;
    int mProcessingPeriod = 10000;
    double mProcessingTime = 0.;
    int mSpawnPeriod = 5000;
    double mSpawnTime = 5000.;
};

// Takes a building's walker off the board while it stands on one (from the
// building's destructor; the tile may hold the walker's last owner).
void takeWalkerOffBoard(eCharacter* walker);
// A building's walker that is still on the board (not queued for deletion).
bool walkerAlive(const eCharacter* walker);

// The frame of an animation for the board's frame counter and the
// building's frame shift; null for an empty animation.
std::shared_ptr<eTexture> buildingAnimationFrame(const eBuilding& building,
                                                 const eTextureCollection& animation);
// The pile sprite set of a product in a container and the pile's offset;
// null for a product without a pile.
const eTextureCollection* productPile(const eBuildingTextures& textures, eResourceType product,
                                      double& x, double& y);
