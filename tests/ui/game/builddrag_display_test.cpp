// Clicks and drags of the build tools on the virtual display, driven by the
// pointer, keys and wheel through the main loop: a click builds on the tile
// under the pointer however the view moved under it since the pointer last
// moved, a drag builds from the tile under the pointer at the press to the
// one under it at the release, never on ground the side menu or the top bar
// hides, and a dialog that opens during a drag (the in-game menu, a message
// box) or a right press ends the drag with nothing built.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/eevent.h"
#include "text/eeventmessages.h"
#include "ui/echeckablebutton.h"
#include "ui/eflatbutton.h"
#include "ui/emessagebox.h"
#include "ui/game/egamemainmenu.h"
#include "gameviewdisplay.h"
#include "../editor/terraineditordisplay.h"

namespace {

using eTileSet = std::set<std::pair<int, int>>;

class BuildDragOnDisplay : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped()) return;
        mSavedMessages = eventMessages;
        eGameBoard& board = makeBoard(40, 80);
        board.assignAllTilesToCity(0);
        board.boardPlayer(0)->setTreasury(100000);
        showView();
        mView->viewTile(board.tileAtCell(20, 40));
        mLoop->runFrame();
    }
    void TearDown() override {
        eventMessages = mSavedMessages;
        eGameViewOnDisplayTest::TearDown();
    }

    eTile* at(int x, int y) const { return tileAtXY(mBoard.get(), x, y); }
    int treasury() const { return mBoard->boardPlayer(0)->treasury(); }
    void choose(eBuildingMode mode) {
        mView->gameMenu()->setBuildMode(mode, 0);
        mInput->frames(1);
    }

    // The tile whose drawn diamond holds the window point on the flat
    // board, found from the tiles' drawn middles (not from the view's own
    // reckoning); (-1, -1) for none.
    std::pair<int, int> tileUnder(SDL_Point p) const {
        const double hw = mView->tileW() / 2.0;
        const double hh = mView->tileH() / 2.0;
        std::pair<int, int> best{-1, -1};
        double bestD = 1e9;
        for(int c = 0; c < mBoard->width(); c++) {
            for(int r = 0; r < mBoard->height(); r++) {
                const eTile* const t = mBoard->tileAtCell(c, r);
                if(!t) continue;
                int vx = t->x();
                int vy = t->y();
                toViewCoordinates(vx, vy, mBoard->rotation(), mBoard->width(), mBoard->height());
                const double cx = mView->dx() + (vx - vy) * hw;
                const double cy = mView->dy() + (vx + vy + 1) * hh;
                const double d = std::abs(p.x - cx) / hw + std::abs(p.y - cy) / hh;
                if(d < bestD) {
                    bestD = d;
                    best = {t->x(), t->y()};
                }
            }
        }
        return bestD <= 1.0 ? best : std::pair<int, int>{-1, -1};
    }
    // The window point of a tile's drawn middle (flat board, any direction).
    SDL_Point middleOf(int x, int y) const {
        const double hw = mView->tileW() / 2.0;
        const double hh = mView->tileH() / 2.0;
        int vx = x;
        int vy = y;
        toViewCoordinates(vx, vy, mBoard->rotation(), mBoard->width(), mBoard->height());
        return {static_cast<int>(mView->dx() + (vx - vy) * hw),
                static_cast<int>(mView->dy() + (vx + vy + 1) * hh)};
    }
    // The tiles that hold a building of the type.
    eTileSet tilesOf(eBuildingType type) const {
        eTileSet tiles;
        for(int c = 0; c < mBoard->width(); c++) {
            for(int r = 0; r < mBoard->height(); r++) {
                const eTile* const t = mBoard->tileAtCell(c, r);
                if(t && t->building() && t->building()->type() == type) tiles.insert({t->x(), t->y()});
            }
        }
        return tiles;
    }
    // How many buildings of the type stand on the board.
    int countOf(eBuildingType type) const {
        std::set<const eBuilding*> found;
        for(int c = 0; c < mBoard->width(); c++) {
            for(int r = 0; r < mBoard->height(); r++) {
                const eTile* const t = mBoard->tileAtCell(c, r);
                if(t && t->building() && t->building()->type() == type) found.insert(t->building().get());
            }
        }
        return static_cast<int>(found.size());
    }
    // A click at the point without moving the pointer there first.
    void clickStill(SDL_Point p) {
        mInput->button(p.x, p.y, true);
        mInput->button(p.x, p.y, false);
    }
    // A point on the board area, well inside it.
    SDL_Point boardPoint() const { return {mView->areaWidth() / 2 - 13, kHeight / 2 + 7}; }

    eEventMessages mSavedMessages;
};

// ---- a click after the view moved under a still pointer ----

TEST_F(BuildDragOnDisplay, AClickBuildsOneHouseOnTheTileUnderThePointerHoweverTheViewMoved) {
    // The terrain sprites of zoom 2 for the wheel's case.
    setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
    auto& zoom2 = eGameTextures::terrainTextures[2];
    zoom2 = eTerrainTextures(90, 45, mDisplay.renderer());
    zoom2.load();
    setProgramFolderOverride(mDisplay.folder().bin());

    struct eCase {
        const char* name;
        // Before the pointer comes to rest; then the view's move under it.
        std::function<void()> prepare;
        std::function<void()> move;
    };
    ePlayerInput* const in = mInput.get();
    const auto none = []() {};
    const eCase cases[] = {
        {"four Down presses", none, [in]() { for(int i = 0; i < 4; i++) in->key(SDL_SCANCODE_DOWN); }},
        {"three Right presses", none, [in]() { for(int i = 0; i < 3; i++) in->key(SDL_SCANCODE_RIGHT); }},
        {"two Up presses", none, [in]() { for(int i = 0; i < 2; i++) in->key(SDL_SCANCODE_UP); }},
        {"the wheel's five notches", none,
         [this, in]() {
             const SDL_Point p = boardPoint();
             in->wheel(p.x, p.y, 5);
             ASSERT_EQ(mView->zoom(), 2);
         }},
        {"a bookmark",
         [this, in]() {
             // Ctrl+F1 stores a place a little aside; the view goes back.
             const int dx = mView->dx();
             const int dy = mView->dy();
             mView->setDx(dx + 170);
             mView->setDy(dy + 95);
             ASSERT_NE(mView->dx(), dx);
             in->frames(1);
             mView->storeBookmark(1);
             mView->setDx(dx);
             mView->setDy(dy);
             in->frames(1);
         },
         [in]() { in->key(SDL_SCANCODE_F1); }},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each way, the view where it was.
        const int dx = mView->dx();
        const int dy = mView->dy();
        for(int col = 0; col < mBoard->width(); col++) {
            for(int row = 0; row < mBoard->height(); row++) {
                eTile* const t = mBoard->tileAtCell(col, row);
                if(auto b = t->building()) b->erase();
            }
        }
        mInput->frames(1);
        ASSERT_EQ(countOf(eBuildingType::commonHouse), 0);
        if(mView->zoom() != 1) mView->setZoom(1);
        mView->setDx(dx);
        mView->setDy(dy);
        choose(eBuildingMode::commonHousing);
        c.prepare();

        const SDL_Point p = boardPoint();
        mInput->moveTo(p.x, p.y);
        const auto before = tileUnder(p);
        ASSERT_NO_FATAL_FAILURE(c.move());
        mInput->frames(1);
        const auto under = tileUnder(p);
        ASSERT_NE(under.first, -1);
        ASSERT_NE(under, before);
        const int money = treasury();
        clickStill(p);
        EXPECT_EQ(countOf(eBuildingType::commonHouse), 1);
        EXPECT_TRUE(tilesOf(eBuildingType::commonHouse).count(under))
            << "the house stands off the tile under the pointer " << under.first << "," << under.second;
        EXPECT_LT(treasury(), money);
        // Its outline followed the pointer's tile too.
        EXPECT_EQ(std::make_pair(mView->hoverX(), mView->hoverY()), under);
        (void)shot(std::string("builddrag_click_") + std::to_string(&c - cases));
    }
}

TEST_F(BuildDragOnDisplay, AtTheWindowsEdgeAClickBuildsOnTheTileUnderThePointer) {
    choose(eBuildingMode::road);
    // The pointer rests on the window's bottom edge until the view has
    // scrolled as far as it goes.
    const SDL_Point p{mView->areaWidth() / 2 + 11, kHeight - 1};
    mInput->moveTo(p.x, p.y);
    const auto first = tileUnder(p);
    for(int i = 0; i < 200; i++) {
        const int dy = mView->dy();
        mInput->frames(1);
        if(mView->dy() == dy) break;
    }
    const auto under = tileUnder(p);
    ASSERT_NE(under.first, -1);
    ASSERT_NE(under, first);
    clickStill(p);
    EXPECT_EQ(tilesOf(eBuildingType::road), eTileSet{under});
}

TEST_F(BuildDragOnDisplay, EveryToolClicksOnTheTileUnderThePointerAfterTheArrowKeys) {
    struct eCase {
        eBuildingMode mode;
        eBuildingType type;
    };
    for(const eCase& c : {eCase{eBuildingMode::road, eBuildingType::road},
                          eCase{eBuildingMode::dairy, eBuildingType::dairy},
                          eCase{eBuildingMode::commonHousing, eBuildingType::commonHouse}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        choose(c.mode);
        const SDL_Point p = boardPoint();
        mInput->moveTo(p.x, p.y);
        mInput->key(SDL_SCANCODE_DOWN);
        mInput->key(SDL_SCANCODE_DOWN);
        mInput->key(SDL_SCANCODE_LEFT);
        mInput->frames(1);
        const auto under = tileUnder(p);
        ASSERT_NE(under.first, -1);
        const int before = countOf(c.type);
        clickStill(p);
        EXPECT_EQ(countOf(c.type), before + 1);
        EXPECT_TRUE(tilesOf(c.type).count(under));
        if(c.mode == eBuildingMode::road) {
            EXPECT_EQ(tilesOf(c.type), eTileSet{under});
        }
    }
    // Erase takes the road under the pointer and leaves the others.
    const eTileSet roads = tilesOf(eBuildingType::road);
    ASSERT_EQ(roads.size(), 1u);
    choose(eBuildingMode::erase);
    const auto [rx, ry] = *roads.begin();
    const SDL_Point road = middleOf(rx, ry);
    mInput->moveTo(road.x, road.y);
    mInput->key(SDL_SCANCODE_UP);
    mInput->key(SDL_SCANCODE_RIGHT);
    mInput->frames(1);
    const SDL_Point now = middleOf(rx, ry);
    const int dairies = countOf(eBuildingType::dairy);
    const int houses = countOf(eBuildingType::commonHouse);
    mInput->moveTo(now.x, now.y);
    clickStill(now);
    EXPECT_TRUE(tilesOf(eBuildingType::road).empty());
    EXPECT_EQ(countOf(eBuildingType::dairy), dairies);
    EXPECT_EQ(countOf(eBuildingType::commonHouse), houses);
}

TEST_F(BuildDragOnDisplay, ADragRunsFromThePressTileToTheTileUnderThePointerAtTheRelease) {
    choose(eBuildingMode::road);
    const SDL_Point p = boardPoint();
    mInput->moveTo(p.x, p.y);
    const auto pressTile = tileUnder(p);
    mInput->button(p.x, p.y, true);
    // The view moves under the held pointer.
    mInput->key(SDL_SCANCODE_RIGHT);
    mInput->key(SDL_SCANCODE_RIGHT);
    mInput->key(SDL_SCANCODE_RIGHT);
    const auto releaseTile = tileUnder(p);
    ASSERT_NE(pressTile, releaseTile);
    mInput->button(p.x, p.y, false);
    const eTileSet roads = tilesOf(eBuildingType::road);
    EXPECT_TRUE(roads.count(pressTile));
    EXPECT_TRUE(roads.count(releaseTile));
    // A road runs from one to the other and no further.
    const int span = std::abs(pressTile.first - releaseTile.first) + std::abs(pressTile.second - releaseTile.second);
    EXPECT_EQ(static_cast<int>(roads.size()), span + 1);
    for(const auto& [x, y] : roads) {
        EXPECT_GE(x, std::min(pressTile.first, releaseTile.first));
        EXPECT_LE(x, std::max(pressTile.first, releaseTile.first));
        EXPECT_GE(y, std::min(pressTile.second, releaseTile.second));
        EXPECT_LE(y, std::max(pressTile.second, releaseTile.second));
    }
}

// ---- a drag that ends where the player cannot see ----

TEST_F(BuildDragOnDisplay, ADragReleasedOverTheSideMenuBuildsOnlyOnTheBoardInSight) {
    choose(eBuildingMode::commonHousing);
    const int top = mView->topBarHeight();
    const int area = mView->areaWidth();
    // From the middle of the board down and right, released over the
    // menu's picture.
    const SDL_Point from{area - 420, kHeight / 2 - 120};
    const SDL_Point menu = sideMenuBackground();
    ASSERT_GE(menu.x, area);
    const SDL_Point to{menu.x, std::min(menu.y, kHeight - 60)};
    mInput->moveTo(from.x, from.y);
    mInput->button(from.x, from.y, true);
    mInput->moveTo((from.x + to.x) / 2, (from.y + to.y) / 2);
    mInput->moveTo(to.x, to.y);
    (void)shot("builddrag_over_menu");
    // Nothing of the tool's marks lies under the menu: what it would build
    // is what it shows.
    const int money = treasury();
    mInput->button(to.x, to.y, false);
    const eTileSet tiles = tilesOf(eBuildingType::commonHouse);
    ASSERT_FALSE(tiles.empty());
    EXPECT_LT(treasury(), money);
    int nearEdge = 0;
    for(const auto& [x, y] : tiles) {
        const SDL_Point m = middleOf(x, y);
        EXPECT_LT(m.x, area) << "a house tile under the side menu: " << x << "," << y;
        EXPECT_GE(m.x, 0) << x << "," << y;
        EXPECT_GE(m.y, top) << x << "," << y;
        EXPECT_LT(m.y, kHeight) << x << "," << y;
        if(m.x >= area - 2 * mView->tileW()) nearEdge++;
    }
    // The drag ended at the board's edge, not short of it.
    EXPECT_GT(nearEdge, 0);
    (void)shot("builddrag_over_menu_built");
}

// ---- dialogs and a right press end a drag ----

TEST_F(BuildDragOnDisplay, ADialogOrARightPressDuringADragEndsItWithNothingBuilt) {
    eventMessages.fire.title = "Fire in the city";
    eventMessages.fire.text = "A building burns.";
    struct eCase {
        const char* name;
        std::function<void(SDL_Point)> interrupt;
        std::function<void()> close;
    };
    ePlayerInput* const in = mInput.get();
    const eCase cases[] = {
        {"Escape's menu",
         [this, in](SDL_Point) {
             in->key(SDL_SCANCODE_ESCAPE);
             ASSERT_EQ(findWidgets<eGameMainMenu>(mView).size(), 1u);
         },
         [this, in]() {
             in->key(SDL_SCANCODE_ESCAPE);
             in->frames(1);
             EXPECT_TRUE(findWidgets<eGameMainMenu>(mView).empty());
         }},
        {"a message box",
         [this, in](SDL_Point) {
             eEventData fire(0, -1);
             fire.tile = at(2, 2);
             mView->handleBoardEvent(eEvent::fire, fire);
             in->frames(1);
             ASSERT_NE(mView->messageBox(), nullptr);
         },
         [this, in]() {
             in->key(SDL_SCANCODE_ESCAPE);
             in->frames(2);
             EXPECT_EQ(mView->messageBox(), nullptr);
         }},
        {"a right press",
         [in](SDL_Point p) {
             in->button(p.x, p.y, true, SDL_BUTTON_RIGHT);
             in->button(p.x, p.y, false, SDL_BUTTON_RIGHT);
         },
         []() {}},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        choose(eBuildingMode::commonHousing);
        const SDL_Point from = boardPoint();
        const SDL_Point to{from.x + 200, from.y + 100};
        mInput->moveTo(from.x, from.y);
        mInput->button(from.x, from.y, true);
        mInput->moveTo(to.x, to.y);
        const int money = treasury();
        ASSERT_NO_FATAL_FAILURE(c.interrupt(to));
        mInput->button(to.x, to.y, false);
        EXPECT_EQ(countOf(eBuildingType::commonHouse), 0);
        EXPECT_EQ(treasury(), money);
        ASSERT_NO_FATAL_FAILURE(c.close());
        mInput->frames(1);
        EXPECT_EQ(countOf(eBuildingType::commonHouse), 0);
        EXPECT_FALSE(mView->leftPressed());
        (void)shot(std::string("builddrag_cancelled_") + std::to_string(&c - cases));
    }
    // The tool still works afterwards: a click builds one house.
    choose(eBuildingMode::commonHousing);
    const SDL_Point p = boardPoint();
    mInput->click(p.x, p.y);
    EXPECT_EQ(countOf(eBuildingType::commonHouse), 1);
}

// ---- the editor's terrain tools ----

using BuildDragEditorOnDisplay = eTerrainEditorOnDisplayTest;

TEST_F(BuildDragEditorOnDisplay, AClickPaintsTheTileUnderThePointerAfterTheViewMoved) {
    ASSERT_NO_FATAL_FAILURE(openEditor());
    // Forest, with the rectangle the editor starts with.
    mInput->click(mMenu->tabOfPage(3));
    auto* const forest = findWithText<eStateCheckingFlatButton>(mMenu->page(3), "Forest");
    ASSERT_NE(forest, nullptr);
    mInput->click(forest);
    mInput->frames(2);
    const SDL_Point p{mView->areaWidth() / 2 - 13, kHeight / 2 + 7};
    mInput->moveTo(p.x, p.y);
    mInput->key(SDL_SCANCODE_DOWN);
    mInput->key(SDL_SCANCODE_DOWN);
    mInput->key(SDL_SCANCODE_RIGHT);
    mInput->frames(1);
    mInput->button(p.x, p.y, true);
    mInput->button(p.x, p.y, false);
    mInput->frames(1);
    std::vector<std::pair<int, int>> forested;
    for(int c = 0; c < mBoard->width(); c++) {
        for(int r = 0; r < mBoard->height(); r++) {
            const eTile* const t = mBoard->tileAtCell(c, r);
            if(t->terrain() == eTerrain::forest) forested.push_back({t->x(), t->y()});
        }
    }
    ASSERT_EQ(forested.size(), 1u);
    // The forest tile's drawn diamond holds the pointer.
    const eTile* const t = tileAtXY(mBoard.get(), forested[0].first, forested[0].second);
    const SDL_Point m = tileCentre(t);
    EXPECT_LE(std::abs(p.x - m.x) / 30.0 + std::abs(p.y - m.y) / 15.0, 1.0);
    (void)shot("builddrag_editor_click");
}

} // namespace
