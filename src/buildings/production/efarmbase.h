#pragma once

#include <vector>

#include "buildings/eresourcebuildingbase.h"

// A crop farm of 3 x 3 tiles: while it has workers its crop grows through
// five stages, and each harvest puts four units into its stock of at most
// eight; its cart takes the stock to storage.
class eFarmBase : public eResourceBuildingBase {
public:
    // 10 employees; loads the plantation sheet.
    eFarmBase(eGameBoard* board, eBuildingType type, eResourceType crop, eCityId cityId);

    // The farm house.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The five crop plots, bottom-aligned; as many are planted as the
    // workers tend.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Growth and harvest, then the cart.
    void timeChanged(int ms) override;
    // The resource building's record, then growthTime (double) and
    // growthStage; a stage outside 0-4 or a time that is not a number fail
    // the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Planted plots for an effectiveness: round(e x 4 + 1), within 0-5.
    static int plantedPlots(double effectiveness);

    double growthTime() const { return mGrowthTime; }
    void setGrowthTime(double t) { mGrowthTime = t; }
    int growthStage() const { return mGrowthStage; }
    void setGrowthStage(int s) { mGrowthStage = s; }

private:
    double mGrowthTime = 0.;
    int mGrowthStage = 0;
};

// Wheat (type 24).
class eWheatFarm : public eFarmBase {
public:
    eWheatFarm(eGameBoard* board, eCityId cityId);
};

// Carrots (type 25).
class eCarrotFarm : public eFarmBase {
public:
    eCarrotFarm(eGameBoard* board, eCityId cityId);
};

// Onions (type 26).
class eOnionFarm : public eFarmBase {
public:
    eOnionFarm(eGameBoard* board, eCityId cityId);
};
