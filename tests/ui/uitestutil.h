#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <set>

#include "app/egamedirectory.h"
#include "app/emainloop.h"
#include "app/emainwindow.h"
#ifdef GAME_BUILD_DIR
#include "support/screenmarks.h"
#include "textures/tables/tables.h"
#endif
#include "support/playerinput.h"
#include "support/sdltestutil.h"
#include "support/tempprogramfolder.h"
#include "support/texturetestutil.h"
#include "textures/etexture.h"
#include "textures/etexturecollection.h"
#include "textures/egametextures.h"
#include "ui/epainter.h"
#include "ui/ewidget.h"
#include "textfit.h"

// A one-pixel texture of colour (0xAARRGGBB) on renderer.
inline std::shared_ptr<eTexture> pixelTexture(SDL_Renderer* renderer, uint32_t colour) {
    static uint32_t sColour;
    sColour = colour;
    return makeTestTexture(renderer, 1, 1, [](int, int) { return sColour; });
}

// The colour of piece i of a set of pieces: one red step per piece, so
// every piece is told apart on a canvas.
inline uint32_t pieceColour(int set, int i) {
    return 0xff000000u | static_cast<uint32_t>((i + 1) * 20) << 16 |
           static_cast<uint32_t>((set + 1) * 40) << 8;
}

// Appends count one-pixel pieces coloured pieceColour(set, i).
inline void fillPieces(eTextureCollection& c, SDL_Renderer* renderer, int set, int count) {
    for(int i = 0; i < count; i++) c.addTexture() = pixelTexture(renderer, pieceColour(set, i));
}

// Frame pieces of 16 x 16 (the grid tile of interface size 1) for framed
// widgets and framed buttons, in muted browns and a gold border, so that a
// screenshot shows its panels; the container is marked loaded.
inline void fillFramePieces(eInterfaceTextures& ui, SDL_Renderer* renderer) {
    const auto square = [renderer](uint32_t colour) {
        static uint32_t sColour;
        sColour = colour;
        return makeTestTexture(renderer, 16, 16, [](int x, int y) {
            return (x == 0 || y == 0) ? (sColour & 0xfff0f0f0u) : sColour;
        });
    };
    for(int set = 0; set < 2; set++) {
        auto& pieces = ui.framePieces.emplace_back(renderer);
        for(int i = 0; i < 9; i++) pieces.addTexture() = square(i == 4 ? 0xff6b4a2bu : 0xff3b2a1bu);
    }
    for(auto* list : {&ui.framePiecesType1, &ui.framePiecesType2}) {
        for(int i = 0; i < 9; i++) {
            list->emplace_back(renderer).addTexture() = square(i == 4 ? 0xff7b5a3bu : 0xff3b2a1bu);
        }
    }
    for(auto* border : {&ui.framedButtonBorder, &ui.framedButtonBorderHover}) {
        for(int i = 0; i < 8; i++) border->addTexture() = square(0xffc8a040u);
    }
    ui.loaded = true;
}

// Appends count textures of w x h in one colour (0xAARRGGBB).
inline void fillSolid(eTextureCollection& c, SDL_Renderer* renderer, int w, int h, int count,
                      uint32_t colour = 0xffffffffu) {
    static uint32_t sColour;
    sColour = colour;
    for(int i = 0; i < count; i++) {
        c.addTexture() = makeTestTexture(renderer, w, h, [](int, int) { return sColour; });
    }
}

#ifdef GAME_BUILD_DIR
// Makes the interface container of an interface size again on renderer and
// cuts it from the packs this build made; the program folder is folder's
// again afterwards.
inline void loadInterfaceFromPacks(int size, SDL_Renderer* renderer, const eTempProgramFolder& folder) {
    eInterfaceTextures& ui = eGameTextures::interfaceTextures[static_cast<size_t>(size)];
    ui = eInterfaceTextures(ui.tileWidth, ui.tileHeight, renderer);
    setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
    ui.load();
    setProgramFolderOverride(folder.bin());
}

// Runs test on window at each of the resolutions in turn, the interface of
// each size cut from the packs the first time it is needed; a fatal failure
// at one resolution ends the run there. Afterwards the window is 1280 x 720
// again and the other sizes' interface empty again, as the other tests
// expect.
inline void atResolutions(eMainWindow& window, SDL_Renderer* renderer, const eTempProgramFolder& folder,
                          const std::vector<eResolution>& resolutions,
                          const std::function<void(const eResolution&)>& test) {
    std::set<int> loaded{1};
    for(const eResolution& res : resolutions) {
        SCOPED_TRACE(res.name());
        window.applyResolution(res);
        if(loaded.insert(res.uiSize()).second) loadInterfaceFromPacks(res.uiSize(), renderer, folder);
        test(res);
        // A failed step stops the test; what it left open is no start for
        // the next resolution.
        if(testing::Test::HasFatalFailure()) break;
    }
    window.applyResolution(eResolution(1280, 720));
    for(const int size : loaded) {
        if(size == 1) continue;
        auto& ui = eGameTextures::interfaceTextures[static_cast<size_t>(size)];
        ui = eInterfaceTextures(ui.tileWidth, ui.tileHeight, renderer);
    }
}
#endif

// Paints the tree of root into a texture of the resolution's size (the
// virtual display is smaller than the largest resolutions) and saves it as
// name.png in the build folder.
inline void saveAtResolution(SDL_Renderer* renderer, eWidget& root, const std::string& name,
                             const eResolution& res) {
    SDL_Texture* const picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, res.width(), res.height());
    if(!picture || SDL_SetRenderTarget(renderer, picture) != 0) {
        ADD_FAILURE() << name << ": " << SDL_GetError();
        if(picture) SDL_DestroyTexture(picture);
        return;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    {
        ePainter painter(renderer);
        root.paintTree(painter);
    }
    saveScreenshot(renderer, name);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(picture);
}

// What the menu screens draw with: the frame pieces, a gradient as the
// menu and episode picture, and plain buttons (ok, proceed, cancel and
// accept; the arrows and the small scroll arrows).
inline void fillMenuTextures(eInterfaceTextures& ui, SDL_Renderer* r) {
    fillFramePieces(ui, r);
    ui.mainMenuPicture = makeTestTexture(r, 1000, 700, [](int x, int y) {
        return 0xff000000u | static_cast<uint32_t>((x / 4) % 256) << 8 |
               static_cast<uint32_t>((y / 3) % 256);
    });
    ui.episodeIntroPicture = ui.mainMenuPicture;
    fillSolid(ui.okButton, r, 30, 24, 3, 0xff40a040u);
    fillSolid(ui.proceedButton, r, 30, 24, 3, 0xff40a040u);
    fillSolid(ui.cancelButton, r, 30, 24, 3, 0xffa04040u);
    fillSolid(ui.acceptButton, r, 30, 24, 3, 0xff40a0a0u);
    fillSolid(ui.upButton, r, 16, 16, 3, 0xffa0a040u);
    fillSolid(ui.downButton, r, 16, 16, 3, 0xff4040a0u);
    fillSolid(ui.scrollUpButton, r, 16, 16, 3, 0xffa0a040u);
    fillSolid(ui.scrollDownButton, r, 16, 16, 3, 0xff4040a0u);
}

// A test that draws on a real display (skipped under the dummy video
// driver), with a registry for the textures it makes.
class eOnDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        if(!eTestDisplay::available()) GTEST_SKIP() << "no renderer under the dummy video driver";
        ASSERT_TRUE(mDisplay.ok());
#ifdef GAME_BUILD_DIR
        // The small interface's sprites, cut from the packs.
        loadInterfaceFromPacks(1, mDisplay.renderer(), mDisplay.folder());
#endif
    }
    // Clears the window to black, paints the widget's tree at (x, y) of the
    // window and saves what it shows as name.png in the build folder.
    void paintAndSave(eWidget& w, const std::string& name, int x = 0, int y = 0) {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        painter.translate(x, y);
        w.paintTree(painter);
        saveScreenshot(r, name);
        if(!w.parent()) expectTextsFitWindow(w, name, x, y);
    }
    // Every text of the tree painted at (x, y) of the window reads whole
    // (textfit.h), but those under a widget that mTextFitSkip names.
    void expectTextsFitWindow(eWidget& w, const std::string& screen, int x = 0, int y = 0) {
        int ww = 0;
        int wh = 0;
        SDL_GetRendererOutputSize(mDisplay.renderer(), &ww, &wh);
        if(x != 0 || y != 0) {
            // A lone widget painted away from its place.
            const int ox = w.x();
            const int oy = w.y();
            w.move(ox + x, oy + y);
            expectTextsFit(&w, ww, wh, screen, mTextFitSkip);
            w.move(ox, oy);
            return;
        }
        expectTextsFit(&w, ww, wh, screen, mTextFitSkip);
    }

#ifdef GAME_BUILD_DIR
    // The images from to to of "paneling" whose hidden marks show in the
    // window (the small interface draws them unscaled).
    std::set<int> panelingMarks(int from, int to) {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(mDisplay.renderer(), &w, &h);
        const auto pixels = readTargetPixels(mDisplay.renderer(), nullptr, w, h);
        return marksInPicture(pixels.data(), w, h, "paneling", panelingFrames, 30, 1, from, to);
    }
#endif

    eTestDisplay mDisplay;
    eTestTextureRegistry mRegistry;
    // Widgets whose texts the screenshots' text check leaves out, with
    // their subtrees (a text a test deliberately makes too long).
    std::function<bool(const eWidget*)> mTextFitSkip;
};

// A display test played as a user plays: the main loop and the player's
// input on the test window. The window lets its screen go afterwards.
class ePlayedOnDisplayTest : public eOnDisplayTest {
protected:
    void SetUp() override {
        eOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        mLoop = std::make_unique<eMainLoop>(mDisplay.window());
        mInput = std::make_unique<ePlayerInput>(mDisplay.window(), *mLoop);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        if(!eTestDisplay::available()) return;
        mDisplay.window().setCurrentWidget(nullptr);
        mDisplay.window().runDeferredCalls();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The current screen painted afresh over the background (0xRRGGBB),
    // read back, saved as name.png in the build folder and presented; its
    // pixels (0xAARRGGBB, row by row).
    std::vector<uint32_t> screenshot(const std::string& name, uint32_t background = 0) {
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, static_cast<uint8_t>(background >> 16), static_cast<uint8_t>(background >> 8),
                               static_cast<uint8_t>(background), 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        mDisplay.window().currentWidget()->paintTree(painter);
        expectTextsFitWindow(*mDisplay.window().currentWidget(), name);
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
        saveScreenshot(r, name);
        SDL_RenderPresent(r);
        return px;
    }

    std::unique_ptr<eMainLoop> mLoop;
    std::unique_ptr<ePlayerInput> mInput;
};
