#pragma once

#include <functional>
#include <string>

#include <SDL2/SDL.h>

class eMainLoop;
class eMainWindow;
class eScrollWidget;
class eWidget;

// Plays the program as a player would, through the window system: the
// pointer is moved in the window, button and key events are queued on
// SDL's event queue, and the main loop runs whole frames (events, paint,
// present, deferred calls). Needs a real display (the *OnDisplay suites).
class ePlayerInput {
public:
    ePlayerInput(eMainWindow& window, eMainLoop& loop);

    // Moves the pointer to (x, y) of the window and runs a frame.
    void moveTo(int x, int y);
    // Moves the pointer there, then presses and releases the button, each
    // in a frame of its own.
    void click(int x, int y, uint8_t button = SDL_BUTTON_LEFT);
    // A button pressed (down) or released at (x, y) without moving the
    // pointer, in a frame of its own: with moveTo between them, a drag.
    void button(int x, int y, bool down, uint8_t button = SDL_BUTTON_LEFT);
    // Clicks the middle of a widget of the current screen's tree. A null
    // widget (one the test did not find) fails the test and clicks nothing,
    // here and below.
    void click(const eWidget* widget, uint8_t button = SDL_BUTTON_LEFT);
    // Clicks a widget of a scroll area's content, where the viewport shows
    // it now.
    void click(const eScrollWidget* viewport, const eWidget* widget);
    void moveOnto(const eWidget* widget);
    // A key pressed and released.
    void key(SDL_Scancode key);
    // Moves the pointer to (x, y) and turns the mouse wheel by dy notches
    // there (positive away from the player), one notch per frame.
    void wheel(int x, int y, int dy);
    // Runs frames.
    void frames(int count);
    // Runs frames until the test holds, at most for the seconds given (and
    // never fewer than 20 frames a second); whether it came to hold.
    bool framesUntil(const std::function<bool()>& test, int seconds);

    // The middle of the widget in the coordinates of the top of its tree
    // (the window's, for the current screen's tree).
    static SDL_Point centreOf(const eWidget* widget);
    // The middle of a widget of the viewport's content, in the window.
    static SDL_Point centreIn(const eScrollWidget* viewport, const eWidget* widget);

private:
    void push(const SDL_Event& event);
    // Queues the event as the press, runs a frame, then the same event of
    // upType as the release and another frame; state is the event's own
    // pressed-or-released field.
    void pressAndRelease(SDL_Event& event, uint32_t upType, uint8_t& state);

    eMainWindow& mWindow;
    eMainLoop& mLoop;
};
