#pragma once

#include <string>

#include "model.h"
#include "raster.h"

namespace artgen {

// Where an image sits in its sheet: the role of its block, its animation
// frame and, in a direction block, its direction.
struct FigurePose {
    std::string role;   // walk, die, fight, rangedFight, appear, act, run ...
    int frame = 0;      // animation frame within the block
    int frames = 1;     // frames of the block
    int direction = -1; // 0-7 in a block of eight directions; -1 in a strip
};

// The pose of row `blockRow` of a block, and of row `row` of a sheet.
FigurePose poseOf(const Block& block, int blockRow);
FigurePose poseOf(const Sheet& sheet, int row);

// What a figure looks like: the sheet's family, its colour and a few
// features of its own, chosen from its name.
struct FigureLook {
    std::string family; // god, hero, monster, soldier
    Rgba body;
    Rgba accent;
    uint64_t seed = 0;  // of the sheet's name: the monsters' features
    // A civilian on the move (the sheet's colour is "settler"): no weapon,
    // a bundle on the back.
    bool bundle = false;
};
FigureLook lookOf(const Sheet& sheet, Rgba body);

// Paints a figure into c (one image, its own size): a shadow on the ground
// contact (x, y) in this image's pixels, clamped inside with a magenta tick
// when it lies outside, and the figure standing on it in pose, facing
// directionPoint(direction, 8, ...). Directions 4, 5 and 6 paint exactly as
// the horizontal mirror of 2, 1 and 0: the images the game draws mirrored
// are the stored ones, flipped.
void paintFigure(Canvas& c, const FigureLook& look, const FigurePose& pose, Point contact);

} // namespace artgen
