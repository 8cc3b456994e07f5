/*
 * Runs the program frame by frame: queued SDL events become widget events, then the screen and
 * tooltip are painted, deferred calls run and the rest of the frame time is slept away. Events
 * change the shift and ctrl counts kept in the window and the button state kept in the loop, and
 * later events carry those values to the widgets. The tooltip caches its rendered text, so its
 * update has to come before its draw.
 */
#include "app/emainloop.h"

#include <chrono>
#include <thread>

#include <SDL2/SDL.h>

#include "app/emainwindow.h"
#include "audio/emusic.h"
#include "textures/etexture.h"
#include "ui/efonts.h"
#include "ui/epainter.h"
#include "ui/ewidget.h"

eTooltip::eTooltip(eMainWindow* window)
    : mWindow(window), mTexture(std::make_shared<eTexture>()) {}

// Multiplying before dividing matters in whole numbers: a scaled size of 10 gives 10 * 3 / 5 = 6,
// while 3 / 5 alone would be 0.
int eTooltip::fontSizeFor(int uiSize) {
    return static_cast<int>(interfaceScale(uiSize) * 20) * 3 / 5;
}

int eTooltip::gapFor(int uiSize) {
    return static_cast<int>(interfaceScale(uiSize) * 25);
}

// In an 800 x 600 window with a gap of 25, a 100 x 30 box for the cursor at (700, 500) starts at
// (600, 445); for the cursor at (100, 100) it starts at (100, 125). The gap applies vertically
// only.
SDL_Rect eTooltip::boxRect(int w, int h, int mx, int my, int W, int H, int gap) {
    const int x = mx > W / 2 ? mx - w : mx;
    const int y = my > H / 2 ? my - h - gap : my + gap;
    return SDL_Rect{x, y, w, h};
}

void eTooltip::update() {
    // A widget hovered on a screen that has since been replaced (kept
    // aside, as the editor's campaign screen is while its board is edited)
    // shows no tooltip over the new screen.
    const eWidget* root = eWidget::sHoveredWidget;
    while(root && root->parent()) root = root->parent();
    const bool onScreen = root && mWindow && root == mWindow->currentWidget();
    const std::string wanted = onScreen ? eWidget::sHoveredWidget->tooltip() : std::string();
    bool changed = false;
    if(wanted != mText) {
        mText = wanted;
        changed = true;
    }
    const int size = fontSizeFor(mWindow->settings().resolution.uiSize());
    // mFontSize starts at -1, so the first update fetches a font.
    if(size != mFontSize) {
        mFontSize = size;
        mFont = fontForSize(size);
        changed = true;
    }
    // Reached each frame a screen is shown; leaving here spares rendering the same text again.
    if(!changed) return;
    if(!mText.empty() && mFont) {
        mTexture->loadText(mWindow->renderer(), mText, 0, mFont, mFontSize * 50,
                           eAlignment::left);
    } else {
        // An empty texture: no SDL texture, no size.
        mTexture = std::make_shared<eTexture>();
    }
}

void eTooltip::draw(ePainter& painter, int mouseX, int mouseY) const {
    if(mText.empty()) return;
    const eResolution& res = mWindow->settings().resolution;
    const int gap = gapFor(res.uiSize());
    // Half the font size is the margin on each side: at size 12 the box is 12 pixels wider and
    // higher than the text.
    const int half = mFontSize / 2;
    const int w = mTexture->width() + 2 * half;
    const int h = mTexture->height() + 2 * half;
    SDL_Rect rect = boxRect(w, h, mouseX, mouseY, res.width(), res.height(), gap);
    // The direct SDL calls need the painter's offset added; drawFrame below is handed the
    // rectangle without it.
    rect.x += painter.x();
    rect.y += painter.y();
    SDL_Renderer* const r = painter.renderer();
    SDL_SetRenderDrawColor(r, 16, 108, 144, 255);
    SDL_RenderFillRect(r, &rect);
    painter.drawFrame(SDL_Rect{rect.x - painter.x(), rect.y - painter.y(), w, h},
                      SDL_Color{0, 32, 32, 255}, 1);
    mTexture->render(r, rect.x + half, rect.y + half, false);
}

eMainLoop::eMainLoop(eMainWindow& window) : mWindow(window), mTooltip(&window) {}

// The quit flag is looked at between frames, so the frame in which it is set still paints and runs
// its deferred calls.
int eMainLoop::run() {
    mWindow.showMenuLoading();
    while(!mWindow.quit()) runFrame();
    return 0;
}

void eMainLoop::waitWhileMinimised() {
    // Keys released while minimised never arrive: start again from none.
    mWindow.setShiftCount(0);
    mWindow.setCtrlCount(0);
    SDL_Event e;
    // SDL_WaitEvent answers 0 on an error, which ends the loop instead of spinning. Events queued
    // behind the restore stay there for runFrame to handle.
    while(SDL_WaitEvent(&e) == 1) {
        if(e.type == SDL_QUIT) {
            mWindow.setQuit(true);
            return;
        }
        if(e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED) return;
    }
}

namespace {
// The event records' button code of an SDL button; 0 for a button the
// widgets do not know.
int buttonCode(uint8_t sdlButton) {
    // The codes double as bits in mHeldButtons, which leaves 0 free to mean no button.
    switch(sdlButton) {
    case SDL_BUTTON_LEFT: return eMouseButton::left;
    case SDL_BUTTON_MIDDLE: return eMouseButton::middle;
    case SDL_BUTTON_RIGHT: return eMouseButton::right;
    default: return 0;
    }
}

bool isShift(SDL_Scancode key) {
    return key == SDL_SCANCODE_LSHIFT || key == SDL_SCANCODE_RSHIFT;
}

bool isCtrl(SDL_Scancode key) {
    return key == SDL_SCANCODE_LCTRL || key == SDL_SCANCODE_RCTRL;
}
} // namespace

void eMainLoop::handleEvent(const SDL_Event& event) {
    // The position comes with the event: a pushed or queued event lands
    // where it happened, not where the pointer is now. Keys have none and
    // take the pointer's.
    int mx = 0;
    int my = 0;
    switch(event.type) {
    case SDL_MOUSEMOTION:
        mx = event.motion.x;
        my = event.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mx = event.button.x;
        my = event.button.y;
        break;
    case SDL_MOUSEWHEEL:
        mx = event.wheel.mouseX;
        my = event.wheel.mouseY;
        break;
    case SDL_KEYDOWN:
        SDL_GetMouseState(&mx, &my);
        break;
    default:
        break;
    }
    // Read before the switch below changes the counts, so the key-down of the first Shift is
    // itself dispatched with shift false.
    const bool shift = mWindow.shiftCount() > 0;
    const bool ctrl = mWindow.ctrlCount() > 0;
    // Captures by reference, so r.buttons gets mHeldButtons as it stands when fill is called, not
    // when the lambda is made.
    const auto fill = [&](eMouseEvent& r, int button) {
        r.x = mx;
        r.y = my;
        r.shift = shift;
        r.ctrl = ctrl;
        r.buttons = mHeldButtons;
        r.button = button;
    };
    // May be null; modifier and button state is still tracked then, but nothing is dispatched.
    eWidget* const screen = mWindow.currentWidget();

    switch(event.type) {
    case SDL_QUIT:
        mWindow.setQuit(true);
        break;
    case SDL_WINDOWEVENT:
        switch(event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            // Set before the blocking wait, so the first paint after it refreshes the screen.
            mRefreshRequested = true;
            waitWhileMinimised();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            mRefreshRequested = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases made in another window never arrive here.
            mWindow.setShiftCount(0);
            mWindow.setCtrlCount(0);
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        mRefreshRequested = true;
        break;
    case SDL_KEYDOWN: {
        const SDL_Scancode key = event.key.keysym.scancode;
        // A held key repeats its key-down; only the first counts.
        if(!event.key.repeat) {
            // A count rather than a flag, because there are two such keys: with both held it is 2,
            // and releasing one leaves 1, still shifted.
            if(isShift(key)) mWindow.setShiftCount(mWindow.shiftCount() + 1);
            if(isCtrl(key)) mWindow.setCtrlCount(mWindow.ctrlCount() + 1);
        }
        if(screen) {
            eKeyPressEvent e;
            fill(e, 0);
            e.key = key;
            eWidget::dispatchKeyPress(screen, e);
        }
        break;
    }
    case SDL_KEYUP: {
        const SDL_Scancode key = event.key.keysym.scancode;
        // The count may have been reset to 0 while the key was down. Without this guard a late
        // release would make it -1, and the next press would only bring it back to 0.
        if(isShift(key) && mWindow.shiftCount() > 0) {
            mWindow.setShiftCount(mWindow.shiftCount() - 1);
        }
        if(isCtrl(key) && mWindow.ctrlCount() > 0) {
            mWindow.setCtrlCount(mWindow.ctrlCount() - 1);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if(screen) {
            eMouseEvent e;
            fill(e, mLastButton);
            eWidget::dispatchMouseMove(screen, e);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int code = buttonCode(event.button.button);
        // Leaves before touching mLastButton or the held bits, so an unknown button changes no
        // state.
        if(!code) break;
        mLastButton = code;
        const bool press = event.type == SDL_MOUSEBUTTONDOWN;
        // Updated before fill: a press event already lists its own button among those held, and a
        // release event no longer does. Releasing left while right is held leaves just the right
        // bit.
        if(press) mHeldButtons |= code;
        else mHeldButtons &= ~code;
        if(screen) {
            eMouseEvent e;
            fill(e, code);
            if(press) eWidget::dispatchMousePress(screen, e);
            else eWidget::dispatchMouseRelease(screen, e);
        }
        break;
    }
    case SDL_MOUSEWHEEL:
        if(screen) {
            eMouseWheelEvent e;
            fill(e, 0);
            e.dy = event.wheel.y;
            eWidget::dispatchMouseWheel(screen, e);
        }
        break;
    default:
        break;
    }
}

void eMainLoop::paint() {
    SDL_Renderer* const r = mWindow.renderer();
    // One refresh here answers all the requests collected while the events were drained.
    if(mRefreshRequested) {
        mRefreshRequested = false;
        if(eWidget* const screen = mWindow.currentWidget()) screen->refresh();
    }
    if(r) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    ePainter painter(r);

    if(eMusic* const music = eMusic::sInstance) music->restartWhenSilent();

    if(eWidget* const screen = mWindow.currentWidget()) {
        screen->paintTree(painter);
        // Comes after the tree is painted, so the box lies on top of the widgets.
        mTooltip.update();
        if(!mTooltip.text().empty()) {
            int mx = 0;
            int my = 0;
            SDL_GetMouseState(&mx, &my);
            mTooltip.draw(painter, mx, my);
        }
    }
    if(r) SDL_RenderPresent(r);
}

void eMainLoop::runFrame() {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    SDL_Event event;
    while(SDL_PollEvent(&event)) handleEvent(event);
    paint();
    // Runs after painting, once the event handlers have returned, so a call may delete widgets
    // that were in use earlier in the frame.
    mWindow.runDeferredCalls();
    const std::chrono::duration<double, std::milli> spent = clock::now() - start;
    // A frame that took 20 ms sleeps for 30; one that took 70 gives -20 and goes straight on.
    const double remaining = minimumFrameMs - spent.count();
    if(remaining > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(remaining));
    }
}

// The loop lives on the stack, so its tooltip texture is released on return, while the caller's
// window still exists.
int mainLoop(eMainWindow& window) {
    eMainLoop loop(window);
    return loop.run();
}
