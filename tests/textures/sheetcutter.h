#pragma once

// A test cutter: cuts a sheet of the sheet list at one tile height by its
// blocks, as the game's loaders cut it: a block of eight directions into a
// list of eight collections (loadEightDirections), a strip into one
// collection, image by image (load). Empty and unread blocks are skipped.

#include <string_view>
#include <vector>

#include "sheetchecks.h"
#include "textures/espriteloader.h"
#include "textures/etexturecollection.h"

namespace sheetcheck {

struct CutPart {
    Cut cut;
    std::vector<eTextureCollection> directions; // 'E': eight collections
    eTextureCollection images;                  // 'L': one collection
};

inline std::vector<CutPart> cutByBlocks(const eSheetListEntry& s, int tileHeight,
                                        const std::vector<eSpriteOffset>* offsets, SDL_Renderer* renderer) {
    eSpriteLoader loader(tileHeight, std::string(s.name), s.frames->forHeight(tileHeight), offsets, renderer);
    std::vector<CutPart> parts;
    for(const Cut& c : cutsOf(s)) {
        CutPart p{c, {}, eTextureCollection(renderer)};
        if(c.kind == 'E') {
            loader.loadEightDirections(s.first, c.from, c.to + 1, p.directions);
        } else {
            for(int image = c.from; image <= c.to; ++image) loader.load(s.first, image, p.images);
        }
        parts.push_back(std::move(p));
    }
    return parts;
}

} // namespace sheetcheck
