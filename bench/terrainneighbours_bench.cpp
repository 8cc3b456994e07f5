#include <benchmark/benchmark.h>

#include <vector>

#include "board/egameboard.h"
#include "board/etile.h"
#include "textures/eterrainneighbours.h"

namespace {

// A 300 x 300 board of beach with stripes of water and dry land, so that
// tiles of every kind of edge occur; the tiles in one list.
struct eShoreBoard {
    eShoreBoard() {
        board->resize(300, 300);
        int i = 0;
        board->forEachTileInView([&](eTile* t) {
            const int k = (t->x() * 7 + t->y() * 3 + i++ / 97) % 11;
            t->setTerrain(k < 6 ? eTerrain::beach : k < 9 ? eTerrain::water : eTerrain::dry);
            tiles.push_back(t);
        });
    }
    std::shared_ptr<eGameBoard> board = makeSelfRef<eGameBoard>(nullptr);
    std::vector<eTile*> tiles;
};

// Both terrain tests over every tile at the rotation given; the time per
// item is the time per tile.
void BM_TerrainNeighbourTests(benchmark::State& state) {
    static eShoreBoard shore;
    const int rotation = static_cast<int>(state.range(0));
    for(auto _ : state) {
        long sum = 0;
        for(const eTile* t : shore.tiles) {
            sum += t->beachEdgePattern(rotation);
            sum += isSurroundedBySameTerrain(t, rotation);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(shore.tiles.size()));
}
BENCHMARK(BM_TerrainNeighbourTests)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
