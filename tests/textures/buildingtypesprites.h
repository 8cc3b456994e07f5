#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/esettings.h"
#include "support/tempprogramfolder.h"

class eBuilding;
class eGameBoard;
class eSoftwareCanvas;
class eTexture;
class eWorldBoard;

// The texture registry set up for real on renderer, the packs of this build
// as the program folder, one texture size (0-3) enabled, and the game's
// loading steps (terrain and buildings) of that size run. Everything is put
// back when it goes.
class eBuildingSpriteRegistry {
public:
    eBuildingSpriteRegistry(SDL_Renderer* renderer, int size);
    ~eBuildingSpriteRegistry();
    eBuildingSpriteRegistry(const eBuildingSpriteRegistry&) = delete;
    eBuildingSpriteRegistry& operator=(const eBuildingSpriteRegistry&) = delete;

    bool ok() const { return mOk; }

private:
    eTempProgramFolder mFolder;
    std::string mSavedDirectory;
    eSettings mSavedSettings;
    bool mOk = false;
};

// Why a building type draws no sprite of its own on its tiles, or null for
// the types that must.
const char* buildingSpriteException(int type);

// One texture a building's sprite choice gives on one of its tiles.
struct eBuildingSprite {
    int x = 0;
    int y = 0;
    std::shared_ptr<eTexture> texture;
};

// One building of a type (1-192) made as the game makes it, with the
// partners it links to, on a fresh board of its own, on the tiles from
// (16, 2) when nothing placed it.
class eMadeBuilding {
public:
    eMadeBuilding(eWorldBoard& world, std::shared_ptr<eGameBoard>& scratch, int type);
    ~eMadeBuilding();
    eMadeBuilding(const eMadeBuilding&) = delete;
    eMadeBuilding& operator=(const eMadeBuilding&) = delete;

    // Null for the types that name no object.
    eBuilding* building() const { return mBuilding; }
    // The textures on its tiles at a texture size, row by row.
    std::vector<eBuildingSprite> sprites(int size) const;
    // The textures of its overlays at a texture size.
    std::vector<std::shared_ptr<eTexture>> overlays(int size) const;

private:
    std::shared_ptr<eGameBoard> mBoard;
    std::vector<std::shared_ptr<eBuilding>> mKeep;
    eBuilding* mBuilding = nullptr;
};

// The faults of a building texture: a page (or a mirrored source with
// one), a positive rectangle, and, drawn on the canvas, the hidden mark of
// an image of a generated sheet (buildings draw from the building sheets,
// plain roads from the terrain's, a tower's archer from a character's).
// Empty when all holds.
std::string checkBuildingSprite(const eTexture& t, eSoftwareCanvas& canvas);

// The names of every generated sheet.
const std::vector<const char*>& generatedSheetNames();

// What buildings printed while made, but the read errors of the blank
// records the maker reads some classes' bodies from (its own, not the
// loaders').
std::string withoutMakersReadErrors(const std::string& printed);
