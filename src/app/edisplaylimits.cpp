/*
 * Asks SDL how much room a display offers and picks a resolution that stays within it. ofDisplay
 * fills the limits, fits compares one resolution with the pair for the chosen mode, and fitting
 * uses fits to find a replacement.
 */
#include "app/edisplaylimits.h"

#include <SDL2/SDL.h>

eDisplayLimits eDisplayLimits::ofDisplay(int display) {
    eDisplayLimits limits;
    SDL_Rect usable{};
    // A failed query or an empty rectangle leaves INT_MAX in place, so fits then accepts the size.
    if(SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        limits.mWindowWidth = usable.w;
        limits.mWindowHeight = usable.h;
    }
    SDL_DisplayMode mode{};
    SDL_Rect bounds{};
    if(SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        limits.mFullscreenWidth = mode.w;
        limits.mFullscreenHeight = mode.h;
    } else if(SDL_GetDisplayBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
        limits.mFullscreenWidth = bounds.w;
        limits.mFullscreenHeight = bounds.h;
    }
    return limits;
}

bool eDisplayLimits::fits(const eResolution& resolution, bool fullscreen) const {
    const int width = fullscreen ? mFullscreenWidth : mWindowWidth;
    const int height = fullscreen ? mFullscreenHeight : mWindowHeight;
    return resolution.width() <= width && resolution.height() <= height;
}

eResolution eDisplayLimits::fitting(const std::vector<eResolution>& list,
                                    const eResolution& wanted, bool fullscreen) const {
    if(fits(wanted, fullscreen)) return wanted;
    const eResolution* found = nullptr;
    for(const eResolution& res : list) {
        // No break here: a later fit replaces an earlier one. With a limit of 1920 x 1040, the
        // list 1280x720, 1600x900, 1920x1080 yields 1600x900.
        if(fits(res, fullscreen)) found = &res;
    }
    if(found) return *found;
    const auto area = [](const eResolution& res) {
        // Widened before multiplying, so the product cannot overflow an int.
        return static_cast<long long>(res.width()) * res.height();
    };
    eResolution smallest = wanted;
    for(const eResolution& res : list) {
        if(area(res) < area(smallest)) smallest = res;
    }
    return smallest;
}
