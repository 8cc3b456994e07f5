#include <gtest/gtest.h>

#include "app/ewindowplacement.h"

namespace {

// What the virtual display of the display tests cannot show: a display
// that does not start at the origin, a usable area short of a panel, a
// window manager's frame, and a window larger than the display one way only.
TEST(WindowPlacement, CentredWhereItFitsAtTheAreasEdgeWhereNot) {
    struct Case {
        const char* what;
        SDL_Rect area;
        int width;
        int height;
        eWindowBorders borders;
        SDL_Point expected;
    };
    const Case cases[] = {
        {"smaller than the display", {0, 0, 1600, 900}, 1280, 720, {}, {160, 90}},
        {"as large as the display", {0, 0, 1600, 900}, 1600, 900, {}, {0, 0}},
        {"larger both ways", {0, 0, 1280, 720}, 1920, 1080, {}, {0, 0}},
        {"taller only: centred across, at the top", {0, 0, 1280, 720}, 1024, 768, {}, {128, 0}},
        {"the second display, right of the first", {1600, 0, 1920, 1080}, 1280, 720, {}, {1920, 180}},
        {"a panel at the top", {0, 32, 1600, 868}, 1280, 720, {}, {160, 106}},
        {"a frame around it", {0, 0, 1600, 900}, 1280, 720, {30, 2, 2, 2}, {160, 104}},
        {"the frame makes it too tall", {0, 0, 1600, 900}, 1600, 880, {30, 0, 0, 0}, {0, 30}},
    };
    for(const Case& c : cases) {
        const SDL_Point at = windowPlacement(c.area, c.width, c.height, c.borders);
        EXPECT_EQ(at.x, c.expected.x) << c.what;
        EXPECT_EQ(at.y, c.expected.y) << c.what;
    }
}

} // namespace
