#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "campaign/ecampaign.h"
#include "campaign/edifficulty.h"
#include "campaign/eworldcity.h"
#include "support/gametextsfill.h"
#include "support/homecampaign.h"
#include "ui/eframedlabel.h"
#include "ui/echeckablebutton.h"
#include "ui/game/ebuildmenu.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/epopulationdatawidget.h"
#include "ui/elabel.h"
#include "ui/displaydriver.h"
#include "ui/uitestutil.h"
#include "ui/widgetsearch.h"
#include "ui/widgettestutil.h"
#include "support/screenmarks.h"
#include "textures/tables/tables.h"

namespace {

// A city of player 0 over a 40 x 80 board with money to build.
std::shared_ptr<eCampaign> smallCity() {
    auto campaign = homeCityCampaign("Small", 40, 80);
    eGameBoard& board = *campaign->parentBoard;
    board.boardPlayer(0)->setTreasury(5000);
    board.boardCity(0)->available().allow(eBuildingType::wheatFarm);
    return campaign;
}

// The build menu as a player uses it: every step goes through SDL events
// and the main loop, and saves its screenshot.
class BuildMenuOnDisplay : public eOnDisplayTest {
protected:
    void SetUp() override {
        eOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        mTexts.set(28, 2, "Common housing").set(28, 30, "Farms").set(28, 31, "Wheat farm");
        mTexts.set(88, 0, "Population").set(88, 1, "Husbandry");
        mWindow().setLeaderName("Kyra");
        mLoopHolder = std::make_unique<eMainLoop>(mWindow());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        if(eTestDisplay::available()) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    eMainWindow& mWindow() { return mDisplay.window(); }
    eMainLoop& loop() { return *mLoopHolder; }

    eDisplayDriver driver() { return eDisplayDriver(mWindow(), loop()); }
    void moveTo(int x, int y) { driver().moveTo(x, y); }
    void hover(eWidget* w) { driver().hover(w); }
    void click(eWidget* w) { driver().click(w); }
    eGameWidget* waitForGameView() { return driver().waitForGameView(); }
    // The screen painted again, saved as name; the images from..to of the
    // sheet whose marks it shows.
    std::set<int> shot(const std::string& name, const char* sheet, const eFrameTables& tables,
                       int from, int to) {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        mWindow().currentWidget()->paintTree(painter);
        saveScreenshot(r, name);
        expectTextsFitWindow(*mWindow().currentWidget(), name);
        std::vector<uint32_t> px(1280 * 720);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 1280 * 4);
        SDL_RenderPresent(r);
        mWindow().runDeferredCalls();
        return marksInPicture(px.data(), 1280, 720, sheet, tables, 30, 1, from, to);
    }
    // A left click at a pixel of the board, as a player makes it; true
    // when a building stands on the tile under it afterwards.
    bool buildAt(eGameWidget* view, int px, int py) {
        driver().clickAt(px, py);
        int x = 0;
        int y = 0;
        view->pixelToTile(px, py, x, y);
        const eTile* const tile = tileAtXY(view->board(), x, y);
        return tile && tile->building();
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    std::unique_ptr<eMainLoop> mLoopHolder;
};

TEST_F(BuildMenuOnDisplay, AHouseAndAWheatFarmChosenFromTheMenuAndBuilt) {
    // A small saved city, loaded as from the main menu's dialog.
    mWindow().setCampaign(smallCity());
    const std::string path = mWindow().saveDirectory() + "small.et";
    ASSERT_TRUE(mWindow().saveGame(path));
    ASSERT_TRUE(mWindow().loadGame(path));
    eGameWidget* const view = waitForGameView();
    ASSERT_NE(view, nullptr);
    eGameBoard* const board = view->board();
    eGameMenu* const menu = view->gameMenu();
    ASSERT_NE(menu, nullptr);
    view->viewTile(tileAtXY(board, 20, 10));
    loop().runFrame();
    ASSERT_EQ(view->viewedCity(), 0);
    // The menu's tabs, cut from the packs, are drawn: the population tab
    // (image 93) and the checked overview tab (its third picture, 91).
    const std::set<int> tabs =
        shot("buildmenu_1_overview", "interfaceNewParts", interfaceNewPartsFrames, 89, 96);
    EXPECT_TRUE(tabs.count(93));
    EXPECT_TRUE(tabs.count(91));
    EXPECT_FALSE(tabs.count(89));

    // The population tab opens its page with the house buttons.
    click(menu->tabOfPage(0));
    EXPECT_TRUE(menu->tabOfPage(0)->isChecked());
    EXPECT_TRUE(menu->pages()[0].widget->isVisible());
    eBuildMenuButton* const houses = menu->buildButtons()[0].get();
    ASSERT_TRUE(houses->greekButton()->isVisible());
    EXPECT_TRUE(shot("buildmenu_2_population", "interfaceNewBbuttons", interfaceNewBbuttonsFrames,
                     4, 9)
                    .count(4));

    // Hovered: its name and its cost; its hover picture.
    hover(houses->greekButton());
    const int cost = buildingCost(board->playerDifficulty(0), eBuildingType::commonHouse);
    EXPECT_EQ(menu->nameLabel()->text(), "Common housing");
    EXPECT_TRUE(menu->costRows()[0]->isVisible());
    EXPECT_EQ(menu->costLabels()[0]->text(), std::to_string(cost));
    EXPECT_TRUE(shot("buildmenu_3_house_hovered", "interfaceNewBbuttons",
                     interfaceNewBbuttonsFrames, 4, 9)
                    .count(5));

    // Chosen, then built on the board: one house, charged.
    click(houses->greekButton());
    EXPECT_EQ(menu->buildMode(), eBuildingMode::commonHousing);
    const SDL_Point area{view->areaWidth() / 2, 360};
    moveTo(area.x, area.y);
    ASSERT_TRUE(buildAt(view, area.x, area.y));
    int x = 0;
    int y = 0;
    view->pixelToTile(area.x, area.y, x, y);
    const eTile* const houseTile = tileAtXY(board, x, y);
    ASSERT_NE(houseTile, nullptr);
    ASSERT_NE(houseTile->building(), nullptr);
    EXPECT_EQ(houseTile->building()->type(), eBuildingType::commonHouse);
    EXPECT_EQ(board->boardPlayer(0)->treasury(), 5000 - cost);
    shot("buildmenu_4_house_built", "interfaceNewBbuttons", interfaceNewBbuttonsFrames, 4, 9);

    // The husbandry tab, its farms button, the popup's wheat farm.
    click(menu->tabOfPage(1));
    click(menu->buildButtons()[2]->greekButton());
    ASSERT_NE(menu->popup(), nullptr);
    ASSERT_EQ(menu->popup()->children().size(), 1u);
    eWidget* const wheat = menu->popup()->children()[0];
    shot("buildmenu_5_farm_popup", "interfaceNewBbuttons", interfaceNewBbuttonsFrames, 4, 9);
    click(wheat);
    EXPECT_EQ(menu->popup(), nullptr);
    EXPECT_EQ(menu->buildMode(), eBuildingMode::wheatFarm);
    board->boardPlayer(0)->setTreasury(5000);
    const int farmCost = buildingCost(board->playerDifficulty(0), eBuildingType::wheatFarm);
    // Farms need fertile ground: a patch of it left of the house.
    const SDL_Point fieldPixel{area.x - 200, area.y};
    view->pixelToTile(fieldPixel.x, fieldPixel.y, x, y);
    for(int dx = -2; dx <= 2; dx++) {
        for(int dy = -2; dy <= 2; dy++) {
            if(eTile* const t = tileAtXY(board, x + dx, y + dy)) t->setTerrain(eTerrain::fertile);
        }
    }
    ASSERT_TRUE(buildAt(view, fieldPixel.x, fieldPixel.y));
    const eTile* const farmTile = tileAtXY(board, x, y);
    ASSERT_NE(farmTile->building(), nullptr);
    EXPECT_EQ(farmTile->building()->type(), eBuildingType::wheatFarm);
    EXPECT_EQ(board->boardPlayer(0)->treasury(), 5000 - farmCost);
    shot("buildmenu_6_farm_built", "interfaceNewBbuttons", interfaceNewBbuttonsFrames, 4, 9);
}

TEST_F(BuildMenuOnDisplay, TheHousePreviewLeavesTheFreePlacesAsTheyAre) {
    mTexts.set(55, 8, "There is room for").set(55, 9, "more people.");
    mWindow().setCampaign(smallCity());
    const std::string path = mWindow().saveDirectory() + "preview.et";
    ASSERT_TRUE(mWindow().saveGame(path));
    ASSERT_TRUE(mWindow().loadGame(path));
    eGameWidget* const view = waitForGameView();
    ASSERT_NE(view, nullptr);
    eGameBoard* const board = view->board();
    eGameMenu* const menu = view->gameMenu();
    view->viewTile(tileAtXY(board, 20, 10));
    loop().runFrame();
    eBoardCity* const city = board->boardCity(0);
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->vacancies(), 0);

    // The house tool chosen, the pointer moved over the board: the preview
    // house drawn under it every frame is no house of the city.
    click(menu->tabOfPage(0));
    click(menu->buildButtons()[0]->greekButton());
    ASSERT_EQ(menu->buildMode(), eBuildingMode::commonHousing);
    const auto* const panel = dynamic_cast<ePopulationDataWidget*>(menu->pages()[0].panel);
    ASSERT_NE(panel, nullptr);
    const int cx = view->areaWidth() / 2;
    for(int i = 0; i < 30; i++) moveTo(cx - 150 + 10 * i, 300 + 3 * i);
    EXPECT_EQ(city->vacancies(), 0);
    EXPECT_EQ(panel->freePlacesLabel()->text(), "0");
    shot("buildmenu_house_preview_room", "interfaceNewBbuttons", interfaceNewBbuttonsFrames, 4, 9);

    // One house built: its eight places, and no more however long the
    // pointer stays on the board.
    ASSERT_TRUE(buildAt(view, cx, 360));
    for(int i = 0; i < 30; i++) moveTo(cx - 150 + 10 * i, 420);
    EXPECT_EQ(city->vacancies(), 8);
    EXPECT_EQ(panel->freePlacesLabel()->text(), "8");
    shot("buildmenu_house_built_room", "interfaceNewBbuttons", interfaceNewBbuttonsFrames, 4, 9);
}

} // namespace
