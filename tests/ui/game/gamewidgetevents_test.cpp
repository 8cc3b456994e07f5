// The game view played through the main loop's event step: SDL presses,
// motions, releases and wheel turns, the board checked after.
#include <SDL2/SDL.h>

#include "app/emainloop.h"
#include "gamewidgetinputtestutil.h"
#include "ui/edialogs.h"
#include "ui/elabel.h"
#include "../widgetsearch.h"

namespace {

// The event builders zero the SDL_Event first and then set just the fields a test varies, so each
// field left out reads as 0.
class GameViewEvents : public eGameViewInputTest {
protected:
    SDL_Event button(bool down, uint8_t b, int x, int y) const {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = b;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SDL_Event motion(int x, int y) const {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // A left drag from one tile to another (a click when they are one),
    // the view centred on the first.
    void drag(int x0, int y0, int x1, int y1) {
        // The view is moved before pxOf and pyOf are called, since a tile's pixel depends on where
        // the view stands. The viewed city is updated by hand because no frame is painted between
        // the move and the press.
        mView->viewTile(at(x0, y0));
        mView->updateViewedCity();
        mLoop.handleEvent(motion(pxOf(x0, y0), pyOf(x0, y0)));
        mLoop.handleEvent(button(true, SDL_BUTTON_LEFT, pxOf(x0, y0), pyOf(x0, y0)));
        mLoop.handleEvent(motion(pxOf(x1, y1), pyOf(x1, y1)));
        mLoop.handleEvent(button(false, SDL_BUTTON_LEFT, pxOf(x1, y1), pyOf(x1, y1)));
    }
    // Gathers the labels inside open question widgets whose text starts with 'q', in the order the
    // widget search finds them; other labels, such as those on buttons, are passed over.
    std::vector<std::string> questionTexts() {
        std::vector<std::string> out;
        for(eQuestionWidget* const q : findWidgets<eQuestionWidget>(mView)) {
            for(const eLabel* const l : findWidgets<eLabel>(q)) {
                if(!l->text().empty() && l->text()[0] == 'q') out.push_back(l->text());
            }
        }
        return out;
    }

    // Initialised after the base fixture, so mWindow already exists when the loop takes it.
    eMainLoop mLoop{mWindow};
};

TEST_F(GameViewEvents, BuildDragsThroughTheEventStep) {
    struct eCase {
        const char* what;
        eBuildingMode mode;
        int x0, y0, x1, y1;
    };
    const eCase cases[] = {
        {"a road along a path", eBuildingMode::road, 50, 40, 55, 40},
        {"houses over a rectangle", eBuildingMode::commonHousing, 60, 40, 63, 43},
        {"a palace", eBuildingMode::palace, 60, 30, 60, 30},
    };
    // The cases run one after another on the same board, so their tiles must not overlap. After
    // each release the press position has to be back at -1, or the next drag would start with a
    // press still pending.
    for(const eCase& c : cases) {
        mView->gameMenu()->setBuildMode(c.mode);
        drag(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(mView->pressX(), -1) << c.what;
    }
    for(int x = 50; x <= 55; x++) EXPECT_EQ(typeAt(x, 40), 1) << x;
    EXPECT_EQ(typeAt(60, 39), 2);
    EXPECT_EQ(typeAt(63, 43), 2);
    EXPECT_EQ(typeAt(60, 30), 68);

    // An erase over a palace part: the road goes, the question comes.
    build(eBuildingMode::road, 58, 26);
    mView->gameMenu()->setBuildMode(eBuildingMode::erase);
    // The drag covers two tiles. The road is gone at once, while the palace still stands with the
    // dialog open, because its removal waits for the answer.
    drag(58, 26, 58, 27);
    EXPECT_EQ(typeAt(58, 26), 0);
    EXPECT_EQ(typeAt(60, 30), 68);
    EXPECT_TRUE(mView->dialogOpen());
    EXPECT_EQ(questionTexts(), (std::vector<std::string>{"q104", "q105"}));
}

TEST_F(GameViewEvents, ARefusedSiteTipsAndBuildsNothing) {
    // The debt is set before the click so that the site is refused: the tile stays 0 and exactly
    // one tip appears.
    mBoard->boardPlayer(0)->setTreasury(-1001);
    mView->gameMenu()->setBuildMode(eBuildingMode::fountain);
    drag(40, 20, 40, 20);
    EXPECT_EQ(typeAt(40, 20), 0);
    ASSERT_EQ(mView->tips().size(), 1u);
    EXPECT_EQ(mView->tips()[0].text, "t19");
}

TEST_F(GameViewEvents, MiddleDragPansAndTheWheelZooms) {
    // The offsets follow the pointer one to one and the two motions add up: x moves by -50 and
    // -10, which is -60, and y by -20 and +10, which is -10.
    const int dx = mView->dx();
    const int dy = mView->dy();
    mLoop.handleEvent(motion(400, 300));
    mLoop.handleEvent(button(true, SDL_BUTTON_MIDDLE, 400, 300));
    mLoop.handleEvent(motion(350, 280));
    mLoop.handleEvent(motion(340, 290));
    mLoop.handleEvent(button(false, SDL_BUTTON_MIDDLE, 340, 290));
    EXPECT_EQ(mView->dx(), dx - 60);
    EXPECT_EQ(mView->dy(), dy - 10);
    EXPECT_EQ(mView->pressedButtons(), 0);

    mView->setZoom(1);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.mouseX = 400;
    wheel.wheel.mouseY = 300;
    // Five turns of one notch together raise the zoom by exactly one level, from 1 to 2.
    for(int i = 0; i < 5; i++) mLoop.handleEvent(wheel);
    EXPECT_EQ(mView->zoom(), 2);
}

} // namespace
