#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;
class eResolution;

// The font presets of the interface, in points for an interface scale; the
// base is int(20 x scale) and the presets multiply first, then divide,
// truncating.
enum class eFontPreset {
    base,       // 10 / 20 / 30 / 40 at scale 0.5 / 1 / 1.5 / 2
    tiny,       // base x 17 / 30: 5 / 11 / 17 / 22
    verySmall,  // base x 3 / 5: 6 / 12 / 18 / 24
    small,      // base x 3 / 4: 7 / 15 / 22 / 30
    huge        // base x 3 / 2: 15 / 30 / 45 / 60
};
int fontPresetSize(eFontPreset preset, double scale);

// The interface font, program folder + "../Fonts/Tesk.ttf", at size points
// (through loadFontCached).
TTF_Font* fontForSize(int size);
// The font of that file and size, opened once for the whole run and kept
// open. A font that fails to open prints a message, gives null and is not
// remembered, so the next request tries again.
TTF_Font* loadFontCached(const std::string& path, int size);
// The interface font at the base size of the resolution's interface scale.
TTF_Font* defaultFontForScale(const eResolution& resolution);
