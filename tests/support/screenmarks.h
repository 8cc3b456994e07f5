#pragma once

// For test executables built with the art generator's mark.cpp and its
// folder on the include path.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "textures/espriteframe.h"

#include "mark.h"

// The images from to to of a sheet (numbered from first) whose hidden marks
// appear anywhere in a picture of width x height pixels (0x..RRGGBB, row by
// row) where the sheet was drawn unscaled from its table of tileHeight.
// The picture is read once for each length of mark (one to four pixels),
// every image of that length looked up at each place, instead of once for
// each image: the tests compile without optimisation.
inline std::set<int> marksInPicture(const uint32_t* pixels, int width, int height, std::string_view sheet,
                                    const eFrameTables& tables, int tileHeight, int first, int from, int to) {
    std::set<int> found;
    const auto& table = tables.forHeight(tileHeight);
    // The images sought by the length of their marks: the value the mark's
    // pixels carry (as far as they hold it) and the image's number.
    std::vector<std::pair<uint32_t, int>> byCount[5];
    for(int n = from; n <= to; n++) {
        // An image outside the table is never found (a wrong first number
        // makes the check fail instead of reading past the table).
        if(n < first || static_cast<size_t>(n - first) >= table.size()) continue;
        const eSpriteFrame& f = table[static_cast<size_t>(n - first)];
        const artgen::MarkSpot spot = artgen::markSpot(f.width, f.height);
        const uint32_t mask = (1u << spot.bits()) - 1u;
        byCount[spot.count].emplace_back(artgen::markValue(n, sheet) & mask, n);
    }
    // A mark of no pixels is found at the first place of any picture.
    if(height > 0 && width >= 0) {
        for(const auto& [value, n] : byCount[0]) found.insert(n);
    }
    if(width <= 0 || height <= 0) return found;
    // The six bits each pixel carries: two of R, G and B.
    std::vector<uint8_t> bits(static_cast<size_t>(width) * static_cast<size_t>(height));
    for(size_t i = 0; i < bits.size(); i++) {
        const uint32_t p = pixels[i];
        bits[i] = static_cast<uint8_t>((p >> 16 & 3u) | (p >> 8 & 3u) << 2 | (p & 3u) << 4);
    }
    for(int count = 1; count <= 4; count++) {
        std::vector<std::pair<uint32_t, int>>& sought = byCount[count];
        if(sought.empty()) continue;
        std::sort(sought.begin(), sought.end());
        // The values sought, by their low 16 bits: most places hold none.
        std::vector<bool> maybe(1u << 16, false);
        for(const auto& [value, n] : sought) maybe[value & 0xFFFFu] = true;
        size_t left = sought.size();
        for(int y = 0; y < height && left > 0; y++) {
            const uint8_t* const row = bits.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
            for(int x = 0; x + count <= width; x++) {
                uint32_t value = 0;
                for(int i = 0; i < count; i++) value |= static_cast<uint32_t>(row[x + i]) << (6 * i);
                if(!maybe[value & 0xFFFFu]) continue;
                for(auto it = std::lower_bound(sought.begin(), sought.end(), std::make_pair(value, INT_MIN));
                    it != sought.end() && it->first == value; ++it) {
                    if(found.insert(it->second).second) left--;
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
