#pragma once

#include <memory>
#include <string>

#include <SDL2/SDL_rect.h>

union SDL_Event;
typedef struct _TTF_Font TTF_Font;
class eMainWindow;
class ePainter;
class eTexture;

// The text of the hovered widget drawn in a box near the cursor. The text
// is rendered again only when it or the font size changes.
class eTooltip {
public:
    explicit eTooltip(eMainWindow* window);

    // Takes the hovered widget's tooltip (none when that widget is not on
    // the window's current screen) and the font size of the window's
    // interface size; renders the text again when either changed.
    void update();
    // Draws the box for the cursor at (mouseX, mouseY); nothing without a
    // text.
    void draw(ePainter& painter, int mouseX, int mouseY) const;

    // int(scale x 20) x 3 / 5 points: 6, 12, 18 or 24 for uiSize 0 to 3.
    static int fontSizeFor(int uiSize);
    // The distance between the cursor and the box: int(scale x 25).
    static int gapFor(int uiSize);
    // The box of w x h for the cursor at (mx, my) in a window of W x H: it
    // opens towards the middle of the window, gap pixels above or below the
    // cursor.
    static SDL_Rect boxRect(int w, int h, int mx, int my, int W, int H, int gap);

    int fontSize() const { return mFontSize; }
    TTF_Font* font() const { return mFont; }
    const std::string& text() const { return mText; }
    const std::shared_ptr<eTexture>& texture() const { return mTexture; }

private:
    eMainWindow* mWindow;
    int mFontSize = -1;
    TTF_Font* mFont = nullptr;
    std::string mText;
    std::shared_ptr<eTexture> mTexture;
};

// The frame loop: drains the window events into the widget tree, keeps
// music playing, paints the current screen and the tooltip, presents, runs
// the deferred calls and sleeps so that a frame takes at least 50 ms.
class eMainLoop {
public:
    // Frames last at least this long.
    static constexpr double minimumFrameMs = 50.0;

    explicit eMainLoop(eMainWindow& window);

    // Shows the start-up loading screen and runs frames until the quit flag
    // is set; 0.
    int run();
    // One whole frame: events, paint, present, deferred calls, pacing.
    void runFrame();
    // Handles one window event as the frame's event step does.
    void handleEvent(const SDL_Event& event);

    // The mouse buttons held as the loop has seen them (eMouseButton bits)
    // and the code of the most recent press or release.
    int heldButtons() const { return mHeldButtons; }
    int lastButton() const { return mLastButton; }
    bool refreshRequested() const { return mRefreshRequested; }
    const eTooltip& tooltip() const { return mTooltip; }

private:
    // Blocks until the window is restored (or a quit request arrives, or
    // waiting fails); every other event is dropped.
    void waitWhileMinimised();
    void paint();

    eMainWindow& mWindow;
    int mHeldButtons = 0;
    int mLastButton = 0;
    bool mRefreshRequested = false;
    eTooltip mTooltip;
};

// Runs the program's frames on the main window; 0 when the quit flag ends
// them.
int mainLoop(eMainWindow& window);
