// What the army screens and the overview set in a city survives the main
// window's save and load; a city whose saved status, house statistics or
// month's arrivals and departures lie outside their ranges is refused naming
// the field, the game in play kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "app/esavedgame.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/ecampaign.h"
#include "characters/soldiers/esoldierbanner.h"
#include "support/homecampaign.h"
#include "support/tempprogramfolder.h"

namespace {

std::shared_ptr<eCampaign> cityCampaign() { return homeCityCampaign("Orders", 20, 20); }

// Registers a banner of three men with city 0, which must already stand on the board. Its home and
// abroad states stay as construction leaves them, for the caller to change. The tests find the
// banners again by index, so the order of calls counts.
std::shared_ptr<eSoldierBanner> addBanner(eGameBoard& board, eSoldierBannerType type) {
    auto b = makeSelfRef<eSoldierBanner>(type, &board);
    b->setCityId(0);
    b->setCurrentCityId(0);
    b->setCount(3);
    board.boardCity(0)->registerBanner(b);
    return b;
}

// Gives each of three banners its own state, so that a mixed-up flag or order shows. The window
// saves, but loadGameFile reads the file into a separate campaign, so the checks cannot pass on
// the objects still in memory.
TEST(CityOrdersSave, TowersAndBannerStatesSurviveTheWindowsSaveAndLoad) {
    eTempProgramFolder folder;
    eMainWindow window;
    window.setLeaderName("Kyra");
    const auto campaign = cityCampaign();
    window.setCampaign(campaign);
    eGameBoard& board = *campaign->parentBoard;
    eBoardCity* const city = board.boardCity(0);
    city->setTowersManned(false);
    const auto home = addBanner(board, eSoldierBannerType::hoplite);
    const auto field = addBanner(board, eSoldierBannerType::horseman);
    field->setHome(false);
    const auto abroad = addBanner(board, eSoldierBannerType::amazon);
    abroad->setAbroad(true);
    const std::string path = window.saveDirectory() + "orders.et";
    ASSERT_TRUE(window.saveGame(path));

    eGameViewSettings view;
    std::shared_ptr<eCampaign> loaded;
    ASSERT_TRUE(loadGameFile(path, view, loaded));
    eGameBoard* const back = currentEpisodeBoard(*loaded);
    ASSERT_NE(back, nullptr);
    eBoardCity* const c = back->boardCity(0);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->towersManned());
    const auto& banners = c->banners();
    // The checks below index up to 2, so a wrong count has to end the test here.
    ASSERT_EQ(banners.size(), 3u);
    EXPECT_TRUE(banners[0]->isHome());
    EXPECT_FALSE(banners[0]->isAbroad());
    EXPECT_FALSE(banners[1]->isHome());
    EXPECT_FALSE(banners[1]->isAbroad());
    EXPECT_TRUE(banners[2]->isAbroad());
    EXPECT_EQ(banners[2]->type(), eSoldierBannerType::amazon);
    // Lets the loaded board's workers finish before the campaign that owns it goes out of scope.
    back->waitForWorkers();
}

TEST(CityOrdersSave, AStatusStatisticOrMonthsCountOutOfRangeFailsTheLoadNamingIt) {
    eTempProgramFolder folder;
    eMainWindow window;
    window.setLeaderName("Kyra");
    // The field is the text the refusal must print; damage is a plain function pointer, so its
    // lambdas can capture nothing.
    struct eCase {
        const char* field;
        void (*damage)(eBoardCity&);
    };
    // Each row pushes one value out of range and leaves the others of its call valid: status 8 and
    // -1 lie on either side of 0 to 7, a share of 101 just above 100. In setHouseStatistics the
    // order is disgruntled share, satisfaction, hygiene.
    const eCase cases[] = {
        {"city status", [](eBoardCity& c) { c.setStatus(8); }},
        {"city status", [](eBoardCity& c) { c.setStatus(-1); }},
        {"city average satisfaction", [](eBoardCity& c) { c.setHouseStatistics(0, 101, 50); }},
        {"city average hygiene", [](eBoardCity& c) { c.setHouseStatistics(0, 50, -1); }},
        {"city disgruntled share", [](eBoardCity& c) { c.setHouseStatistics(200, 50, 50); }},
        {"city culture share C", [](eBoardCity& c) { c.setCultureShares(101, 0, 0, 0); }},
        {"city culture share average", [](eBoardCity& c) { c.setCultureShares(0, 0, 0, -3); }},
        {"city arrivals this month", [](eBoardCity& c) { c.changeMonthlyCounter(-1); }},
        {"city departures this month", [](eBoardCity& c) { c.changeHomelessThisMonth(-2); }},
    };
    const std::string path = window.saveDirectory() + "damaged.et";
    for(const eCase& k : cases) {
        SCOPED_TRACE(k.field);
        const auto damaged = cityCampaign();
        // The damage goes in before the save, which must still succeed: the range check belongs to
        // loading.
        k.damage(*damaged->parentBoard->boardCity(0));
        window.setCampaign(damaged);
        ASSERT_TRUE(window.saveGame(path));
        // The game in play is another one, and stays.
        const auto playing = cityCampaign();
        window.setCampaign(playing);
        // Only the load's own output is captured. The check inside the capture is an EXPECT, since
        // an ASSERT would leave the test with the capture still running.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(window.loadGame(path));
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find(k.field), std::string::npos) << printed;
        // Compares the pointers: the very same campaign must remain, not an equal one.
        EXPECT_EQ(window.campaign(), playing);
        damaged->parentBoard->waitForWorkers();
        playing->parentBoard->waitForWorkers();
    }
    // In range, the edges load.
    const auto edges = cityCampaign();
    edges->parentBoard->boardCity(0)->setStatus(7);
    // With the status at 7, one below the refused 8, these values touch both ends of the
    // percentage range: 100, 0 and 100.
    edges->parentBoard->boardCity(0)->setHouseStatistics(100, 0, 100);
    window.setCampaign(edges);
    ASSERT_TRUE(window.saveGame(path));
    eGameViewSettings view;
    std::shared_ptr<eCampaign> loaded;
    ASSERT_TRUE(loadGameFile(path, view, loaded));
    const eBoardCity* const c = currentEpisodeBoard(*loaded)->boardCity(0);
    EXPECT_EQ(c->status(), 7);
    // The getters carry other names than the messages: this one returns the first argument, the
    // disgruntled share, while A is satisfaction and B hygiene.
    EXPECT_EQ(c->smallHouseFlagShare(), 100);
    EXPECT_EQ(c->houseAverageA(), 0);
    EXPECT_EQ(c->houseAverageB(), 100);
}

} // namespace
