#include "textures/eeffecttables.h"

#include <cstddef>

// The effect sheets' frame tables hold no image yet: every row is empty, so
// every sprite cut from them takes its place and draws nothing. A
// description file of the art generator replaces a sheet's set here by its
// generated one.
namespace {
eFrameTables emptyFrames(int rows) {
    const std::vector<eSpriteFrame> table(static_cast<size_t>(rows), eSpriteFrame{-1, 0, 0, 0, 0});
    return {table, table, table, table};
}
}

const eFrameTables fire1Frames = emptyFrames(120);
const eFrameTables blessedFrames = emptyFrames(24);
const eFrameTables cursedFrames = emptyFrames(24);
const eFrameTables rockFrames = emptyFrames(2);
const eFrameTables spearFrames = emptyFrames(32);
const eFrameTables arrowFrames = emptyFrames(32);
const eFrameTables blessFrames = emptyFrames(200);
const eFrameTables curseFrames = emptyFrames(200);
const eFrameTables plagueFrames = emptyFrames(18);
const eFrameTables godOrangeMissileFrames = emptyFrames(64);
const eFrameTables godBlueArrowFrames = emptyFrames(64);
const eFrameTables godOrangeArrowFrames = emptyFrames(64);
const eFrameTables monsterMissileFrames = emptyFrames(64);
const eFrameTables godBlueMissileFrames = emptyFrames(64);
const eFrameTables godRedMissileFrames = emptyFrames(64);
const eFrameTables godGreenMissileFrames = emptyFrames(64);
const eFrameTables godPinkMissileFrames = emptyFrames(64);
const eFrameTables godPurpleMissileFrames = emptyFrames(64);
const eFrameTables waveFrames = emptyFrames(26);
const eFrameTables lavaFrames = emptyFrames(164);
const eFrameTables dustFrames = emptyFrames(36);
