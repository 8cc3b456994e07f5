#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "textures/espriteframe.h"

// How a run of rows of a sheet is cut.
enum class eSheetBlockKind : int32_t {
    strip,   // single images
    dir8,    // groups of 8 directions, 4 to 6 mirrored
    flat8,   // one group of 8 directions into one collection
    dir16,   // groups of 16, 8 to 14 mirrored
    boat16,  // groups of 16 read at every second image
    dir32,   // 32 directions, 16 to 30 mirrored
    finish4, // groups of 4, the third empty
    empty    // rows without images
};

struct eSheetBlock {
    eSheetBlockKind kind;
    int32_t firstRow;
    int32_t rows;
    std::string_view role;
};

// Size of one page of a sheet at one tile height.
struct eSheetPage {
    int32_t tileHeight;
    int32_t page;
    int32_t width;
    int32_t height;
};

// A sheet of the texture packs as the art generator made it. A sheet not
// yet described has stub pages and no frame tables (rows 0, frames null).
struct eSheetListEntry {
    std::string_view name;
    bool interface; // pages in pack 0 rather than the size packs
    bool described;
    int32_t first;
    int32_t rows;
    std::span<const eSheetBlock> blocks;
    std::string_view offsets; // offset table name, empty for none
    const eFrameTables* frames;
    std::span<const eSheetPage> pages;
};

// A picture of the packs ("Tesk_Defeat.jpg" at each height it exists at).
struct ePictureListEntry {
    std::string_view path;
    int32_t width;
    int32_t height;
};

// Every sheet of the packs, in name order, and every picture, in path order.
extern const std::span<const eSheetListEntry> sheetList;
extern const std::span<const ePictureListEntry> pictureList;
