#pragma once

#include <vector>

// The applied settings: which of the four texture sizes (0 tiny, 1 small,
// 2 medium, 3 large) are loaded. The window part of the settings (full
// screen, resolution) and the settings file join this record with the
// settings screen.
class eSettings {
public:
    // Whether texture size 0-3 is enabled; false for any other value.
    bool sizeEnabled(int size) const;
    // The indices of the enabled sizes, ascending.
    std::vector<int> availableSizes() const;

    bool tinyTextures = true;
    bool smallTextures = true;
    bool mediumTextures = true;
    bool largeTextures = true;
};

// The copy of the applied settings read by code without access to the main
// window (the sprite-sheet loaders among them); the defaults until the main
// window applies its own.
extern eSettings currentSettings;
