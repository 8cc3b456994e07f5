#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eheatmap.h"
#include "board/eheatmaptask.h"
#include "board/erandom.h"
#include "board/ethreadboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "eheatbenchboard.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/gods/egodheatgetter.h"

namespace {

// A 200 x 200 board whose one city holds 3,000 buildings of 1 x 1 to 3 x 3
// (houses, culture, workshops, storage, farms and some that attract no
// god), copied once into a worker copy.
class eGodHeatBench : public eHeatBenchBoard {
public:
    eGodHeatBench()
        : eHeatBenchBoard(200, 200, 3000, 3,
                          {eBuildingType::commonHouse, eBuildingType::gymnasium,
                           eBuildingType::timberMill, eBuildingType::granary,
                           eBuildingType::wheatFarm, eBuildingType::fountain,
                           eBuildingType::road, eBuildingType::park}) {}
};

// The worker's part: the heat map of the whole city with a god's getter.
void BM_GodHeatMapTask200x200City3000Buildings(benchmark::State& state) {
    eGodHeatBench b;
    const auto getter = godHeatGetter(eGodType::aphrodite);
    for(auto _ : state) {
        eHeatMapTask task(0, b.city->bounds(), getter, {});
        task.run(b.copy);
        benchmark::DoNotOptimize(task.map().heatAt(10, 10));
    }
    state.counters["buildings"] = b.buildings;
    state.counters["cells"] = b.city->bounds().w * b.city->bounds().h;
}
BENCHMARK(BM_GodHeatMapTask200x200City3000Buildings)->Unit(benchmark::kMillisecond);

// The main thread's part when the map arrives: the hot spots, the weighted
// pick and the road tile near it.
void BM_GodHeatTargetPick(benchmark::State& state) {
    eGodHeatBench b;
    eHeatMapTask task(0, b.city->bounds(), godHeatGetter(eGodType::aphrodite), {});
    task.run(b.copy);
    seedRandom(1);
    for(auto _ : state) {
        const auto spots = task.map().hotSpots();
        const int i = chooseHotSpot(spots);
        if(i < 0) continue;
        const auto& s = spots[static_cast<size_t>(i)];
        int x = 0;
        int y = 0;
        gridToBoard(s.bestColumn, s.bestRow, x, y);
        benchmark::DoNotOptimize(findRoadTileNear(x, y, b.board.get(), 1));
    }
}
BENCHMARK(BM_GodHeatTargetPick)->Unit(benchmark::kMicrosecond);

} // namespace
