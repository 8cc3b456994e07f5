#include <gtest/gtest.h>

#include <vector>

#include "app/edisplaylimits.h"

namespace {

// Which size a window of each mode may take, and which the list offers
// instead of one that does not fit: a window within the usable area (the
// display short of a panel), full screen within the display.
TEST(DisplayLimits, LastOfTheListThatFitsTheMode) {
    const std::vector<eResolution> builtIn = {{800, 600},  {1024, 768}, {1280, 720}, {1280, 800},
                                              {1360, 768}, {1366, 768}, {1920, 1080}};
    // A display of a size the list lacks: start-up appends its mode.
    std::vector<eResolution> withMode = builtIn;
    withMode.emplace_back(1300, 700);
    // 1366 x 768 with a 32-pixel panel.
    const eDisplayLimits laptop(1366, 736, 1366, 768);
    const eDisplayLimits odd(1300, 670, 1300, 700);
    const eDisplayLimits tiny(640, 480, 640, 480);
    struct Case {
        const char* what;
        eDisplayLimits limits;
        const std::vector<eResolution>* list;
        eResolution wanted;
        bool fullscreen;
        bool fits;
        eResolution fitting;
    };
    const Case cases[] = {
        {"fits in a window: kept", laptop, &builtIn, {1280, 720}, false, true, {1280, 720}},
        {"not in the list but fits: kept", laptop, &builtIn, {1000, 700}, false, true, {1000, 700}},
        {"as large as the usable area", laptop, &builtIn, {1366, 736}, false, true, {1366, 736}},
        {"the display's size in a window, taller than the usable area", laptop, &builtIn,
         {1366, 768}, false, false, {1280, 720}},
        {"the display's size in full screen: kept", laptop, &builtIn, {1366, 768}, true, true,
         {1366, 768}},
        {"too large for full screen: the last that fits the display", laptop, &builtIn,
         {1920, 1080}, true, false, {1366, 768}},
        {"wider than the display only", {1200, 2000, 1200, 2000}, &builtIn, {1280, 720}, false,
         false, {1024, 768}},
        {"the display's own mode, appended last, in full screen", odd, &withMode, {1920, 1080},
         true, false, {1300, 700}},
        {"the same display in a window", odd, &withMode, {1920, 1080}, false, false, {800, 600}},
        {"nothing fits: the smallest of the list", tiny, &builtIn, {1920, 1080}, false, false,
         {800, 600}},
        {"nothing fits, the wanted one smallest: kept", tiny, &builtIn, {700, 500}, true, false,
         {700, 500}},
        {"no limit known", eDisplayLimits(), &builtIn, {3840, 2160}, false, true, {3840, 2160}},
    };
    for(const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.limits.fits(c.wanted, c.fullscreen), c.fits);
        const eResolution got = c.limits.fitting(*c.list, c.wanted, c.fullscreen);
        EXPECT_EQ(got.name(), c.fitting.name());
        EXPECT_EQ(got.uiSize(), c.fitting.uiSize());
    }
}

} // namespace
