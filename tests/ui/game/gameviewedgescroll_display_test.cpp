#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "gameviewdisplay.h"
#include "ui/echeckablebutton.h"

// The view scrolls while the pointer rests on an edge of the window, over
// the board or over the bars, the side menu and their buttons that cover
// the top and right edges, until the board's limits stop it.

namespace {

class GameViewEdgeScrollOnDisplay : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        // 40 columns x 120 rows of Athens (2,400 x 1,800 pixels at zoom 1)
        // with a road in the middle.
        eGameBoard& board = makeBoard(40, 120);
        for(int c = 0; c < board.width(); c++) {
            for(int r = 0; r < board.height(); r++) board.tileAtCell(c, r)->setCityId(0);
        }
        territory();
        board.setFogOfWar(false);
        mRoad = board.tileAtCell(20, 60);
        road(mRoad->x(), mRoad->y(), 0);
        ASSERT_EQ(mRoad->buildingType(), eBuildingType::road);
        board.markTerrainChanged();
        showView();
        ASSERT_EQ(mView->tileW(), 60);
    }

    // The pointer back in the middle and the road in the middle of the
    // board area.
    void centre() {
        mInput->moveTo(kWidth / 2, kHeight / 2);
        mView->viewTile(mRoad);
        mInput->frames(1);
    }
    // The road's sprite shows where the view puts its tile.
    bool roadShown(const std::string& name) {
        const auto px = shot(name);
        const SDL_Point at = tileCentre(mRoad);
        if(!onBoardArea(at, 40)) return false;
        return !marksNear(px, at, 40, 25, "teskLand3", teskLand3Frames, 1, 81, 98).empty();
    }

    // A point of the window's edge (x or y given, the other -1) over a
    // shown button of the side menu, which takes the move there (a widget
    // takes the points of its far edges too); {-1, -1} without one.
    SDL_Point overButton(int x, int y) const {
        for(eCheckableButton* const b : findWidgets<eCheckableButton>(mView->gameMenu())) {
            if(!shown(b)) continue;
            const SDL_Point at = positionIn(b, nullptr);
            if(x >= 0 && at.x <= x && x <= at.x + b->width()) return {x, at.y + b->height() / 2};
            if(y >= 0 && at.y <= y && y <= at.y + b->height()) return {at.x + b->width() / 2, y};
        }
        return {-1, -1};
    }
    static bool shown(const eWidget* w) {
        for(; w; w = w->parent()) {
            if(!w->isVisible()) return false;
        }
        return true;
    }

    eTile* mRoad = nullptr;
};

TEST_F(GameViewEdgeScrollOnDisplay, ThePointerOnEachEdgeAndACornerScrollsTheViewUpToTheBoardsLimits) {
    const int W = mBoard->width();
    const int H = mBoard->height();
    // The limits of the offsets at zoom 1 (tiles of 60 x 30) on flat
    // ground.
    const int leftmost = 0;
    const int rightmost = mView->areaWidth() + 30 - 60 * W;
    const int topmost = -15;
    const int bottommost = kHeight - 30 * H / 2;
    struct eCase {
        const char* name;
        SDL_Point at;
        int sx;  // the direction of dx per paint: +1, -1 or 0
        int sy;
        int limitX;
        int limitY;
    };
    // The side menu's tab buttons reach the right edge and the top one:
    // they take the moves over them.
    const SDL_Point rightButton = overButton(kWidth - 1, -1);
    const SDL_Point topButton = overButton(-1, 0);
    ASSERT_GE(rightButton.y, 0);
    ASSERT_GE(topButton.x, 0);
    const eCase cases[] = {
        {"left", {0, kHeight / 2}, 1, 0, leftmost, 0},
        // Over the side menu.
        {"right", {kWidth - 1, kHeight / 2}, -1, 0, rightmost, 0},
        {"right over a button", rightButton, -1, 0, rightmost, 0},
        // Over the top bar.
        {"top", {kWidth / 3, 0}, 0, 1, 0, topmost},
        {"top over a button", topButton, 0, 1, 0, topmost},
        {"bottom", {kWidth / 3, kHeight - 1}, 0, -1, 0, bottommost},
        {"top left corner", {0, 0}, 1, 1, leftmost, topmost},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        centre();
        ASSERT_TRUE(roadShown(std::string("gameview_edge_") + c.name + "_before"));
        // Resting on the edge: 35 pixels a paint.
        mInput->moveTo(c.at.x, c.at.y);
        const int dx0 = mView->dx();
        const int dy0 = mView->dy();
        mInput->frames(2);
        EXPECT_EQ(mView->dx(), dx0 + 70 * c.sx);
        EXPECT_EQ(mView->dy(), dy0 + 70 * c.sy);
        EXPECT_TRUE(roadShown(std::string("gameview_edge_") + c.name + "_scrolled"));
        // On until the board's limit stops it.
        int frames = 0;
        for(; frames < 100; frames++) {
            const int dx = mView->dx();
            const int dy = mView->dy();
            mInput->frames(1);
            if(mView->dx() == dx && mView->dy() == dy) break;
        }
        ASSERT_LT(frames, 100);
        // At the limit where it scrolls, unmoved where it does not.
        EXPECT_EQ(mView->dx(), c.sx ? c.limitX : dx0);
        EXPECT_EQ(mView->dy(), c.sy ? c.limitY : dy0);
    }
    // Back in the middle nothing moves.
    centre();
    const int dx = mView->dx();
    const int dy = mView->dy();
    mInput->frames(3);
    EXPECT_EQ(mView->dx(), dx);
    EXPECT_EQ(mView->dy(), dy);
}

// A test that leaves the pointer on the display's corner (as this suite
// does, and the tests that click at resolutions larger than the display)
// hands the next test's window a pointer in its middle: a game view opened
// there stays on the tile it shows instead of scrolling off.
TEST_F(GameViewEdgeScrollOnDisplay, TheNextTestsWindowOpensWithThePointerInItsMiddle) {
    mInput->moveTo(kWidth - 1, kHeight - 1);
    int x = -1;
    int y = -1;
    SDL_GetMouseState(&x, &y);
    ASSERT_EQ(std::make_pair(x, y), std::make_pair(kWidth - 1, kHeight - 1));
    eTestDisplay next;
    ASSERT_TRUE(next.ok());
    SDL_GetMouseState(&x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(kWidth / 2, kHeight / 2));
}

} // namespace
