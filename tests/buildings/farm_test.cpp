/*
 * Checks how a farm gathers effective work time, passes through its growth stages, harvests into
 * its stock, draws its plots and survives a save. Most tests put a staffed wheat farm on the
 * fixture's board, set its state directly and call its timeChanged, so that exact milliseconds can
 * be traced. The year's production counter on the board serves as the witness of a harvest. Farms
 * share one place on the board, so a test that loops must erase its farm and clear the pending
 * deletes before the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/production/efarmbase.h"
#include "buildingtestutil.h"
#include "support/texturetestutil.h"
#include "textures/egametextures.h"

namespace {
class eFarmTest : public eBuildingFixture {
protected:
    // With 0 employees the farm is also marked as not working, so the two settings agree.
    std::shared_ptr<eFarmBase> staffedFarm(int employees = 10) {
        auto f = place(makeSelfRef<eWheatFarm>(board.get(), 0), 16, 2);
        f->setEmployees(employees);
        f->setWorking(employees > 0);
        return f;
    }
    // Ticks the farm's own step until the first harvest counts in the
    // year's production (its cart may take the crop at once); the number of
    // ticks, or -1 when none came within the limit.
    int farmTicksToHarvest(eFarmBase& farm, int ms, int limit) {
        // A reference to the board's own counter, so it shows what the farm adds during the loop.
        // It is zeroed first because earlier cases on the same board may have harvested.
        auto& produced = board->yearlyStatistics()[eResourceType::wheat].thisYear;
        produced = 0;
        for(int i = 1; i <= limit; i++) {
            farm.timeChanged(ms);
            if(produced > 0) return i;
        }
        return -1;
    }

    eTestTextureRegistry fRegistry;
};
}

TEST_F(eFarmTest, KindsOfFarm) {
    const std::vector<std::shared_ptr<eFarmBase>> farms = {
        makeSelfRef<eWheatFarm>(board.get(), 0), makeSelfRef<eCarrotFarm>(board.get(), 0),
        makeSelfRef<eOnionFarm>(board.get(), 0)};
    const eBuildingType types[] = {eBuildingType::wheatFarm, eBuildingType::carrotFarm,
                                   eBuildingType::onionFarm};
    // Raw values instead of enum names, so renumbering the resources would show up here. The three
    // arrays go by the same index.
    const int crops[] = {0x40, 0x10, 0x20};
    for(size_t i = 0; i < farms.size(); i++) {
        SCOPED_TRACE(i);
        const eFarmBase& f = *farms[i];
        EXPECT_EQ(f.type(), types[i]);
        EXPECT_EQ(static_cast<int>(f.resourceType()), crops[i]);
        EXPECT_EQ(f.width(), 3);
        EXPECT_EQ(f.height(), 3);
        EXPECT_EQ(f.maxEmployees(), 10);
        EXPECT_EQ(f.maxCount(), 8);
        EXPECT_EQ(f.resourceCount(), 0);
        EXPECT_EQ(f.growthStage(), 0);
        EXPECT_EQ(f.growthTime(), 0.);
        EXPECT_EQ(f.cart(), nullptr);
    }
    // The farms exist by now; the load flag is expected for all four texture sizes.
    for(int size = 0; size < 4; size++) {
        EXPECT_TRUE(eGameTextures::buildingTextures[static_cast<size_t>(size)].plantationLoaded);
    }
}

// Five periods of effective work to a harvest; a tick passes a period when
// it takes the gathered time strictly above 15,000.
TEST_F(eFarmTest, HarvestTimes) {
    struct eCase {
        const char* name;
        int employees;
        double blessing;
        bool shutDown;
        int ms;
        int ticks; // to the harvest; -1 for never
    };
    // Worked through: 3 ticks of 5001 ms make 15,003, just above 15,000, so a stage takes 3 ticks
    // and five stages 15. Ticks of 5000 ms would reach 15,000 exactly and need a fourth. A full
    // blessing works at 1.5 times the speed, 3334 x 1.5 = 5001; a full curse or half the staff at
    // 0.5, 10,002 x 0.5 = 5001.
    const std::vector<eCase> cases = {
        {"staffed, 75,015 ms", 10, 0., false, 5001, 15},
        {"blessed, 50,010 ms", 10, 1., false, 3334, 15},
        {"cursed, 150,030 ms", 10, -1., false, 10002, 15},
        {"half staffed, like cursed", 5, 0., false, 10002, 15},
        {"shut down", 10, 0., true, 5001, -1},
        {"unstaffed", 0, 0., false, 5001, -1},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto farm = staffedFarm(c.employees);
        farm->setBlessing(c.blessing, 1 << 30);
        // The shut down case keeps its ten employees, so the switch alone must stop the growth.
        farm->setShutDown(c.shutDown);
        EXPECT_EQ(farmTicksToHarvest(*farm, c.ms, 100), c.ticks);
        // Without a harvest not even part of a period may have been gathered; the time has to be
        // exactly 0.
        if(c.ticks < 0) {
            EXPECT_EQ(farm->growthStage(), 0);
            EXPECT_EQ(farm->growthTime(), 0.);
        } else {
            EXPECT_EQ(board->yearlyStatistics()[eResourceType::wheat].thisYear, 4);
            EXPECT_EQ(farm->growthStage(), 0);
        }
        // Frees the tiles for the next case, which builds on the same spot.
        farm->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eFarmTest, StagesNeedTimeAboveThePeriodAndDropTheExcess) {
    const auto farm = staffedFarm();
    // 14,000 + 1000 is exactly 15,000, which does not pass the stage yet. One more millisecond
    // does, and the 1 ms above the period is dropped, not carried over.
    farm->setGrowthTime(14000.);
    farm->timeChanged(1000);
    EXPECT_EQ(farm->growthStage(), 0);
    EXPECT_EQ(farm->growthTime(), 15000.);
    farm->timeChanged(1);
    EXPECT_EQ(farm->growthStage(), 1);
    EXPECT_EQ(farm->growthTime(), 0.);
    // One long tick gains one stage only.
    farm->timeChanged(60000);
    // 60,000 ms would cover almost four periods, but the stage goes from 1 to 2 only and the rest
    // is lost.
    EXPECT_EQ(farm->growthStage(), 2);
    EXPECT_EQ(farm->growthTime(), 0.);

    // Without workers nothing changes, however long.
    farm->setGrowthTime(9000.);
    farm->setEmployees(0);
    farm->setWorking(false);
    // 500,000 ms in all. The 9000 gathered before must neither grow nor decay.
    for(int i = 0; i < 50; i++) farm->timeChanged(10000);
    EXPECT_EQ(farm->growthStage(), 2);
    EXPECT_EQ(farm->growthTime(), 9000.);
}

TEST_F(eFarmTest, HarvestFillsTheStockUpToEight) {
    struct eCase {
        int stock, after;
    };
    // A harvest brings 4: 0 becomes 4, 6 + 4 is cut to 8, and a full 8 takes nothing. The
    // production counter therefore expects 4, 2 and 0.
    for(const auto& c : std::vector<eCase>{{0, 4}, {6, 8}, {8, 8}}) {
        SCOPED_TRACE(c.stock);
        board->yearlyStatistics().clear();
        const auto farm = staffedFarm();
        farm->setResourceCount(c.stock);
        // Last stage with a full period gathered: the next millisecond brings the harvest.
        farm->setGrowthStage(4);
        farm->setGrowthTime(15000.);
        farm->timeChanged(1);
        EXPECT_EQ(farm->resourceCount(), c.after);
        EXPECT_EQ(farm->growthStage(), 0);
        // Only what was stored counts as produced.
        EXPECT_EQ(board->yearlyStatistics()[eResourceType::wheat].thisYear, c.after - c.stock);
        // The cart step ran last: the working farm has its cart.
        EXPECT_NE(farm->cart(), nullptr);
        farm->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eFarmTest, PlantedPlots) {
    struct eCase {
        double effectiveness;
        int plots;
    };
    // The rows fit 4 times the effectiveness, rounded, plus 1, kept within 0-5. 0.125 gives 0.5,
    // rounded up to 1, so two plots; 0.1 gives 0.4, so one; -0.25 gives -1 + 1, so none.
    const std::vector<eCase> cases = {{0., 1},   {0.1, 1},  {0.125, 2}, {0.5, 3},
                                      {0.75, 4}, {0.8, 4},  {1., 5},    {1.5, 5},
                                      {-0.25, 0}, {-1., 0}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.effectiveness);
        EXPECT_EQ(eFarmBase::plantedPlots(c.effectiveness), c.plots);
    }
}

TEST_F(eFarmTest, PlotsShowTheCropOfTheFarm) {
    auto& t = eGameTextures::buildingTextures[1];
    // The textures are made here so that the drawn ones can be compared by pointer.
    t.plantation = std::make_shared<eTexture>();
    fillTextureCollection(t.plantation1, 6);
    fillTextureCollection(t.plantation2, 6);
    const auto wheat = staffedFarm(5);
    EXPECT_EQ(wheat->getTexture(1), t.plantation);
    // Size 4 lies past the four texture sizes and must give null.
    EXPECT_EQ(wheat->getTexture(4), nullptr);
    wheat->setGrowthStage(3);
    // Half staffed: three plots planted.
    const auto overlays = wheat->getOverlays(1);
    ASSERT_EQ(overlays.size(), 5u);
    const double places[5][2] = {{-1., -1.}, {0., -1.}, {1., -1.}, {1., -2.}, {1., -3.}};
    // 5 of 10 workers is an effectiveness of 0.5, so three plots show the sprite of stage 3 and
    // the other two sprite 0.
    const int sprites[5] = {3, 3, 3, 0, 0};
    for(int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(overlays[i].x, places[i][0]);
        EXPECT_EQ(overlays[i].y, places[i][1]);
        EXPECT_EQ(overlays[i].texture, t.plantation1.getTexture(sprites[i]));
        EXPECT_TRUE(overlays[i].alignBottom);
    }
    // Unstaffed: one plot; the carrots draw from their own set, the onions'
    // set is empty and draws nothing.
    const auto carrots = makeSelfRef<eCarrotFarm>(board.get(), 0);
    carrots->setGrowthStage(2);
    const auto plots = carrots->getOverlays(1);
    ASSERT_EQ(plots.size(), 5u);
    EXPECT_EQ(plots[0].texture, t.plantation2.getTexture(2));
    EXPECT_EQ(plots[1].texture, t.plantation2.getTexture(0));
    EXPECT_TRUE(makeSelfRef<eOnionFarm>(board.get(), 0)->getOverlays(1).empty());
    EXPECT_TRUE(carrots->getOverlays(7).empty());
}

TEST_F(eFarmTest, SavedFarmContinuesWhereItWas) {
    const auto farm = staffedFarm();
    farm->setGrowthStage(3);
    farm->setGrowthTime(12345.5);
    farm->setResourceCount(5);
    const auto bytes = buildingBytesOf(*farm);
    // The resource building's record, then the double and the stage.
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    // The qualified name calls the base class's write even though the farm overrides it, which
    // measures the part before the farm's own 12 bytes: 8 for the double, 4 for the stage.
    farm->eResourceBuildingBase::write(dst);
    EXPECT_EQ(bytes.size(), dst.length() + 12);

    const auto back = makeSelfRef<eWheatFarm>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*back, bytes));
    EXPECT_EQ(back->growthStage(), 3);
    EXPECT_EQ(back->growthTime(), 12345.5);
    EXPECT_EQ(back->resourceCount(), 5);
    EXPECT_EQ(buildingBytesOf(*back), bytes);

    // Stages outside 0-4 fail the load.
    for(const int stage : {-1, 5, 1000}) {
        SCOPED_TRACE(stage);
        // The setter takes values out of range, so the farm itself can write the damaged record.
        farm->setGrowthStage(stage);
        const auto damaged = makeSelfRef<eWheatFarm>(board.get(), 0);
        EXPECT_FALSE(buildingReadAll(*damaged, buildingBytesOf(*farm)));
    }
}
