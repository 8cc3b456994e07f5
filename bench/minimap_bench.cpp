/*
 * Measures what the game's mini-map costs to redraw, split into its own work and the renderer's. A
 * fixture builds a large, busy board by a fixed pattern. Each iteration then paints the map whole
 * and as a run of frames with a few changed tiles, first with real fills and then with fills that
 * do nothing. The difference between the two is the renderer's share. Results are reported as
 * counters, because an iteration's own time mixes all these paints.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

#include "emssince.h"
#include "ebenchwindow.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/eroad.h"
#include "campaign/eaibuild.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "ui/epainter.h"
#include "ui/game/eminimap.h"

namespace {

// Adds nothing to eCharacter but a fixed second constructor argument, so the fixture can put bare
// characters on tiles.
class eMiniMapBenchWalker final : public eCharacter {
public:
    explicit eMiniMapBenchWalker(eGameBoard* board) : eCharacter(board, 17) {}
};

// A 200 x 400 board of one city (the last ten columns outside it, fog at
// its edge), a river, a road every tenth row, 1,500 buildings of 2 x 2 of
// the kinds the map tells apart and 2,000 walkers, placed by a fixed
// pattern.
struct eMiniMapBenchBoard {
    // Members are destroyed in reverse order: the walkers go before the board they were made with,
    // and the board before the world.
    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::vector<std::shared_ptr<eMiniMapBenchWalker>> walkers;

    eMiniMapBenchBoard() {
        world.addCity(std::make_shared<eWorldCity>(0));
        world.setActivePlayerId(0);
        world.setCityPlayer(0, 0);
        board = makeSelfRef<eGameBoard>(&world);
        board->resize(200, 400);
        board->addBoardCity(0);
        for(int c = 0; c < 200; c++) {
            for(int r = 0; r < 400; r++) {
                eTile* const t = board->tileAtCell(c, r);
                t->setCityId(c < 190 ? 0 : -1);
                // Gives ten levels from 0.0 to 0.9 in blocks of 10 columns by 20 rows. Column 25,
                // row 70 gives 2 + 3 = 5, so 0.5; column 45, row 130 gives 4 + 6 = 10, which wraps
                // to 0.0.
                t->setScrub(((c / 10 + r / 20) % 10) / 10.0);
                // The river, columns 90 to 93, is tested first, so no forest lands in it.
                if(c >= 90 && c < 94) t->setTerrain(eTerrain::water);
                else if((c + r) % 37 == 0) t->setTerrain(eTerrain::forest);
            }
        }
        // These calls come after the loop, once every tile has its final city id.
        board->syncPlayers();
        board->updateCityTiles();
        board->setFogOfWar(true);
        const eBuildingType kinds[] = {eBuildingType::commonHouse, eBuildingType::eliteHousing,
                                       eBuildingType::wheatFarm,   eBuildingType::granary,
                                       eBuildingType::gymnasium,   eBuildingType::fountain};
        int built = 0;
        // Steps of 3 and 4 leave gaps between the 2 x 2 buildings. The grid offers 67 * 75 = 5025
        // places for 1,500 buildings, so refused places can be passed over.
        for(int x = 100; x < 300 && built < 1500; x += 3) {
            for(int y = -150; y < 150 && built < 1500; y += 4) {
                // The kind follows the number built, not the number tried, so a refused place does
                // not upset the even mix of the six kinds.
                const eBuildingType type = kinds[static_cast<size_t>(built % 6)];
                eGameBoard* const b = board.get();
                if(board->placeBuildingAt(x, y, 2, 2, 0, 0, true, [b, type]() {
                       return std::shared_ptr<eBuilding>(makeSelfRef<eBuilding>(b, type, 2, 2, 0));
                   })) {
                    built++;
                }
            }
        }
        for(int x = 100; x < 300; x++) {
            for(int y = -150; y < 150; y += 10) {
                eTile* const t = tileAtXY(board.get(), x, y);
                // Roads fill only what is left: places off the board, water, forest and built-on
                // tiles are skipped, which breaks the road rows up.
                if(!t || t->terrain() != eTerrain::dry || t->building()) continue;
                board->placeBuildingAt(x, y, 1, 1, 0, 0, true,
                                       [this]() { return std::shared_ptr<eBuilding>(newRoad(*board, 0)); }, false, true);
            }
        }
        for(int i = 0; i < 2000; i++) {
            // The pattern repeats after 400 walkers (400 * 37 and 400 * 53 both wrap to 0), so the
            // 2,000 walkers share 400 tiles, five on each.
            eTile* const t = board->tileAtCell((i * 37) % 200, (i * 53) % 400);
            auto w = makeSelfRef<eMiniMapBenchWalker>(board.get());
            w->changeTile(t);
            walkers.push_back(w);
        }
    }
    ~eMiniMapBenchBoard() {
        // Walkers leave their tiles while the board still exists.
        for(const auto& w : walkers) w->changeTile(nullptr);
    }
};

// The mini-map of the game menu (130 x 104) on that board, at 1920 x 1080
// under a virtual X server. Counters: the whole map redrawn (full_ms), of
// which the map's own work (own_full_ms: the same without renderer calls)
// and the fills a whole redraw makes; then 60 frames of play, each handing
// 20 changed tiles over, one of which redraws the city whole
// (frame_ms: average; frame_max_ms: the frame of the city's turn;
// own_frame_ms, own_frame_max_ms: the map's own work).
void BM_MiniMap(benchmark::State& state) {
    eMainWindow* const window = benchWindow();
    if(!window) return state.SkipWithError("no window: run under xvfb-run");
    SDL_Renderer* const r = window->renderer();
    eMiniMapBenchBoard fixture;
    eGameBoard* const board = fixture.board.get();
    eMiniMap map(window);
    map.resize(130, 104);
    map.setBoard(board);
    std::vector<eTile*> changed;
    // The 20 columns all differ, so these are 20 separate tiles, and none lies in the river.
    for(int i = 0; i < 20; i++) changed.push_back(board->tileAtCell((i * 11) % 200, (i * 29) % 400));

    const auto paint = [&]() {
        ePainter painter(r);
        const auto start = eClock::now();
        map.paintEvent(painter);
        // SDL may queue draw commands, so the flush makes it carry them out before the clock is
        // read.
        SDL_RenderFlush(r);
        return msSince(start);
    };
    long rects = 0;
    // With on set, fills are counted and drawn. Otherwise they are dropped, and a paint costs only
    // the map's own work.
    const auto setRenderer = [&map, &rects](bool on) {
        if(on) map.setFillRects([&rects](SDL_Renderer* renderer, const SDL_Color& c, const std::vector<SDL_Rect>& list) {
            rects += static_cast<long>(list.size());
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRects(renderer, list.data(), static_cast<int>(list.size()));
        });
        else map.setFillRects([](SDL_Renderer*, const SDL_Color&, const std::vector<SDL_Rect>&) {});
    };
    double full = 0;
    double ownFull = 0;
    double frames = 0;
    double frameMax = 0;
    double ownFrames = 0;
    double ownFrameMax = 0;
    int fills = 0;
    long fullRects = 0;
    int frameCount = 0;
    for(auto _ : state) {
        for(const bool on : {true, false}) {
            setRenderer(on);
            // Needed before each paint, since the paint just before has already brought the map up
            // to date.
            map.scheduleFullRedraw();
            const double ms = paint();
            (on ? full : ownFull) += ms;
            if(on) {
                fills = map.lastFillCalls();
                fullRects = rects;
            }
            rects = 0;
        }
        for(const bool on : {true, false}) {
            setRenderer(on);
            // Even frames set fertile and odd ones dry, so the tiles differ from the frame before.
            // The last frame, 59, leaves them dry for the next pass.
            for(int f = 0; f < 60; f++) {
                // Walkers move: the tiles change colour back and forth.
                for(eTile* const t : changed) t->setTerrain(f % 2 ? eTerrain::dry : eTerrain::fertile);
                map.addChangedTiles(changed);
                const double ms = paint();
                if(on) {
                    frames += ms;
                    frameMax = std::max(frameMax, ms);
                    // Counted in the drawing pass only. The other pass has as many frames, so the
                    // same count divides both sums.
                    frameCount++;
                } else {
                    ownFrames += ms;
                    ownFrameMax = std::max(ownFrameMax, ms);
                }
            }
        }
        // Outside the paint timings, so presenting shows up in the benchmark's own time but not in
        // the counters.
        SDL_RenderPresent(r);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["full_ms"] = full / n;
    state.counters["own_full_ms"] = ownFull / n;
    state.counters["raster_full_ms"] = (full - ownFull) / n;
    state.counters["fill_calls"] = fills;
    state.counters["full_rects"] = static_cast<double>(fullRects);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    state.SetLabel(info.name);
    state.counters["frame_ms"] = frames / std::max(frameCount, 1);
    // The slowest single frame of the whole run, not an average over iterations.
    state.counters["frame_max_ms"] = frameMax;
    state.counters["own_frame_ms"] = ownFrames / std::max(frameCount, 1);
    state.counters["own_frame_max_ms"] = ownFrameMax;
}
BENCHMARK(BM_MiniMap)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
