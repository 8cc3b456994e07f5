#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/epathfinder.h"
#include "board/epathfindtask.h"
#include "board/ethreadboard.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "buildings/ebuilding.h"
#include "pooltestutil.h"

// Buildings placed and erased between ticks while path tasks run on the
// workers: every path delivered must hold on the live board, as the board
// stood when its task was queued (nothing changes until it is delivered).

namespace {
struct eCopiesDelivery {
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
    bool found = false;
    bool failed = false;
    std::vector<eOrientation> path;
};
}

TEST(WorkerCopiesUnderChange, DeliveredPathsHoldOnTheLiveBoardWithTwoAndFourWorkers) {
    for(const unsigned threads : {2u, 16u}) {
        SCOPED_TRACE(std::to_string(threads) + " hardware threads");
        auto board = makePoolBoard(16, 32, threads);
        eBoardCity* const city = addWholeBoardCity(*board, 0);
        ASSERT_EQ(board->threadPool().workerCount(), threads == 2 ? 2 : 4);
        std::mt19937 rng(threads);
        const auto pick = [&rng](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
        const auto anyTile = [&]() {
            return board->tileAtCell(pick(0, board->width() - 1), pick(0, board->height() - 1));
        };
        const auto walkable = std::make_shared<eWalkableObject>(0);
        std::vector<std::shared_ptr<eBuilding>> standing;
        int delivered = 0;
        int paths = 0;
        for(int tick = 0; tick < 60; tick++) {
            SCOPED_TRACE("tick " + std::to_string(tick));
            // Between ticks: a few buildings go up on empty tiles, a few
            // come down; the board deletes the erased ones at its next tick.
            // Ticks that place and erase, quiet ticks (after which both
            // copies of each worker are up to date) and ticks that only
            // erase: an erased building leaves its tiles at once but is
            // deleted only at the next tick.
            const int kind = tick % 4;
            for(int i = 0; i < (kind == 0 ? 6 : 0); i++) {
                eTile* const t = anyTile();
                if(t->building()) continue;
                auto b = makeSelfRef<eBuilding>(board.get(), eBuildingType::commonHouse, 1, 1, 0);
                placeOnTiles(*board, b, t->x(), t->y(), 1, 1);
                standing.push_back(b);
            }
            for(int i = 0; i < (kind == 0 || kind == 3 ? 4 : 0) && !standing.empty(); i++) {
                const size_t k = static_cast<size_t>(pick(0, int(standing.size()) - 1));
                standing[k]->erase();
                standing.erase(standing.begin() + static_cast<long>(k));
            }
            board->incStateCounter();
            std::vector<eCopiesDelivery> deliveries(8);
            for(size_t i = 0; i < deliveries.size(); i++) {
                eCopiesDelivery& d = deliveries[i];
                const eTile* const from = anyTile();
                const eTile* const to = anyTile();
                d.startX = from->x();
                d.startY = from->y();
                d.endX = to->x();
                d.endY = to->y();
                const int sx = d.startX;
                const int sy = d.startY;
                const int ex = d.endX;
                const int ey = d.endY;
                auto* const task = new ePathFindTask(
                        0, city->bounds(),
                        [sx, sy](eThreadBoard& b) { return b.tile(sx, sy); }, walkable,
                        [ex, ey](eThreadTile* t) { return t->x() == ex && t->y() == ey; },
                        [&d](std::vector<eOrientation>& p) {
                            d.found = true;
                            d.path = p;
                        },
                        [&d]() { d.failed = true; }, false, 100, {}, {}, false);
                // The masks walkers use: everything, and the way home's.
                task->setChangeMask(i % 2 == 0 ? 1023 : 5);
                board->threadPool().queueTask(task);
            }
            board->waitForWorkers();

            for(const auto& d : deliveries) {
                SCOPED_TRACE("from " + std::to_string(d.startX) + "," + std::to_string(d.startY) +
                             " to " + std::to_string(d.endX) + "," + std::to_string(d.endY));
                ASSERT_NE(d.found, d.failed);
                delivered++;
                // The same search on the live board's tiles.
                eTile* const start = tileAtXY(board.get(), d.startX, d.startY);
                eTile* const end = tileAtXY(board.get(), d.endX, d.endY);
                ePathFinder live([&walkable](eTileBase* t) { return walkable->test(t); },
                                 [end](eTileBase* t) { return t == end; });
                std::vector<eOrientation> livePath;
                // A start the walkable refuses (a building) gives no path.
                const bool liveFound = live.findPath(city->bounds(), start, 100, false,
                                                     board->width(), board->height()) &&
                                       live.extractDirections(livePath);
                ASSERT_EQ(d.found, liveFound);
                if(!d.found) continue;
                paths++;
                EXPECT_EQ(d.path, livePath);
                // Walked on the live board, every step but the last enters
                // a walkable tile, and the last one the end.
                eTile* t = start;
                for(auto it = d.path.rbegin(); it != d.path.rend(); ++it) {
                    t = t->neighbour(*it);
                    ASSERT_NE(t, nullptr);
                    if(it + 1 != d.path.rend()) {
                        ASSERT_TRUE(walkable->test(t));
                    }
                }
                EXPECT_EQ(t, end);
            }
            board->clearPendingDeletes();
        }
        EXPECT_EQ(delivered, 60 * 8);
        EXPECT_GT(paths, 60);
        standing.clear();
        board->clearPendingDeletes();
    }
}
