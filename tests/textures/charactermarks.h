#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class eTexture;

// The sheets each character type (1-123 but the gods) may draw from, its
// variants included.
const std::map<int, std::vector<const char*>>& characterKindSheets();

// The hidden mark of a sprite drawn unscaled with its top left at (x, y)
// (without its draw offset), read through pixel (0xAARRGGBB at a point):
// the faults of it, none when it carries the mark of an image of one of
// the sheets (within the sheet's image numbers when the whole mark fits).
std::string checkDrawnMark(const eTexture& t, int x, int y, const std::function<uint32_t(int, int)>& pixel,
                           const std::vector<const char*>& sheets);
