#pragma once

// For test executables built with the art generator's mark.cpp and its
// folder on the include path.

#include <cstdint>
#include <set>
#include <string_view>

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
