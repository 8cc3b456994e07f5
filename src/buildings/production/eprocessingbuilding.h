#pragma once

#include <vector>

#include "board/estdpointer.h"
#include "buildings/eresourcebuildingbase.h"
#include "buildings/production/eresourcecollectbuilding.h"

class eCartTransporter;

// The processing workshop (olive press, winery, sculpture studio, armory):
// its own cart fetches the raw good from storage, and every processing
// period turns rawPerProduct raw units into one unit of product. It holds
// at most rawMax (4) raw units.
class eProcessingBuilding : public eResourceBuildingBase {
public:
    // 2 x 2 tiles. Its overlays are shown while it has workers and raw.
    eProcessingBuilding(eGameBoard* board, eBuildingSprite buildingSprite,
                        double workAnimationX, double workAnimationY,
                        eBuildingAnimation workAnimation, eBuildingType type, int maxEmployees,
                        eResourceType rawResource, eResourceType product, int rawPerProduct,
                        int processingPeriod, eCityId cityId);
    // Takes a living raw cart off the board.
    ~eProcessingBuilding() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The work animation.
    std::vector<eOverlay> getOverlays(int size) const override;
    // With workers: a lost raw cart is replaced, and a period that has
    // passed makes one product when enough raw is there. Then the product
    // cart.
    void timeChanged(int ms) override;
    // The resource building's record, then the raw cart's io id, rawCount
    // and processingTime; processingPeriod comes from the constructor. A
    // negative rawCount or a time that is not a number fail the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The raw good within 0..rawMax, the product as the resource base;
    // other goods nothing.
    int add(eResourceType type, int n) override;
    // rawCount for exactly the raw good; the stock for a mask with the
    // product; else 0.
    int count(eResourceType mask) const override;
    int spaceLeft(eResourceType type) const override;
    // The product to carry away (kind 1), then the raw good wanted (kind 0).
    std::vector<eCartTask> cartTasks() const override;

    eResourceType rawResource() const { return mRawResource; }
    eCartTransporter* rawCart() const { return mRawCart.get(); }
    int rawMax() const { return mRawMax; }
    int rawPerProduct() const { return mRawPerProduct; }
    int rawCount() const { return mRawCount; }
    void setRawCount(int c) { mRawCount = c; }
    int processingPeriod() const { return mProcessingPeriod; }
    double processingTime() const { return mProcessingTime; }
    void setProcessingTime(double t) { mProcessingTime = t; }

private:
    eBuildingSprite mBuildingSprite;
    eBuildingAnimation mWorkAnimation;
    double mWorkAnimationX;
    double mWorkAnimationY;
    eResourceType mRawResource;
    eStdPointer<eCartTransporter> mRawCart;
    int mRawMax = 4;
    int mRawPerProduct;
    int mRawCount = 0;
    int mProcessingPeriod;
    double mProcessingTime = 0.;
};
