// The character sprite container's loaders: one kind's sheets on demand
// through the registry from the packs this build made, every loader's
// cutting without pages, and the bull's sprite pick that runs its loader
// each time.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <functional>
#include <map>
#include <string>

#include "app/egamedirectory.h"
#include "app/esettings.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "textures/egametextures.h"
#include "textures/epackreader.h"

namespace {

SDL_Renderer* softwareRenderer() {
    static SDL_Renderer* const renderer = []() -> SDL_Renderer* {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        return s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    }();
    return renderer;
}

// Fresh containers in the registry for each run, tile height 30 the only
// size enabled, the packs of the build as the program folder.
void loadThroughRegistry(benchmark::State& state, const std::function<void()>& load) {
    setProgramFolderOverride(std::string(GAME_PACK_DIR) + "/bin/");
    const eSettings saved = currentSettings;
    currentSettings.tinyTextures = false;
    currentSettings.smallTextures = true;
    currentSettings.mediumTextures = false;
    currentSettings.largeTextures = false;
    SDL_Renderer* r = softwareRenderer();
    for(auto _ : state) {
        state.PauseTiming();
        eGameTextures::releaseTextures();
        for(const int h : {15, 30, 45, 60}) eGameTextures::characterTextures.emplace_back(2 * h, h, r);
        state.ResumeTiming();
        load();
    }
    eGameTextures::releaseTextures();
    currentSettings = saved;
    setProgramFolderOverride(std::nullopt);
}

void BM_LoadPeddlerAtThirty(benchmark::State& state) {
    loadThroughRegistry(state, [] { eGameTextures::loadCharacterSheet(eCharacterSpriteSet::peddler); });
}
BENCHMARK(BM_LoadPeddlerAtThirty)->Unit(benchmark::kMillisecond);

// The transporter, cart, oranges cart and orichalc cart sheets.
void BM_LoadCartTransporterAtThirty(benchmark::State& state) {
    loadThroughRegistry(state, [] {
        eGameTextures::loadTransporter();
        eGameTextures::loadCart();
    });
}
BENCHMARK(BM_LoadCartTransporterAtThirty)->Unit(benchmark::kMillisecond);

void BM_LoadKrakenAtThirty(benchmark::State& state) {
    loadThroughRegistry(state, [] { eGameTextures::loadCharacterSheet(eCharacterSpriteSet::kraken); });
}
BENCHMARK(BM_LoadKrakenAtThirty)->Unit(benchmark::kMillisecond);

// Every loader on a fresh height-60 container with no page in any pack:
// the cutting alone.
void BM_AllLoadersCuttingOnlyAtSixty(benchmark::State& state) {
    std::map<std::string, ePackedImage> saved;
    saved.swap(packDirectory);
    for(auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<eCharacterTextures>(120, 60, nullptr);
        state.ResumeTiming();
        for(int s = 0; s <= static_cast<int>(eCharacterSpriteSet::hippodromeHorse4); s++) {
            c->loadSet(static_cast<eCharacterSpriteSet>(s));
        }
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
    }
    packDirectory.swap(saved);
}
BENCHMARK(BM_AllLoadersCuttingOnlyAtSixty)->Unit(benchmark::kMillisecond);

// 10,000 picks of the bull's sprite, its loader run through the registry
// each time (the sheet loaded once beforehand).
void BM_TenThousandBullPicks(benchmark::State& state) {
    std::map<std::string, ePackedImage> saved;
    saved.swap(packDirectory);
    const eSettings settings = currentSettings;
    currentSettings.tinyTextures = true;
    currentSettings.smallTextures = true;
    currentSettings.mediumTextures = false;
    currentSettings.largeTextures = false;
    eGameTextures::releaseTextures();
    for(const int h : {15, 30, 45, 60}) eGameTextures::characterTextures.emplace_back(2 * h, h, nullptr);
    auto board = makeSelfRef<eGameBoard>(nullptr);
    board->resize(4, 4);
    const auto bull = createCharacter(eCharacterType::bull, board.get());
    bull->setActionType(eCharacterActionType::walk);
    for(auto _ : state) {
        for(int i = 0; i < 10000; i++) benchmark::DoNotOptimize(bull->texture(1));
    }
    board->clear();
    eGameTextures::releaseTextures();
    currentSettings = settings;
    packDirectory.swap(saved);
}
BENCHMARK(BM_TenThousandBullPicks)->Unit(benchmark::kMillisecond);

} // namespace
