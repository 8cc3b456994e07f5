#pragma once

#include <array>
#include <memory>

class eTexture;
class eTerrainTextures;
class eTile;

// Quarry ground of marble and black marble: untouched while the tile's
// mined level is 0, otherwise part of a pit whose walls follow the
// neighbours that are open (missing, of another terrain or mined less
// deep), in the screen order of the view rotation.

// A pit row over the neighbours n0 top-right to n7 top: 'o' open, 'c'
// closed, '.' either; the pit image is image + seed % variants. Every one
// of the 256 layouts falls under exactly one row.
struct eQuarryPitRow {
    int image;
    int variants;
    char cells[9];
};
extern const std::array<eQuarryPitRow, 47> quarryPitRows;

// The pit image (0-59) for the neighbours set in openMask (bit k for nk).
int quarryPitImage(unsigned openMask, int seed);

// Mined level 0: the quarry collection's entry seed % 26; otherwise the
// entry of the pit of two levels (mined level 2 or more) or of one level
// that the open sides choose. Empty where the collection lacks the entry.
std::shared_ptr<eTexture> quarryTexture(eTile* tile, eTerrainTextures& terrain, int rotation, bool blackMarble);
