#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "characters/gods/egodtype.h"
#include "textures/ebuildingtextures.h"
#include "textures/echaracterspriteset.h"
#include "textures/echaractertextures.h"
#include "textures/eeffecttextures.h"
#include "textures/egodtextures.h"
#include "textures/einterfacetextures.h"
#include "textures/eterraintextures.h"

struct SDL_Renderer;

// One step of a loading screen: loads one family of sprites of one texture
// size, then writes its status text into the string it is given. The
// loading screen sets done after running it.
struct eLoadingStep {
    std::function<void(std::string&)> step;
    int32_t sizeIndex = 0;
    bool done = false;
};

// The texture registry: the per-size sprite containers of the program and
// the on-demand loading of their sheets. A sheet is loaded for every texture
// size that the current settings enable, at the moment of the call; a
// container's loader does nothing when its sheet is already loaded, so the
// load operations may be called on every creation of what needs the sheet.
//
// Until the registry holds its containers (one of each family per size) the
// load operations below visit the enabled sizes and load nothing.
class eGameTextures {
public:
    // Sets the registry up once: checks that the older game's folder holds
    // an entry named DATA (of any kind), then makes one container of each
    // family for each texture size (tiles 30 x 15, 60 x 30, 90 x 45,
    // 120 x 60) bound to renderer, and the two step lists; nothing is
    // loaded. True when set up (now or before); false, after a message and
    // with nothing made, without DATA (a later call tries again).
    static bool initialize(SDL_Renderer* renderer);
    static bool initialized() { return sInitialized; }

    // Terrain and building steps of sizes 0 to 3 in turn (eight steps).
    static std::vector<eLoadingStep> gameLoadingSteps;
    // Interface steps of sizes 0 to 3.
    static std::vector<eLoadingStep> menuLoadingSteps;

    // One container of each family per texture size index 0-3 (entry i was
    // made for size i); empty until the registry is set up.
    static std::vector<eTerrainTextures> terrainTextures;
    static std::vector<eGodTextures> godTextures;
    static std::vector<eBuildingTextures> buildingTextures;
    static std::vector<eCharacterTextures> characterTextures;
    static std::vector<eInterfaceTextures> interfaceTextures;
    static std::vector<eEffectTextures> effectTextures;

    // Empties every container list and both step lists, freeing the
    // textures while the renderer that made them still exists (the main
    // window's shut-down); the registry is then as before initialize.
    static void releaseTextures();

    // Calls f with each texture size index 0-3 enabled in currentSettings,
    // in ascending order.
    static void forEachEnabledSize(const std::function<void(int)>& f);

    // Character sheets with a registry operation of their own.
    static void loadFoodVendor();
    static void loadFleeceVendor();
    static void loadOilVendor();
    static void loadArmsVendor();
    static void loadHorseVendor();
    static void loadArcher();
    static void loadKoralithTowerArcher();
    static void loadTransporter();
    static void loadCart();
    // "cattle1", "cattle2" and "cattle3".
    static void loadCattle();

    // Every other character sheet, by the set it fills, in every enabled
    // size. A loader that cuts several sheets fills all their sets
    // ("fleecedSheep" with "nudeSheep", "settlers1" with "settlers2",
    // "trailer" with "blackMarbleTrailer").
    static void loadCharacterSheet(eCharacterSpriteSet set);

    // Runs one loader of the building containers in every enabled size.
    static void loadBuildingSheet(void (eBuildingTextures::*loader)());

    // God missile sheets of the effect containers, in every enabled size.
    static void loadGodOrangeMissile();
    static void loadGodBlueArrow();
    static void loadGodBlueMissile();
    static void loadGodRedMissile();
    // Runs one loader of the effect containers in every enabled size.
    static void loadEffectSheet(void (eEffectTextures::*loader)());

    // Effect sheets with a registry operation of their own.
    static void loadWave();
    static void loadLava();
    static void loadDust();

    static void loadEliteHouse();
    static void loadGatehouseAndTower();
    static void loadPalaceTiles();
    static void loadSanctuary();
    static void loadColumns();
    static void loadAgora();
    static void loadObservatory();
    static void loadMuseum();
    static void loadTeskSanctuary3();
    static void loadKoralithSanctuary();
    static void loadRoadblock();
    static void loadBridge();
    static void loadAvenue();
    static void loadGranary();
    static void loadStorage();

    // The expansion's terrain sheets, in every enabled size.
    static void loadKoralithTrees();
    static void loadBlackMarbleTerrain();
    static void loadOrichalcTerrain();

    // The god sheets, one per god, in every enabled size.
    static void loadAphrodite();
    static void loadApollo();
    static void loadAres();
    static void loadArtemis();
    static void loadAthena();
    static void loadAtlas();
    static void loadDemeter();
    static void loadDionysus();
    static void loadHades();
    static void loadHephaestus();
    static void loadHera();
    static void loadHermes();
    static void loadKoralith();
    static void loadTesk();

private:
    static bool sInitialized;

    // Runs one loader of the terrain containers in every enabled size.
    static void loadTerrainSheet(void (eTerrainTextures::*loader)());
    // Runs the loader of a set's sheet on the character container of one
    // size.
    static void loadCharacterSheetInSize(int size, eCharacterSpriteSet set);
    // Runs a god's loader on the god container of one size.
    static void loadGodInSize(int size, eGodType god);
    static void loadGod(eGodType god);
};

// The building container of a texture size; null before the registry has
// one for that size.
eBuildingTextures* buildingTexturesOfSize(int size);

// The sanctuary sprites of a god in every enabled size: its statue sheet,
// read by god monuments, sanctuaries and pyramid monuments. Nothing for a
// value that names no god.
void loadSanctuaryTextures(eGodType god);
// The god's statue collection in a container; null for a value that names
// no god.
const eTextureCollection* godStatueCollection(const eBuildingTextures& textures, eGodType god);
// The god's small sanctuary statue collection in a container (filled by
// loadSanctuary); null for a value that names no god.
const eTextureCollection* godSanctuaryStatueCollection(const eBuildingTextures& textures,
                                                       eGodType god);
// The interface container of an interface size (0-3); null before the
// registry has one for that size.
eInterfaceTextures* interfaceTexturesOfSize(int uiSize);
