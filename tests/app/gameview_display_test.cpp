#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "support/gametextsfill.h"
#include "support/screenmarks.h"
#include "support/shippeddata.h"
#include "app/egamedirectory.h"
#include "textures/eterraintextures.h"
#include "textures/tables/tables.h"
#include "ui/ebutton.h"
#include "ui/eepisodeintroductionwidget.h"
#include "ui/edialogs.h"
#include "ui/editor/eepisodegoalselectionwidget.h"
#include "ui/efilewidget.h"
#include "ui/efonts.h"
#include "ui/elineedit.h"
#include "ui/emainmenu.h"
#include "ui/escrollwidget.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/displaydriver.h"
#include "ui/uitestutil.h"
#include "ui/widgetsearch.h"
#include "ui/widgettestutil.h"
#include "waterpixels.h"

namespace {

// A campaign whose parent board has a lake, a forest and a hill on
// ordinary ground, and the player's city (unless withoutCity).
std::shared_ptr<eCampaign> sampleCampaign(bool withoutCity = false) {
    auto campaign = std::make_shared<eCampaign>();
    campaign->create("Sample");
    campaign->title = "Sample";
    campaign->parentEpisodes[0]->introduction = "Found a city by the lake.";
    auto home = std::make_shared<eWorldCity>(0);
    home->setName("Lakeside");
    home->setType(eWorldCityType::parentCity);
    campaign->worldBoard.addCity(home);
    campaign->worldBoard.setCityPlayer(0, 0);
    eGameBoard& board = *campaign->parentBoard;
    board.resize(60, 120);
    if(!withoutCity) {
        board.addBoardCity(0);
        board.assignAllTilesToCity(0);
        board.syncPlayers();
    }
    // Without the city no tile belongs to one: under the fog every tile
    // would be black.
    board.setFogOfWar(false);
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) {
            eTile* const t = board.tileAtCell(c, r);
            if(c >= 10 && c < 22 && r >= 20 && r < 50) t->setTerrain(eTerrain::water);
            else if(c >= 2 && c < 9 && r >= 30 && r < 70) t->setTerrain(eTerrain::forest);
            if(c >= 12 && c < 16 && r >= 70 && r < 80) t->setAltitude(4);
        }
    }
    return campaign;
}

// The game view driven through the main loop by SDL events, on the window
// of the virtual display; every step saves its screenshot.
class GameViewOnDisplay : public eOnDisplayTest {
protected:
    void SetUp() override {
        eOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        SDL_Renderer* const r = mDisplay.renderer();
        auto& ui = eGameTextures::interfaceTextures[1];
        fillFramePieces(ui, r);
        fillSolid(ui.acceptButton, r, 24, 24, 3, 0xff40a040u);
        fillSolid(ui.cancelButton, r, 24, 24, 3, 0xffa04040u);
        fillSolid(ui.proceedButton, r, 30, 24, 3, 0xff40a040u);
        fillSolid(ui.okButton, r, 30, 24, 3, 0xff40a040u);
        fillSolid(ui.rotateButton, r, 60, 20, 32, 0xffc0c0c0u);
        // The goals and world-map buttons beside it: the row is as high as
        // the world-map button.
        fillSolid(ui.gameMenuButton037, r, 20, 20, 4, 0xffa0a0a0u);
        fillSolid(ui.gameMenuButton041, r, 20, 20, 4, 0xffa0a0a0u);
        // The side menus' pictures: a strip along the right edge.
        ui.gameMenuBackground = makeTestTexture(r, 186, 720, [](int x, int y) {
            return (x + y) % 16 < 8 ? 0xff5a4030u : 0xff4a3426u;
        });
        ui.armyMenuBackground = ui.gameMenuBackground;
        // The terrain sprites of the zooms the test shows, cut from the
        // packs this build made.
        setProgramFolderOverride(std::string(GAME_PACK_DIR) + "/bin/");
        for(int size = 0; size < 3; size++) {
            auto& terrain = eGameTextures::terrainTextures[static_cast<size_t>(size)];
            terrain = eTerrainTextures(terrain.tileWidth, terrain.tileHeight, r);
            terrain.load();
        }
        setProgramFolderOverride(mDisplay.folder().bin());
        mTexts.set(1, 1, "Play").set(1, 3, "Load a game").set(1, 4, "Save the game");
        mTexts.set(62, 5, "Begin").set(13, 2, "Paused");
        mWindow().setLeaderName("Kyra");
        mLoopHolder = std::make_unique<eMainLoop>(mWindow());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The pointer where an earlier test left it reaches the new window
        // with the window system's crossing event, at a moment of its own:
        // it is placed first, away from the edges that scroll the view.
        moveTo(640, 360);
    }
    void TearDown() override {
        if(eTestDisplay::available()) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    eMainWindow& mWindow() { return mDisplay.window(); }
    eMainLoop& loop() { return *mLoopHolder; }

    eDisplayDriver driver() { return eDisplayDriver(mWindow(), loop()); }
    void moveTo(int x, int y) { driver().moveTo(x, y); }
    void push(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        driver().push(type, x, y, button);
    }
    void clickAt(int x, int y) { driver().clickAt(x, y); }
    void click(eWidget* w) {
        ASSERT_NE(w, nullptr);
        driver().click(w);
    }
    void typeKey(SDL_Scancode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = key;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        loop().runFrame();
    }
    eGameWidget* waitForGameView() { return driver().waitForGameView(); }
    // What the window shows now: painted again and read back, then saved
    // under the name (not without one).
    std::vector<uint32_t> shot(const std::string& name = "") {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        mWindow().currentWidget()->paintTree(painter);
        std::vector<uint32_t> px(1280 * 720);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 1280 * 4);
        if(!name.empty()) {
            saveScreenshot(r, name);
            expectTextsFitWindow(*mWindow().currentWidget(), name);
        }
        SDL_RenderPresent(r);
        mWindow().runDeferredCalls();
        return px;
    }
    // The leftmost column holding a water pixel; -1 without one.
    static int leftmostWater(const std::vector<uint32_t>& px, int areaWidth) {
        for(int x = 0; x < areaWidth; x++) {
            for(int y = 0; y < 720; y++) {
                if(isWater(px[static_cast<size_t>(y * 1280 + x)])) return x;
            }
        }
        return -1;
    }

    // Forest sprites show somewhere, by their hidden marks (the picture
    // drawn at the zoom of tile height h).
    static bool forestShown(const std::vector<uint32_t>& px, int h) {
        return !marksInPicture(px.data(), 1280, 720, "teskLand1", teskLand1Frames, h, 1, 74, 105).empty() ||
               !marksInPicture(px.data(), 1280, 720, "teskTrees", teskTreesFrames, h, 1, 1, 96).empty();
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    std::unique_ptr<eMainLoop> mLoopHolder;
};

TEST_F(GameViewOnDisplay, ANewEpisodeAndASavedGameOpenTheBoardWhichScrollsZoomsAndTurns) {
    // The screen flow's new episode: introduction, proceed, the view.
    const auto campaign = sampleCampaign();
    mWindow().showEpisodeIntroduction(campaign);
    loop().runFrame();
    shot("gameview_1_introduction");
    auto proceed = findWidgets<eProceedButton>(mWindow().currentWidget());
    ASSERT_EQ(proceed.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(click(proceed[0]));
    eGameWidget* view = waitForGameView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->board(), campaign->parentBoard.get());
    EXPECT_TRUE(view->paused());
    auto px = shot("gameview_2_new_episode");
    const int area = view->areaWidth();
    EXPECT_GT(countWater(px, area), 200);
    EXPECT_TRUE(forestShown(px, view->tileH()));

    // Saved from the view's save dialog under a typed name.
    view->openSaveDialog();
    loop().runFrame();
    eFileWidget* const save = findWidgets<eFileWidget>(view).at(0);
    ASSERT_NO_FATAL_FAILURE(click(save->nameEdit()));
    for(const SDL_Scancode k : {SDL_SCANCODE_L, SDL_SCANCODE_A, SDL_SCANCODE_K, SDL_SCANCODE_E}) {
        typeKey(k);
    }
    ASSERT_EQ(save->nameEdit()->text(), "lake");
    shot("gameview_3_save_dialog");
    ASSERT_NO_FATAL_FAILURE(click(save->acceptButton()));
    const std::string path = mWindow().saveDirectory() + "lake.et";
    ASSERT_TRUE(std::filesystem::exists(path));

    // The main menu's load dialog opens it in a new view.
    mWindow().showMainMenu();
    loop().runFrame();
    ASSERT_NO_FATAL_FAILURE(click(findWithText<eButtonBase>(mWindow().currentWidget(), "Load a game")));
    auto dialogs = findWidgets<eFileWidget>(mWindow().currentWidget());
    ASSERT_EQ(dialogs.size(), 1u);
    // The replay autosave of the new episode and the game saved by name;
    // the rows lie in the list's scrolling viewport, at its top-left.
    ASSERT_EQ(dialogs[0]->rows().size(), 2u);
    eWidget* row = nullptr;
    for(eWidget* const r : dialogs[0]->rows()) {
        if(dynamic_cast<eButton*>(r)->text() == "lake") row = r;
    }
    ASSERT_NE(row, nullptr);
    auto areas = findWidgets<eScrollWidgetComplete>(dialogs[0]);
    ASSERT_EQ(areas.size(), 1u);
    const SDL_Point viewport = positionIn(areas[0]->scrollWidget(), nullptr);
    clickAt(viewport.x + 10, viewport.y + row->y() + row->height() / 2);
    EXPECT_EQ(dialogs[0]->nameEdit()->text(), "lake");
    shot("gameview_4_load_dialog");
    ASSERT_NO_FATAL_FAILURE(click(dialogs[0]->acceptButton()));
    view = waitForGameView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(mWindow().campaign(), nullptr);
    EXPECT_NE(mWindow().campaign(), campaign);
    EXPECT_EQ(view->board(), mWindow().campaign()->parentBoard.get());
    px = shot("gameview_5_loaded");
    EXPECT_GT(countWater(px, area), 200);
    const int shore0 = leftmostWater(px, area);

    // Scrolled, the lake's shore moves left by the scroll; zoomed in, the
    // lake grows.
    view->setDx(view->dx() - 150);
    loop().runFrame();
    px = shot("gameview_6_scrolled");
    EXPECT_GT(countWater(px, area), 200);
    EXPECT_EQ(leftmostWater(px, area), shore0 - 150);
    view->setZoom(2);
    loop().runFrame();
    EXPECT_EQ(view->tileW(), 90);
    px = shot("gameview_7_zoomed");
    EXPECT_GT(countWater(px, area), 200);

    // Turned by the rotate button's right third: the lake lies elsewhere.
    view->setZoom(0);
    SDL_Point lake0{0, 0};
    countWater(shot(), area, &lake0);
    eRotateButton* const rotate = view->gameMenu()->rotateButton();
    ASSERT_NE(rotate, nullptr);
    const SDL_Point p = positionIn(rotate, nullptr);
    clickAt(p.x + rotate->width() - 3, p.y + rotate->height() / 2);
    EXPECT_EQ(view->board()->rotation(), 1);
    EXPECT_EQ(rotate->orientation(), 1);
    px = shot("gameview_8_turned");
    SDL_Point lake1{0, 0};
    EXPECT_GT(countWater(px, area, &lake1), 200);
    EXPECT_GT(std::abs(lake1.x - lake0.x) + std::abs(lake1.y - lake0.y), 50);
    EXPECT_TRUE(forestShown(px, view->tileH()));
}

// The editor's new date goals hold a span of nothing until a date is
// chosen: the episode begins and runs, neither lost nor won by them.
TEST_F(GameViewOnDisplay, DateGoalsWithTheEditorsDefaultsNeitherWinNorLoseAsTheEpisodeBegins) {
    const auto campaign = sampleCampaign();
    eEpisode& episode = *campaign->parentEpisodes[0];
    episode.goals = {eEpisodeGoalSelectionWidget::newGoal(eEpisodeGoal::sDeadline),
                     eEpisodeGoalSelectionWidget::newGoal(eEpisodeGoal::sSurviveUntil)};
    mWindow().showEpisodeIntroduction(campaign);
    loop().runFrame();
    ASSERT_NO_FATAL_FAILURE(click(findWidgets<eProceedButton>(mWindow().currentWidget()).at(0)));
    eGameWidget* const view = waitForGameView();
    ASSERT_NE(view, nullptr);
    eGameBoard* const board = view->board();
    const eDate start = board->date();
    // Unpaused at a speed of 50 ticks a frame for a few days, short of the
    // first goal check.
    typeKey(SDL_SCANCODE_P);
    typeKey(SDL_SCANCODE_RIGHTBRACKET);
    typeKey(SDL_SCANCODE_RIGHTBRACKET);
    ASSERT_FALSE(view->paused());
    ASSERT_EQ(view->timeStep(), 50);
    for(int i = 0; i < 60 && board->date().day < start.day + 3; i++) loop().runFrame();
    EXPECT_EQ(board->date().day, start.day + 3);
    shot("gameview_date_goals_running");
    EXPECT_EQ(mWindow().currentWidget(), view);
    EXPECT_FALSE(board->episodeLost());
    ASSERT_EQ(board->goals().size(), 2u);
    for(const auto& g : board->goals()) {
        EXPECT_EQ(eDate(g->target, g->secondary, g->required), start);
        EXPECT_FALSE(g->met());
    }
}

// An episode whose board holds no city of the player is refused on its
// introduction, which stays: nothing starts, nothing is saved.
TEST_F(GameViewOnDisplay, AnEpisodeWithoutThePlayersCityIsRefusedOnItsIntroduction) {
    eShippedTexts shipped;
    const auto campaign = sampleCampaign(true);
    mWindow().showEpisodeIntroduction(campaign);
    loop().runFrame();
    eWidget* const intro = mWindow().currentWidget();
    const eDate date = campaign->parentBoard->date();
    ASSERT_NO_FATAL_FAILURE(click(findWidgets<eProceedButton>(intro).at(0)));
    for(int i = 0; i < 3; i++) loop().runFrame();
    EXPECT_EQ(mWindow().currentWidget(), intro);
    const auto messages = findWidgets<eMessageWidget>(intro);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(findWithText<eLabel>(messages[0], "This episode cannot be played"), nullptr);
    EXPECT_NE(findWithText<eLabel>(messages[0], "Episode 1: the player's city Lakeside is not on its board."),
              nullptr);
    shot("gameview_episode_refused");
    EXPECT_FALSE(std::filesystem::exists(mWindow().saveDirectory() + "autosave replay.et"));
    EXPECT_EQ(campaign->parentBoard->date(), date);
    EXPECT_TRUE(campaign->parentBoard->goals().empty());
    // Escape closes the message; the introduction is there to leave.
    typeKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(findWidgets<eMessageWidget>(intro).empty());
    EXPECT_EQ(mWindow().currentWidget(), intro);
}

TEST_F(GameViewOnDisplay, DigitsAreRenderedAtTenToFortyPoints) {
    eGameWidget view(&mWindow());
    view.resize(1280, 720);
    view.updateDigitTextures();
    const auto& digits = view.digitTextures();
    ASSERT_EQ(digits.size(), 4u);
    for(int z = 0; z < 4; z++) {
        TTF_Font* const font = fontForSize(10 * (z + 1));
        ASSERT_NE(font, nullptr);
        ASSERT_EQ(digits.at(z).size(), 10u);
        for(int d = 0; d < 10; d++) {
            const eTexture& t = *digits.at(z)[d];
            // The glyphs and their one-pixel shadow.
            int w = 0;
            int h = 0;
            TTF_SizeUTF8(font, std::to_string(d).c_str(), &w, &h);
            EXPECT_EQ(t.width(), w + 1) << z << " " << d;
            EXPECT_EQ(t.height(), h + 1) << z << " " << d;
            EXPECT_NE(t.sdlTexture(), nullptr);
        }
    }
}

} // namespace
