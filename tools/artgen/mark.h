#pragma once

#include <cstdint>
#include <string_view>

namespace artgen {

// The hidden mark of an image: 16 bits of its number (image number, or page
// number for a stub page) and 8 bits of a hash of its sheet's name, kept in
// the two low bits of R, G and B of up to four opaque pixels that end just
// left of the image's centre. Images under four pixels wide carry the bits
// that fit. Writer and checker both go through markSpot.
struct MarkSpot {
    int x = 0; // first pixel, relative to the image
    int y = 0;
    int count = 0; // pixels, 1 to 4
    int bits() const { return 6 * count; }
};

MarkSpot markSpot(int w, int h);
uint8_t sheetHash(std::string_view sheet);
uint32_t markValue(int number, std::string_view sheet);

// px: top-left pixel of an RGBA buffer of rows `pitch` bytes apart; the
// image lies at (x, y) in it and is w x h.
void writeMark(uint8_t* px, int pitch, int x, int y, int w, int h, uint32_t value);
// The bits carried there, and how many there are.
uint32_t readMark(const uint8_t* px, int pitch, int x, int y, int w, int h, int& bits);
// Whether the image at (x, y) carries value, as far as its pixels hold it.
bool hasMark(const uint8_t* px, int pitch, int x, int y, int w, int h, uint32_t value);

} // namespace artgen
