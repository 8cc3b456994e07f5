#pragma once

#include <memory>
#include <string>
#include <vector>

#include "textures/esheetlist.h"

class eSoftwareCanvas;
class eTexture;
class eTextureCollection;
struct SDL_Renderer;

// One sprite of a cut sheet: its image number and, for a mirror, the image
// it mirrors (0 for a sprite cut from a page).
struct eCutSprite {
    int image = 0;
    std::shared_ptr<eTexture> texture;
    int mirrorOf = 0;
};

// The sprites of a set of direction collections as a sheet loader fills
// it from image `from`: entry k of collection d is image from + group * k +
// step * d; the mirrored directions (the second half but the last) name the
// image of direction `directions - 2 - d` of the same frame.
void appendDirectionSprites(const std::vector<eTextureCollection>& set, int from, int group, int step,
                            int directions, std::vector<eCutSprite>& out);

// Cuts a described sheet at a tile height from the packs (the program
// folder must lead to them) the way its blocks say, with the sheet's offset
// table from the offset table list: strips and the finish pattern image by
// image, direction blocks with the loader's eight, sixteen, every-other
// and thirty-two direction cuts; empty blocks are skipped. collections,
// when given, receives for each block cut the sizes of the collections it
// filled (eight of a group of eight directions, one of a strip).
std::vector<eCutSprite> cutSheetByBlocks(const eSheetListEntry& sheet, int tileHeight,
                                         SDL_Renderer* renderer,
                                         std::vector<std::vector<int>>* collections = nullptr);

// Checks sprites of a sheet at a tile height: a cut sprite has a page of
// the size the sheet lists for it and its frame row's rectangle, a mirror its source as flip source and the
// source's rectangle, and each the draw offset of its own image (none
// without an offset table). Each is drawn with the canvas's renderer (made
// before the sprites were cut) and must show its hidden mark, mirrors their
// source's mark read right to left, in opaque pixels but on the sheets the
// art generator paints as ground. One line per fault.
std::vector<std::string> checkCutSprites(const eSheetListEntry& sheet, int tileHeight,
                                         const std::vector<eCutSprite>& sprites,
                                         eSoftwareCanvas& canvas);
