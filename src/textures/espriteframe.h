#pragma once

#include <cstdint>
#include <vector>

// One row of a frame table: where one image of a sheet lies at one texture
// size. page -1 means the sheet does not hold the image; such a row is
// exactly {-1, 0, 0, 0, 0}.
struct eSpriteFrame {
    int32_t page;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// One row of an offset table: the draw offset of one image in pixels at
// tile height 30 (row = image number - 1), the same for all four sizes.
struct eSpriteOffset {
    int32_t x;
    int32_t y;
};

// The four frame tables of one sheet (`<sheet>Frames`), one per tile height.
// All four have the same rows, empty in the same places.
struct eFrameTables {
    std::vector<eSpriteFrame> frames15;
    std::vector<eSpriteFrame> frames30;
    std::vector<eSpriteFrame> frames45;
    std::vector<eSpriteFrame> frames60;

    // 15, 45 and 60 read their own table; every other height reads the
    // table of 30.
    const std::vector<eSpriteFrame>& forHeight(int tileHeight) const {
        if(tileHeight == 15) return frames15;
        if(tileHeight == 45) return frames45;
        if(tileHeight == 60) return frames60;
        return frames30;
    }
};
