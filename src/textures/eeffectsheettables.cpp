#include "textures/eeffecttables.h"

// Only addresses: constant-initialised, so valid before any table is built.
constinit const eEffectSheetTables compiledEffectSheetTables{
    &fire1Frames,
    &blessedFrames,
    &cursedFrames,
    &rockFrames,
    &spearFrames,
    &arrowFrames,
    &blessFrames,
    &curseFrames,
    &plagueFrames,
    &godOrangeMissileFrames,
    &godBlueArrowFrames,
    &godOrangeArrowFrames,
    &monsterMissileFrames,
    &godBlueMissileFrames,
    &godRedMissileFrames,
    &godGreenMissileFrames,
    &godPinkMissileFrames,
    &godPurpleMissileFrames,
    &waveFrames,
    &lavaFrames,
    &dustFrames,
    &effectImageOffsets,
    &overlayImageOffsets,
};
