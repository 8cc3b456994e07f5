#pragma once

#include <vector>

#include "textures/espriteframe.h"

// Frame tables of the effect and missile sheets, one set per sheet; the
// rows per table, the same at every tile height, are given beside each.
// Row r describes image number first + r of the sheet.
extern const eFrameTables fire1Frames;             // 120
extern const eFrameTables blessedFrames;           // 24
extern const eFrameTables cursedFrames;            // 24
extern const eFrameTables rockFrames;              // 2
extern const eFrameTables spearFrames;             // 32
extern const eFrameTables arrowFrames;             // 32
extern const eFrameTables blessFrames;             // 200
extern const eFrameTables curseFrames;             // 200
extern const eFrameTables plagueFrames;            // 18
extern const eFrameTables godOrangeMissileFrames;  // 64
extern const eFrameTables godBlueArrowFrames;      // 64
extern const eFrameTables godOrangeArrowFrames;    // 64
extern const eFrameTables monsterMissileFrames;    // 64
extern const eFrameTables godBlueMissileFrames;    // 64
extern const eFrameTables godRedMissileFrames;     // 64
extern const eFrameTables godGreenMissileFrames;   // 64
extern const eFrameTables godPinkMissileFrames;    // 64
extern const eFrameTables godPurpleMissileFrames;  // 64
extern const eFrameTables waveFrames;              // 26
extern const eFrameTables lavaFrames;              // 164
extern const eFrameTables dustFrames;              // 36

// The offset table of the effect image collection (1,890 rows) and of the
// building-overlay image collection (3,180 rows): row = image number - 1,
// in pixels at tile height 30, one table for all four sizes.
extern const std::vector<eSpriteOffset> effectImageOffsets;
extern const std::vector<eSpriteOffset> overlayImageOffsets;

// The tables the effect sheets are cut with, by sheet.
struct eEffectSheetTables {
    const eFrameTables* fire1;
    const eFrameTables* blessed;
    const eFrameTables* cursed;
    const eFrameTables* rock;
    const eFrameTables* spear;
    const eFrameTables* arrow;
    const eFrameTables* bless;
    const eFrameTables* curse;
    const eFrameTables* plague;
    const eFrameTables* godOrangeMissile;
    const eFrameTables* godBlueArrow;
    const eFrameTables* godOrangeArrow;
    const eFrameTables* monsterMissile;
    const eFrameTables* godBlueMissile;
    const eFrameTables* godRedMissile;
    const eFrameTables* godGreenMissile;
    const eFrameTables* godPinkMissile;
    const eFrameTables* godPurpleMissile;
    const eFrameTables* wave;
    const eFrameTables* lava;
    const eFrameTables* dust;
    const std::vector<eSpriteOffset>* effectOffsets;
    const std::vector<eSpriteOffset>* overlayOffsets;
};

// The compiled-in tables above.
extern const eEffectSheetTables compiledEffectSheetTables;
