#pragma once

#include <climits>
#include <vector>

#include "app/esettings.h"

// The largest window a display allows: in a window its usable area (the
// display less the window system's panels), in full screen the whole
// display. A size the display did not answer sets no limit.
class eDisplayLimits {
public:
    // No limit at all.
    eDisplayLimits() = default;
    eDisplayLimits(int windowWidth, int windowHeight, int fullscreenWidth, int fullscreenHeight)
        : mWindowWidth(windowWidth), mWindowHeight(windowHeight),
          mFullscreenWidth(fullscreenWidth), mFullscreenHeight(fullscreenHeight) {}

    // The limits of display number display (0 the first), read from the
    // window system now. In full screen that is the display's desktop mode:
    // the mode a full-screen window may have switched the display to is no
    // measure of what the display shows.
    static eDisplayLimits ofDisplay(int display);

    // Whether a window of the resolution lies wholly within the limit of
    // the mode (a window, or full screen).
    bool fits(const eResolution& resolution, bool fullscreen) const;
    // wanted when it fits; else the last resolution of list that fits, in
    // the list's order; when none does, the smallest of list and wanted (by
    // area, the first of equals), which overruns the display least.
    eResolution fitting(const std::vector<eResolution>& list, const eResolution& wanted,
                        bool fullscreen) const;

private:
    int mWindowWidth = INT_MAX;
    int mWindowHeight = INT_MAX;
    int mFullscreenWidth = INT_MAX;
    int mFullscreenHeight = INT_MAX;
};
