#pragma once

#include <string>
#include <vector>

// A window size and what follows from it: the interface size 1 to 3 (height
// up to 800, up to 1200, above) and its label "<width>x<height>".
class eResolution {
public:
    // 1280x720.
    eResolution() : eResolution(1280, 720) {}
    eResolution(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    int uiSize() const { return mUiSize; }
    const std::string& name() const { return mName; }

    bool operator==(const eResolution& other) const {
        return mWidth == other.mWidth && mHeight == other.mHeight;
    }

private:
    int mWidth;
    int mHeight;
    int mUiSize;
    std::string mName;
};

// The scale every interface size is multiplied by: 0.5, 1, 1.5 or 2 for
// uiSize 0 to 3 (uiSize 0 is never produced by a resolution, but every
// computation accepts it).
double interfaceScale(int uiSize);

// The applied settings: which of the four texture sizes (0 tiny, 1 small,
// 2 medium, 3 large) are loaded, full screen and the window resolution.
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
    bool fullscreen = false;
    eResolution resolution{1280, 720};
};

// The copy of the applied settings read by code without access to the main
// window (the sprite-sheet loaders among them); the defaults until the main
// window applies its own.
extern eSettings currentSettings;

// The resolutions the settings menu offers: 17 built-in ones, then the
// display modes start-up adds.
extern std::vector<eResolution> displayResolutions;

// The smallest and largest window width or height the settings file may
// name; anything else keeps the current resolution.
constexpr int minimumWindowSide = 320;
constexpr int maximumWindowSide = 16384;

// Fills settings from the settings file (settingsPath). A missing file
// leaves them as they are. Each flag is true exactly when its value is
// "true". The resolution changes only when "width" and "height" are both
// present and each is a whole number of minimumWindowSide to
// maximumWindowSide pixels (after optional blanks and sign; anything after
// the digits is ignored); otherwise a message names the refused field and
// the resolution stays.
void readSettings(eSettings& settings);
// Rewrites the settings file with the seven lines of settings. A file that
// cannot be opened is silently left alone.
void writeSettings(const eSettings& settings);
