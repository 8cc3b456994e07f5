/*
 * Measures how long computer-run cities take to go through their lists of pending buildings. The
 * fixture's constructor makes the world, the board and the cities' plans, and the benchmark then
 * times buildPending on one plan after another. All iterations share one fixture, so their times
 * are comparable only while the houses stay pending, which is what the walkers on the sites are
 * for.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "campaign/eaicityplan.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"

namespace {
// Six cities of computer player 1, each owning a band of columns of a
// 120 x 240 board, each with 300 pending houses whose sites hold a walker:
// every entry runs the whole site test and stays pending.
struct ePlanBenchBoard {
    ePlanBenchBoard() {
        for(int c = 0; c < 6; c++) {
            world.addCity(std::make_shared<eWorldCity>(c));
            world.setCityPlayer(c, 1);
        }
        world.setCityPlayer(6, 0);
        world.setActivePlayerId(0);
        board = makeSelfRef<eGameBoard>(&world);
        board->resize(120, 240);
        for(int c = 0; c < 6; c++) cities.push_back(board->addBoardCity(c));
        board->addBoardPlayer(1);
        for(int c = 0; c < 6; c++) {
            int sites = 0;
            // A band holds ten sites per pair of rows, so with no tile missing the 300 are reached
            // after 30 pairs, at y = 58.
            for(int y = 0; y < 240 && sites < 300; y += 2) {
                for(int x = c * 20; x < c * 20 + 20 && sites < 300; x += 2) {
                    eTile* const corner = tileAtXY(board.get(), x, y);
                    eTile* const last = tileAtXY(board.get(), x + 1, y + 1);
                    if(!corner || !last) continue;
                    for(int dx = 0; dx < 2; dx++) {
                        for(int dy = 0; dy < 2; dy++) {
                            // Only two opposite corners were tested above, so the other two tiles
                            // of the square can still be missing.
                            if(eTile* const t = tileAtXY(board.get(), x + dx, y + dy)) t->setCityId(c);
                        }
                    }
                    const auto walker = createCharacter(eCharacterType::settler, board.get());
                    // The walker stands on the far corner, so a scan starting at (x, y) meets it
                    // last.
                    walker->changeTile(last);
                    walkers.push_back(walker);
                    eAIBuilding house;
                    house.type = eBuildingType::commonHouse;
                    house.rect = {x, y, 2, 2};
                    board->boardCity(c)->plan().addPending(0, house);
                    sites++;
                }
            }
            board->boardCity(c)->plan().districts().resize(1);
        }
    }
    ~ePlanBenchBoard() {
        // Walkers leave their tiles while the board still exists; the members are destroyed after
        // this body, in reverse order, so the world outlasts this pointer to the board.
        for(const auto& w : walkers) w->changeTile(nullptr);
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::vector<eBoardCity*> cities;
    std::vector<std::shared_ptr<eCharacter>> walkers;
};

// One month of plan rebuilding for every computer city.
void BM_MonthlyPendingRebuilds(benchmark::State& state) {
    ePlanBenchBoard b;
    size_t pending = 0;
    // Counted before the timed loop: the starting length, at most 6 x 300 = 1800.
    for(eBoardCity* const c : b.cities) pending += c->plan().pending().size();
    for(auto _ : state) {
        for(eBoardCity* const c : b.cities) c->plan().buildPending(*b.board);
    }
    state.counters["pending"] = static_cast<double>(pending);
}
BENCHMARK(BM_MonthlyPendingRebuilds)->Unit(benchmark::kMillisecond);
}
