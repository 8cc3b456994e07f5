/*
 * Keeps one container of each texture kind for each of four tile sizes, and turns a request for a
 * sheet into loads in the sizes the settings enable. initialize has to succeed first: it checks
 * for the game data, fills the lists and queues the loading steps, and until then a request finds
 * empty lists and does nothing. The short loaders hand a member function pointer, a sprite set or
 * a god to a shared helper that walks the enabled sizes. releaseTextures empties everything so
 * that initialize can start afresh.
 */
#include "textures/egametextures.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "app/egamedirectory.h"
#include "app/esettings.h"

// The six container lists share one index, the tile size: 0 is 30 by 15 and 3 is 120 by 60. They
// are filled together and cleared together, so an index that fits one fits them all.
std::vector<eTerrainTextures> eGameTextures::terrainTextures;
std::vector<eGodTextures> eGameTextures::godTextures;
std::vector<eBuildingTextures> eGameTextures::buildingTextures;
std::vector<eCharacterTextures> eGameTextures::characterTextures;
std::vector<eInterfaceTextures> eGameTextures::interfaceTextures;
std::vector<eEffectTextures> eGameTextures::effectTextures;
// initialize queues the steps without running them: eight for the game, terrain before building in
// each size, and four for the menu.
std::vector<eLoadingStep> eGameTextures::gameLoadingSteps;
std::vector<eLoadingStep> eGameTextures::menuLoadingSteps;
// Stays false when DATA is missing, so a later call to initialize tries again.
bool eGameTextures::sInitialized = false;

// Destroys the containers, so pointers obtained from buildingTexturesOfSize,
// interfaceTexturesOfSize or the statue lookups must be dropped before this call.
void eGameTextures::releaseTextures() {
    terrainTextures.clear();
    godTextures.clear();
    buildingTextures.clear();
    characterTextures.clear();
    interfaceTextures.clear();
    effectTextures.clear();
    // The steps index the lists without a range check, so they have to go together with the
    // containers.
    gameLoadingSteps.clear();
    menuLoadingSteps.clear();
    // With the flag clear, the next initialize builds new containers and binds them to the
    // renderer it is given then.
    sInitialized = false;
}

namespace {
// Whether the older game's folder holds DATA. A file-system error (access
// refused, a name too long) counts as missing: the check never throws.
bool dataEntryExists(const std::string& path) {
    // With an error code the check reports failure through ec; the overload without one would
    // throw filesystem_error.
    std::error_code ec;
    const bool exists = std::filesystem::exists(std::filesystem::path(path), ec);
    return exists && !ec;
}

// Indexed by size like kTileSizes, so the two must keep the same order and length.
const char* const gTextureSizeWords[] = {"tiny", "small", "medium", "large"};
}

// Once set up, a further call returns true at once and ignores the renderer passed to it.
bool eGameTextures::initialize(SDL_Renderer* renderer) {
    if(sInitialized) return true;
    // The name is appended as it stands, so gameDataDirectory must end in its separator: games/
    // gives games/DATA.
    const std::string dataPath = gameDataDirectory + "DATA";
    if(!dataEntryExists(dataPath)) {
        printf("DATA folder missing from Tesk and Koralith directory.\nExpected to find %s\n",
               dataPath.c_str());
        // Nothing has been added at this point, so the lists stay empty and the call can be
        // repeated once the folder is there.
        return false;
    }
    // Width and height of a tile, the width twice the height. Row 1 has height 30, the one the
    // sprite offsets are measured at.
    static constexpr int kTileSizes[4][2] = {{30, 15}, {60, 30}, {90, 45}, {120, 60}};
    // Reserved so that no container moves while the four are added.
    buildingTextures.reserve(4);
    for(int i = 0; i < 4; i++) {
        const int w = kTileSizes[i][0];
        const int h = kTileSizes[i][1];
        terrainTextures.emplace_back(w, h, renderer);
        godTextures.emplace_back(w, h, renderer);
        buildingTextures.emplace_back(w, h, renderer);
        characterTextures.emplace_back(w, h, renderer);
        interfaceTextures.emplace_back(w, h, renderer);
        effectTextures.emplace_back(w, h, renderer);

        const std::string word = gTextureSizeWords[i];
        // The steps keep an index and not a reference, because a list without reserved space may
        // move its elements when the next size is added. The word is captured by value too, as it
        // ends with this turn of the loop.
        const size_t s = static_cast<size_t>(i);
        gameLoadingSteps.push_back({[s, word](std::string& text) {
                                        terrainTextures[s].load();
                                        text = "Loading " + word + " terrain textures...";
                                    },
                                    i, false});
        // Storage is the one building sheet queued up front; the loaders further down fetch others
        // when they are called.
        gameLoadingSteps.push_back({[s, word](std::string& text) {
                                        buildingTextures[s].loadStorage();
                                        text = "Loading " + word + " building textures...";
                                    },
                                    i, false});
        // Kept in a list of its own, so the interface can be loaded without running the terrain
        // and building steps.
        menuLoadingSteps.push_back({[s, word](std::string& text) {
                                        interfaceTextures[s].load();
                                        text = "Loading " + word + " interface textures...";
                                    },
                                    i, false});
    }
    sInitialized = true;
    return true;
}

// Calls f with the enabled sizes in rising order. The settings are read afresh each time, so a
// size enabled later gets its sheets only when their loaders are called again.
void eGameTextures::forEachEnabledSize(const std::function<void(int)>& f) {
    // Calling an empty std::function would throw bad_function_call.
    if(!f) return;
    for(int size = 0; size < 4; size++) {
        if(currentSettings.sizeEnabled(size)) f(size);
    }
}

// Loads into this size whether or not the settings enable it; that filter sits in
// loadCharacterSheet.
void eGameTextures::loadCharacterSheetInSize(int size, eCharacterSpriteSet set) {
    // Before the registry is set up there is no container to load into.
    if(size < 0 || size >= static_cast<int>(characterTextures.size())) return;
    characterTextures[static_cast<size_t>(size)].loadSet(set);
}

void eGameTextures::loadGodInSize(int size, eGodType god) {
    // An empty list rejects every size, 0 included, so a call before initialize is dropped. The
    // cast keeps the comparison signed.
    if(size < 0 || size >= static_cast<int>(godTextures.size())) return;
    godTextures[static_cast<size_t>(size)].loadGod(god);
}

// Takes a member function pointer so that one walk over the sizes serves every effect loader.
// Repeats are cheap, as the loader returns at once in a container whose flag is already set.
void eGameTextures::loadEffectSheet(void (eEffectTextures::*loader)()) {
    forEachEnabledSize([loader](int size) {
        // The settings can enable a size while the list is still empty, and indexing it then would
        // be undefined. The request is not remembered, so it has to be made again after
        // initialize.
        if(size >= static_cast<int>(effectTextures.size())) return;
        (effectTextures[static_cast<size_t>(size)].*loader)();
    });
}

void eGameTextures::loadTerrainSheet(void (eTerrainTextures::*loader)()) {
    forEachEnabledSize([loader](int size) {
        // There is no test for negative sizes, because forEachEnabledSize passes 0 to 3.
        if(size >= static_cast<int>(terrainTextures.size())) return;
        (terrainTextures[static_cast<size_t>(size)].*loader)();
    });
}

// loadSanctuaryTextures also comes through here, with a loader taken from the statue table.
void eGameTextures::loadBuildingSheet(void (eBuildingTextures::*loader)()) {
    forEachEnabledSize([loader](int size) {
        if(size >= static_cast<int>(buildingTextures.size())) return;
        (buildingTextures[static_cast<size_t>(size)].*loader)();
    });
}

// Each wrapper fixes one member loader. With sizes 1 and 2 enabled, this call runs loadEliteHouse
// twice, once on each of those two containers.
void eGameTextures::loadEliteHouse() { loadBuildingSheet(&eBuildingTextures::loadEliteHouse); }
void eGameTextures::loadGatehouseAndTower() {
    loadBuildingSheet(&eBuildingTextures::loadGatehouseAndTower);
}
void eGameTextures::loadPalaceTiles() { loadBuildingSheet(&eBuildingTextures::loadPalaceTiles); }
void eGameTextures::loadSanctuary() { loadBuildingSheet(&eBuildingTextures::loadSanctuary); }
void eGameTextures::loadColumns() { loadBuildingSheet(&eBuildingTextures::loadColumns); }
void eGameTextures::loadAgora() { loadBuildingSheet(&eBuildingTextures::loadAgora); }
void eGameTextures::loadObservatory() { loadBuildingSheet(&eBuildingTextures::loadObservatory); }
void eGameTextures::loadMuseum() { loadBuildingSheet(&eBuildingTextures::loadMuseum); }
void eGameTextures::loadTeskSanctuary3() {
    loadBuildingSheet(&eBuildingTextures::loadTeskSanctuary3);
}
void eGameTextures::loadKoralithSanctuary() {
    loadBuildingSheet(&eBuildingTextures::loadKoralithSanctuary);
}

// This loader and the next two work on the terrain containers; the roadblock, bridge and avenue
// after them are building sheets.
void eGameTextures::loadKoralithTrees() { loadTerrainSheet(&eTerrainTextures::loadKoralithTrees); }
void eGameTextures::loadBlackMarbleTerrain() {
    loadTerrainSheet(&eTerrainTextures::loadBlackMarbleTerrain);
}
void eGameTextures::loadOrichalcTerrain() {
    loadTerrainSheet(&eTerrainTextures::loadOrichalcTerrain);
}
void eGameTextures::loadRoadblock() { loadBuildingSheet(&eBuildingTextures::loadRoadblock); }
void eGameTextures::loadBridge() { loadBuildingSheet(&eBuildingTextures::loadBridge); }
void eGameTextures::loadAvenue() { loadBuildingSheet(&eBuildingTextures::loadAvenue); }
void eGameTextures::loadGranary() { loadBuildingSheet(&eBuildingTextures::loadGranary); }
// Runs the same container loader as the queued building steps, but for the enabled sizes and in
// one call.
void eGameTextures::loadStorage() { loadBuildingSheet(&eBuildingTextures::loadStorage); }

void eGameTextures::loadCharacterSheet(eCharacterSpriteSet set) {
    // Stops none before any container is asked to load it.
    if(set == eCharacterSpriteSet::none) return;
    forEachEnabledSize([set](int size) { loadCharacterSheetInSize(size, set); });
}

// Filters no value of its own: god reaches loadGod of each enabled container as it was passed.
void eGameTextures::loadGod(eGodType god) {
    forEachEnabledSize([god](int size) { loadGodInSize(size, god); });
}

// The functions from here to loadCattle differ in the set they name, and share the test for none
// and the range check on the size.
void eGameTextures::loadFoodVendor() { loadCharacterSheet(eCharacterSpriteSet::foodVendor); }
void eGameTextures::loadFleeceVendor() { loadCharacterSheet(eCharacterSpriteSet::fleeceVendor); }
void eGameTextures::loadOilVendor() { loadCharacterSheet(eCharacterSpriteSet::oilVendor); }
void eGameTextures::loadArmsVendor() { loadCharacterSheet(eCharacterSpriteSet::armsVendor); }
void eGameTextures::loadHorseVendor() { loadCharacterSheet(eCharacterSpriteSet::horseVendor); }
void eGameTextures::loadArcher() { loadCharacterSheet(eCharacterSpriteSet::archer); }
void eGameTextures::loadKoralithTowerArcher() {
    loadCharacterSheet(eCharacterSpriteSet::koralithTowerArcher);
}
void eGameTextures::loadTransporter() { loadCharacterSheet(eCharacterSpriteSet::transporter); }
void eGameTextures::loadCart() { loadCharacterSheet(eCharacterSpriteSet::cart); }
// One loader cuts the three cattle sheets.
void eGameTextures::loadCattle() { loadCharacterSheet(eCharacterSpriteSet::cattle1); }

// The wrappers cover seven of the effect loaders; the rest have the same signature and fit
// loadEffectSheet just as well.
void eGameTextures::loadGodOrangeMissile() {
    loadEffectSheet(&eEffectTextures::loadGodOrangeMissile);
}
void eGameTextures::loadGodBlueArrow() { loadEffectSheet(&eEffectTextures::loadGodBlueArrow); }
void eGameTextures::loadGodBlueMissile() {
    loadEffectSheet(&eEffectTextures::loadGodBlueMissile);
}
void eGameTextures::loadGodRedMissile() { loadEffectSheet(&eEffectTextures::loadGodRedMissile); }
void eGameTextures::loadWave() { loadEffectSheet(&eEffectTextures::loadWave); }
void eGameTextures::loadLava() { loadEffectSheet(&eEffectTextures::loadLava); }
void eGameTextures::loadDust() { loadEffectSheet(&eEffectTextures::loadDust); }

// The god loaders fill godTextures. Statues are members of the building containers and are loaded
// through loadSanctuaryTextures instead.
void eGameTextures::loadAphrodite() { loadGod(eGodType::aphrodite); }
void eGameTextures::loadApollo() { loadGod(eGodType::apollo); }
void eGameTextures::loadAres() { loadGod(eGodType::ares); }
void eGameTextures::loadArtemis() { loadGod(eGodType::artemis); }
void eGameTextures::loadAthena() { loadGod(eGodType::athena); }
void eGameTextures::loadAtlas() { loadGod(eGodType::atlas); }
void eGameTextures::loadDemeter() { loadGod(eGodType::demeter); }
void eGameTextures::loadDionysus() { loadGod(eGodType::dionysus); }
void eGameTextures::loadHades() { loadGod(eGodType::hades); }
void eGameTextures::loadHephaestus() { loadGod(eGodType::hephaestus); }
void eGameTextures::loadHera() { loadGod(eGodType::hera); }
void eGameTextures::loadHermes() { loadGod(eGodType::hermes); }
void eGameTextures::loadKoralith() { loadGod(eGodType::koralith); }
void eGameTextures::loadTesk() { loadGod(eGodType::tesk); }

// The result points into the list, which keeps ownership, and holds until releaseTextures. It is
// null for a size outside 0 to 3, and for any size before initialize, so callers must test it.
eBuildingTextures* buildingTexturesOfSize(int size) {
    auto& list = eGameTextures::buildingTextures;
    if(size < 0 || size >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(size)];
}

namespace {
// The statue loader and member of each god, in eGodType order.
struct eGodStatueSheet {
    // Pointers to members, so one row fits the container of any size. All three in a row must
    // belong to the same god, or the loader would fill one god's statue while the lookups return
    // another's.
    void (eBuildingTextures::*loader)();
    eTextureCollection eBuildingTextures::*statue;
    eTextureCollection eBuildingTextures::*sanctuaryStatue;
};
// Indexed by the enum value, so the rows must follow eGodType without gaps. The fourteen rows take
// the indexes 0, for Aphrodite, to 13, for Tesk.
constexpr eGodStatueSheet gGodStatueSheets[] = {
    {&eBuildingTextures::loadAphroditeStatue, &eBuildingTextures::aphroditeStatue,
     &eBuildingTextures::aphroditeSanctuaryStatue},
    {&eBuildingTextures::loadApolloStatue, &eBuildingTextures::apolloStatue,
     &eBuildingTextures::apolloSanctuaryStatue},
    {&eBuildingTextures::loadAresStatue, &eBuildingTextures::aresStatue,
     &eBuildingTextures::aresSanctuaryStatue},
    {&eBuildingTextures::loadArtemisStatue, &eBuildingTextures::artemisStatue,
     &eBuildingTextures::artemisSanctuaryStatue},
    {&eBuildingTextures::loadAthenaStatue, &eBuildingTextures::athenaStatue,
     &eBuildingTextures::athenaSanctuaryStatue},
    {&eBuildingTextures::loadAtlasStatue, &eBuildingTextures::atlasStatue,
     &eBuildingTextures::atlasSanctuaryStatue},
    {&eBuildingTextures::loadDemeterStatue, &eBuildingTextures::demeterStatue,
     &eBuildingTextures::demeterSanctuaryStatue},
    {&eBuildingTextures::loadDionysusStatue, &eBuildingTextures::dionysusStatue,
     &eBuildingTextures::dionysusSanctuaryStatue},
    {&eBuildingTextures::loadHadesStatue, &eBuildingTextures::hadesStatue,
     &eBuildingTextures::hadesSanctuaryStatue},
    {&eBuildingTextures::loadHephaestusStatue, &eBuildingTextures::hephaestusStatue,
     &eBuildingTextures::hephaestusSanctuaryStatue},
    {&eBuildingTextures::loadHeraStatue, &eBuildingTextures::heraStatue,
     &eBuildingTextures::heraSanctuaryStatue},
    {&eBuildingTextures::loadHermesStatue, &eBuildingTextures::hermesStatue,
     &eBuildingTextures::hermesSanctuaryStatue},
    {&eBuildingTextures::loadKoralithStatue, &eBuildingTextures::koralithStatue,
     &eBuildingTextures::koralithSanctuaryStatue},
    {&eBuildingTextures::loadTeskStatue, &eBuildingTextures::teskStatue,
     &eBuildingTextures::teskSanctuaryStatue},
};

const eGodStatueSheet* godStatueSheet(eGodType god) {
    const int g = static_cast<int>(god);
    // A value of 14 or more, such as a god added to the enum without a row here, gives null, and
    // the three callers below pass that on or do nothing.
    if(g < 0 || g >= static_cast<int>(std::size(gGodStatueSheets))) return nullptr;
    return &gGodStatueSheets[g];
}
}

// Runs the god's statue loader in each enabled size; a god without a row is ignored.
void loadSanctuaryTextures(eGodType god) {
    if(const eGodStatueSheet* const sheet = godStatueSheet(god)) {
        eGameTextures::loadBuildingSheet(sheet->loader);
    }
}

// Picks the member and loads nothing, so loadSanctuaryTextures has to run first for this god, with
// the size of textures enabled. The result points into textures and lives no longer than it does.
const eTextureCollection* godStatueCollection(const eBuildingTextures& textures, eGodType god) {
    const eGodStatueSheet* const sheet = godStatueSheet(god);
    return sheet ? &(textures.*(sheet->statue)) : nullptr;
}

// Uses the same row as godStatueCollection but its second collection. The row has one loader for
// both, so no separate load call is needed.
const eTextureCollection* godSanctuaryStatueCollection(const eBuildingTextures& textures,
                                                       eGodType god) {
    const eGodStatueSheet* const sheet = godStatueSheet(god);
    return sheet ? &(textures.*(sheet->sanctuaryStatue)) : nullptr;
}

// Uses the same index as the tile sizes, so 0 is the container built for 30 by 15 tiles. It can be
// handed out before its menu loading step has run, and is null before initialize.
eInterfaceTextures* interfaceTexturesOfSize(int uiSize) {
    auto& list = eGameTextures::interfaceTextures;
    if(uiSize < 0 || uiSize >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(uiSize)];
}
