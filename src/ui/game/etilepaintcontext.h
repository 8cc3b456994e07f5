#pragma once

#include <memory>
#include <vector>

#include "buildings/ebuildingmode.h"

class eGameWidget;
class eTile;
class eTexture;
class ePainter;
class eTilePainter;
class eTerrainTextures;
class eBuildingTextures;
class eCharacterTextures;
class eEffectTextures;

// What the tile pass of one frame paints with, built by the frame on its
// stack, and the tile being painted (set by paintTile for its layers and
// the painters it calls).
struct eTilePaintContext {
    int rotation = 0;
    // The board's storage columns and rows.
    int width = 0;
    int height = 0;
    eGameWidget* view = nullptr;
    eTerrainTextures* terrain = nullptr;
    eBuildingTextures* buildings = nullptr;
    eCharacterTextures* characters = nullptr;
    eEffectTextures* effects = nullptr;
    eTilePainter* tilePainter = nullptr;
    ePainter* painter = nullptr;
    // The ten digits of the zoom (null without them).
    const std::vector<std::shared_ptr<eTexture>>* digits = nullptr;
    eBuildingMode buildMode = eBuildingMode::none;
    // The bridge tool's route (build mode 71): its tiles, whether it runs
    // along y, and whether it can be built.
    std::vector<eTile*> bridgeTiles;
    bool bridgeAlongY = false;
    bool bridgeValid = false;
    // Terrain: fog of war drawn, the sprites were all refreshed this frame,
    // the terrain edit menu is shown.
    bool fogActive = false;
    bool terrainChanged = false;
    bool editMenuVisible = false;

    // The tile being painted: its view coordinates, its draw point and the
    // half altitude of the draw point.
    eTile* tile = nullptr;
    int vx = 0;
    int vy = 0;
    double rx = 0;
    double ry = 0;
    int h = 0;
    // Makes the tile the one being painted, at view coordinates (vx, vy)
    // and half altitude h.
    void setTile(eTile* t, int x, int y, int altitude) {
        tile = t;
        vx = x;
        vy = y;
        h = altitude;
        rx = x + 0.5 - altitude;
        ry = y + 1.5 - altitude;
    }

    // The build tool's route counters of this frame.
    int routeCounterA = 0;
    int routeCounterB = 0;
};

// Both tiles below the tile on screen are missing or carry a flat
// building (or none) in the view rotation.
bool lowerNeighboursFlat(int rotation, const eTile* tile);
// The tile's upper-left, upper-right, lower-left and lower-right edge neighbours on screen.
eTile* upperLeftLink(int rotation, const eTile* tile);
eTile* upperRightLink(int rotation, const eTile* tile);
eTile* lowerLeftLink(int rotation, const eTile* tile);
eTile* lowerRightLink(int rotation, const eTile* tile);
// The tile lies in the last rows (or columns) of the view, next to the
// screen's lower edge, where no tile in front draws its characters.
bool nearLowerEdge(int rotation, const eTile* tile, int width, int height);
