/*
 * Drives the game's window as a mouse and keyboard would: input is queued as SDL events and the
 * main loop runs a frame to take it in. The calls that take a widget work out its centre in window
 * coordinates and pass that point to the coordinate versions. Clicks and wheel turns go through
 * moveTo first, so the pointer is in place before the button or wheel event arrives.
 */
#include "support/playerinput.h"

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "support/sdltestutil.h"
#include "ui/escrollwidget.h"
#include "ui/ewidget.h"

ePlayerInput::ePlayerInput(eMainWindow& window, eMainLoop& loop)
    : mWindow(window), mLoop(loop) {}

// Sums positions up the parent chain: a 100x40 widget at (10, 20) in a root at (300, 200) gives
// (360, 240).
SDL_Point ePlayerInput::centreOf(const eWidget* widget) {
    SDL_Point p{widget->width() / 2, widget->height() / 2};
    for(const eWidget* w = widget; w; w = w->parent()) {
        p.x += w->x();
        p.y += w->y();
    }
    return p;
}

SDL_Point ePlayerInput::centreIn(const eScrollWidget* viewport, const eWidget* widget) {
    SDL_Point p = centreOf(widget);
    const SDL_Point v = centreOf(viewport);
    // The viewport's centre less half its size is its top left corner. The widget's parent chain
    // must stop short of the viewport, or its position would count twice. With the viewport at y
    // 100 and scrolled by 200, a point at 250 in the content lands at 150.
    p.x += v.x - viewport->width() / 2;
    p.y += v.y - viewport->height() / 2 - viewport->scrollOffset();
    return p;
}

void ePlayerInput::push(const SDL_Event& event) {
    SDL_Event e = event;
    SDL_PushEvent(&e);
}

void ePlayerInput::moveTo(int x, int y) {
    SDL_Window* const window = mWindow.window();
    SDL_WarpMouseInWindow(window, x, y);
    // The warp reaches SDL's pointer state through the window system, which
    // keeps the pointer on the display: a window of a resolution larger
    // than the virtual display sees it at the display's edge.
    SDL_Point shown{x, y};
    SDL_Rect display{};
    if(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
        int wx = 0;
        int wy = 0;
        SDL_GetWindowPosition(window, &wx, &wy);
        // For a 1280 wide display at 0 and a window at 100, x is held to -100 to 1179.
        shown.x = std::clamp(x, display.x - wx, display.x + display.w - 1 - wx);
        shown.y = std::clamp(y, display.y - wy, display.y + display.h - 1 - wy);
    }
    awaitPointerAt(shown.x, shown.y);
    // The motion event carries the requested point, not the clamped one.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(mWindow.window());
    motion.motion.x = x;
    motion.motion.y = y;
    push(motion);
    mLoop.runFrame();
}

// The state must be a reference into the event itself, since push copies the whole event; mouse
// and key events keep it in different members.
void ePlayerInput::pressAndRelease(SDL_Event& event, uint32_t upType, uint8_t& state) {
    state = SDL_PRESSED;
    push(event);
    mLoop.runFrame();
    event.type = upType;
    state = SDL_RELEASED;
    push(event);
    mLoop.runFrame();
}

void ePlayerInput::click(int x, int y, uint8_t button) {
    moveTo(x, y);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(mWindow.window());
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    pressAndRelease(e, SDL_MOUSEBUTTONUP, e.button.state);
}

// Sends one half of a click without moving the pointer, so a drag can be a press, moveTo calls and
// a release.
void ePlayerInput::button(int x, int y, bool down, uint8_t button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(mWindow.window());
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
    mLoop.runFrame();
}

// A widget the test did not find fails the test, where a player's click
// would have nothing to land on.
void ePlayerInput::click(const eWidget* widget, uint8_t button) {
    if(!widget) {
        ADD_FAILURE() << "a click on a widget that is not there";
        return;
    }
    const SDL_Point p = centreOf(widget);
    click(p.x, p.y, button);
}

void ePlayerInput::click(const eScrollWidget* viewport, const eWidget* widget) {
    if(!viewport || !widget) {
        ADD_FAILURE() << "a click on a widget that is not there";
        return;
    }
    const SDL_Point p = centreIn(viewport, widget);
    click(p.x, p.y);
}

void ePlayerInput::moveOnto(const eWidget* widget) {
    if(!widget) {
        ADD_FAILURE() << "the pointer moved onto a widget that is not there";
        return;
    }
    const SDL_Point p = centreOf(widget);
    moveTo(p.x, p.y);
}

void ePlayerInput::key(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(mWindow.window());
    e.key.keysym.scancode = key;
    pressAndRelease(e, SDL_KEYUP, e.key.state);
}

void ePlayerInput::wheel(int x, int y, int dy) {
    moveTo(x, y);
    const int steps = dy < 0 ? -dy : dy;
    // A turn of -3 becomes three events of -1 with a frame each; 0 only moves the pointer.
    for(int i = 0; i < steps; i++) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(mWindow.window());
        e.wheel.y = dy < 0 ? -1 : 1;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        push(e);
        mLoop.runFrame();
    }
}

void ePlayerInput::frames(int count) {
    for(int i = 0; i < count; i++) mLoop.runFrame();
}

bool ePlayerInput::framesUntil(const std::function<bool()>& test, int seconds) {
    // A loaded machine draws far fewer frames than the loop's 20 a second,
    // while panels refresh every so many frames: the wait ends only when both
    // the seconds and that many frames have passed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const int minFrames = 20 * seconds;
    // The test runs before the limit is checked, so a condition met by the last frame still
    // counts, and one already true costs no frame. With 2 seconds at 10 frames a second, the 40
    // frames stretch the wait to about 4 seconds.
    for(int frame = 0; !test(); frame++) {
        if(frame >= minFrames && std::chrono::steady_clock::now() > end) return false;
        mLoop.runFrame();
    }
    return true;
}
