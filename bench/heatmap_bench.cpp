#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eheatmap.h"
#include "board/eheatmaptask.h"
#include "board/ethreadboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"

namespace {

// Heat by type: a spread of strengths and ranges like the appeal ratings.
eHeat benchHeat(eBuildingType type) {
    const int t = static_cast<int>(type);
    return {t % 7 - 3, 2 + t % 5};
}

// A 150 x 300 board with a city of 1,500 buildings of sizes 1 x 1 to
// 3 x 3, copied once into a worker copy.
class eHeatBench {
public:
    eHeatBench() {
        board = makeSelfRef<eGameBoard>(nullptr);
        board->resize(150, 300);
        city = board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        const eBuildingType types[] = {eBuildingType::gymnasium, eBuildingType::podium,
                                       eBuildingType::theater, eBuildingType::fountain,
                                       eBuildingType::granary, eBuildingType::park};
        int placed = 0;
        for(eTile* const t : city->tiles()) {
            if(placed == 1500) break;
            const int size = 1 + placed % 3;
            const int x = t->x();
            const int y = t->y();
            if(x % 4 != 0 || ((y % 4) + 4) % 4 != 0) continue;
            bool ok = true;
            for(int i = x; i < x + size && ok; i++) {
                for(int j = y; j < y + size && ok; j++) ok = tileAtXY(board.get(), i, j);
            }
            if(!ok) continue;
            auto b = makeSelfRef<eBuilding>(board.get(), types[placed % 6], size, size, 0);
            b->setTileRect({x, y, size, size});
            for(int i = x; i < x + size; i++) {
                for(int j = y; j < y + size; j++) {
                    eTile* const tile = tileAtXY(board.get(), i, j);
                    tile->setBuilding(b);
                    b->addUnderTile(tile);
                }
            }
            placed++;
        }
        buildings = placed;
        copy.initialize(150, 300);
        copy.copyAll(*board, city, 1);
    }

    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    eThreadBoard copy;
    int buildings = 0;
};

void BM_HeatMapTaskCity1500Buildings(benchmark::State& state) {
    eHeatBench b;
    for(auto _ : state) {
        eHeatMapTask task(0, b.city->bounds(), benchHeat, {});
        task.run(b.copy);
        benchmark::DoNotOptimize(task.map().heatAt(10, 10));
    }
    state.counters["buildings"] = b.buildings;
    state.counters["cells"] = b.city->bounds().w * b.city->bounds().h;
}
BENCHMARK(BM_HeatMapTaskCity1500Buildings)->Unit(benchmark::kMillisecond);

void BM_HeatMapHotSpots(benchmark::State& state) {
    eHeatBench b;
    eHeatMapTask task(0, b.city->bounds(), benchHeat, {});
    task.run(b.copy);
    for(auto _ : state) {
        const auto spots = task.map().hotSpots();
        benchmark::DoNotOptimize(spots.data());
    }
}
BENCHMARK(BM_HeatMapHotSpots)->Unit(benchmark::kMicrosecond);

} // namespace
