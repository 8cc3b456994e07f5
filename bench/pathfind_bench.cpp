#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <SDL_rect.h>

#include "board/eknownendpathfinder.h"
#include "board/epathfinder.h"
#include "board/etilebase.h"
#include "board/ewalkableobject.h"

namespace {

// A tile that only knows whether it holds a road or a house; enough for
// the searches, which see tiles through eTileBase only.
class eBenchTile : public eTileBase {
public:
    using eTileBase::eTileBase;

    bool hasRoad() const override { return mType == eBuildingType::road; }
    bool hasCharacter(const eCharacterPredicate&) const override { return false; }
    eBuildingType buildingType() const override { return mType; }
    bool buildingFlag() const override { return false; }
    void setBuildingFlag(bool) override {}

    void setBuildingType(eBuildingType type) { mType = type; }

private:
    eBuildingType mType = eBuildingType::noBuilding;
};

// 200 columns x 400 rows: a road on every fourth line of x and of y, houses
// in between.
class eBenchBoard {
public:
    static constexpr int sColumns = 200;
    static constexpr int sRows = 400;

    eBenchBoard() {
        mTiles.reserve(sColumns * sRows);
        for(int c = 0; c < sColumns; c++) {
            for(int r = 0; r < sRows; r++) {
                const int x = c + (r + 1) / 2;
                const int y = r / 2 - c;
                auto t = std::make_unique<eBenchTile>(x, y, c, r);
                const bool road = x % 4 == 0 || ((y % 4) + 4) % 4 == 0;
                t->setBuildingType(road ? eBuildingType::road : eBuildingType::commonHouse);
                mTiles.push_back(std::move(t));
            }
        }
        for(auto& t : mTiles) {
            const int x = t->x();
            const int y = t->y();
            t->setNeighbourLinks(at(x - 1, y), at(x, y - 1), at(x + 1, y), at(x, y + 1));
        }
    }

    eBenchTile* at(int x, int y) const {
        const int r = x + y;
        const int c = r / 2 - y;
        if(c < 0 || c >= sColumns || r < 0 || r >= sRows) return nullptr;
        return mTiles[static_cast<size_t>(c) * sRows + r].get();
    }

    SDL_Rect bounds() const { return {0, 0, sColumns, sRows}; }

private:
    std::vector<std::unique_ptr<eBenchTile>> mTiles;
};

const eBenchBoard& benchBoard() {
    static const eBenchBoard board;
    return board;
}

ePathFinderBase::eTileTest roadWalkable() {
    const auto roads = std::make_shared<eWalkableObject>(2);
    return [roads](eTileBase* t) { return roads->test(t); };
}

// From the grid's first cell (0, 0) to its last column's far corner
// (column 0, row 399 is (200, 199)), both on roads, with the finder that
// makeFinder(walkable, end) gives.
template <typename MakeFinder>
void searchAcrossRoadBoard(benchmark::State& state, const MakeFinder& makeFinder) {
    const auto& board = benchBoard();
    eBenchTile* const start = board.at(0, 0);
    eBenchTile* const end = board.at(200, 199);
    const auto walkable = roadWalkable();
    size_t steps = 0;
    for(auto _ : state) {
        auto f = makeFinder(walkable, end);
        const bool ok = f.findPath(board.bounds(), start, 2000, false,
                                   eBenchBoard::sColumns, eBenchBoard::sRows);
        std::vector<eOrientation> path;
        if(ok) f.extractDirections(path);
        steps = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["steps"] = static_cast<double>(steps);
}

void BM_BreadthFirstAcrossRoadBoard(benchmark::State& state) {
    searchAcrossRoadBoard(state, [](const ePathFinderBase::eTileTest& walkable,
                                    const eBenchTile* end) {
        return ePathFinder(walkable, [end](eTileBase* t) { return t == end; });
    });
}
BENCHMARK(BM_BreadthFirstAcrossRoadBoard)->Unit(benchmark::kMillisecond);

void BM_KnownEndAcrossRoadBoard(benchmark::State& state) {
    searchAcrossRoadBoard(state, [](const ePathFinderBase::eTileTest& walkable,
                                    eBenchTile* end) {
        return eKnownEndPathFinder(walkable, end);
    });
}
BENCHMARK(BM_KnownEndAcrossRoadBoard)->Unit(benchmark::kMillisecond);

}
