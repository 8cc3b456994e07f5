#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/esettings.h"
#include "support/playerinput.h"
#include "support/sdltestutil.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/emainmenu.h"
#include "ui/esettingsmenu.h"
#include "ui/widgetsearch.h"
#include "programondisplay.h"

namespace {

// Where the window lies on the display while the player changes its size
// and switches full screen in the settings menu. The display is the virtual
// X server's, without a window manager (no frame around the window): 1280 x
// 720 with the other display tests, 1600 x 900 in an entry of its own.
class WindowPlacementOnDisplay : public eProgramOnDisplayTest {
protected:
    SDL_Window* sdlWindow() { return window().window(); }

    // The usable area of the display the window is on.
    SDL_Rect usableArea() {
        SDL_Rect area{};
        const int display = SDL_GetWindowDisplayIndex(sdlWindow());
        EXPECT_GE(display, 0) << SDL_GetError();
        EXPECT_EQ(SDL_GetDisplayUsableBounds(display, &area), 0) << SDL_GetError();
        return area;
    }

    // The window's client area on the display, read after the frames have
    // taken the window system's events: a window back from full screen
    // comes to its own size a little later (at most two seconds).
    SDL_Rect windowRect() {
        const eResolution res = window().settings().resolution;
        mInput->framesUntil(
                [&]() {
                    int w = 0;
                    int h = 0;
                    SDL_GetWindowSize(sdlWindow(), &w, &h);
                    return w == res.width() && h == res.height();
                },
                2);
        SDL_Rect r{};
        SDL_GetWindowPosition(sdlWindow(), &r.x, &r.y);
        SDL_GetWindowSize(sdlWindow(), &r.w, &r.h);
        return r;
    }

    // Where the window system shows the window's pixel (x, y) on the display:
    // the pointer, put there, read back in the display's coordinates (the
    // server's own answer, not what SDL last asked for). The pointer stays
    // on the display: a pixel off it reads as the display's nearest edge.
    SDL_Point shownAt(int x, int y) {
        SDL_WarpMouseInWindow(sdlWindow(), x, y);
        SDL_Point p{-1, -1};
        SDL_GetGlobalMouseState(&p.x, &p.y);
        return p;
    }

    // The window has the applied resolution's size and lies where it should
    // on its display: on each axis centred in the usable area when it fits,
    // else at the area's left or top edge. A window that fits lies wholly on
    // the display, its corners where the pointer reaches them.
    void expectPlaced(const std::string& when) {
        SCOPED_TRACE(when);
        const eResolution res = window().settings().resolution;
        const SDL_Rect area = usableArea();
        const SDL_Rect r = windowRect();
        ASSERT_EQ(r.w, res.width());
        ASSERT_EQ(r.h, res.height());
        const int x = res.width() <= area.w ? area.x + (area.w - res.width()) / 2 : area.x;
        const int y = res.height() <= area.h ? area.y + (area.h - res.height()) / 2 : area.y;
        EXPECT_EQ(r.x, x);
        EXPECT_EQ(r.y, y);
        const SDL_Point topLeft = shownAt(0, 0);
        EXPECT_EQ(topLeft.x, x);
        EXPECT_EQ(topLeft.y, y);
        if(res.width() <= area.w && res.height() <= area.h) {
            const SDL_Point bottomRight = shownAt(r.w - 1, r.h - 1);
            EXPECT_EQ(bottomRight.x, x + r.w - 1);
            EXPECT_EQ(bottomRight.y, y + r.h - 1);
        }
    }

    // Whether the whole widget of the current screen lies on the display.
    ::testing::AssertionResult onDisplay(const eWidget* w) {
        const SDL_Rect area = usableArea();
        const SDL_Rect r = windowRect();
        const SDL_Point p = positionIn(w, nullptr);
        const int left = r.x + p.x;
        const int top = r.y + p.y;
        if(left >= area.x && top >= area.y && left + w->width() <= area.x + area.w &&
           top + w->height() <= area.y + area.h) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the widget lies at " << left << "," << top << " (" << w->width() << " x "
               << w->height() << "), the display's area at " << area.x << "," << area.y << " ("
               << area.w << " x " << area.h << ")";
    }

    // The main menu's "Settings": the settings menu.
    eSettingsMenu* openSettings() {
        eFramedButton* const settings = buttonWithText(screen(), gameText(2, 0));
        EXPECT_NE(settings, nullptr);
        if(!settings) return nullptr;
        EXPECT_TRUE(onDisplay(settings));
        mInput->click(settings);
        return screenAs<eSettingsMenu>();
    }

    // The settings menu painted as a frame paints it, kept in the build
    // folder.
    void saveShot(const std::string& name) { SDL_RenderPresent(paintAndSave(name)); }

    // The settings menu's OK, pressed where the player's pointer reaches it
    // on the display: the main menu, after the loading screen when the
    // resolution changed.
    void accept(eSettingsMenu* menu) {
        auto* const ok = findFirstWidget<eOkButton>(menu);
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(onDisplay(ok)) << "the OK button cannot be reached";
        mInput->click(ok);
        ASSERT_NE(waitForScreen<eMainMenu>(60), nullptr);
    }

    // From the main menu, the resolution named chosen in the settings menu
    // and accepted with OK.
    void chooseResolution(const std::string& name) {
        eSettingsMenu* const menu = openSettings();
        ASSERT_NE(menu, nullptr);
        saveShot("window_placement_settings_" + window().settings().resolution.name());
        eFramedButton* const button = buttonWithText(menu, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(onDisplay(button)) << name;
        mInput->click(button);
        ASSERT_EQ(menu->editedSettings().resolution.name(), name);
        accept(menu);
        ASSERT_EQ(window().settings().resolution.name(), name);
    }

    // Frames until the main menu shows after the start-up loading screen.
    void startToMainMenu() {
        window().showMenuLoading();
        ASSERT_NE(waitForScreen<eMainMenu>(), nullptr);
    }
};

TEST_F(WindowPlacementOnDisplay, ChangedResolutionsKeepTheWindowOnTheDisplay) {
    ASSERT_NO_FATAL_FAILURE(startToMainMenu());
    ASSERT_NO_FATAL_FAILURE(expectPlaced("at start"));

    // The display's own size, when the menu offers it (from a 1280 x 720
    // window on a 1600 x 900 display: the window grows to fill it); the
    // smallest offered, centred; and the first larger than the display both
    // ways, at the display's top left. Each settings menu shown at a size
    // that fits is left through its OK button, on the display.
    const SDL_Rect area = usableArea();
    std::vector<std::string> sizes;
    for(const eResolution& res : displayResolutions) {
        if(res.width() == area.w && res.height() == area.h) sizes.push_back(res.name());
    }
    sizes.push_back(displayResolutions.front().name());
    for(const eResolution& res : displayResolutions) {
        if(res.width() > area.w && res.height() > area.h) {
            sizes.push_back(res.name());
            break;
        }
    }
    ASSERT_GE(sizes.size(), 2u);
    for(const std::string& name : sizes) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(chooseResolution(name));
        ASSERT_NO_FATAL_FAILURE(expectPlaced("after choosing " + name));
    }
    // Larger than the display, the window still shows the main menu's
    // settings button, and the settings menu opens.
    eSettingsMenu* const menu = openSettings();
    ASSERT_NE(menu, nullptr);
    saveShot("window_placement_settings_" + window().settings().resolution.name());
}

TEST_F(WindowPlacementOnDisplay, LeavingFullScreenBringsTheWindowBackOnTheDisplay) {
    ASSERT_NO_FATAL_FAILURE(startToMainMenu());
    // A window lying partly off the display, past its left and top edges
    // (the main menu's settings button still on it).
    const SDL_Rect area = usableArea();
    SDL_SetWindowPosition(sdlWindow(), area.x - 150, area.y - 80);
    const SDL_Rect moved = windowRect();
    ASSERT_EQ(moved.x, area.x - 150);
    ASSERT_EQ(moved.y, area.y - 80);

    eSettingsMenu* const menu = openSettings();
    ASSERT_NE(menu, nullptr);
    const auto fullscreenButton = [&]() {
        eFramedButton* b = buttonWithText(menu, gameText(42, 1));
        if(!b) b = buttonWithText(menu, gameText(42, 2));
        return b;
    };
    ASSERT_NE(fullscreenButton(), nullptr);
    ASSERT_TRUE(onDisplay(fullscreenButton()));
    mInput->click(fullscreenButton());
    mInput->frames(2);
    EXPECT_TRUE(window().settings().fullscreen);
    EXPECT_NE(SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(fullscreenButton()->text(), gameText(42, 2));
    saveShot("window_placement_fullscreen");

    mInput->click(fullscreenButton());
    EXPECT_FALSE(window().settings().fullscreen);
    EXPECT_EQ(SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN, 0u);
    EXPECT_EQ(fullscreenButton()->text(), gameText(42, 1));
    ASSERT_NO_FATAL_FAILURE(expectPlaced("after full screen"));
    ASSERT_NO_FATAL_FAILURE(accept(menu));
}

} // namespace
