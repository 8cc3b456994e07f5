/*
 * Checks what one frame of the game view does to the clock, the board, the scroll offsets and the
 * drawn operations. The clock tests call driveTime with a recorder in place of the real board
 * steps and compare the order of calls, while the others paint whole frames and read the view
 * afterwards. Drawing is checked through a paint log, which the view fills while a test has it
 * attached. Tests that measure offsets or drawing pause the game first, so a frame still updates
 * the view but no game time passes. A board must exist before its view is made, and settings on
 * the view come after that.
 */
#include "gamewidgettestutil.h"

#include <memory>
#include <string>
#include <vector>

#include "app/egameviewsettings.h"
#include "board/erandom.h"
#include "board/estdselfref.h"
#include "buildings/ebuilding.h"
#include "buildings/services/etaxoffice.h"
#include "ui/eepisodelostwidget.h"
#include "ui/editor/eterraineditmenu.h"
#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "textures/eterraintextures.h"
#include "ui/game/ebuildpreview.h"
#include "ui/game/earmymenu.h"
#include "ui/game/eframeboardsteps.h"
#include "ui/game/egamemenu.h"
#include "ui/game/etilepainter.h"

namespace {

// The board steps of the clock, written down in call order: S state
// counter, H heat maps, F finish step, T tick, D pending deletes, W wait.
class eCountingSteps final : public eFrameBoardSteps {
public:
    void incStateCounter() override { calls += 'S'; }
    void scheduleHeatMapTasks() override { calls += 'H'; }
    void finishTasks() override { calls += 'F'; }
    // The query adds no letter, so the expected strings list the work done and not how often the
    // clock asks about a loss.
    bool episodeLost() const override { return lost; }
    // The step sizes are summed as well as logged, so a test can tell a right number of ticks from
    // a right amount of time.
    void incTime(int by) override {
        calls += 'T';
        ticks += by;
    }
    void clearPendingDeletes() override { calls += 'D'; }
    void waitForWorkers() override { calls += 'W'; }

    std::string calls;
    int ticks = 0;
    bool lost = false;
};

// Joins n copies of s, which spells out the rounds of the top speed; n of 0 gives an empty string.
std::string times(const std::string& s, int n) {
    std::string r;
    for(int i = 0; i < n; i++) r += s;
    return r;
}

class GameViewFrame : public eGameViewTest {
protected:
    // The speed index and the time step are separate settings and must change together. Starting
    // from the current settings keeps the rest as they were. The index must lie within speeds().
    void setSpeed(int index) {
        eGameViewSettings s = mView->viewSettings();
        s.speedIndex = index;
        s.timeStep = mView->speeds()[static_cast<size_t>(index)];
        mView->restoreViewSettings(s);
    }
};

TEST_F(GameViewFrame, TheClockRunsItsRoundsUnlessSomethingStopsTime) {
    struct Case {
        const char* name;
        int speed;
        std::function<void(eGameWidget&)> setUp;
        std::string calls;
    };
    const auto nothing = [](eGameWidget&) {};
    // A panel held as the view's info panel but not its child: only the
    // panel rule can stop time.
    std::unique_ptr<eWidget> loosePanel;
    // Below the top speed a frame is one round without a wait, whatever the speed. At index 5 it
    // is five rounds, each ending in a wait. Whatever stops time removes just the T: the state
    // counter, heat maps, finish step and deletes still run.
    const Case cases[] = {
        {"top speed", 5, nothing, times("SHFTDW", 5)},
        {"speed 4", 4, nothing, "SHFTD"},
        {"speed 1", 1, nothing, "SHFTD"},
        {"paused", 1, [](eGameWidget& v) { v.togglePause(); }, "SHFD"},
        // At the top speed the wait comes also when time did not run, and
        // no round follows.
        {"paused at top speed", 5, [](eGameWidget& v) { v.togglePause(); }, "SHFDW"},
        {"question", 4, [](eGameWidget& v) { v.showQuestion("Q", "Sure?", [] {}); }, "SHFD"},
        {"another child", 4, [this](eGameWidget& v) { v.addWidget(new eWidget(&mWindow)); }, "SHFD"},
        {"a tip", 4,
         [](eGameWidget& v) { v.showTip(ePlayerCityTarget(0, -1), "Build roads"); }, "SHFTD"},
        {"message box", 4,
         [](eGameWidget& v) {
             eEventData data(2, -1, 0);
             eMessageType message;
             message.title = "News";
             message.text = "Text";
             v.showMessage(data, message, false);
         },
         "SHFD"},
        {"info panel", 4,
         [this, &loosePanel](eGameWidget& v) {
             // The pointer is declared outside the loop, so the panel outlives the view that
             // refers to it.
             loosePanel = std::make_unique<eWidget>(&mWindow);
             v.setInfoWidget(loosePanel.get());
         },
         "SHFD"},
    };
    for(const Case& c : cases) {
        makeBoard(20, 40);
        makeView();
        setSpeed(c.speed);
        c.setUp(*mView);
        // The view's own clock is compared as a difference, so the check doesn't depend on where
        // it starts.
        const int before = mView->elapsedTime();
        eCountingSteps steps;
        EXPECT_TRUE(mView->driveTime(steps)) << c.name;
        EXPECT_EQ(steps.calls, c.calls) << c.name;
        // The number of ticks is read from the expected string: five for the top speed, one for a
        // running slower speed and none when time is stopped, where both ticks and elapsed time
        // must stay 0.
        const int rounds = static_cast<int>(std::count(c.calls.begin(), c.calls.end(), 'T'));
        EXPECT_EQ(steps.ticks, rounds * mView->timeStep()) << c.name;
        EXPECT_EQ(mView->elapsedTime() - before, steps.ticks) << c.name;
        // Taking the view out of the window and running the deferred calls finishes this case
        // here, so nothing it queued can run once the next case has replaced the board.
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
    }
}

TEST_F(GameViewFrame, TimeNeverRunsInTheEditor) {
    makeBoard(20, 40);
    mBoard->setEditorMode(true);
    makeView();
    // The same speed gives SHFTD outside the editor, so the missing T comes from editor mode
    // alone.
    setSpeed(4);
    eCountingSteps steps;
    mView->driveTime(steps);
    EXPECT_EQ(steps.calls, "SHFD");
}

TEST_F(GameViewFrame, ALostEpisodeShowsTheLostScreenAndDrawsNothing) {
    makeBoard(20, 40);
    makeView();
    eTilePaintLog log;
    mView->setPaintLog(&log);
    mBoard->setEpisodeLost(true);
    // The frame counter still goes up by one, as counting comes before the check for a loss. The
    // board must also be alive again afterwards, although the frame was cut short.
    const int counter = mBoard->frameCounter();
    ePainter painter(nullptr);
    mView->paintEvent(painter);
    EXPECT_NE(dynamic_cast<eEpisodeLostWidget*>(mWindow.currentWidget()), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(mBoard->alive());
    EXPECT_EQ(mBoard->frameCounter(), counter + 1);
    mWindow.runDeferredCalls();
}

TEST_F(GameViewFrame, EachPaintCountsAndRunsTheBoard) {
    makeBoard(20, 40);
    makeView();
    setSpeed(4);
    const int counter = mBoard->frameCounter();
    const int frames = mView->frameCount();
    frame();
    frame();
    EXPECT_EQ(mBoard->frameCounter(), counter + 2);
    EXPECT_EQ(mView->frameCount(), frames + 2);
    // Speed 4 ticks once a frame, so two frames make two time steps.
    EXPECT_EQ(mView->elapsedTime(), 2 * mView->timeStep());
    EXPECT_TRUE(mBoard->alive());
}

TEST_F(GameViewFrame, TheBookkeepingPauseRegistersNothingAndEndsWithItsScope) {
    makeBoard(20, 40);
    const size_t before = mBoard->buildings().size();
    {
        // The guard turns alive() off for its scope. The building declared after it is destroyed
        // before it, so both its creation and its end fall inside the pause and the board's list
        // never changes.
        const eBookkeepingPause pause(*mBoard);
        EXPECT_FALSE(mBoard->alive());
        auto b = makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::timberMill, 2, 2, 0);
        EXPECT_EQ(mBoard->buildings().size(), before);
    }
    EXPECT_TRUE(mBoard->alive());
    EXPECT_EQ(mBoard->buildings().size(), before);
    // Outside the pause a building registers.
    auto kept = makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::timberMill, 2, 2, 0);
    EXPECT_EQ(mBoard->buildings().size(), before + 1);
}

TEST_F(GameViewFrame, TheMouseOnAWindowEdgeScrolls35PixelsAndAMissingMouseNever) {
    makeBoard(60, 300);
    makeView();
    mView->togglePause();
    // Offsets well inside a large board leave room to scroll both ways without meeting the board's
    // limits. The first frame settles them, and the second shows that they hold still without a
    // mouse.
    mView->setDx(-600);
    mView->setDy(-600);
    frame();
    const int dx = mView->dx();
    const int dy = mView->dy();
    frame();
    EXPECT_EQ(mView->dx(), dx);
    EXPECT_EQ(mView->dy(), dy);
    // The bottom left corner touches two edges at once: the left edge adds 35 to dx and the bottom
    // edge takes 35 from dy. The top right corner then does the opposite, which brings both
    // offsets back.
    mView->setMousePosition(0, mView->height() - 1);
    frame();
    EXPECT_EQ(mView->dx(), dx + 35);
    EXPECT_EQ(mView->dy(), dy - 35);
    mView->setMousePosition(mView->width() - 1, 0);
    frame();
    EXPECT_EQ(mView->dx(), dx);
    EXPECT_EQ(mView->dy(), dy);
}

TEST_F(GameViewFrame, AnEarthquakeShakesTheOffsetsByItsOwnDraws) {
    makeBoard(100, 300);
    makeView();
    mView->togglePause();
    mView->setDx(-600);
    mView->setDy(-600);
    frame();
    mView->setLeftDrag(false, false, 40, 50);
    mBoard->earthquakes().push_back(std::make_shared<eGameBoard::eEarthquake>());
    for(const uint32_t seed : {1u, 7u, 99u}) {
        const int dx = mView->dx();
        const int dy = mView->dy();
        // Seeding twice with the same value lets the test draw the numbers the frame will draw.
        // The order matters, x before y, and so does the range: a remainder of 0 gives -5 and 10
        // gives 5. A further random draw ahead of these in the frame would break the match.
        seedRandom(seed);
        const int rx = randomInt() % 11 - 5;
        const int ry = randomInt() % 11 - 5;
        seedRandom(seed);
        frame();
        EXPECT_EQ(mView->dx(), dx + rx) << seed;
        EXPECT_EQ(mView->dy(), dy + ry) << seed;
        // The press pixel stays where it was.
        EXPECT_EQ(mView->pressPixelX(), 40);
        EXPECT_EQ(mView->pressPixelY(), 50);
    }
    mBoard->earthquakes().clear();
}

TEST_F(GameViewFrame, TheArmyMenuTakesTheSideAndGivesItBack) {
    makeBoard(20, 40);
    makeView();
    // The calls act at once, without a frame. The army menu appears together with the game menu
    // and not in its place.
    mView->showArmyMenu(true);
    EXPECT_TRUE(mView->armyMenu()->isVisible());
    EXPECT_TRUE(mView->gameMenu()->isVisible());
    EXPECT_FALSE(mView->terrainEditMenu()->isVisible());
    mView->showArmyMenu(false);
    EXPECT_FALSE(mView->armyMenu()->isVisible());
    EXPECT_TRUE(mView->gameMenu()->isVisible());
    // Nothing selected: the frame keeps the game menu.
    mView->showArmyMenu(true);
    frame();
    EXPECT_FALSE(mView->armyMenu()->isVisible());
    EXPECT_FALSE(mView->armyMenu()->firstPanelShown());
}

TEST_F(GameViewFrame, MovingOntoAnUnownedCityShowsItsBoxAndBackHidesIt) {
    makeBoard(80, 400);
    // City 1 on the board has no owner: the lower half of the rows.
    mBoard->addBoardCity(1);
    // Rows 200 to 399 go to city 1, so row 100 lies in city 0 and row 300 in city 1. Moving the
    // view alone changes nothing checked here; the frame after it finds the new city and shows or
    // hides the box.
    for(int c = 0; c < 80; c++) {
        for(int r = 200; r < 400; r++) mBoard->tileAtCell(c, r)->setCityId(1);
    }
    makeView();
    mView->togglePause();
    mView->viewTile(mBoard->tileAtCell(40, 100));
    frame();
    EXPECT_EQ(mView->viewedCity(), 0);
    EXPECT_FALSE(mView->cityInfoBox()->isVisible());
    mView->viewTile(mBoard->tileAtCell(40, 300));
    frame();
    EXPECT_EQ(mView->viewedCity(), 1);
    EXPECT_TRUE(mView->cityInfoBox()->isVisible());
    mView->viewTile(mBoard->tileAtCell(40, 100));
    frame();
    EXPECT_FALSE(mView->cityInfoBox()->isVisible());
}

TEST_F(GameViewFrame, ADragOnOneTileHoldsNoTiles) {
    makeBoard(40, 80);
    makeView();
    mView->setDx(-300);
    mView->setDy(-100);
    frame();
    mView->setLeftDrag(true, true, 400, 300);
    // Two pixels across and one down from the press is still the same tile, so the result is
    // empty. The longer drag must find tiles, and only those of the viewed city.
    mView->setMousePosition(402, 301);
    EXPECT_TRUE(mView->tilesInDragRect().empty());
    mView->setMousePosition(700, 500);
    const auto tiles = mView->tilesInDragRect();
    EXPECT_FALSE(tiles.empty());
    for(const eTile* t : tiles) EXPECT_EQ(t->cityId(), mView->viewedCity());
}

TEST_F(GameViewFrame, TheEditedRouteIsAClosedBlackLineAndTheSelectionAGreenFrame) {
    makeBoard(40, 80);
    makeView();
    mView->togglePause();
    ASSERT_TRUE(mBoard->placeBuildingAt(20, 0, 2, 2, 0, 0, true, [this]() {
        return std::shared_ptr<eBuilding>(makeSelfRef<eTaxOffice>(mBoard.get(), 0));
    }));
    auto* const office = dynamic_cast<eTaxOffice*>(mBoard->buildingAt(20, 0));
    ASSERT_NE(office, nullptr);
    // Two guides give a line of four points: the office's centre tile, the two guides in order,
    // and the centre tile again to close it.
    office->setPatrolGuides({{24, 0}, {24, 4}});
    // The first frame finds the viewed city, which ends any selection.
    frame();
    mView->setSelectedObject(office);
    ASSERT_EQ(mView->selectedObject(), office);
    ASSERT_NE(office->centreTile(), nullptr);
    mView->setLeftDrag(true, true, 100, 120);
    mView->setMousePosition(200, 150);
    eTilePaintLog log;
    mView->setPaintLog(&log);
    frame();
    // The log is detached before it is read, so nothing is added to it from here on.
    mView->setPaintLog(nullptr);
    std::vector<eTilePaintOp> lines;
    std::vector<eTilePaintOp> frames;
    for(const auto& op : log) {
        if(op.kind == eTilePaintOp::eKind::polyline) lines.push_back(op);
        if(op.kind == eTilePaintOp::eKind::frame) frames.push_back(op);
    }
    ASSERT_EQ(lines.size(), 1u);
    const auto& points = lines[0].points;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.front().x, points.back().x);
    EXPECT_EQ(points.front().y, points.back().y);
    const eTile* const home = office->centreTile();
    const int W = mView->tileW();
    const int H = mView->tileH();
    // Tile (x, y) maps to board pixels ((x - y) * W / 2, (x + y) * H / 2). Guide (24, 0) therefore
    // lies at x = 12 W, and guide (24, 4) at y = 14 H.
    EXPECT_EQ(points.front().x, ((home->x() - home->y()) * W) / 2);
    EXPECT_EQ(points[1].x, ((24 - 0) * W) / 2);
    EXPECT_EQ(points[2].y, ((24 + 4) * H) / 2);
    EXPECT_EQ(lines[0].colour.r, 0);
    EXPECT_EQ(lines[0].colour.a, 255);
    // The drag rectangle: once, above the tiles, in board pixels.
    ASSERT_EQ(frames.size(), 1u);
    // The press and mouse pixels belong to the window, so the view's offset is taken off to get
    // board pixels. The size needs no such step: 200 - 100 is 100 wide and 150 - 120 is 30 high.
    EXPECT_EQ(frames[0].x, 100 - mView->dx());
    EXPECT_EQ(frames[0].y, 120 - mView->dy());
    EXPECT_EQ(frames[0].w, 100);
    EXPECT_EQ(frames[0].h, 30);
    EXPECT_EQ(frames[0].colour.g, 255);
    mView->setSelectedObject(nullptr);
}

TEST_F(GameViewFrame, ASanctuarySiteIsMarkedPlainWhenFreeAndRedBesideABuilding) {
    makeBoard(40, 80);
    makeView();
    mView->togglePause();
    frame();
    const auto sanctuary = static_cast<eBuildingMode>(139);
    int x0 = 0;
    int y0 = 0;
    int w = 0;
    int h = 0;
    // Fills in the corner and size of the site that belongs to the hovered tile, which the counts
    // below are worked out from.
    ASSERT_TRUE(monumentSite(sanctuary, false, 30, 10, x0, y0, w, h));
    mView->gameMenu()->setBuildMode(sanctuary, 0);
    // A stand-in for the terrain's tile mark, which the frame draws the
    // site with.
    auto& sizes = eGameTextures::terrainTextures;
    ASSERT_LT(static_cast<size_t>(mView->zoom()), sizes.size());
    std::shared_ptr<eTexture>& slot = sizes[static_cast<size_t>(mView->zoom())].tileMarker;
    // The texture list is shared beyond this test, so the old mark is kept and put back at the
    // end.
    const std::shared_ptr<eTexture> saved = slot;
    const auto tileMark = std::make_shared<eTexture>();
    slot = tileMark;
    mView->setHoverTile(30, 10);
    // The site's tile marks drawn last in the frame, and their tints.
    const auto marks = [&](int& draws, int& tints, bool& allRed) {
        eTilePaintLog log;
        mView->setPaintLog(&log);
        frame();
        mView->setPaintLog(nullptr);
        const eTexture* const mark = tileMark.get();
        draws = 0;
        tints = 0;
        allRed = true;
        for(const auto& op : log) {
            if(op.texture != mark) continue;
            if(op.kind == eTilePaintOp::eKind::draw) draws++;
            if(op.kind == eTilePaintOp::eKind::tint) {
                tints++;
                allRed = allRed && op.colour.r == 255 && op.colour.g == 0 && op.colour.b == 0;
            }
        }
    };
    int draws = 0;
    int tints = 0;
    bool allRed = false;
    marks(draws, tints, allRed);
    EXPECT_GE(draws, w * h);
    EXPECT_EQ(tints, 0);
    // The office covers 2 x 2 tiles inside the site, so four tiles lose their mark; a 6 x 6 site
    // would keep 32. Every tile left is tinted, not just those next to the office.
    ASSERT_TRUE(mBoard->placeBuildingAt(x0 + 1, y0 + 1, 2, 2, 0, 0, true, [this]() {
        return std::shared_ptr<eBuilding>(makeSelfRef<eTaxOffice>(mBoard.get(), 0));
    }));
    marks(draws, tints, allRed);
    EXPECT_GE(draws, w * h - 4);
    EXPECT_EQ(tints, w * h - 4);
    EXPECT_TRUE(allRed);
    slot = saved;
}

TEST_F(GameViewFrame, TileDrawPointsShiftSquareAnchorsAndAltitude) {
    makeBoard(20, 40);
    makeView();
    struct Case {
        int w, h, alt;
        double x, y;
    };
    // Each altitude step takes 1 from both coordinates: altitude 2 turns (0.5, 1.5) into (-1.5,
    // -0.5). Squares of side 2 to 6 have their own shifts, while 3 x 2 and 7 x 7 fall back to the
    // point of a single tile.
    const Case cases[] = {
        {1, 1, 0, 0.5, 1.5}, {1, 1, 2, -1.5, -0.5}, {2, 2, 0, 1.0, 2.0}, {3, 3, 0, 0.5, 3.5},
        {3, 2, 0, 0.5, 1.5}, {4, 4, 0, 1.0, 4.0},  {5, 5, 0, 0.5, 5.5},  {6, 6, 0, 1.0, 7.0},
        {7, 7, 0, 0.5, 1.5},
    };
    for(const Case& c : cases) {
        double x = 0;
        double y = 0;
        // The x coordinate comes back both as the return value and through the reference, and the
        // two must agree.
        const double returned = mView->tileDrawPoint(0, 0, x, y, c.w, c.h, c.alt);
        EXPECT_DOUBLE_EQ(returned, x);
        EXPECT_DOUBLE_EQ(x, c.x) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(y, c.y) << c.w << "x" << c.h;
    }
}

} // namespace
