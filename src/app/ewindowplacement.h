#pragma once

#include <SDL2/SDL.h>

// The frame the window system draws around a window's client area: its
// thickness on each side, in pixels (all 0 without a window manager).
struct eWindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Where the client area of a width x height window goes on a display whose
// usable area is area: on each axis centred in the area when the window
// with its frame fits there, else with the frame against the area's left
// (or top) edge, so that the window's top left, where every screen begins,
// always lies on the display.
SDL_Point windowPlacement(const SDL_Rect& area, int width, int height,
                          const eWindowBorders& borders);
