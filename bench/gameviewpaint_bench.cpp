#include <benchmark/benchmark.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <set>
#include <vector>

#include "emssince.h"
#include "ebenchwindow.h"
#include "etimedsteps.h"
#include "app/egameviewsettings.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "buildings/houses/esmallhouse.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"
#include "characters/echaracteractiontype.h"
#include "characters/echaracterfactory.h"
#include "campaign/eaibuild.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/echaractertype.h"
#include "textures/ebuildingtextures.h"
#include "textures/egametextures.h"
#include "textures/eterraintextures.h"
#include "textures/etiletexture.h"
#include "ui/epainter.h"
#include "ui/game/eframeboardsteps.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eviewmode.h"

// Every allocation of the program is counted: the frame's tile pass must
// not allocate per tile.
namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if(void* const p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The non-throwing form too (the library's temporary buffers use it): left to
// the sanitizer's own, its blocks would reach the free() below.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
// The replaced operators pair malloc with free; the compiler, seeing them
// inlined next to library allocations, would warn of a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

// Steps that do nothing: the view's own work alone.
class eIdleSteps final : public eFrameBoardSteps {
public:
    void incStateCounter() override {}
    void scheduleHeatMapTasks() override {}
    void finishTasks() override {}
    bool episodeLost() const override { return false; }
    void incTime(int) override {}
    void clearPendingDeletes() override {}
    void waitForWorkers() override {}
};

// One frame of the game view at 1920 x 1080 and the top speed over a 200 x
// 400 board of one city (a river, a road every tenth row, fog around the
// city's edge, 1,500 common houses between the roads and 2,000 walkers on
// them, placed by a seeded generator), drawn with the sprites cut from this
// build's packs at the zoom of the first argument. With the second, the
// open ground between them is raised a level in blocks of 5 x 5 tiles set
// as a chequerboard: cliffs and crests along every block's edges.
// Counters: per frame, the five board steps, the view's own work (the same
// frame without a renderer and with idle steps), the rasteriser (the rest)
// and the allocations of the view's own work per visible tile.
void BM_GameViewFrame(benchmark::State& state) {
    eMainWindow* const window = benchWindow();
    if(!window) return state.SkipWithError("no window: run under xvfb-run");
    if(!eGameTextures::initialize(window->renderer())) return state.SkipWithError("no registry");
    eWorldBoard world;
    world.addCity(std::make_shared<eWorldCity>(0));
    world.setActivePlayerId(0);
    world.setCityPlayer(0, 0);
    auto board = makeSelfRef<eGameBoard>(&world);
    board->resize(200, 400);
    board->addBoardCity(0);
    for(int c = 0; c < 200; c++) {
        for(int r = 0; r < 400; r++) {
            eTile* const t = board->tileAtCell(c, r);
            t->setCityId(c < 190 ? 0 : -1);
            if(c >= 90 && c < 94) t->setTerrain(eTerrain::water);
        }
    }
    board->syncPlayers();
    board->updateCityTiles();
    board->setFogOfWar(true);
    for(int x = 100; x < 300; x++) {
        for(int y = -150; y < 150; y += 10) {
            eTile* const t = tileAtXY(board.get(), x, y);
            if(!t || t->terrain() != eTerrain::dry) continue;
            board->placeBuildingAt(x, y, 1, 1, 0, 0, true,
                                   [&]() { return std::shared_ptr<eBuilding>(newRoad(*board, 0)); }, false, true);
        }
    }
    // Houses spread over the city in pairs of rows between the roads, then
    // walkers standing on the roads at seeded places inside their tiles.
    int houses = 0;
    for(int y = -148; y < 150 && houses < 1500; y += 10) {
        for(int row = 0; row < 2 && houses < 1500; row++) {
            for(int x = 100 + 3 * row; x < 300 && houses < 1500; x += 6) {
                eTile* const t = tileAtXY(board.get(), x, y + 3 * row);
                if(!t || t->terrain() != eTerrain::dry) continue;
                eSmallHouse* house = nullptr;
                const bool placed = board->placeBuildingAt(x, y + 3 * row, 2, 2, 0, 0, true, [&]() {
                    auto h = makeSelfRef<eSmallHouse>(board.get(), 0);
                    house = h.get();
                    return std::shared_ptr<eBuilding>(h);
                });
                if(!placed || !house) continue;
                house->setPeople(8);
                houses++;
            }
        }
    }
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::healer);
    std::mt19937 random(7);
    std::vector<std::shared_ptr<eCharacter>> walkers;
    std::uniform_int_distribution<int> roadX(100, 299);
    std::uniform_int_distribution<int> roadY(-15, 14);
    std::uniform_real_distribution<double> inside(0.05, 0.95);
    while(walkers.size() < 2000) {
        eTile* const t = tileAtXY(board.get(), roadX(random), 10 * roadY(random));
        if(!t || t->buildingType() != eBuildingType::road) continue;
        auto c = createCharacter(eCharacterType::healer, board.get());
        c->changeTile(t);
        c->setX(inside(random));
        c->setY(inside(random));
        c->setActionType(eCharacterActionType::walk);
        auto wait = makeSelfRef<eWaitAction>(c.get());
        wait->setTime(1 << 30);
        c->setAction(wait);
        walkers.push_back(c);
    }

    if(state.range(1) != 0) {
        for(int c = 0; c < 200; c++) {
            for(int r = 0; r < 400; r++) {
                eTile* const t = board->tileAtCell(c, r);
                if(t->building() || t->terrain() != eTerrain::dry) continue;
                const int bx = (t->x() + 1000) / 5;
                const int by = (t->y() + 1000) / 5;
                if((bx + by) % 2 == 0) t->setAltitude(2);
            }
        }
        for(int c = 0; c < 200; c++) {
            for(int r = 0; r < 400; r++) board->tileAtCell(c, r)->updateSlopeFlags();
        }
    }

    auto view = std::make_unique<eGameWidget>(window);
    view->setBoard(board.get());
    view->resize(1920, 1080);
    view->initialize();
    view->setZoom(static_cast<int>(state.range(0)));
    const int zoom = view->zoom();
    eGameTextures::terrainTextures[static_cast<size_t>(zoom)].load();
    eGameTextures::buildingTextures[static_cast<size_t>(zoom)].loadStorage();
    eGameTextures::buildingTextures[static_cast<size_t>(zoom)].loadCommonHouse();
    board->markTerrainChanged();
    eGameViewSettings settings = view->viewSettings();
    settings.speedIndex = view->maxSpeedIndex();
    settings.timeStep = view->speeds()[static_cast<size_t>(settings.speedIndex)];
    view->restoreViewSettings(settings);
    view->viewTile(board->tileAtCell(100, 200));
    int tiles = 0;
    int crests = 0;
    int walkersInView = 0;
    std::set<const eBuilding*> housesInView;
    view->forEachVisibleTile([&](eTile* t) {
        tiles++;
        crests += std::popcount(crestEdges(t, board->rotation()));
        walkersInView += static_cast<int>(t->characters().size());
        if(t->buildingType() == eBuildingType::commonHouse) housesInView.insert(t->building().get());
    });

    SDL_Renderer* const r = window->renderer();
    eTimedSteps steps(*board);
    eIdleSteps idle;
    double frameMs = 0;
    double viewMs = 0;
    long allocations = 0;
    for(auto _ : state) {
        view->setFrameSteps(&steps);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const auto start = eClock::now();
        ePainter painter(r);
        view->paintTree(painter);
        SDL_RenderPresent(r);
        frameMs += msSince(start);
        window->runDeferredCalls();

        state.PauseTiming();
        view->setFrameSteps(&idle);
        const long before = gAllocations.load();
        const auto viewStart = eClock::now();
        ePainter none(nullptr);
        view->paintEvent(none);
        viewMs += msSince(viewStart);
        allocations += gAllocations.load() - before;
        state.ResumeTiming();
    }
    view->setFrameSteps(nullptr);
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frameMs / n;
    state.counters["heatmaps_ms"] = steps.heatMaps / n;
    state.counters["finish_ms"] = steps.finish / n;
    state.counters["tick_ms"] = steps.tick / n;
    state.counters["deletes_ms"] = steps.deletes / n;
    state.counters["wait_ms"] = steps.wait / n;
    state.counters["view_ms"] = viewMs / n;
    state.counters["raster_ms"] = frameMs / n - steps.total() / n - viewMs / n;
    state.counters["tiles"] = tiles;
    state.counters["crests"] = crests;
    state.counters["buildings"] = houses;
    state.counters["walkers"] = static_cast<double>(walkers.size());
    state.counters["houses_in_view"] = static_cast<double>(housesInView.size());
    state.counters["walkers_in_view"] = walkersInView;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocs_per_tile"] = static_cast<double>(allocations) / n / std::max(tiles, 1);
    view.reset();
    window->runDeferredCalls();
    for(const auto& c : walkers) c->changeTile(nullptr);
    walkers.clear();
    board.reset();
    eGameTextures::releaseTextures();
}
BENCHMARK(BM_GameViewFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1});

// The view-mode filters over every view, for a building and a character.
void BM_ViewModeFilters(benchmark::State& state) {
    eGameBoard board(nullptr);
    auto house = makeSelfRef<eBuilding>(&board, eBuildingType::commonHouse, 1, 1, 0);
    int mode = 0;
    int shown = 0;
    for(auto _ : state) {
        shown += buildingShownInViewMode(mode, house.get());
        shown += characterShownInViewMode(mode, static_cast<eCharacterType>(mode + 20));
        mode = (mode + 1) % 27;
    }
    benchmark::DoNotOptimize(shown);
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ViewModeFilters);

} // namespace
