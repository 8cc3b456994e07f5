#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eburningbuildings.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/eruins.h"
#include "board/erandom.h"
#include "boardtestutil.h"
#include "buildings/ebuildingtype.h"
#include "support/boardroundtrip.h"
#include "support/soakcity.h"

namespace {

constexpr int kReach = 10;

// A look at each tile of the square of tiles kReach or fewer steps off the
// centre in x and in y, one by one.
bool scanFinds(const eGameBoard& board, int x, int y) {
    for(int dx = -kReach; dx <= kReach; dx++) {
        for(int dy = -kReach; dy <= kReach; dy++) {
            const eTile* const t = tileAtXY(&board, x + dx, y + dy);
            if(t && t->building() && t->building()->isOnFire()) return true;
        }
    }
    return false;
}

bool listFinds(const eGameBoard& board, int x, int y) {
    return board.burning().anyTileBurns(&board, x - kReach, y - kReach, x + kReach, y + kReach);
}

// The list's answer against the scan's with every tile as the centre.
struct eComparison {
    int differing = 0;
    int found = 0; // centres with a burning tile in their square
    std::string first;
};

eComparison compareEverywhere(const eGameBoard& board) {
    eComparison r;
    for(int c = 0; c < board.width(); c++) {
        for(int row = 0; row < board.height(); row++) {
            const eTile* const t = board.tileAtCell(c, row);
            const bool scan = scanFinds(board, t->x(), t->y());
            r.found += scan ? 1 : 0;
            if(listFinds(board, t->x(), t->y()) == scan) continue;
            if(r.differing++ == 0) {
                r.first = "centre (" + std::to_string(t->x()) + ", " + std::to_string(t->y()) +
                          "): scan " + (scan ? "finds" : "finds nothing");
            }
        }
    }
    return r;
}

class eBurningBuildingsTest : public ::testing::Test {
protected:
    void SetUp() override { board = makeTestBoard(40, 80); }
    void TearDown() override {
        board->waitForWorkers();
        keep.clear();
        board->clearPendingDeletes();
        board.reset();
    }

    eTile* at(int x, int y) const { return tileAtXY(board.get(), x, y); }

    // A w x h building of the given board with its top-left tile at (x, y).
    std::shared_ptr<eBuilding> put(int x, int y, int w, int h, eGameBoard* owner) {
        auto b = makeSelfRef<eBuilding>(owner, eBuildingType::timberMill, w, h, 0);
        b->setTileRect({x, y, w, h});
        b->setCentreTile(at(x, y));
        for(int dx = 0; dx < w; dx++) {
            for(int dy = 0; dy < h; dy++) {
                eTile* const t = at(x + dx, y + dy);
                b->addUnderTile(t);
                t->setBuilding(b);
            }
        }
        keep.push_back(b);
        return b;
    }
    std::shared_ptr<eBuilding> put(int x, int y, int w = 1, int h = 1) {
        return put(x, y, w, h, board.get());
    }

    std::shared_ptr<eGameBoard> board;
    std::vector<std::shared_ptr<eBuilding>> keep;
};

// Board states one after another, each compared at every centre with the
// scan: fires near and far (the square's edge falls between them), a fire
// put out, a burning building erased and then gone, a collapse leaving
// burning ruins, a burning building taking a tile far from its others, and
// a building of no board burning on a tile.
TEST_F(eBurningBuildingsTest, TheListAnswersAsTheScanInEveryState) {
    std::shared_ptr<eBuilding> lone;
    std::shared_ptr<eBuilding> block;
    std::shared_ptr<eBuilding> spread;
    std::shared_ptr<eBuilding> stranger;
    struct eStep {
        const char* name;
        std::function<void()> change;
        bool anyFound;
    };
    const std::vector<eStep> steps = {
        {"nothing burns", [&] { put(40, 0); }, false},
        {"one fire",
         [&] {
             lone = put(40, 5);
             lone->setOnFire(true);
             EXPECT_TRUE(listFinds(*board, 50, 5));
             EXPECT_FALSE(listFinds(*board, 51, 5));
             EXPECT_TRUE(listFinds(*board, 40, -5));
             EXPECT_FALSE(listFinds(*board, 40, -6));
             EXPECT_TRUE(listFinds(*board, 30, 15));
             EXPECT_FALSE(listFinds(*board, 29, 15));
         },
         true},
        {"a 3 x 2 building burns too",
         [&] {
             block = put(20, -10, 3, 2);
             block->setOnFire(true);
         },
         true},
        {"the first fire is put out", [&] { lone->setOnFire(false); }, true},
        {"the burning block is erased",
         [&] {
             block->erase();
             EXPECT_TRUE(block->isOnFire());
         },
         false},
        {"and deleted",
         [&] {
             std::erase(keep, block);
             block.reset();
             board->clearPendingDeletes();
             EXPECT_EQ(board->burningBuildings(), 0);
         },
         false},
        {"a burning building collapses into burning ruins",
         [&] {
             const auto b = put(50, -20, 4, 4);
             b->setOnFire(true);
             // Half the ruins of a burning building burn; the draws are the
             // generator's.
             seedRandom(7);
             b->collapse();
             std::erase(keep, b);
             board->clearPendingDeletes();
             int burning = 0;
             for(int dx = 0; dx < 4; dx++) {
                 for(int dy = 0; dy < 4; dy++) {
                     const auto& r = at(50 + dx, -20 + dy)->building();
                     ASSERT_NE(dynamic_cast<eRuins*>(r.get()), nullptr);
                     burning += r->isOnFire() ? 1 : 0;
                 }
             }
             EXPECT_GT(burning, 0);
             EXPECT_LT(burning, 16);
         },
         true},
        {"a burning building takes a tile far off",
         [&] {
             spread = put(25, 20);
             spread->setOnFire(true);
             eTile* const far = at(40, -15);
             spread->addUnderTile(far);
             far->setBuilding(spread);
             EXPECT_TRUE(listFinds(*board, 30, -15));
         },
         true},
        {"a building of no board burns on a tile",
         [&] {
             const int listed = board->burningBuildings();
             stranger = put(50, 20, 1, 1, nullptr);
             stranger->setOnFire(true);
             // Its fire is nobody's to count, yet the tile burns.
             EXPECT_EQ(board->burningBuildings(), listed);
             EXPECT_TRUE(listFinds(*board, 40, 20));
         },
         true},
    };
    for(const eStep& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        const eComparison r = compareEverywhere(*board);
        EXPECT_EQ(r.differing, 0) << r.first;
        EXPECT_EQ(r.found > 0, s.anyFound);
    }
}

// A city at play with fires lit, spreading, fought, collapsing into
// burning ruins and burning out: at every look the list answers as the
// scan, and so does the list of the board loaded from a save taken while
// fires burn.
TEST(eBurningBuildingsPlayTest, ThePlayedAndTheLoadedBoardAnswerAsTheScan) {
    eNumbers::setDefaults();
    eNumbers::spread_fire_period_i = 3000;
    eNumbers::fire_collapse_period_i = 4000;
    eNumbers::ruins_fire_end_period_i = 3000;
    eSoakCity soak(60, 120, 3, 2);
    eGameBoard& board = soak.board();
    for(int i = 0; i < 400; i++) soak.step(50, true);

    // Every 25th building that can burn is lit, six in all.
    const auto light = [&board](int every, int most) {
        int seen = 0;
        int lit = 0;
        for(eBuilding* const b : board.buildings()) {
            if(lit == most) break;
            if(!canBurnBuildingType(b->type()) || b->underTiles().empty()) continue;
            if(seen++ % every != 0) continue;
            b->setOnFire(true);
            lit++;
        }
        return lit;
    };
    ASSERT_EQ(light(25, 6), 6);
    int withFire = 0;
    int burningRuins = 0;
    for(int i = 0; i < 600; i++) {
        soak.step(50, true);
        for(eBuilding* const b : board.buildings()) {
            burningRuins += b->type() == eBuildingType::ruins && b->isOnFire() ? 1 : 0;
        }
        if(i % 20 != 0) continue;
        SCOPED_TRACE("step " + std::to_string(i));
        const eComparison r = compareEverywhere(board);
        ASSERT_EQ(r.differing, 0) << r.first;
        withFire += board.burningBuildings() > 0 ? 1 : 0;
        if(board.burningBuildings() == 0) break;
    }
    EXPECT_GT(withFire, 3);
    EXPECT_GT(burningRuins, 0);

    // Fires burn again at the save.
    ASSERT_EQ(light(30, 4), 4);
    const auto loaded = saveAndLoadBoard(board, board.worldBoard());
    ASSERT_TRUE(loaded);
    // (An empty house read burning is put out as its residents are read.)
    int burning = 0;
    for(eBuilding* const b : loaded->buildings()) burning += b->isOnFire() ? 1 : 0;
    EXPECT_EQ(loaded->burningBuildings(), burning);
    ASSERT_GT(burning, 0);
    const eComparison r = compareEverywhere(*loaded);
    EXPECT_EQ(r.differing, 0) << r.first;
    EXPECT_GT(r.found, 0);
    loaded->waitForWorkers();
    eNumbers::setDefaults();
}

}
