#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "emssince.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "support/soakcity.h"

namespace {

// One 50 ms step of the whole generated city, as the game view runs it at
// its usual speeds (no wait for the workers), after the city has played
// for five game minutes and filled its houses. Argument 1: the soak city on
// 100 x 200 tiles; argument 4: the same city four times over on 200 x 400.
// The five minutes wait for the workers at every step, so that both cities
// reach the same state however fast the workers search.
// Besides the mean, the counters give the median and the 99th percentile
// of the steps and the tiles copied into the workers' board copies per
// step.
void BM_SoakCityStep(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const int side = scale == 4 ? 2 : 1;
    eSoakCity city(100 * side, 200 * side, 1, 4);
    const int warmUpSteps = 5 * 60 * 1000 / 50;
    for(int i = 0; i < warmUpSteps; i++) city.step(50, true);
    eGameBoard& board = city.board();
    const int64_t copiedBefore = board.threadPool().tilesCopied();
    std::vector<double> steps;
    steps.reserve(20000);
    for(auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        city.step(50, false);
        const auto end = std::chrono::steady_clock::now();
        steps.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const int64_t copied = board.threadPool().tilesCopied() - copiedBefore;
    state.counters["median_ms"] = percentileOf(steps, 0.5);
    state.counters["p99_ms"] = percentileOf(steps, 0.99);
    state.counters["tiles_copied_per_step"] =
            steps.empty() ? 0. : static_cast<double>(copied) / static_cast<double>(steps.size());
    state.counters["buildings"] = city.counts().buildings();
    state.counters["houses"] = city.counts().commonHouses + city.counts().eliteHouses;
    state.counters["walkers"] = static_cast<double>(board.characters().size());
    state.counters["population"] = city.city().population();
    board.waitForWorkers();
}
// The same number of steps at both sizes, so that both cities play the
// same game time while measured.
BENCHMARK(BM_SoakCityStep)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(4000);

// The 4 x step over the 1 x step with both cities in one process: they
// take turns of 200 measured steps (after 50 unmeasured ones, so that the
// city coming back finds its memory in the cache again), 20 turns each, the
// first city alternating. A process that runs slow runs slow for both, and
// a slow spell of the machine falls on one turn only, so the ratio varies
// far less than the ratio of two separate runs. Counters: the mean step of
// each city, the ratio of the means and the median of the turns' ratios.
void BM_SoakCityRatio(benchmark::State& state) {
    const int warmUpSteps = 5 * 60 * 1000 / 50;
    eSoakCity one(100, 200, 1, 4);
    for(int i = 0; i < warmUpSteps; i++) one.step(50, true);
    eSoakCity four(200, 400, 1, 4);
    for(int i = 0; i < warmUpSteps; i++) four.step(50, true);
    constexpr int turns = 20;
    constexpr int turnSteps = 200;
    double total[2] = {0., 0.};
    std::vector<double> ratios;
    for(auto _ : state) {
        for(int t = 0; t < turns; t++) {
            double took[2] = {0., 0.};
            for(int k = 0; k < 2; k++) {
                const int which = (t + k) % 2;
                eSoakCity& city = which ? four : one;
                for(int i = 0; i < 50; i++) city.step(50, false);
                const auto start = std::chrono::steady_clock::now();
                for(int i = 0; i < turnSteps; i++) city.step(50, false);
                const auto end = std::chrono::steady_clock::now();
                took[which] = std::chrono::duration<double, std::milli>(end - start).count();
                total[which] += took[which];
            }
            if(took[0] > 0.) ratios.push_back(took[1] / took[0]);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    const double steps = static_cast<double>(turns * turnSteps) * static_cast<double>(state.iterations());
    state.counters["one_ms"] = total[0] / steps;
    state.counters["four_ms"] = total[1] / steps;
    state.counters["ratio"] = total[0] > 0. ? total[1] / total[0] : 0.;
    state.counters["median_turn_ratio"] = ratios.empty() ? 0. : ratios[ratios.size() / 2];
    one.board().waitForWorkers();
    four.board().waitForWorkers();
}
BENCHMARK(BM_SoakCityRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

}
