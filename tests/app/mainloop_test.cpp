/*
 * Feeds hand-made SDL events to the main loop and checks what arrives at the current screen,
 * without opening a window. A recording screen is made both the current widget and the keyboard
 * grabber, so events passed to handleEvent, or queued and taken up by runFrame, end up in its
 * vectors. The grabber, pressed and hovered widgets are static pointers shared between tests, so
 * the fixtures reset them. The tooltip tests at the end check the size and placement arithmetic on
 * plain numbers first, then real rendering on a test display, which is skipped where no renderer
 * is available.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "audio/emusic.h"
#include "support/audiorecorder.h"
#include "support/sdltestutil.h"
#include "textures/etexture.h"
#include "ui/epainter.h"
#include "ui/ewidget.h"

namespace {

// A screen that takes every event and notes what it received.
class eRecordingScreen : public eWidget {
public:
    using eWidget::eWidget;
    bool keyPressEvent(const eKeyPressEvent& e) override {
        keys.push_back(e);
        return true;
    }
    bool mousePressEvent(const eMouseEvent& e) override {
        presses.push_back(e);
        return true;
    }
    bool mouseReleaseEvent(const eMouseEvent& e) override {
        releases.push_back(e);
        return true;
    }
    bool mouseMoveEvent(const eMouseEvent& e) override {
        moves.push_back(e);
        return true;
    }
    bool mouseWheelEvent(const eMouseWheelEvent& e) override {
        wheels.push_back(e);
        return true;
    }
    void refresh() override { refreshes++; }

    // Events are stored by value in order of arrival, so a test can look at them after the
    // dispatch has returned.
    std::vector<eKeyPressEvent> keys;
    std::vector<eMouseEvent> presses;
    std::vector<eMouseEvent> releases;
    std::vector<eMouseEvent> moves;
    std::vector<eMouseWheelEvent> wheels;
    int refreshes = 0;
};

// The event starts zeroed, so anything not set here, such as the modifier state in keysym.mod,
// stays 0. The shift and ctrl flags a test sees must therefore come from the counts kept in the
// window.
SDL_Event keyEvent(bool down, SDL_Scancode key, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The position stays at 0, 0, which is still inside the 1280 x 720 screen. Tests that care about
// the place set x and y afterwards.
SDL_Event buttonEvent(bool down, uint8_t button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    return e;
}

SDL_Event windowEvent(uint8_t id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

class MainLoop : public testing::Test {
protected:
    // The event queue is needed for pushing and flushing. Video is left out, so these tests run
    // with a window object that was never opened.
    static void SetUpTestSuite() { SDL_InitSubSystem(SDL_INIT_EVENTS); }

    void SetUp() override {
        // The pointers outlive a test while its widgets do not, so they are cleared before new
        // widgets exist.
        eWidget::sKeyboardGrabber = nullptr;
        eWidget::sPressedWidget = nullptr;
        eWidget::sHoveredWidget = nullptr;
        // Events left in the queue would be picked up by the first runFrame or minimised wait and
        // spoil the counts.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The window frees its current screen when it is destroyed, so the fixture keeps a plain
        // pointer and never deletes it.
        mScreen = new eRecordingScreen(&mWindow);
        mScreen->resize(1280, 720);
        mWindow.setCurrentWidget(mScreen);
        // Keys go to the grabber, whatever the cursor is over.
        eWidget::sKeyboardGrabber = mScreen;
    }
    void TearDown() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    eMainWindow mWindow;
    // The loop is built on the window, so it has to be declared after it: it is then constructed
    // later and destroyed earlier.
    eMainLoop mLoop{mWindow};
    eRecordingScreen* mScreen = nullptr;
};

// A key event carries the modifiers as they were before its own press was counted. In the first
// step the count rises to 1 while the delivered event still says shift is up; the A that follows
// sees it held.
TEST_F(MainLoop, ModifierFlagsFollowTheKeysBeforeEachEvent) {
    struct eStep {
        SDL_Event event;
        // For release steps this flag and the next are not compared, as no event is delivered.
        bool shift;  // of the key event this step delivers
        bool ctrl;
        // Both counts are the values expected after the step.
        int shiftCount;
        int ctrlCount;
    };
    const std::vector<eStep> steps = {
        // The shift key's own event does not see itself held.
        {keyEvent(true, SDL_SCANCODE_LSHIFT), false, false, 1, 0},
        {keyEvent(true, SDL_SCANCODE_A), true, false, 1, 0},
        // A repeat of a held key is dispatched but not counted again.
        {keyEvent(true, SDL_SCANCODE_LSHIFT, true), true, false, 1, 0},
        {keyEvent(true, SDL_SCANCODE_RCTRL), true, false, 1, 1},
        {keyEvent(true, SDL_SCANCODE_B), true, true, 1, 1},
        {keyEvent(false, SDL_SCANCODE_LSHIFT), false, false, 0, 1},
        // A release never seen pressed leaves the count at zero.
        {keyEvent(false, SDL_SCANCODE_RSHIFT), false, false, 0, 1},
        {keyEvent(true, SDL_SCANCODE_C), false, true, 0, 1},
    };
    for(size_t i = 0; i < steps.size(); i++) {
        const size_t before = mScreen->keys.size();
        mLoop.handleEvent(steps[i].event);
        SCOPED_TRACE(i);
        EXPECT_EQ(mWindow.shiftCount(), steps[i].shiftCount);
        EXPECT_EQ(mWindow.ctrlCount(), steps[i].ctrlCount);
        if(steps[i].event.type == SDL_KEYDOWN) {
            // An assertion that stops the test, since back() on an empty vector would be
            // undefined.
            ASSERT_EQ(mScreen->keys.size(), before + 1);
            EXPECT_EQ(mScreen->keys.back().shift, steps[i].shift);
            EXPECT_EQ(mScreen->keys.back().ctrl, steps[i].ctrl);
            EXPECT_EQ(mScreen->keys.back().key, steps[i].event.key.keysym.scancode);
        } else {
            EXPECT_EQ(mScreen->keys.size(), before);  // releases go nowhere
        }
    }
    // Losing the focus forgets the held modifiers.
    mLoop.handleEvent(keyEvent(true, SDL_SCANCODE_LSHIFT));
    // Both counts are 1 here: shift was just pressed, and the right ctrl from the table was never
    // released.
    mLoop.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(mWindow.shiftCount(), 0);
    EXPECT_EQ(mWindow.ctrlCount(), 0);
}

TEST_F(MainLoop, ButtonsMapToCodesAndOnlyLeftMiddleRightCount) {
    // Unlike a modifier key, a pressed button is already part of the mask its own event carries,
    // so button and buttons agree.
    mLoop.handleEvent(buttonEvent(true, SDL_BUTTON_RIGHT));
    ASSERT_EQ(mScreen->presses.size(), 1u);
    EXPECT_EQ(mScreen->presses[0].button, eMouseButton::right);
    EXPECT_EQ(mScreen->presses[0].buttons, eMouseButton::right);

    // The fourth and fifth buttons change nothing and reach no widget.
    for(const uint8_t b : {SDL_BUTTON_X1, SDL_BUTTON_X2}) {
        mLoop.handleEvent(buttonEvent(true, b));
        mLoop.handleEvent(buttonEvent(false, b));
    }
    EXPECT_EQ(mLoop.heldButtons(), eMouseButton::right);
    EXPECT_EQ(mLoop.lastButton(), eMouseButton::right);
    EXPECT_EQ(mScreen->presses.size(), 1u);
    EXPECT_TRUE(mScreen->releases.empty());

    // A motion carries the held mask and the last button.
    SDL_Event motion{};
    // The record's own state field stays zero, so the mask checked below can only come from what
    // the loop remembers.
    motion.type = SDL_MOUSEMOTION;
    mLoop.handleEvent(motion);
    ASSERT_EQ(mScreen->moves.size(), 1u);
    EXPECT_EQ(mScreen->moves[0].buttons, eMouseButton::right);
    EXPECT_EQ(mScreen->moves[0].button, eMouseButton::right);

    // The held mask goes from right to right plus middle, then to middle alone. The release still
    // names the right button, although middle was the last one pressed.
    mLoop.handleEvent(buttonEvent(true, SDL_BUTTON_MIDDLE));
    mLoop.handleEvent(buttonEvent(false, SDL_BUTTON_RIGHT));
    ASSERT_EQ(mScreen->releases.size(), 1u);
    // The release's mask no longer holds the released button.
    EXPECT_EQ(mScreen->releases[0].buttons, eMouseButton::middle);
    EXPECT_EQ(mScreen->releases[0].button, eMouseButton::right);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The sign must come through unchanged. A wheel event names no button, hence 0, but still
    // carries the held mask.
    wheel.wheel.y = -3;
    mLoop.handleEvent(wheel);
    ASSERT_EQ(mScreen->wheels.size(), 1u);
    EXPECT_EQ(mScreen->wheels[0].dy, -3);
    EXPECT_EQ(mScreen->wheels[0].button, 0);
    EXPECT_EQ(mScreen->wheels[0].buttons, eMouseButton::middle);
}

TEST_F(MainLoop, MousePositionsComeFromTheEventRecords) {
    // Wherever the pointer is now, a queued event lands where it happened.
    SDL_Event down = buttonEvent(true, SDL_BUTTON_LEFT);
    // Each of the four events gets a different point, so a position taken from the wrong event or
    // from the live pointer shows up.
    down.button.x = 123;
    down.button.y = 45;
    mLoop.handleEvent(down);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 200;
    mLoop.handleEvent(motion);
    SDL_Event up = buttonEvent(false, SDL_BUTTON_LEFT);
    up.button.x = 310;
    up.button.y = 205;
    mLoop.handleEvent(up);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    // In a wheel record x and y are scroll amounts; the pointer's place is in mouseX and mouseY.
    wheel.wheel.mouseX = 640;
    wheel.wheel.mouseY = 360;
    mLoop.handleEvent(wheel);
    ASSERT_EQ(mScreen->presses.size(), 1u);
    ASSERT_EQ(mScreen->moves.size(), 1u);
    ASSERT_EQ(mScreen->releases.size(), 1u);
    ASSERT_EQ(mScreen->wheels.size(), 1u);
    EXPECT_EQ(std::make_pair(mScreen->presses[0].x, mScreen->presses[0].y), std::make_pair(123, 45));
    EXPECT_EQ(std::make_pair(mScreen->moves[0].x, mScreen->moves[0].y), std::make_pair(300, 200));
    EXPECT_EQ(std::make_pair(mScreen->releases[0].x, mScreen->releases[0].y),
              std::make_pair(310, 205));
    EXPECT_EQ(std::make_pair(mScreen->wheels[0].x, mScreen->wheels[0].y), std::make_pair(640, 360));
}

TEST_F(MainLoop, FramePacingAndRefreshOncePerFrame) {
    // Three refresh requests in one frame refresh the screen once.
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    // SDL copies the event into its queue, so the same record can be pushed again below.
    SDL_PushEvent(&reset);
    SDL_Event exposed = windowEvent(SDL_WINDOWEVENT_EXPOSED);
    SDL_PushEvent(&exposed);
    SDL_PushEvent(&reset);
    using clock = std::chrono::steady_clock;
    // The clock is read once and both limits count from here, so the second one covers the two
    // frames together: 2 x 50 = 100 ms. Just lower bounds are checked, because a busy machine may
    // take longer.
    const auto start = clock::now();
    mLoop.runFrame();
    const auto firstFrame = clock::now() - start;
    EXPECT_EQ(mScreen->refreshes, 1);
    EXPECT_FALSE(mLoop.refreshRequested());
    // A frame without events still takes its 50 ms.
    mLoop.runFrame();
    const auto both = clock::now() - start;
    using ms = std::chrono::duration<double, std::milli>;
    EXPECT_GE(ms(firstFrame).count(), 50.0);
    EXPECT_GE(ms(both).count(), 100.0);
    // The request was cleared by the first frame, so the second one adds no refresh.
    EXPECT_EQ(mScreen->refreshes, 1);
}

TEST_F(MainLoop, SilentStreamRestartsTheMusicOfTheMode) {
    eAudioRecorder rec;
    eMusic music;
    music.cityList().addFile("city.mp3");
    mLoop.runFrame();
    EXPECT_TRUE(rec.fMusic.empty());  // no mode yet
    music.playCityMusic();
    // While the recorder reports music as playing, a frame must not start a track; the single
    // entry is the start that followed playCityMusic.
    rec.fMusicPlaying = true;
    mLoop.runFrame();
    EXPECT_EQ(rec.fMusic.size(), 1u);
    // The track ended: the next frame starts another.
    rec.fMusicPlaying = false;
    mLoop.runFrame();
    ASSERT_EQ(rec.fMusic.size(), 2u);
    // The list is compared by address: the restart has to use the city list of this very object.
    EXPECT_EQ(rec.fMusic.back().list, &music.cityList());
}

TEST_F(MainLoop, MinimisedDropsEventsUntilRestoredOrQuit) {
    const SDL_Event key = keyEvent(true, SDL_SCANCODE_A);
    SDL_Event restored = windowEvent(SDL_WINDOWEVENT_RESTORED);
    // The events must be queued before the minimise event is handled, because that call itself
    // takes them off the queue until it meets a restore or a close request.
    SDL_PushEvent(const_cast<SDL_Event*>(&key));
    SDL_PushEvent(&restored);
    // A shift held at the moment of minimising has to be forgotten, which the last check of this
    // part confirms.
    mWindow.setShiftCount(1);
    mLoop.handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(mScreen->keys.empty());
    EXPECT_TRUE(mLoop.refreshRequested());
    EXPECT_FALSE(mWindow.quit());
    EXPECT_EQ(mWindow.shiftCount(), 0);

    // A close request while minimised ends the wait and the program.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(const_cast<SDL_Event*>(&key));
    SDL_PushEvent(&quit);
    // Should the close request not end the wait, this restore does, and the test fails on quit()
    // rather than hanging.
    SDL_PushEvent(&restored);
    mLoop.handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(mWindow.quit());
    EXPECT_TRUE(mScreen->keys.empty());
}

TEST(Tooltip, SizesFollowTheInterfaceScale) {
    struct eCase {
        int uiSize;
        int points;
        int gap;
    };
    // Points grow by 6 per step. The gaps match 25 * (uiSize + 1) / 2 in whole numbers, so the
    // halves are cut off: 12.5 gives 12 and 37.5 gives 37.
    for(const eCase& c : {eCase{0, 6, 12}, eCase{1, 12, 25}, eCase{2, 18, 37}, eCase{3, 24, 50}}) {
        EXPECT_EQ(eTooltip::fontSizeFor(c.uiSize), c.points) << c.uiSize;
        EXPECT_EQ(eTooltip::gapFor(c.uiSize), c.gap) << c.uiSize;
    }
}

// The gap applies vertically alone; sideways the box begins or ends at the cursor. For 1270, 710
// that is 1270 - 100 = 1170 and 710 - 25 - 40 = 645. The side flips strictly past the middle, so
// 640, 360 still opens right and below while 641, 361 does not.
TEST(Tooltip, BoxOpensTowardsTheMiddle) {
    struct eCase {
        int mx;
        int my;
        SDL_Rect box;
    };
    // A 100 x 40 box, gap 25, window 1280 x 720 (middle 640, 360).
    const std::vector<eCase> cases = {
        {10, 10, {10, 35, 100, 40}},       // top left: right and below
        {1270, 710, {1170, 645, 100, 40}}, // bottom right: left and above
        {640, 360, {640, 385, 100, 40}},   // on the middle: right and below
        {641, 361, {541, 296, 100, 40}},
    };
    for(const eCase& c : cases) {
        const SDL_Rect r = eTooltip::boxRect(100, 40, c.mx, c.my, 1280, 720, 25);
        EXPECT_EQ(r.x, c.box.x) << c.mx << "," << c.my;
        EXPECT_EQ(r.y, c.box.y) << c.mx << "," << c.my;
        EXPECT_EQ(r.w, 100);
        EXPECT_EQ(r.h, 40);
    }
}

class MainLoopOnDisplay : public testing::Test {
protected:
    void SetUp() override {
        // Skipping or failing in SetUp keeps the test body from running, so the body can rely on
        // an open window.
        if(!eTestDisplay::available()) GTEST_SKIP() << "no renderer under the dummy video driver";
        ASSERT_TRUE(mDisplay.ok());
        eWidget::sHoveredWidget = nullptr;
    }
    // The hovered widget belongs to the display's window, which goes with the fixture, so the
    // pointer is cleared first.
    void TearDown() override { eWidget::sHoveredWidget = nullptr; }

    eTestDisplay mDisplay;
};

TEST_F(MainLoopOnDisplay, TooltipWrapsAt600PixelsAndRendersOnlyOnChange) {
    eMainWindow& window = mDisplay.window();
    auto* screen = new eWidget(&window);
    screen->resize(1280, 720);
    window.setCurrentWidget(screen);
    auto* hovered = new eWidget(&window);
    hovered->resize(100, 40);
    screen->addWidget(hovered);
    std::string text;
    // 40 times 8 characters make 320, too long for one line of 600 pixels at this size.
    for(int i = 0; i < 40; i++) text += "tooltip ";
    hovered->setTooltip(text);

    eTooltip tooltip(&window);
    tooltip.update();
    EXPECT_TRUE(tooltip.text().empty());
    EXPECT_EQ(tooltip.texture()->width(), 0);

    eWidget::sHoveredWidget = hovered;
    tooltip.update();
    EXPECT_EQ(tooltip.fontSize(), 12);
    ASSERT_NE(tooltip.font(), nullptr);
    const eTexture* rendered = tooltip.texture().get();
    EXPECT_LE(rendered->width(), 600);
    // The lower bound shows that lines are filled close to the limit and not broken much earlier.
    EXPECT_GT(rendered->width(), 400);
    // Several lines.
    EXPECT_GT(rendered->height(), 3 * TTF_FontHeight(tooltip.font()));
    // The address of the SDL texture serves as the mark of a rendering: an update with unchanged
    // text has to leave it alone.
    const SDL_Texture* sdl = rendered->sdlTexture();
    tooltip.update();
    EXPECT_EQ(tooltip.texture()->sdlTexture(), sdl);

    // Drawn near the lower right corner: above and left of the cursor.
    SDL_Renderer* r = window.renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    ePainter painter(r);
    tooltip.draw(painter, 1200, 700);
    std::vector<uint32_t> px(1280 * 720);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 1280 * 4);
    // The alpha byte is masked off, so colours compare as plain RGB.
    const auto at = [&](int x, int y) { return px[static_cast<size_t>(y * 1280 + x)] & 0xffffff; };
    // The box is 12 pixels wider and higher than the text it holds.
    const int w = rendered->width() + 12;
    const int h = rendered->height() + 12;
    // The frame's corner and a filled pixel inside, nothing right of or
    // below the cursor.
    EXPECT_EQ(at(1200 - w, 700 - 25 - h), 0x002020u);
    EXPECT_EQ(at(1200 - w + 3, 700 - 25 - h + 3), 0x106c90u);
    EXPECT_EQ(at(1201, 699), 0u);
    // The box ends 25 pixels above the cursor, with its last row at y = 674, so this pixel at 676
    // lies in the gap.
    EXPECT_EQ(at(1199, 701 - 25), 0u);
    saveScreenshot(r, "mainloop_tooltip");

    eWidget::sHoveredWidget = nullptr;
    tooltip.update();
    EXPECT_TRUE(tooltip.text().empty());
    EXPECT_EQ(tooltip.texture()->sdlTexture(), nullptr);
}

} // namespace
