#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/emainwindow.h"
#include "support/tempprogramfolder.h"

class eTexture;

// A software renderer drawing into a width x height surface: textures can
// be made, drawn, mirrored and tinted without a display.
class eSoftwareCanvas {
public:
    eSoftwareCanvas(int width, int height);
    ~eSoftwareCanvas();
    eSoftwareCanvas(const eSoftwareCanvas&) = delete;
    eSoftwareCanvas& operator=(const eSoftwareCanvas&) = delete;

    SDL_Renderer* renderer() const { return mRenderer; }
    // Opaque black everywhere.
    void clear();
    // The pixel at (x, y) as 0xAARRGGBB; 0 outside the canvas.
    uint32_t pixel(int x, int y) const;

private:
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
};

// A root texture of width x height whose pixel (x, y) is colour(x, y)
// (0xAARRGGBB).
std::shared_ptr<eTexture> makeTestTexture(SDL_Renderer* renderer, int width,
                                          int height,
                                          uint32_t (*colour)(int x, int y));
// The bytes of an image of width x height in one colour, encoded as PNG or
// (jpeg set) as JPEG.
std::string encodeTestImage(int width, int height, uint32_t argb, bool jpeg);

// The system font the tests use as the interface font.
std::string testFontPath();
// Starts the font library once for the whole test run (it is never shut
// down: the font cache keeps its fonts open).
void startFontLibrary();
// Copies the test font into folder as "Fonts/Tesk.ttf", where fontForSize
// looks for the interface font.
void installTestFont(const eTempProgramFolder& folder);

// A window with an accelerated renderer on the X display the test runs on
// (the suites named *OnDisplay run under a virtual X server): a temporary
// program folder holding the interface font, and the main window opened
// with the default settings. currentSettings is put back afterwards.
//
// Under SDL's dummy video driver, which has no such renderer, nothing is
// opened: the drawing tests skip there (see available).
class eTestDisplay {
public:
    // False under the dummy video driver. Before video has started (or
    // when it could not start), true when SDL_VIDEODRIVER names another
    // driver: the run asked for a display.
    static bool available();

    eTestDisplay();
    ~eTestDisplay();
    eTestDisplay(const eTestDisplay&) = delete;
    eTestDisplay& operator=(const eTestDisplay&) = delete;

    // False when the window could not be opened.
    bool ok() const { return mOk; }
    eMainWindow& window() { return *mWindow; }
    SDL_Renderer* renderer() const { return mWindow->renderer(); }
    const eTempProgramFolder& folder() const { return mFolder; }
    // Destroys the main window now (with its screens and renderer).
    void closeWindow();
    // Opens the main window anew with settings, as the program's start does
    // with the settings it read (the first application forced again); the
    // pointer goes to the middle of the new window. Whether it opened.
    // Everything made with the old window's renderer must go first.
    bool reopenWindow(const eSettings& settings);

private:
    // Moves the pointer to the middle of the window and waits until SDL
    // sees it there.
    void centrePointer();

    eSettings mSavedSettings;
    eTempProgramFolder mFolder;
    std::unique_ptr<eMainWindow> mWindow;
    bool mOk = false;
};

// The pixels (0xAARRGGBB, row by row) of a texture made by eTexture::loadText
// or any other render-target root.
std::vector<uint32_t> readTargetPixels(SDL_Renderer* renderer, SDL_Texture* target,
                                       int width, int height);
// The pixels (0xAARRGGBB, row by row) of a texture as the renderer draws it
// unscaled over background (0xAARRGGBB): a root, a part of a sheet or a
// mirror alike. Empty when it cannot be drawn.
std::vector<uint32_t> drawnTexturePixels(SDL_Renderer* renderer, const eTexture& texture,
                                         uint32_t background);
// Saves what the window's renderer shows (or its target texture holds, when
// one is set) as a PNG in the build folder, for a person to look at; the
// file's path.
std::string saveScreenshot(SDL_Renderer* renderer, const std::string& name);

// Pumps SDL's events until its pointer state shows (x, y) of the window the
// pointer is in, at most two seconds: a warp reaches SDL only through the
// window system. Whether it came there.
bool awaitPointerAt(int x, int y);
