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
#include "eheatbenchboard.h"

namespace {

// Heat by type: a spread of strengths and ranges like the appeal ratings.
eHeat benchHeat(eBuildingType type) {
    const int t = static_cast<int>(type);
    return {t % 7 - 3, 2 + t % 5};
}

// A 150 x 300 board with a city of 1,500 buildings of sizes 1 x 1 to
// 3 x 3, copied once into a worker copy.
class eHeatBench : public eHeatBenchBoard {
public:
    eHeatBench()
        : eHeatBenchBoard(150, 300, 1500, 4,
                          {eBuildingType::gymnasium, eBuildingType::podium,
                           eBuildingType::theater, eBuildingType::fountain,
                           eBuildingType::granary, eBuildingType::park}) {}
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
