/*
 * Keeps the display settings and moves them between eSettings and a text file of quoted values.
 * Reading goes through a key map and accepts a resolution only as a complete, valid pair, while
 * writing puts out the same keys that reading looks up. The four texture sizes are handled by
 * index 0 to 3, so the key list, the flag pointers and sizeEnabled() must keep the same order.
 */
#include "app/esettings.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>

#include "app/egamedirectory.h"
#include "text/ekeyvaluefile.h"

eSettings currentSettings;

std::vector<eResolution> displayResolutions = {
    {800, 600},   {1024, 768},  {1280, 720},  {1280, 800},  {1280, 1024},
    {1360, 768},  {1366, 768},  {1440, 900},  {1600, 900},  {1680, 1050},
    {1920, 1080}, {1920, 1200}, {2560, 1080}, {2560, 1440}, {2560, 1600},
    {3440, 1440}, {3840, 2160}};

// Each bound belongs to the smaller size: 1280x800 gets 1, 1280x1024 gets 2 and 2560x1440 gets 3.
// Width plays no part.
eResolution::eResolution(int width, int height)
    : mWidth(width), mHeight(height),
      mUiSize(height <= 800 ? 1 : height <= 1200 ? 2 : 3),
      mName(std::to_string(width) + "x" + std::to_string(height)) {}

double interfaceScale(int uiSize) {
    switch(uiSize) {
    case 0: return 0.5;
    case 2: return 1.5;
    case 3: return 2.0;
    // Covers size 1 and every value outside 0 to 3.
    default: return 1.0;
    }
}

bool eSettings::sizeEnabled(int size) const {
    switch(size) {
    case 0: return tinyTextures;
    case 1: return smallTextures;
    case 2: return mediumTextures;
    case 3: return largeTextures;
    default: return false;
    }
}

std::vector<int> eSettings::availableSizes() const {
    std::vector<int> result;
    for(int i = 0; i < 4; i++) {
        if(sizeEnabled(i)) result.push_back(i);
    }
    return result;
}

namespace {
const char* const gSettingsSizeKeys[] = {
    "tiny_textures", "small_textures", "medium_textures", "large_textures"};

// A decimal number after optional blanks and an optional sign; what follows
// the digits is ignored. Empty when no digit follows, or when the number is
// outside the window side limits.
std::optional<int> parseWindowSide(const std::string& value) {
    size_t i = 0;
    while(i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) i++;
    bool negative = false;
    if(i < value.size() && (value[i] == '+' || value[i] == '-')) {
        negative = value[i] == '-';
        i++;
    }
    if(i >= value.size() || !std::isdigit(static_cast<unsigned char>(value[i]))) {
        return std::nullopt;
    }
    long long number = 0;
    for(; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); i++) {
        // The check below runs after each digit, so number is at most 16384 before this step and
        // 163849 after it.
        number = number * 10 + (value[i] - '0');
        // Far beyond the limit already: stop before the number overflows.
        if(number > maximumWindowSide) return std::nullopt;
    }
    // A minus sign is parsed but can't succeed: "-800" becomes -800, below the minimum, while
    // "+800" gives 800.
    if(negative) number = -number;
    if(number < minimumWindowSide || number > maximumWindowSide) return std::nullopt;
    return static_cast<int>(number);
}
}

void readSettings(eSettings& settings) {
    std::map<std::string, std::string> values;
    if(!readKeyValueFile(settingsPath(), values)) return;

    bool* const flags[] = {&settings.tinyTextures, &settings.smallTextures,
                           &settings.mediumTextures, &settings.largeTextures};
    // Once the file has been read, a missing key switches its flag off, although the flags start
    // as true; a file that can't be read leaves them alone.
    for(int i = 0; i < 4; i++) {
        const auto it = values.find(gSettingsSizeKeys[i]);
        *flags[i] = it != values.end() && it->second == "true";
    }
    const auto full = values.find("fullscreen");
    settings.fullscreen = full != values.end() && full->second == "true";

    const auto width = values.find("width");
    const auto height = values.find("height");
    // The flags set above stay in force even when the size is missing.
    if(width == values.end() || height == values.end() ||
       width->second.empty() || height->second.empty()) {
        return;
    }
    // Every widget multiplies and divides by these sizes: a value that is no
    // window size is refused rather than carried into the window.
    bool valid = true;
    std::optional<int> sides[2];
    const std::pair<const char*, const std::string*> fields[] = {
        {"width", &width->second}, {"height", &height->second}};
    // Both sides are parsed before deciding, so two bad values give two messages, and one good
    // side is never applied alone.
    for(int i = 0; i < 2; i++) {
        sides[i] = parseWindowSide(*fields[i].second);
        if(!sides[i]) {
            printf("Invalid settings value %s \"%s\": must be %i to %i pixels, "
                   "the resolution stays %s\n",
                   fields[i].first, fields[i].second->c_str(), minimumWindowSide,
                   maximumWindowSide, settings.resolution.name().c_str());
            valid = false;
        }
    }
    if(valid) settings.resolution = eResolution(*sides[0], *sides[1]);
}

void writeSettings(const eSettings& settings) {
    std::ofstream file(settingsPath(), std::ios::binary | std::ios::trunc);
    if(!file) return;
    const auto text = [](bool b) { return b ? "true" : "false"; };
    for(int i = 0; i < 4; i++) {
        // Values are written in quotes, as in width "1280".
        file << gSettingsSizeKeys[i] << " \"" << text(settings.sizeEnabled(i)) << "\"\n";
    }
    file << "fullscreen \"" << text(settings.fullscreen) << "\"\n";
    file << "width \"" << settings.resolution.width() << "\"\n";
    file << "height \"" << settings.resolution.height() << "\"\n";
}
