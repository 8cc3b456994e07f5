#pragma once

// For test executables built with the art generator's mark.cpp and its
// folder on the include path.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "textures/espriteframe.h"

#include "mark.h"

// The images from to to of a sheet (numbered from first) whose hidden marks
// appear anywhere in a picture of width x height pixels (0x..RRGGBB, row by
// row) where the sheet was drawn unscaled from its table of tileHeight.
inline std::set<int> marksInPicture(const uint32_t* pixels, int width, int height, std::string_view sheet,
                                    const eFrameTables& tables, int tileHeight, int first, int from, int to) {
    std::set<int> found;
    const auto& table = tables.forHeight(tileHeight);
    for(int n = from; n <= to; n++) {
        // An image outside the table is never found (a wrong first number
        // makes the check fail instead of reading past the table).
        if(n < first || static_cast<size_t>(n - first) >= table.size()) continue;
        const eSpriteFrame& f = table[static_cast<size_t>(n - first)];
        const artgen::MarkSpot spot = artgen::markSpot(f.width, f.height);
        const uint32_t value = artgen::markValue(n, sheet);
        auto matches = [&](int x, int y) {
            for(int i = 0; i < spot.count; i++) {
                const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x + i];
                const uint32_t bits = (p >> 16 & 3u) | (p >> 8 & 3u) << 2 | (p & 3u) << 4;
                if(bits != ((value >> (6 * i)) & 63u)) return false;
            }
            return true;
        };
        for(int y = 0; y < height && !found.count(n); y++) {
            for(int x = 0; x + spot.count <= width; x++) {
                if(matches(x, y)) {
                    found.insert(n);
                    break;
                }
            }
        }
    }
    return found;
}

// The same within the box of half sizes (hw, hh) around (x, y) of a picture
// of width x height pixels (the box cut at the picture's edges).
inline std::set<int> marksInBox(const uint32_t* pixels, int width, int height, int x, int y, int hw, int hh,
                                std::string_view sheet, const eFrameTables& tables, int tileHeight, int first,
                                int from, int to) {
    const int x0 = std::max(0, x - hw);
    const int y0 = std::max(0, y - hh);
    const int x1 = std::min(width, x + hw);
    const int y1 = std::min(height, y + hh);
    if(x1 <= x0 || y1 <= y0) return {};
    std::vector<uint32_t> box;
    for(int row = y0; row < y1; row++) {
        for(int col = x0; col < x1; col++) box.push_back(pixels[static_cast<size_t>(row) * width + col]);
    }
    return marksInPicture(box.data(), x1 - x0, y1 - y0, sheet, tables, tileHeight, first, from, to);
}
