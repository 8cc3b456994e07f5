#pragma once

#include <SDL2/SDL.h>

#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "support/playerinput.h"
#include "ui/game/egamewidget.h"
#include "widgetsearch.h"

// Drives the main loop of a window on the virtual display as a player
// does: the pointer moved by the window system, button events pushed into
// SDL's queue, one frame of the loop after each.
class eDisplayDriver {
public:
    eDisplayDriver(eMainWindow& window, eMainLoop& loop) : mWindow(window), mLoop(loop) {}

    // Moves the pointer to (x, y) of the window and lets a frame see it:
    // the widgets under it have seen the move before anything else happens
    // (a button that acts by where the pointer is on it, as the rotate
    // button does, however slowly the window system passes the move on).
    void moveTo(int x, int y) { ePlayerInput(mWindow, mLoop).moveTo(x, y); }
    // A button event at (x, y): the event carries its own position.
    void push(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.windowID = SDL_GetWindowID(mWindow.window());
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        mLoop.runFrame();
    }
    // A left click at a point of the window.
    void clickAt(int x, int y) {
        moveTo(x, y);
        push(SDL_MOUSEBUTTONDOWN, x, y);
        push(SDL_MOUSEBUTTONUP, x, y);
    }
    // The middle of a widget of the current screen, in window pixels.
    static SDL_Point middle(const eWidget* w) {
        const SDL_Point p = positionIn(w, nullptr);
        return {p.x + w->width() / 2, p.y + w->height() / 2};
    }
    void hover(const eWidget* w) {
        const SDL_Point p = middle(w);
        moveTo(p.x, p.y);
    }
    // A left click on the middle of a widget of the current screen.
    void click(const eWidget* w) {
        const SDL_Point p = middle(w);
        clickAt(p.x, p.y);
    }
    // Frames until the game view is the current screen (the loading
    // screen in between); null when it does not come.
    eGameWidget* waitForGameView() {
        for(int i = 0; i < 60; i++) {
            if(auto* const view = dynamic_cast<eGameWidget*>(mWindow.currentWidget())) {
                mLoop.runFrame();
                return view;
            }
            mLoop.runFrame();
        }
        return nullptr;
    }

private:
    eMainWindow& mWindow;
    eMainLoop& mLoop;
};
