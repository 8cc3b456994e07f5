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
// and switches full screen in the settings menu, and which sizes the menu
// lets him choose. The display is the virtual X server's, without a window
// manager (no frame around the window, the usable area the whole display):
// 1280 x 720 with the other display tests, 1366 x 768 and 1600 x 900 in
// entries of their own.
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

    // Whether the whole window lies on the display's usable area.
    ::testing::AssertionResult wholeOnDisplay() {
        const SDL_Rect area = usableArea();
        const SDL_Rect r = windowRect();
        if(r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the window lies at " << r.x << "," << r.y << " (" << r.w << " x " << r.h
               << "), the display's area at " << area.x << "," << area.y << " (" << area.w << " x "
               << area.h << ")";
    }

    // How bright (red + green + blue, on average) the window shows a
    // button's label where its glyphs are solid white, the label drawn
    // centred in the button; pixels are the window's, width wide. -1 when
    // the label has no such pixel.
    static int labelBrightness(SDL_Renderer* renderer, const std::vector<uint32_t>& pixels,
                               int width, eFramedButton* b) {
        const auto texture = b->texture();
        if(!texture) return -1;
        const int tw = texture->width();
        const int th = texture->height();
        const std::vector<uint32_t> own = readTargetPixels(renderer, texture->sdlTexture(), tw, th);
        const SDL_Point p = positionIn(b, nullptr);
        const int x0 = p.x + (b->width() - tw) / 2;
        const int y0 = p.y + (b->height() - th) / 2;
        const auto brightness = [](uint32_t c) {
            return static_cast<int>((c >> 16 & 0xff) + (c >> 8 & 0xff) + (c & 0xff));
        };
        long sum = 0;
        long count = 0;
        for(int y = 0; y < th; y++) {
            for(int x = 0; x < tw; x++) {
                const uint32_t c = own[static_cast<size_t>(y * tw + x)];
                if(c >> 24 != 0xff || brightness(c) < 3 * 250) continue;
                sum += brightness(pixels[static_cast<size_t>((y0 + y) * width + x0 + x)]);
                count++;
            }
        }
        return count > 0 ? static_cast<int>(sum / count) : -1;
    }

    // The settings menu's button between a window and full screen, pressed
    // until the window is in the mode asked for.
    void switchFullScreen(eSettingsMenu* menu, bool fullscreen) {
        eFramedButton* const b = buttonWithText(menu, gameText(42, fullscreen ? 1 : 2));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(onDisplay(b));
        mInput->click(b);
        mInput->frames(2);
        ASSERT_EQ(window().settings().fullscreen, fullscreen);
        ASSERT_EQ((SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN) != 0, fullscreen);
    }

    // The program's start from the settings file of the program folder: the
    // settings read, the window opened anew with them, the interface
    // textures loaded for its renderer and the player's input on it.
    void startFromSettingsFile() {
        eSettings settings;
        readSettings(settings);
        eGameTextures::releaseTextures();
        mAnswers.reset();
        mInput.reset();
        mLoop.reset();
        ASSERT_TRUE(mDisplay.reopenWindow(settings));
        ASSERT_TRUE(eGameTextures::initialize(mDisplay.renderer()));
        mLoop = std::make_unique<eMainLoop>(window());
        mInput = std::make_unique<ePlayerInput>(window(), *mLoop);
        mAnswers = std::make_unique<eDialogAnswers>(window(), *mInput);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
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
    // window on a 1600 x 900 display: the window grows to fill it), and the
    // smallest offered, centred. Each settings menu is left through its OK
    // button, on the display.
    const SDL_Rect area = usableArea();
    std::vector<std::string> sizes;
    for(const eResolution& res : displayResolutions) {
        if(res.width() == area.w && res.height() == area.h) sizes.push_back(res.name());
    }
    sizes.push_back(displayResolutions.front().name());
    for(const std::string& name : sizes) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(chooseResolution(name));
        ASSERT_NO_FATAL_FAILURE(expectPlaced("after choosing " + name));
        EXPECT_TRUE(wholeOnDisplay());
    }
}

TEST_F(WindowPlacementOnDisplay, ResolutionsLargerThanTheDisplayCannotBeChosen) {
    ASSERT_NO_FATAL_FAILURE(startToMainMenu());
    const eResolution before = window().settings().resolution;
    eSettingsMenu* const menu = openSettings();
    ASSERT_NE(menu, nullptr);
    // Every resolution is offered; those larger than the usable area either
    // way are dimmed.
    const SDL_Rect area = usableArea();
    for(const eResolution& res : displayResolutions) {
        eFramedButton* const b = buttonWithText(menu, res.name());
        ASSERT_NE(b, nullptr) << res.name();
        EXPECT_EQ(b->isEnabled(), res.width() <= area.w && res.height() <= area.h) << res.name();
    }

    // 1920 x 1080, larger than the display, neither lights up under the
    // pointer nor answers a click: the window keeps its size.
    eFramedButton* const large = buttonWithText(menu, "1920x1080");
    ASSERT_NE(large, nullptr);
    ASSERT_TRUE(1920 > area.w || 1080 > area.h) << "the display holds 1920 x 1080";
    mInput->moveOnto(large);
    EXPECT_FALSE(large->isHovered());
    mInput->click(large);
    EXPECT_EQ(menu->editedSettings().resolution.name(), before.name());
    EXPECT_EQ(large->colourStyle(), 0);
    EXPECT_EQ(buttonWithText(menu, before.name())->colourStyle(), 2);

    // Its label is drawn darker than that of an offered one in the same
    // colour.
    eFramedButton* const small = buttonWithText(menu, displayResolutions.front().name());
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->colourStyle(), 0);
    SDL_Renderer* const r = paintAndSave("window_placement_settings_too_large");
    const std::vector<uint32_t> pixels = readTargetPixels(r, nullptr, before.width(), before.height());
    const int dimmed = labelBrightness(r, pixels, before.width(), large);
    const int offered = labelBrightness(r, pixels, before.width(), small);
    SDL_RenderPresent(r);
    EXPECT_GT(offered, 3 * 240);
    EXPECT_GE(dimmed, 0);
    EXPECT_LT(dimmed, offered * 2 / 3);

    // OK leaves the window as it was, wholly on the display.
    ASSERT_NO_FATAL_FAILURE(accept(menu));
    EXPECT_EQ(window().settings().resolution.name(), before.name());
    ASSERT_NO_FATAL_FAILURE(expectPlaced("after OK"));
    EXPECT_TRUE(wholeOnDisplay());
}

TEST_F(WindowPlacementOnDisplay, StartedWithALargerResolutionTheWindowFitsTheDisplay) {
    // A settings file from a larger screen.
    const std::string file = "tiny_textures \"false\"\nsmall_textures \"true\"\n"
                             "medium_textures \"false\"\nlarge_textures \"false\"\n"
                             "fullscreen \"false\"\nwidth \"1920\"\nheight \"1080\"\n";
    mDisplay.folder().write("settings.txt", file);
    ASSERT_NO_FATAL_FAILURE(startFromSettingsFile());
    ASSERT_NO_FATAL_FAILURE(startToMainMenu());

    // The largest of the list that fits, in the list's order.
    const SDL_Rect area = usableArea();
    ASSERT_TRUE(1920 > area.w || 1080 > area.h) << "the display holds 1920 x 1080";
    std::string largest;
    for(const eResolution& res : displayResolutions) {
        if(res.width() <= area.w && res.height() <= area.h) largest = res.name();
    }
    EXPECT_EQ(window().settings().resolution.name(), largest);
    ASSERT_NO_FATAL_FAILURE(expectPlaced("at start"));
    EXPECT_TRUE(wholeOnDisplay());
    saveShot("window_placement_started_from_1920x1080");

    // Every button of the main menu lies inside the window.
    const std::vector<eButtonBase*> buttons = findWidgets<eButtonBase>(screen());
    EXPECT_GE(buttons.size(), 6u);
    const eResolution res = window().settings().resolution;
    for(eButtonBase* const b : buttons) {
        const SDL_Point p = positionIn(b, nullptr);
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + b->width() <= res.width() &&
                    p.y + b->height() <= res.height())
                << b->text() << " at " << p.x << "," << p.y;
        EXPECT_TRUE(onDisplay(b)) << b->text();
    }
    // Nothing was confirmed: the file stays as it was.
    EXPECT_EQ(mDisplay.folder().read("settings.txt"), file);
}

TEST_F(WindowPlacementOnDisplay, FullScreenOffersTheDisplaysSizeAndNothingLarger) {
    ASSERT_NO_FATAL_FAILURE(startToMainMenu());
    SDL_Rect bounds{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdlWindow()), &bounds), 0) << SDL_GetError();
    std::string own;
    for(const eResolution& res : displayResolutions) {
        if(res.width() == bounds.w && res.height() == bounds.h) own = res.name();
    }
    ASSERT_FALSE(own.empty()) << "the display's size is not offered";

    eSettingsMenu* menu = openSettings();
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(switchFullScreen(menu, true));
    // Offered in full screen: everything within the display.
    const auto expectOffered = [&](const std::string& when) {
        SCOPED_TRACE(when);
        for(const eResolution& res : displayResolutions) {
            eFramedButton* const b = buttonWithText(menu, res.name());
            ASSERT_NE(b, nullptr) << res.name();
            EXPECT_EQ(b->isEnabled(), res.width() <= bounds.w && res.height() <= bounds.h) << res.name();
        }
        EXPECT_TRUE(buttonWithText(menu, own)->isEnabled());
    };
    ASSERT_NO_FATAL_FAILURE(expectOffered("switched to full screen"));
    saveShot("window_placement_settings_fullscreen");
    mInput->click(buttonWithText(menu, own));
    ASSERT_EQ(menu->editedSettings().resolution.name(), own);
    ASSERT_NO_FATAL_FAILURE(accept(menu));
    EXPECT_EQ(window().settings().resolution.name(), own);
    EXPECT_TRUE(window().settings().fullscreen);

    // Opened again in full screen, the menu offers the same.
    menu = openSettings();
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectOffered("opened in full screen"));
    // Back in a window of the display's size, wholly on the display.
    ASSERT_NO_FATAL_FAILURE(switchFullScreen(menu, false));
    ASSERT_NO_FATAL_FAILURE(accept(menu));
    ASSERT_NO_FATAL_FAILURE(expectPlaced("back in a window"));
    EXPECT_TRUE(wholeOnDisplay());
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
