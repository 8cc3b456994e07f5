/*
 * Cuts the effect and missile sheets of one tile size into texture collections, each on first
 * request. A loader passes its flag and a row number to cutSheet, which reads that row of
 * gEffectSheets, follows sheetTables to the frame and offset tables, and has an eSpriteLoader fill
 * the collection or set that the row names. The row numbers in the loaders and the order of the
 * rows must stay in step, because nothing else ties a loader to its sheet.
 */
#include "textures/eeffecttextures.h"

#include "textures/eeffecttables.h"
#include "textures/espriteloader.h"

// cutSheet follows this pointer at every cut, so a replacement affects the sheets cut from then
// on; those already cut keep what they have.
const eEffectSheetTables* eEffectTextures::sheetTables = &compiledEffectSheetTables;

eEffectTextures::eEffectTextures(int tileW, int tileH, SDL_Renderer* r)
    : tileWidth(tileW),
      tileHeight(tileH),
      renderer(r),
      blessed(r),
      cursed(r),
      rock(r),
      spear(r),
      arrow(r),
      plague(r),
      wave(r) {}

namespace {
enum class eCut { plain, eightDirections, thirtyTwoDirections };
// The effect and overlay tables are numbered separately, so a sheet has to say which one its image
// numbers belong to. With none, the sprite loader gets a null offset table.
enum class eOffsetTable { none, effect, overlay };

// An inclusive run of image numbers.
struct eImageRange {
    // Image numbers count from 1, which leaves 0 free to mark the end of a range list.
    int from;
    int to;
};

// How one sheet is cut: into a collection member, or into a set member with
// one new collection per range of a plain cut (the eight-direction cut
// appends its own eight). The first image number of every cut is the
// first number of the first range.
struct eEffectSheet {
    const char* name;
    // A pointer to member, so the row works with whichever table set sheetTables points at.
    const eFrameTables* eEffectSheetTables::*frames;
    // Exactly one of collection and set is non-null in a row. The plain cut takes whichever is
    // there, the eight-direction cut needs set and the thirty-two-direction cut needs collection.
    eTextureCollection eEffectTextures::*collection;
    std::vector<eTextureCollection> eEffectTextures::*set;
    eCut cut;
    eOffsetTable offsets;
    // Ends at the first range starting at 0.
    eImageRange ranges[11];
};

using ET = eEffectTextures;
using ES = eEffectSheetTables;
constexpr auto plainCut = eCut::plain;
constexpr auto eightCut = eCut::eightDirections;
constexpr auto effectTable = eOffsetTable::effect;
constexpr auto overlayTable = eOffsetTable::overlay;

// In the order of the loaders.
const eEffectSheet gEffectSheets[] = {
    {"fire1", &ES::fire1, nullptr, &ET::fire, plainCut, eOffsetTable::none,
     {{37, 62}, {63, 88}, {115, 132}}},
    {"blessed", &ES::blessed, &ET::blessed, nullptr, plainCut, effectTable, {{716, 739}}},
    {"cursed", &ES::cursed, &ET::cursed, nullptr, plainCut, effectTable, {{692, 715}}},
    {"rock", &ES::rock, &ET::rock, nullptr, plainCut, overlayTable, {{1490, 1491}}},
    {"spear", &ES::spear, &ET::spear, nullptr, plainCut, overlayTable, {{2245, 2276}}},
    {"arrow", &ES::arrow, &ET::arrow, nullptr, eCut::thirtyTwoDirections, overlayTable,
     {{2607, 2638}}},
    {"bless", &ES::bless, nullptr, &ET::bless, eightCut, effectTable, {{492, 691}}},
    {"curse", &ES::curse, nullptr, &ET::curse, eightCut, effectTable, {{807, 1006}}},
    {"plague", &ES::plague, &ET::plague, nullptr, plainCut, effectTable, {{1085, 1102}}},
    {"godOrangeMissile", &ES::godOrangeMissile, nullptr, &ET::godOrangeMissile, eightCut, effectTable,
     {{1103, 1166}}},
    {"godBlueArrow", &ES::godBlueArrow, nullptr, &ET::godBlueArrow, eightCut, effectTable,
     {{1212, 1275}}},
    {"godOrangeArrow", &ES::godOrangeArrow, nullptr, &ET::godOrangeArrow, eightCut, effectTable,
     {{1276, 1339}}},
    {"monsterMissile", &ES::monsterMissile, nullptr, &ET::monsterMissile, eightCut, effectTable,
     {{1340, 1403}}},
    {"godBlueMissile", &ES::godBlueMissile, nullptr, &ET::godBlueMissile, eightCut, effectTable,
     {{1404, 1467}}},
    {"godRedMissile", &ES::godRedMissile, nullptr, &ET::godRedMissile, eightCut, effectTable,
     {{1468, 1531}}},
    {"godGreenMissile", &ES::godGreenMissile, nullptr, &ET::godGreenMissile, eightCut, effectTable,
     {{1532, 1595}}},
    {"godPinkMissile", &ES::godPinkMissile, nullptr, &ET::godPinkMissile, eightCut, effectTable,
     {{1596, 1659}}},
    {"godPurpleMissile", &ES::godPurpleMissile, nullptr, &ET::godPurpleMissile, eightCut, effectTable,
     {{1750, 1813}}},
    {"wave", &ES::wave, &ET::wave, nullptr, plainCut, effectTable, {{1660, 1685}}},
    {"lava", &ES::lava, nullptr, &ET::lava, plainCut, effectTable,
     {{165, 183}, {184, 201}, {202, 218}, {219, 236}, {237, 254}, {255, 273}, {274, 285},
      {286, 298}, {299, 313}, {314, 328}}},
    {"dust", &ES::dust, nullptr, &ET::dust, plainCut, effectTable, {{1, 9}, {10, 18}, {19, 27}, {28, 36}}},
};
}

// The row number is used without a range check, and loaded must be the flag of that same sheet.
void eEffectTextures::cutSheet(bool& loaded, int sheet) {
    // A second cut would append to the sets again: fire would grow from three collections to six.
    if(loaded) return;
    loaded = true;
    const eEffectSheet& s = gEffectSheets[sheet];
    const eEffectSheetTables& tables = *sheetTables;
    const std::vector<eSpriteOffset>* offsets = nullptr;
    if(s.offsets == eOffsetTable::effect) offsets = tables.effectOffsets;
    else if(s.offsets == eOffsetTable::overlay) offsets = tables.overlayOffsets;
    // Frame rows are picked for this tile height, while the offset table is shared by all four
    // sizes, so the loader is given the height alongside it.
    eSpriteLoader loader(tileHeight, s.name, (tables.*s.frames)->forHeight(tileHeight), offsets,
                         renderer);
    // Frame rows count from the first image of the sheet, not of the current range, so this stays
    // fixed over the loop. For fire it is 37, so image 115, which opens the third range, uses row
    // 115 - 37 = 78.
    const int first = s.ranges[0].from;
    for(const eImageRange& range : s.ranges) {
        // Slots a row leaves out are zero-initialised. Lava, the longest list, fills ten of the
        // eleven, so the walk stops at the last one.
        if(range.from == 0) break;
        switch(s.cut) {
        case eCut::plain: {
            // Adding a collection may move the earlier ones of the set, so the reference is taken
            // anew for each range and is done with before the next is added.
            eTextureCollection& target =
                s.set ? (this->*s.set).emplace_back(renderer) : this->*s.collection;
            for(int image = range.from; image <= range.to; image++) {
                loader.load(first, image, target);
            }
            break;
        }
        case eCut::eightDirections:
            // The end passed is one past the last image: bless covers 492 to 691 and passes 692,
            // and 692 - 492 gives its 200 images.
            loader.loadEightDirections(first, range.from, range.to + 1, this->*s.set);
            break;
        case eCut::thirtyTwoDirections:
            loader.loadThirtyTwoDirections(first, range.from, range.to + 1, this->*s.collection);
            break;
        }
    }
}

// The number is the row in gEffectSheets, counted from 0. Inserting a row shifts the number of
// each loader after it.
void eEffectTextures::loadFire() { cutSheet(fireLoaded, 0); }
void eEffectTextures::loadBlessed() { cutSheet(blessedLoaded, 1); }
void eEffectTextures::loadCursed() { cutSheet(cursedLoaded, 2); }
void eEffectTextures::loadRock() { cutSheet(rockLoaded, 3); }
void eEffectTextures::loadSpear() { cutSheet(spearLoaded, 4); }
void eEffectTextures::loadArrow() { cutSheet(arrowLoaded, 5); }
void eEffectTextures::loadBless() { cutSheet(blessLoaded, 6); }
void eEffectTextures::loadCurse() { cutSheet(curseLoaded, 7); }
void eEffectTextures::loadPlague() { cutSheet(plagueLoaded, 8); }
// Rows 9 to 17 each hold 64 images cut in eight directions, so a wrong number among them would
// still load, but with another missile's images.
void eEffectTextures::loadGodOrangeMissile() { cutSheet(godOrangeMissileLoaded, 9); }
void eEffectTextures::loadGodBlueArrow() { cutSheet(godBlueArrowLoaded, 10); }
void eEffectTextures::loadGodOrangeArrow() { cutSheet(godOrangeArrowLoaded, 11); }
void eEffectTextures::loadMonsterMissile() { cutSheet(monsterMissileLoaded, 12); }
void eEffectTextures::loadGodBlueMissile() { cutSheet(godBlueMissileLoaded, 13); }
void eEffectTextures::loadGodRedMissile() { cutSheet(godRedMissileLoaded, 14); }
void eEffectTextures::loadGodGreenMissile() { cutSheet(godGreenMissileLoaded, 15); }
void eEffectTextures::loadGodPinkMissile() { cutSheet(godPinkMissileLoaded, 16); }
void eEffectTextures::loadGodPurpleMissile() { cutSheet(godPurpleMissileLoaded, 17); }
void eEffectTextures::loadWave() { cutSheet(waveLoaded, 18); }
// Leaves ten collections in lava, one per range and of unequal length: 165 to 183 is 19 images,
// 274 to 285 is 12.
void eEffectTextures::loadLava() { cutSheet(lavaLoaded, 19); }
void eEffectTextures::loadDust() { cutSheet(dustLoaded, 20); }
