// The colour of one tile on the mini-map.

#include <algorithm>
#include <cstdint>

#include "board/eorientation.h"
#include "board/eterrain.h"
#include "board/etile.h"
#include "buildings/ebuildingtype.h"
#include "ui/game/eminimap.h"

namespace {

// Opaque black packs to 255, not 0, so it stays distinct from a record cell where nothing is
// drawn.
constexpr SDL_Color kBlack{0, 0, 0, 255};

SDL_Color terrainColour(const eTile& tile) {
    // Values are matched whole, so a terrain value combining several of these numbers takes the
    // default colour.
    switch(static_cast<int>(tile.terrain())) {
    case 1: {
        const double s = tile.scrubValue();
        if(s < 0.2) return {214, 170, 99, 255};
        if(s < 0.4) return {185, 170, 99, 255};
        if(s < 0.6) return {155, 170, 99, 255};
        if(s < 0.8) return {125, 170, 99, 255};
        return {95, 170, 99, 255};
    }
    case 2: return {238, 202, 164, 255};
    case 4: return {25, 105, 115, 255};
    case 8: return {155, 110, 110, 255};
    case 16:
    case 32: return {90, 129, 41, 255};
    case 128: return {206, 105, 8, 255};
    case 256:
    case 1024: return {125, 235, 255, 255};
    case 4096: return {255, 0, 0, 255};
    case 8192: return {45, 45, 60, 255};
    default: return {66, 89, 148, 255};
    }
}

SDL_Color baseColour(const eTile& tile) {
    const int type = static_cast<int>(tile.buildingType());
    const bool character = !tile.characters().empty();
    // Order matters on open ground: a character hides the slope, and a slope hides the terrain.
    if(type == static_cast<int>(eBuildingType::noBuilding)) {
        if(character) return kBlack;
        if(tile.elevationEdge()) return {123, 146, 164, 255};
        return terrainColour(tile);
    }
    if(type == 1 || type == 191) return {225, 225, 225, 255};
    if(type == 2) return {164, 65, 49, 255};
    if(type == 3 || (type >= 96 && type <= 114)) return {238, 65, 16, 255};
    if(type == 4 || type == 5 || type == 7 || type == 9) return {33, 129, 115, 255};
    // These types let the ground show through, without the slope test, unless a character stands
    // there.
    if(type >= 18 && type <= 20) return character ? kBlack : terrainColour(tile);
    if(type >= 21 && type <= 34) return {123, 113, 49, 255};
    if(type >= 35 && type <= 38) return {115, 186, 247, 255};
    if(type == 68) return {230, 162, 0, 255};
    return kBlack;
}

bool onCityBorder(const eTile& tile) {
    for(int d = 0; d < 8; d++) {
        if(tile.cityBorder(static_cast<eOrientation>(d))) return true;
    }
    return false;
}

} // namespace

// The three adjustments exclude each other: under fog there is neither grey nor a white border,
// and a tile outside every city is not tested for a border. Alpha stays 255 throughout.
SDL_Color miniMapTileColour(const eTile& tile, bool fog) {
    SDL_Color c = baseColour(tile);
    if(fog) {
        // Distances run 0-8; a value outside would turn the factor negative.
        const int d = std::clamp(tile.territoryDistance(), 0, 8);
        if(d != 0) {
            // At distance 2 a channel of 214 becomes 214 * 6 * 0.125 = 160.5, cut to 160; at
            // distance 8 every channel is 0.
            const auto dim = [d](uint8_t v) { return static_cast<uint8_t>(static_cast<int>(v * (8 - d) * 0.125)); };
            c.r = dim(c.r);
            c.g = dim(c.g);
            c.b = dim(c.b);
        }
    } else if(tile.cityId() == -1) {
        // The weights add up to 1, so the result fits a byte: 238, 202, 164 gives 206.
        const auto grey = static_cast<uint8_t>(static_cast<int>(0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b));
        c.r = grey;
        c.g = grey;
        c.b = grey;
    } else if(onCityBorder(tile)) {
        c.r = 255;
        c.g = 255;
        c.b = 255;
    }
    return c;
}
