// The building sprite container's loaders: the building loading step of
// one size from the packs this build made, and every loader's cutting
// without pages.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <string>

#include "app/equietstdout.h"
#include "app/egamedirectory.h"
#include "textures/ebuildingtextures.h"
#include "textures/epackreader.h"

namespace {

using B = eBuildingTextures;

// A software renderer big enough for the largest page.
SDL_Renderer* pageRenderer() {
    // The lambda runs on the first call only, and later calls return the same pointer. A null
    // result is kept too, so a failed creation is not tried again.
    static SDL_Renderer* const renderer = []() -> SDL_Renderer* {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        // The software renderer draws into this surface and does not own it, so the surface is
        // left allocated for as long as the renderer can be used.
        return s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    }();
    return renderer;
}

// The building loading step of one size (the storage sheets) on a fresh
// container, argument: the tile height.
void BM_BuildingLoadingStep(benchmark::State& state) {
    // The override is global state, so it has to be set before loadStorage runs and cleared again
    // at the end of the function.
    setProgramFolderOverride(std::string(GAME_PACK_DIR) + "/bin/");
    const int h = static_cast<int>(state.range(0));
    SDL_Renderer* const r = pageRenderer();
    for(auto _ : state) {
        state.PauseTiming();
        // The container takes tile width and height, and the width is twice the height: argument
        // 30 gives 60 x 30. A new one per pass means no pass starts with sheets an earlier one
        // loaded.
        auto b = std::make_unique<B>(2 * h, h, r);
        state.ResumeTiming();
        // The only call inside the timed span; construction and destruction happen while the timer
        // is paused.
        b->loadStorage();
        state.PauseTiming();
        b.reset();
        // The timer must be running again when the pass ends, because the benchmark loop stops it
        // itself after the last one.
        state.ResumeTiming();
    }
    setProgramFolderOverride(std::nullopt);
}
BENCHMARK(BM_BuildingLoadingStep)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

// Pointers to member functions without arguments, called in this order on one container. The list
// is kept by hand: a loader not entered here is not measured.
void (B::*const gLoaders[])() = {
    &B::loadCommonHouse, &B::loadKoralithCommonHouse, &B::loadEliteHouse, &B::loadKoralithEliteHouse,
    &B::loadCollege, &B::loadGymnasium, &B::loadDramaSchool, &B::loadPodium, &B::loadTheater, &B::loadStadium,
    &B::loadFountain, &B::loadHospital, &B::loadOliveTree, &B::loadVine, &B::loadPlantation,
    &B::loadHuntingLodge, &B::loadFishery, &B::loadUrchinQuay, &B::loadCardingShed, &B::loadDairy,
    &B::loadGrowersLodge, &B::loadTimberMill, &B::loadMasonryShop, &B::loadBlackMarbleWorkshop, &B::loadRefinery,
    &B::loadMasonryShopOverlays, &B::loadMint, &B::loadFoundry, &B::loadArtisansGuild, &B::loadOlivePress,
    &B::loadWinery, &B::loadSculptureStudio, &B::loadTriremeWharf, &B::loadHorseRanch, &B::loadArmory,
    &B::loadGatehouseAndTower, &B::loadWall, &B::loadMaintenanceOffice, &B::loadTaxOffice, &B::loadWatchpost,
    &B::loadRoadblock, &B::loadBridge, &B::loadPalace, &B::loadPalaceTiles, &B::loadSanctuary,
    &B::loadTeskSanctuary3, &B::loadKoralithSanctuary, &B::loadKoralithPyramid, &B::loadKoralithPyramid2,
    &B::loadKoralithHerosHall2, &B::loadTeskHerosHall, &B::loadWaitingOverlay, &B::loadOrangeTendersLodge,
    &B::loadWaterPark, &B::loadShortObelisk, &B::loadBirdBath, &B::loadBaths, &B::loadShellGarden,
    &B::loadOrrery, &B::loadDolphinSculpture, &B::loadStoneCircle, &B::loadSpring, &B::loadTopiary,
    &B::loadSundial, &B::loadTallObelisk, &B::loadAvenue, &B::loadColumns, &B::loadCommemorative,
    &B::loadFishPond, &B::loadHedgeMaze, &B::loadGazebo, &B::loadFlowerGarden, &B::loadBench, &B::loadPark,
    &B::loadHippodrome, &B::loadTeskStatue, &B::loadKoralithStatue, &B::loadHadesStatue, &B::loadDemeterStatue,
    &B::loadAthenaStatue, &B::loadArtemisStatue, &B::loadApolloStatue, &B::loadAresStatue,
    &B::loadHephaestusStatue, &B::loadAphroditeStatue, &B::loadHermesStatue, &B::loadDionysusStatue,
    &B::loadHeraStatue, &B::loadAtlasStatue, &B::loadAgora, &B::loadGranary, &B::loadPier1,
    &B::loadTradingPostOverlay, &B::loadBibliotheke, &B::loadObservatory, &B::loadUniversity, &B::loadLaboratory,
    &B::loadInventorsWorkshop, &B::loadMuseum, &B::loadCorral, &B::loadChariotFactory, &B::loadChariotVendor,
    &B::loadWineVendorOverlay, &B::loadAltarBullOverlay, &B::loadAltarSheepOverlay, &B::loadAltarGoodsOverlay,
    &B::loadHippodromeSpectators, &B::loadHippodromeFeces, &B::loadHippodromeFinish, &B::loadFisheryOverlay,
    &B::loadStorage,
};

// Every loader on a fresh height-60 container with no page in any pack:
// the cutting alone.
void BM_AllBuildingLoadersCuttingOnlyAtSixty(benchmark::State& state) {
    std::map<std::string, ePackedImage> saved;
    // Swapping with an empty map hides every pack entry without copying any. The entries wait in
    // saved until the swap after the loop, so leaving the function in between would leave the
    // directory empty for later benchmarks.
    saved.swap(packDirectory);
    {
        // Each missing page is reported.
        const eQuietStdout quiet;
        for(auto _ : state) {
            state.PauseTiming();
            auto b = std::make_unique<B>(120, 60, nullptr);
            state.ResumeTiming();
            // The outer parentheses are needed because a call binds tighter than the .* operator.
            // One pass times the sum of all loaders in the table.
            for(void (B::*const l)() : gLoaders) ((*b).*l)();
            state.PauseTiming();
            b.reset();
            state.ResumeTiming();
        }
    }
    packDirectory.swap(saved);
}
BENCHMARK(BM_AllBuildingLoadersCuttingOnlyAtSixty)->Unit(benchmark::kMillisecond);

} // namespace
