#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "support/sdltestutil.h"
#include "textures/egametextures.h"
#include "ui/elabel.h"
#include "ui/epainter.h"
#include "ui/game/egamewidget.h"

namespace {

// What the main loop does in a frame, without events: clear, paint the
// current screen, present, run the deferred calls.
void runFrame(eMainWindow& window) {
    SDL_Renderer* r = window.renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    ePainter painter(r);
    if(eWidget* screen = window.currentWidget()) screen->paintTree(painter);
    SDL_RenderPresent(r);
    window.runDeferredCalls();
}

// A screen of the window's size with a label in its middle.
eWidget* labelScreen(eMainWindow& window, const std::string& text) {
    auto* screen = new eWidget(&window);
    const eResolution res = window.settings().resolution;
    screen->resize(res.width(), res.height());
    auto* label = new eLabel(text, &window);
    label->fitContent();
    screen->addWidget(label);
    label->align(eAlignment::center);
    return screen;
}

class MainWindowOnDisplay : public testing::Test {
protected:
    void SetUp() override {
        if(!eTestDisplay::available()) GTEST_SKIP() << "no renderer under the dummy video driver";
        ASSERT_TRUE(mDisplay.ok());
    }

    eTestDisplay mDisplay;
};

TEST_F(MainWindowOnDisplay, OpensAtTheSettingsSize) {
    eMainWindow& window = mDisplay.window();
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_EQ(currentSettings.resolution.name(), "1280x720");
    EXPECT_STREQ(SDL_GetWindowTitle(window.window()), "eTesk");

    window.applyResolution(eResolution(1024, 768));
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(window.settings().resolution.name(), "1024x768");
    // The global copy changes only when settings are applied as a whole.
    EXPECT_EQ(currentSettings.resolution.name(), "1280x720");

    // Once the window is open nothing is forced: the applied size again
    // leaves the window alone, a new one resizes it.
    SDL_SetWindowSize(window.window(), 800, 600);
    window.applyResolution(eResolution(1024, 768));
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    window.applyResolution(eResolution(1280, 720));
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_EQ(window.settings().resolution.name(), "1280x720");
}

TEST_F(MainWindowOnDisplay, RefusedSettingsKeepTheResolutionAndFramesRun) {
    mDisplay.folder().write("settings.txt",
                           "small_textures \"true\"\nwidth \"-5\"\nheight \"abc\"\n");
    eSettings settings;
    testing::internal::CaptureStdout();
    readSettings(settings);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("width \"-5\""), std::string::npos) << out;
    EXPECT_NE(out.find("height \"abc\""), std::string::npos) << out;

    eMainWindow window;
    ASSERT_TRUE(window.initMainWindow(settings));
    EXPECT_EQ(window.settings().resolution.name(), "1280x720");
    EXPECT_EQ(currentSettings.availableSizes(), (std::vector<int>{1}));
    window.setCurrentWidget(labelScreen(window, "Settings refused, frames run"));
    for(int i = 0; i < 3; i++) runFrame(window);
    // The label draws its text into the middle of the window (read before
    // presenting, which may discard the back buffer).
    SDL_RenderClear(window.renderer());
    ePainter painter(window.renderer());
    window.currentWidget()->paintTree(painter);
    std::vector<uint32_t> px(1280 * 720);
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                         1280 * 4);
    int lit = 0;
    for(int y = 340; y < 380; y++) {
        for(int x = 400; x < 880; x++) lit += (px[static_cast<size_t>(y * 1280 + x)] & 0xffffff) != 0;
    }
    EXPECT_GT(lit, 100);
    saveScreenshot(window.renderer(), "mainwindow_refused_settings");
    SDL_RenderPresent(window.renderer());
}

TEST_F(MainWindowOnDisplay, ShutDownFreesScreensAndTexturesBeforeTheRenderer) {
    eMainWindow& window = mDisplay.window();
    window.setCurrentWidget(labelScreen(window, "current"));
    auto* game = new eGameWidget(&window);
    game->addWidget(new eLabel("kept", &window));
    window.setGameWidget(game);
    // A texture held by the registry's containers.
    eGameTextures::effectTextures.emplace_back(60, 30, window.renderer());
    runFrame(window);
    // Under the address sanitizer a label freed after its renderer is a
    // use after free.
    mDisplay.closeWindow();
    EXPECT_TRUE(eGameTextures::effectTextures.empty());
}

}
