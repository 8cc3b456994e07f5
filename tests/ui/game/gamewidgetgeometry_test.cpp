/*
 * Checks how the game view turns board tiles into screen pixels and back: offsets and their clamp,
 * zoom, the four directions, altitude, visibility, bookmarks, mini-maps, ambient sound and the box
 * that offers a city for sale. A test makes a board, then a view on it, changes the view and
 * compares its getters with figures worked out by hand. What the view reads while it is built,
 * such as altitudes, has to be set between those two steps. Values the view renews once a frame,
 * such as its centre tile, need a call of frame() first. A second fixture splits the board between
 * two cities.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "app/egameviewsettings.h"
#include "board/eboardgeometry.h"
#include "board/erandom.h"
#include "support/audiorecorder.h"
#include "support/randomtestutil.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eflatbutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/game/egamemenu.h"
#include "ui/game/eminimap.h"
#include "../widgetsearch.h"
#include "gamewidgettestutil.h"

namespace {

// Adds helpers only and keeps no state. The board, window and view come from the base fixture, so
// both helpers need makeBoard(), and diamondCentre() needs makeView() as well.
class GameViewGeometry : public eGameViewTest {
protected:
    // The centre of the tile's diamond on screen, its altitude lifting it.
    SDL_Point diamondCentre(const eTile* tile) const {
        // The cell is first turned into the current direction, so the result holds for the
        // rotation, zoom and offsets of the moment and must be taken again after any of them
        // changes. Two units of altitude make one level, and a level lifts the tile by one whole
        // tile height: altitude 4 gives a = 2, which takes 2 x tileH off y.
        int c = 0;
        int r = 0;
        mView->viewCellOf(tile, c, r);
        int i = 0;
        int j = 0;
        eGameWidget::viewTileOfCell(c, r, i, j);
        const int a = tile->altitude() / 2;
        const double x = (i - j) * 0.5 * mView->tileW() + mView->dx();
        const double y = (i + j + 1 - 2 * a) * 0.5 * mView->tileH() + mView->dy();
        return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    }
    // Every tile of the board.
    std::vector<eTile*> allTiles() const {
        std::vector<eTile*> tiles;
        for(int c = 0; c < mBoard->width(); c++) {
            for(int r = 0; r < mBoard->height(); r++) tiles.push_back(mBoard->tileAtCell(c, r));
        }
        return tiles;
    }
};

// The sizes mix even and odd widths and heights, because the height is halved when the board is
// turned and a lost remainder would drop or repeat tiles at an edge.
TEST_F(GameViewGeometry, EveryTileIsVisitedOnceInEveryDirection) {
    for(const auto& [w, h] : std::vector<std::pair<int, int>>{{6, 9}, {7, 8}, {5, 7}, {8, 10}}) {
        makeBoard(w, h);
        makeView();
        for(int r = 0; r < 4; r++) {
            mView->setRotation(r);
            // The number of keys shows that no tile was left out, and the count kept for each
            // shows that none came twice. A plain total could hide one missing tile behind one
            // repeated tile.
            std::map<eTile*, int> visits;
            mView->forEachVisibleTile([&](eTile* t) { visits[t]++; });
            EXPECT_EQ(visits.size(), static_cast<size_t>(w * h)) << w << "x" << h << " r" << r;
            for(const auto& [tile, n] : visits) {
                EXPECT_EQ(n, 1) << w << "x" << h << " r" << r;
            }
        }
        // The old view leaves the window and the queued calls run before the next size replaces
        // the board the view was made for.
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
    }
}

// Round trip through diamondCentre() and pixelToTile(): a tile's own pixels have to lead back to
// that tile. At zoom 1 a tile is 60 x 30, so a diamond reaches 30 pixels sideways and 15 up or
// down from its centre. The offsets of 20 and 10 stay inside it with a third to spare.
TEST_F(GameViewGeometry, APixelAtATilesCentreGivesThatTileInEveryDirection) {
    for(const auto& [w, h] : std::vector<std::pair<int, int>>{{6, 9}, {7, 8}}) {
        makeBoard(w, h);
        makeView();
        mView->setZoom(1);
        for(int r = 0; r < 4; r++) {
            mView->setRotation(r);
            for(eTile* const tile : allTiles()) {
                const SDL_Point p = diamondCentre(tile);
                // The centre and points a little off it inside the diamond.
                for(const SDL_Point d : {SDL_Point{0, 0}, {-20, 0}, {20, 0}, {0, -10}, {0, 10}}) {
                    // Starting from -1 keeps a result left over from the pass before from being
                    // taken for a new one.
                    int x = -1;
                    int y = -1;
                    mView->pixelToTile(p.x + d.x, p.y + d.y, x, y);
                    EXPECT_EQ(std::make_pair(x, y), std::make_pair(tile->x(), tile->y()))
                        << w << "x" << h << " r" << r << " cell " << tile->column() << ","
                        << tile->row() << " off " << d.x << "," << d.y;
                }
            }
        }
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
    }
}

// pixelToTile() searches only within the altitude range the view has stored. Changing a tile under
// a living view does not widen that range, so updateAltitudeRange() has to follow each change of
// altitude.
TEST_F(GameViewGeometry, OnAHillTheRaisedTileWins) {
    makeBoard(12, 24);
    makeView();
    mView->setZoom(1);
    EXPECT_EQ(mView->minAltitude(), 0);
    EXPECT_EQ(mView->maxAltitude(), 0);
    eTile* const hill = mBoard->tileAtCell(5, 12);
    hill->setAltitude(4); // two levels up
    const SDL_Point p = diamondCentre(hill);
    // With the flat range the search looks at one candidate: the flat
    // tile two rows up the screen, not the hill.
    int x = -1;
    int y = -1;
    mView->pixelToTile(p.x, p.y, x, y);
    EXPECT_FALSE(x == hill->x() && y == hill->y());
    mView->updateAltitudeRange();
    // The range is kept in levels, not in the tile's own units: altitude 4 is level 2.
    EXPECT_EQ(mView->maxAltitude(), 2);
    mView->pixelToTile(p.x, p.y, x, y);
    EXPECT_EQ(x, hill->x());
    EXPECT_EQ(y, hill->y());

    // Off the board the flat estimate comes back.
    mView->pixelToTile(-5000, -5000, x, y);
    // The coordinates are still written for a pixel off the board, so a caller has to look the
    // tile up and cope with a null one.
    EXPECT_EQ(tileAtXY(mBoard.get(), x, y), nullptr);
}

// When the board is narrower than the area, the lower bound of dx lies above the upper one and
// wins, so pushing the offset either way ends at the same value. The board is 4 tiles wide in
// directions 0 and 2, and 40 / 2 = 20 wide in directions 1 and 3.
TEST_F(GameViewGeometry, ANarrowBoardPinsTheOffsetAndTheTerrainMenuStopsTheClamp) {
    makeBoard(4, 40);
    makeView();
    const int area = mView->areaWidth();
    struct eCase {
        int rotation;
        int lower;
    };
    // L = area + tileW / 2 - tileW x Wr (+ tileW / 2 in direction 1), tiles
    // of 30 x 15.
    for(const eCase c : {eCase{0, area + 15 - 30 * 4}, eCase{1, area + 15 - 30 * 20 + 15},
                         eCase{2, area + 15 - 30 * 4}, eCase{3, area + 15 - 30 * 20}}) {
        mView->setRotation(c.rotation);
        // A positive lower bound means that the board cannot fill the area, which is the case this
        // test is about. In direction 0 the bound is area + 15 - 120, so area - 105.
        EXPECT_GT(c.lower, 0);
        mView->setDx(-10000);
        EXPECT_EQ(mView->dx(), c.lower) << c.rotation;
        mView->setDx(10000);
        EXPECT_EQ(mView->dx(), c.lower) << c.rotation;
    }
    // A board shorter than the view sits at the lower bound of dy.
    mView->setRotation(0);
    mView->setDy(-10000);
    // Rows are half a tile height apart, so 40 rows of 15-pixel tiles are 300 pixels high and dy
    // stays at 720 - 300 = 420.
    EXPECT_EQ(mView->dy(), 720 - (15 * 40) / 2);

    // With the terrain menu shown the offsets are stored just as given, even far off the board.
    mView->terrainEditMenu()->show();
    mView->setDx(-10000);
    mView->setDy(12345);
    EXPECT_EQ(mView->dx(), -10000);
    EXPECT_EQ(mView->dy(), 12345);
}

// setDx() and setDy() return the change really made, not the one asked for. The stored press pixel
// moves by the same amount, so a press keeps its place on the board while the view scrolls.
TEST_F(GameViewGeometry, OffsetChangesMoveThePressPixelAndMarkTheView) {
    makeBoard(100, 200);
    makeView();
    // A new view counts as changed until a frame has run, so the flag has to be cleared here
    // before the test can see it set again.
    frame();
    EXPECT_FALSE(mView->viewChanged());
    const int before = mView->pressPixelX();
    const int change = mView->setDx(mView->dx() - 100);
    EXPECT_EQ(change, -100);
    EXPECT_EQ(mView->pressPixelX(), before - 100);
    EXPECT_TRUE(mView->viewChanged());
    // Clamped: the change is what the clamp left.
    const int dy = mView->dy();
    EXPECT_EQ(mView->setDy(100000), mView->dy() - dy);
}

// Only the tiny and medium sizes are enabled, which are zooms 0 and 2. Asking for zoom 3 therefore
// ends at 0, the first enabled one, and not at 2, the nearest.
TEST_F(GameViewGeometry, ADisabledZoomTakesTheFirstEnabledOneKeepingTheCentre) {
    eSettings settings = mWindow.settings();
    settings.tinyTextures = true;
    settings.smallTextures = false;
    settings.mediumTextures = true;
    settings.largeTextures = false;
    mWindow.setTextureSizes(settings);
    makeBoard(200, 400);
    makeView();
    mView->setZoom(2);
    EXPECT_EQ(mView->tileW(), 90);
    mView->setDx(-6000);
    mView->setDy(-4000);
    // Gives the window's middle, 640 x 360, as a fraction of the whole board, which can be
    // compared across zooms. At zoom 2 the board is 90 x 200 = 18000 pixels wide, so dx = -6000
    // gives 6640 / 18000, about 0.369. The smaller zoom has to give the same fraction out of 6000
    // pixels.
    const auto centre = [this](double& fx, double& fy) {
        fx = (640.0 - mView->dx()) / (mView->tileW() * 200.0);
        fy = (360.0 - mView->dy()) / (mView->tileH() * 400.0 / 2);
    };
    double fx0 = 0;
    double fy0 = 0;
    centre(fx0, fy0);
    mView->setZoom(3);
    EXPECT_EQ(mView->zoom(), 0);
    EXPECT_EQ(mView->tileW(), 30);
    EXPECT_EQ(mView->tileH(), 15);
    double fx1 = 0;
    double fy1 = 0;
    centre(fx1, fy1);
    // The same board point up to a pixel of rounding.
    EXPECT_NEAR(fx1, fx0, 1.0 / (30 * 200.0));
    EXPECT_NEAR(fy1, fy0, 1.0 / (15 * 200.0));
}

// The tile is compared with the one found before the first turn, so small shifts that add up over
// several turns would show.
TEST_F(GameViewGeometry, TurningKeepsTheCentreTile) {
    makeBoard(60, 120);
    makeView();
    mView->setZoom(1);
    mView->viewTile(mBoard->tileAtCell(30, 60));
    eTile* const centre = mView->centreTileOfView();
    ASSERT_NE(centre, nullptr);
    // Covers single steps, the wrap from 3 to 0 and a step back from 0 to 3. Neighbouring entries
    // differ, so each call is a real change of direction.
    for(const int r : {1, 2, 3, 0, 3}) {
        mView->setRotation(r);
        EXPECT_EQ(mBoard->rotation(), r);
        EXPECT_TRUE(mBoard->directionChanged());
        EXPECT_EQ(mView->centreTileOfView(), centre) << r;
        EXPECT_EQ(mView->gameMenu()->rotateButton()->orientation(), r);
        // On this mini-map currentCityId() carries the direction number, whatever its name says.
        EXPECT_EQ(mView->gameMenu()->miniMap()->currentCityId(), r);
    }
}

// Jumping to a tile puts that tile at the centre, and a turn keeps it
// there, at every zoom (odd tile heights at zooms 0 and 2) and direction,
// on boards of even and odd sizes: tiles far enough from the edges that
// the clamp leaves the view alone.
TEST_F(GameViewGeometry, TheTileJumpedToStaysAtTheCentreAtEveryZoomAndDirection) {
    // Large enough that at the smallest zoom a tile 30 columns and 60 rows
    // in from the edges can be brought to the centre.
    for(const auto& [w, h] : std::vector<std::pair<int, int>>{{200, 400}, {201, 403}}) {
        makeBoard(w, h);
        makeView();
        std::vector<eTile*> tiles;
        // Both sizes give 15 columns by 15 rows, so 225 tiles. The row step of 19 is odd, which
        // makes even and odd rows take turns; they are shifted against each other by half a tile.
        for(int c = 30; c <= w - 30; c += 10) {
            for(int r = 60; r <= h - 60; r += 19) tiles.push_back(mBoard->tileAtCell(c, r));
        }
        // Without this an empty list would let the whole test pass with nothing checked.
        ASSERT_GE(tiles.size(), 200u);
        for(int zoom = 0; zoom < 4; zoom++) {
            mView->setZoom(zoom);
            // A disabled zoom falls back to another one without failing, and the loop would then
            // test the same zoom twice.
            ASSERT_EQ(mView->zoom(), zoom);
            for(int r = 0; r < 4; r++) {
                // The misses, and the first tile missed.
                int jumps = 0;
                int turns = 0;
                std::string first;
                for(eTile* const tile : tiles) {
                    // The turn at the end of the pass before left the view in direction r + 1, so
                    // r has to be set again for each tile.
                    mView->setRotation(r);
                    mView->viewTile(tile);
                    const bool jumped = mView->centreTileOfView() == tile;
                    mView->setRotation((r + 1) % 4);
                    const bool turned = mView->centreTileOfView() == tile;
                    // Misses are counted and reported once for each zoom and direction. An
                    // expectation for each tile could print hundreds of lines for a single error.
                    jumps += jumped ? 0 : 1;
                    turns += turned ? 0 : 1;
                    if((!jumped || !turned) && first.empty()) {
                        first = std::to_string(tile->column()) + "," + std::to_string(tile->row());
                    }
                }
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " zoom " +
                             std::to_string(zoom) + " r" + std::to_string(r) + " first " + first);
                EXPECT_EQ(jumps, 0);
                EXPECT_EQ(turns, 0) << "turned";
            }
        }
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
    }
}

TEST_F(GameViewGeometry, TileVisibilityCountsTheBorderIn) {
    makeBoard(16, 64);
    makeView();
    mView->setZoom(1);
    mView->setDy(-120);
    // Makes sure the clamp left the offset alone: 64 rows of 15 pixels are 960 high, so dy may go
    // down to 720 - 960 = -240.
    ASSERT_EQ(mView->dy(), -120);
    EXPECT_FALSE(mView->isTileVisible(nullptr));
    // Rows are half a tile apart: the view shows rows 8 to 56 exactly.
    struct eCase {
        int row;
        bool visible;
    };
    // Row 8 starts 8 x 15 = 120 pixels down the board, which dy puts at 0, the top border. Row 56
    // starts at 840 - 120 = 720, the bottom border. Both borders count as visible, and one row
    // further does not.
    for(const eCase c : {eCase{7, false}, eCase{8, true}, eCase{30, true}, eCase{56, true},
                         eCase{57, false}}) {
        EXPECT_EQ(mView->isTileVisible(mBoard->tileAtCell(3, c.row)), c.visible) << c.row;
        // The board holds a callable of its own for this question, and it has to agree with the
        // view.
        EXPECT_EQ(mBoard->tileVisible()(mBoard->tileAtCell(3, c.row)), c.visible);
    }
}

// Turned to direction 1 or 3, the board's width is its halved height, and 1 / 2 is 0 in whole
// numbers. Fractions of the board are divided by that width, so each path that uses one is run
// here. Calls without an expectation only have to return.
TEST_F(GameViewGeometry, AOneRowBoardHasNoNaNWhenTurned) {
    makeBoard(6, 1);
    makeView();
    for(const int r : {1, 3}) {
        mView->setRotation(r);
        EXPECT_EQ(mView->rotatedWidth(), 0);
        double fx = 0;
        double fy = 0;
        mView->viewCentre(fx, fy);
        EXPECT_TRUE(std::isfinite(fx) && std::isfinite(fy));
        mView->viewSize(fx, fy);
        EXPECT_TRUE(std::isfinite(fx) && std::isfinite(fy));
        mView->setViewFraction(0.5, 0.5);
        mView->viewTile(mBoard->tileAtCell(2, 0));
        mView->centreTileOfView();
        mView->isTileVisible(mBoard->tileAtCell(2, 0));
        eMiniMap* const map = mView->gameMenu()->miniMap();
        map->changeAction()();
        EXPECT_TRUE(std::isfinite(map->viewWidthFraction()));
        int visits = 0;
        mView->forEachVisibleTile([&](eTile*) { visits++; });
        // Tiles are still visited although the width is 0: all 6 of the 6 x 1 board.
        EXPECT_EQ(visits, 6) << r;
        frame();
    }
}

// The edge that lies uppermost on screen changes with the direction. Each edge has its own pair of
// levels, so a wrong result tells which edge was read: in direction 1 the left column is uppermost
// (-4) and the right one lowest (6).
TEST_F(GameViewGeometry, EdgeAltitudesFollowTheDirection) {
    makeBoard(10, 20);
    // One low and one high tile inside each edge; corners stay at 0.
    const auto set = [this](int c, int r, int level) { mBoard->tileAtCell(c, r)->setAltitude(2 * level); };
    set(3, 0, -1);
    set(5, 0, 5); // top row
    set(9, 7, -2);
    set(9, 9, 6); // right column
    set(3, 19, -3);
    set(5, 19, 7); // bottom row
    set(0, 7, -4);
    set(0, 9, 8); // left column
    makeView();
    EXPECT_EQ(mView->minAltitude(), -4);
    EXPECT_EQ(mView->maxAltitude(), 8);
    struct eCase {
        int rotation;
        int upper;
        int lower;
    };
    for(const eCase c : {eCase{0, -1, 7}, eCase{1, -4, 6}, eCase{2, -3, 5}, eCase{3, -2, 8}}) {
        mView->setRotation(c.rotation);
        EXPECT_EQ(mView->upperEdgeMinAltitude(), c.upper) << c.rotation;
        EXPECT_EQ(mView->lowerEdgeMaxAltitude(), c.lower) << c.rotation;
    }
}

// storeBookmark() saves the centre tile of the last frame, and before the first frame there is
// none, so nothing is stored. Going to an empty slot leaves the view where it is.
TEST_F(GameViewGeometry, BookmarksNeedTheCentreTile) {
    makeBoard(60, 120);
    makeView();
    mView->setZoom(1);
    mView->storeBookmark(1);
    EXPECT_TRUE(mView->bookmarks().empty());
    const int dx0 = mView->dx();
    mView->gotoBookmark(2);
    EXPECT_EQ(mView->dx(), dx0);
    mView->viewTile(mBoard->tileAtCell(20, 50));
    frame();
    eTile* const centre = mView->centreTile();
    ASSERT_NE(centre, nullptr);
    mView->storeBookmark(2);
    ASSERT_EQ(mView->bookmarks().count(2), 1u);
    EXPECT_EQ(mView->bookmarks().at(2), std::make_pair(centre->x(), centre->y()));
    mView->setDx(mView->dx() - 600);
    frame();
    // centreTile() changes only with a frame, whereas centreTileOfView() works the tile out from
    // the current offsets at once.
    EXPECT_NE(mView->centreTile(), centre);
    mView->gotoBookmark(2);
    EXPECT_EQ(mView->centreTileOfView(), centre);

    // A bookmark off the board (the board resized in the editor) does
    // nothing.
    eGameViewSettings settings = mView->viewSettings();
    settings.bookmarks[3] = {500, 500};
    mView->restoreViewSettings(settings);
    const int dx = mView->dx();
    const int dy = mView->dy();
    mView->gotoBookmark(3);
    EXPECT_EQ(mView->dx(), dx);
    EXPECT_EQ(mView->dy(), dy);
}

TEST_F(GameViewGeometry, TheMiniMapsFollowTheViewAndMoveIt) {
    makeBoard(100, 200);
    makeView();
    double fw = 0;
    double fh = 0;
    mView->viewSize(fw, fh);
    eMiniMap* const map = mView->gameMenu()->miniMap();
    EXPECT_DOUBLE_EQ(map->viewWidthFraction(), fw);
    EXPECT_DOUBLE_EQ(map->viewHeightFraction(), fh);
    // A click on the mini-map moves its centre and then the view there.
    map->setViewCenter(120, 150);
    map->changeAction()();
    double fx = 0;
    double fy = 0;
    mView->viewCentre(fx, fy);
    EXPECT_NEAR(fx, 120.0 / (100 * 2), 0.01);
    EXPECT_NEAR(fy, 150.0 / (200 * 2 / 2), 0.01);
    // The view moving moves every mini-map's centre.
    mView->setDx(mView->dx() - 300);
    mView->viewCentre(fx, fy);
    EXPECT_EQ(map->centerX(), static_cast<int>(100 * fx * 2));
    const std::vector<eTile*> changed{mBoard->tileAtCell(1, 1)};
    mView->markMiniMapTiles(changed);
    for(const auto& [id, cache] : map->cityCaches()) EXPECT_EQ(cache.changedTiles, changed);
}

// The expected tile is found by replaying the generator from the same seed, so the number and
// order of draws inside ambientSoundTile() are part of what is checked.
TEST_F(GameViewGeometry, AmbientSoundOneFrameIn250AndNoneWhileASoundPlays) {
    makeBoard(40, 80);
    makeView();
    eAudioRecorder recorder;
    const int c0 = 4, c1 = 20, r0 = 10, r1 = 30;
    for(uint32_t seed = 1; seed <= 1500; seed++) {
        const int n = firstDraw(seed);
        seedRandom(seed);
        eTile* const tile = mView->ambientSoundTile(c0, c1, r0, r1);
        if(n % 250 != 0) {
            EXPECT_EQ(tile, nullptr) << seed;
            continue;
        }
        seedRandom(seed);
        // Skips the draw that decided whether a sound is due. The next two shift the column and
        // then the row by -3 to 3 around the middle of the range, here 12 and 20: p = 12 gives 12
        // % 7 - 3 = 2, so column 14.
        randomInt();
        const int p = randomInt();
        const int q = randomInt();
        EXPECT_EQ(tile, mBoard->tileAtView((c0 + c1) / 2 + p % 7 - 3, (r0 + r1) / 2 + q % 7 - 3));
        EXPECT_NE(tile, nullptr);
    }
    // While a channel plays nothing is drawn.
    const uint32_t hit = seedWhere([](int n) { return n % 250 == 0; });
    recorder.fSoundPlaying = true;
    seedRandom(hit);
    EXPECT_EQ(mView->ambientSoundTile(c0, c1, r0, r1), nullptr);
    const int next = randomInt();
    EXPECT_EQ(next, firstDraw(hit));
}

// Cities 0 (the player's) and 1 (nobody's) share a board: the left half of
// the storage columns is city 0's, the right half city 1's.
class GameViewCities : public GameViewGeometry {
protected:
    // City ids go onto the tiles before updateCityTiles() runs. The mode action is set after the
    // view is made, so the tests read mCityChanges as a starting value and compare differences.
    void makeCities(bool editor) {
        makeBoard(40, 80);
        mBoard->setEditorMode(editor);
        mBoard->addBoardCity(1);
        for(int c = 20; c < 40; c++) {
            for(int r = 0; r < 80; r++) mBoard->tileAtCell(c, r)->setCityId(1);
        }
        mBoard->updateCityTiles();
        mWorld.cities()[1]->setInactive(1);
        mTexts.set(44, 5, "Buy").set(19, 19, "Not enough drachmas");
        makeView();
        mView->setZoom(1);
        mView->gameMenu()->setModeAction([this]() { mCityChanges++; });
    }
    // The clamp may stop the view short of a column near an edge. That does no harm as long as the
    // centre stays on the same side of column 20, where the cities meet.
    void lookAt(int column) {
        mView->viewTile(mBoard->tileAtCell(column, 40));
        frame();
    }
    int mCityChanges = 0;
};

TEST_F(GameViewCities, TheBoxOffersACityWithoutOwnerOnly) {
    makeCities(false);
    lookAt(5);
    EXPECT_EQ(mView->viewedCity(), 0);
    EXPECT_FALSE(mView->cityInfoBox()->isVisible());
    const int changes = mCityChanges;
    lookAt(30);
    EXPECT_EQ(mView->viewedCity(), 1);
    EXPECT_EQ(mCityChanges, changes + 1);
    EXPECT_TRUE(mView->cityInfoBox()->isVisible());
    EXPECT_EQ(mView->cityNameLabel()->text(), "Sparta");
    EXPECT_EQ(mView->cityPriceLabel()->text(), "5000");
    // The same city again changes nothing.
    lookAt(31);
    EXPECT_EQ(mCityChanges, changes + 1);
    lookAt(5);
    EXPECT_FALSE(mView->cityInfoBox()->isVisible());
    EXPECT_EQ(mCityChanges, changes + 2);
}

// The editor still follows which city is in view; only the offer is held back.
TEST_F(GameViewCities, NeverInTheEditor) {
    makeCities(true);
    lookAt(30);
    EXPECT_EQ(mView->viewedCity(), 1);
    EXPECT_FALSE(mView->cityInfoBox()->isVisible());
}

// One coin short, the purchase is refused: owner and box stay as they were and a tip goes to
// player 0. With the exact price the treasury ends at 0, so the test for enough money has to let
// equal amounts through.
TEST_F(GameViewCities, BuyingWithExactlyThePriceLeavesNothing) {
    makeCities(false);
    eBoardPlayer* const player = mBoard->boardPlayer(0);
    ASSERT_NE(player, nullptr);
    player->setTreasury(4999);
    lookAt(30);
    clickLeft(mView->cityBuyButton());
    EXPECT_EQ(playerOfCity(mBoard.get(), 1), -1);
    ASSERT_EQ(mView->tips().size(), 1u);
    EXPECT_EQ(mView->tips()[0].text, "Not enough drachmas");
    EXPECT_EQ(mView->tips()[0].target.kind, 2);
    EXPECT_EQ(mView->tips()[0].target.playerId, 0);
    EXPECT_TRUE(mView->cityInfoBox()->isVisible());

    player->setTreasury(5000);
    const int changes = mCityChanges;
    clickLeft(mView->cityBuyButton());
    EXPECT_EQ(player->treasury(), 0);
    EXPECT_EQ(player->thisYearFinances()[9], 5000);
    EXPECT_EQ(playerOfCity(mBoard.get(), 1), 0);
    EXPECT_EQ(mWorld.cities()[1]->inactive(), 0);
    EXPECT_FALSE(mView->cityInfoBox()->isVisible());
    // The city in view is the same one, yet the mode action runs again, because buying changes who
    // owns it.
    EXPECT_EQ(mCityChanges, changes + 1);
}

} // namespace
