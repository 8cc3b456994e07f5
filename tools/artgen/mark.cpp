/*
 * Stores a small number in the lowest colour bits of a few pixels and reads it back. Writing and
 * reading take the pixels from markSpot and use the same bit order, so a change to either must
 * reach both, and images already marked would no longer match.
 */
#include "mark.h"

#include <algorithm>

#include "hash.h"

namespace artgen {

MarkSpot markSpot(int w, int h) {
    MarkSpot s;
    // Width 10 gives x 1 and pixels 1 to 4; width 3 gives x 0 and count 3.
    s.x = std::max(0, w / 2 - 4);
    s.y = h / 2;
    s.count = std::clamp(w - s.x, 0, 4);
    return s;
}

uint8_t sheetHash(std::string_view sheet) {
    const uint64_t v = Fnv1a().add(sheet).value;
    uint8_t h = 0;
    for(int i = 0; i < 8; ++i) h ^= static_cast<uint8_t>(v >> (8 * i));
    return h;
}

uint32_t markValue(int number, std::string_view sheet) {
    return (static_cast<uint32_t>(number) & 0xFFFFu) | (static_cast<uint32_t>(sheetHash(sheet)) << 16);
}

void writeMark(uint8_t* px, int pitch, int x, int y, int w, int h, uint32_t value) {
    const MarkSpot s = markSpot(w, h);
    for(int i = 0; i < s.count; ++i) {
        uint8_t* p = px + static_cast<long>(y + s.y) * pitch + static_cast<long>(x + s.x + i) * 4;
        for(int c = 0; c < 3; ++c) {
            // Pixel i holds bits 6i to 6i + 5, red lowest: blue of pixel 1 takes bits 10 and 11.
            const uint8_t bits = static_cast<uint8_t>((value >> (6 * i + 2 * c)) & 3u);
            p[c] = static_cast<uint8_t>((p[c] & 0xFC) | bits);
        }
        p[3] = 255;
    }
}

uint32_t readMark(const uint8_t* px, int pitch, int x, int y, int w, int h, int& bits) {
    const MarkSpot s = markSpot(w, h);
    uint32_t value = 0;
    for(int i = 0; i < s.count; ++i) {
        const uint8_t* p = px + static_cast<long>(y + s.y) * pitch + static_cast<long>(x + s.x + i) * 4;
        for(int c = 0; c < 3; ++c) value |= static_cast<uint32_t>(p[c] & 3u) << (6 * i + 2 * c);
    }
    bits = s.bits();
    return value;
}

bool hasMark(const uint8_t* px, int pitch, int x, int y, int w, int h, uint32_t value) {
    int bits = 0;
    const uint32_t got = readMark(px, pitch, x, y, w, h, bits);
    // Two pixels carry 12 bits, so only the low 12 are compared.
    const uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
    return got == (value & mask);
}

} // namespace artgen
