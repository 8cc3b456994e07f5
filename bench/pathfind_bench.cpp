#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include <SDL_rect.h>

#include "board/eknownendpathfinder.h"
#include "board/epathfinder.h"
#include "board/epathsearch.h"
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

// The search as the worker tasks run it: its tests called inline.
void BM_BreadthFirstAcrossRoadBoard(benchmark::State& state) {
    const auto roads = std::make_shared<eWalkableObject>(2);
    const auto walkable = [roads = roads.get()](eTileBase* t) { return roads->test(t); };
    searchAcrossRoadBoard(state, [&walkable](const ePathFinderBase::eTileTest&,
                                             const eBenchTile* end) {
        const auto endTest = [end](eTileBase* t) { return t == end; };
        return eInlinePathFinder(walkable, endTest);
    });
}
BENCHMARK(BM_BreadthFirstAcrossRoadBoard)->Unit(benchmark::kMillisecond);

// The same search through the function objects of the path-finding
// interface.
void BM_BreadthFirstThroughFunctionObjects(benchmark::State& state) {
    searchAcrossRoadBoard(state, [](const ePathFinderBase::eTileTest& walkable,
                                    const eBenchTile* end) {
        return ePathFinder(walkable, [end](eTileBase* t) { return t == end; });
    });
}
BENCHMARK(BM_BreadthFirstThroughFunctionObjects)->Unit(benchmark::kMillisecond);

// The same breadth-first search written plainly over the same grid of
// tiles, the yardstick of what the finder's machinery costs: the tiles in
// one flat array by grid cell, asked directly whether they hold a road, one
// distance per cell in another flat array, a first-in first-out queue of
// cells, the eight steps in the finder's order with the corner rule, and
// the walk back that takes the smallest neighbour in the finder's order.
class ePlainSearch {
public:
    explicit ePlainSearch(const eBenchBoard& board) {
        const size_t n = size_t(eBenchBoard::sColumns) * eBenchBoard::sRows;
        mTiles.resize(n);
        mDistance.resize(n);
        for(int c = 0; c < eBenchBoard::sColumns; c++) {
            for(int r = 0; r < eBenchBoard::sRows; r++) {
                mTiles[size_t(c) * eBenchBoard::sRows + r] =
                        board.at(c + (r + 1) / 2, r / 2 - c);
            }
        }
        mQueue.reserve(n);
    }

    // The number of steps from (sx, sy) to (ex, ey); 0 when there is no way.
    size_t steps(int sx, int sy, int ex, int ey) {
        static constexpr int sSteps[8][2] = {{0, 1}, {0, -1}, {1, 0}, {1, 1},
                                             {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}};
        static constexpr int sBack[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0},
                                            {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
        std::fill(mDistance.begin(), mDistance.end(), INT_MAX);
        mQueue.clear();
        const int start = index(sx, sy);
        const int end = index(ex, ey);
        mDistance[start] = 0;
        mQueue.push_back(start);
        bool found = false;
        for(size_t head = 0; head < mQueue.size() && !found; head++) {
            const int n = mQueue[head];
            const int d = mDistance[n];
            const int x = mTiles[n]->x();
            const int y = mTiles[n]->y();
            for(const auto& s : sSteps) {
                const int m = index(x + s[0], y + s[1]);
                if(m < 0) continue;
                if(m == end) {
                    mDistance[m] = d + 1;
                    found = true;
                    continue;
                }
                if(d + 1 >= mDistance[m] || !mTiles[m]->hasRoad()) continue;
                if(s[0] != 0 && s[1] != 0 && (!road(x + s[0], y) || !road(x, y + s[1]))) continue;
                mDistance[m] = d + 1;
                mQueue.push_back(m);
            }
        }
        if(!found) return 0;
        size_t steps = 0;
        for(int cur = end; cur != start; steps++) {
            const int x = mTiles[cur]->x();
            const int y = mTiles[cur]->y();
            int best = -1;
            for(const auto& s : sBack) {
                const int m = index(x + s[0], y + s[1]);
                if(m < 0 || mDistance[m] >= mDistance[cur]) continue;
                if(best >= 0 && mDistance[m] >= mDistance[best]) continue;
                if(m != start && !mTiles[m]->hasRoad()) continue;
                if(cur != end && s[0] != 0 && s[1] != 0 &&
                   (!road(x + s[0], y) || !road(x, y + s[1]))) {
                    continue;
                }
                best = m;
            }
            if(best < 0) return 0;
            cur = best;
        }
        return steps;
    }

private:
    static int index(int x, int y) {
        const int r = x + y;
        if(r < 0 || r >= eBenchBoard::sRows) return -1;
        const int c = r / 2 - y;
        if(c < 0 || c >= eBenchBoard::sColumns) return -1;
        return c * eBenchBoard::sRows + r;
    }
    bool road(int x, int y) const {
        const int i = index(x, y);
        return i >= 0 && mTiles[size_t(i)]->hasRoad();
    }

    std::vector<const eTileBase*> mTiles;
    std::vector<int> mDistance;
    std::vector<int> mQueue;
};

void BM_PlainSearchAcrossRoadBoard(benchmark::State& state) {
    ePlainSearch search(benchBoard());
    size_t steps = 0;
    for(auto _ : state) {
        steps = search.steps(0, 0, 200, 199);
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_PlainSearchAcrossRoadBoard)->Unit(benchmark::kMillisecond);

void BM_KnownEndAcrossRoadBoard(benchmark::State& state) {
    searchAcrossRoadBoard(state, [](const ePathFinderBase::eTileTest& walkable,
                                    eBenchTile* end) {
        return eKnownEndPathFinder(walkable, end);
    });
}
BENCHMARK(BM_KnownEndAcrossRoadBoard)->Unit(benchmark::kMillisecond);

}
