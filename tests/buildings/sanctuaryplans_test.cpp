#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "buildings/production/eartisansguild.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/esanctuarylayout.h"
#include "buildings/storage/ewarehouse.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egod.h"
#include "support/sanctuarytestutil.h"
#include "support/shippeddata.h"

namespace {

// The gods in eGodType order, by the names of their plan files.
const char* const kGods[14] = {"aphrodite", "apollo", "ares",  "artemis", "athena",
                               "atlas",     "demeter", "dionysus", "hades", "hephaestus",
                               "hera",      "hermes", "koralith", "tesk"};

eBuildingType sanctuaryOf(int god) { return static_cast<eBuildingType>(96 + god); }

// The shipped plans installed for one test; the layouts in place before
// come back afterwards.
class eShippedPlans {
public:
    eShippedPlans() {
        testing::internal::CaptureStdout();
        loadSanctuaryLayoutsFrom(shippedDataDir() + "Sanctuaries/");
        printed = testing::internal::GetCapturedStdout();
    }
    std::string printed;

private:
    eLayoutsKeeper mKeeper;
};

TEST(SanctuaryPlans, EachGodsPlanLoadsWithTheTemplePiecesAndDiffersFromTheOthers) {
    const eShippedPlans plans;
    // No file missing, none invalid.
    EXPECT_EQ(plans.printed, "");
    std::set<std::pair<int, int>> sizes;
    std::set<std::string> shapes;
    for(int god = 0; god < 14; god++) {
        SCOPED_TRACE(kGods[god]);
        const eSanctuaryLayout& plain = *sanctuaryLayout(sanctuaryOf(god), false);
        const eSanctuaryLayout& turned = *sanctuaryLayout(sanctuaryOf(god), true);
        ASSERT_GT(plain.rows(), 0);
        EXPECT_EQ(turned.rows(), plain.cellsPerRow());
        EXPECT_EQ(turned.cellsPerRow(), plain.rows());
        sizes.insert({plain.rows(), plain.cellsPerRow()});
        int counts[26] = {};
        int bannerSpots = 0;
        std::string shape;
        for(const auto& row : plain.cellRows()) {
            for(const eSanctuaryCell& c : row) {
                counts[std::min(c.kind, 25)]++;
                bannerSpots += c.flag ? 1 : 0;
                shape += static_cast<char>('a' + std::min(c.kind, 25));
                // Stairs lead up to a higher neighbour.
                if(c.kind != 1) continue;
                bool higher = false;
                for(const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int r = c.row + dr;
                    const int k = c.column + dc;
                    if(r < 0 || k < 0 || r >= plain.rows() || k >= plain.cellsPerRow()) continue;
                    higher = higher || plain.cellRows()[r][k].number > c.number;
                }
                EXPECT_TRUE(higher) << "stairs at " << c.row << ", " << c.column;
            }
        }
        shapes.insert(shape);
        EXPECT_EQ(counts[5], 1) << "temple";
        EXPECT_GE(counts[4], 1) << "altar";
        EXPECT_GE(counts[3], 2) << "monuments";
        EXPECT_GE(counts[11], 1) << "statues of the god";
        EXPECT_GE(counts[2], 10) << "temple tiles";
        EXPECT_GE(counts[1], 2) << "stairs";
        // The warriors of Ares and Artemis gather on two banner spots.
        EXPECT_GE(bannerSpots, god == 2 || god == 3 ? 2 : 1);
        // Trees, ore and fields come from the special tiles.
        int special = 0;
        for(int k = 6; k <= 10; k++) special += counts[k];
        EXPECT_GE(special, 2) << "special tiles";
    }
    EXPECT_GE(sizes.size(), 6u);
    EXPECT_EQ(shapes.size(), 14u);
}

// One god's sanctuary, plain or turned, placed by the board's build
// operation on a flat board and built by the city's artisans from the
// materials its cart fetches from a warehouse; the city keeps the warehouse
// stocked and its guilds and warehouse staffed (it has no people of its own).
class SanctuaryPlansOnABoard : public testing::TestWithParam<std::tuple<int, bool>> {
protected:
    void SetUp() override {
        eNumbers::setDefaults();
        seedRandom(7);
        world.addCity(std::make_shared<eWorldCity>(0));
        world.setCityPlayer(0, 0);
        world.setPlayerTeam(0, 1);
        world.setActivePlayerId(0);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        // Tiles (x, y) exist for x - y from 0 to 79 and x + y below 90.
        board->resize(40, 90);
        city = board->addBoardCity(0);
        player = board->addBoardPlayer(0);
        board->assignAllTilesToCity(0);
        player->setTreasury(1000000);
    }
    void TearDown() override {
        board->waitForWorkers();
        board->clear();
        board.reset();
        eNumbers::setDefaults();
    }

    template <typename T>
    std::shared_ptr<T> put(int x, int y, int size) {
        std::shared_ptr<T> made;
        eGameBoard* const b = board.get();
        const bool placed = b->placeBuilding(x, y, x + size - 1, y + size - 1, [&made, b]() {
            made = makeSelfRef<T>(b, 0);
            return made;
        }, 0, 0);
        EXPECT_TRUE(placed) << x << ", " << y;
        return placed ? made : nullptr;
    }
    void road(int x, int y) {
        put<eRoad>(x, y, 1);
    }
    // What the game view does in a frame at normal speed.
    void step() {
        board->incStateCounter();
        board->scheduleHeatMapTasks();
        board->threadPool().handleFinished();
        board->incTime(50);
        board->clearPendingDeletes();
        board->waitForWorkers();
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    eBoardPlayer* player = nullptr;
};

TEST_P(SanctuaryPlansOnABoard, BuiltFromItsDeliveriesTheGodArrives) {
    const auto [god, rotated] = GetParam();
    const eShippedPlans plans;
    const eBuildingType type = sanctuaryOf(god);
    const eSanctuaryLayout& layout = *sanctuaryLayout(type, rotated);
    const int w = layout.rows();
    const int h = layout.cellsPerRow();
    ASSERT_GT(w, 0);
    // The site at (x0, y0) inside a ring of road; the warehouse and three
    // guilds outside it.
    const int x0 = 32;
    const int y0 = 8;
    for(int x = x0 - 1; x <= x0 + w; x++) {
        road(x, y0 - 1);
        road(x, y0 + h);
    }
    for(int y = y0; y < y0 + h; y++) {
        road(x0 - 1, y);
        road(x0 + w, y);
    }
    const auto store = put<eWarehouse>(x0 - 4, y0, 3);
    const std::shared_ptr<eArtisansGuild> guilds[] = {
        put<eArtisansGuild>(x0 - 3, y0 + 4, 2), put<eArtisansGuild>(x0 + w + 1, y0, 2),
        put<eArtisansGuild>(x0, y0 + h + 1, 2)};
    ASSERT_TRUE(store && guilds[0] && guilds[1] && guilds[2]);
    const auto keepStocked = [&]() {
        for(const eResourceType r : {eResourceType::wood, eResourceType::marble,
                                     eResourceType::sculpture}) {
            if(store->count(r) < 8) store->add(r, 8);
        }
        store->setEmployees(store->maxEmployees());
        store->setWorking(true);
        for(const auto& g : guilds) {
            g->setEmployees(g->maxEmployees());
            g->setWorking(true);
        }
    };
    keepStocked();

    // The player's build: the site is tested and the founding marble taken.
    ASSERT_TRUE(board->build(x0, x0 + w, y0, y0 + h, type, rotated, 0, 0, false));
    ASSERT_EQ(city->sanctuaries().size(), 1u);
    auto* const s = dynamic_cast<eSanctuary*>(city->sanctuaries().front());
    ASSERT_NE(s, nullptr);
    // Every piece of the plan stands on the board.
    int pieces = 0;
    for(const auto& row : layout.cellRows()) {
        for(const eSanctuaryCell& c : row) {
            pieces += (c.kind >= 2 && c.kind <= 5) || (c.kind >= 11 && c.kind <= 25);
        }
    }
    EXPECT_EQ(static_cast<int>(s->parts().size()), pieces);
    EXPECT_EQ(s->progress(), 0);

    int steps = 0;
    for(; steps < 40000; steps++) {
        keepStocked();
        step();
        if(s->progress() >= 100 && s->god() && s->god()->tile()) break;
    }
    int unfinished = 0;
    for(const auto& p : s->parts()) unfinished += p->stagesDone() != p->stageCount();
    EXPECT_EQ(unfinished, 0) << "pieces after " << steps << " steps";
    EXPECT_EQ(s->progress(), 100);
    // Every material the pieces took came by the cart from the warehouse.
    EXPECT_EQ(s->used(), s->totalMaterials());
    // The god came and stays as the city's worshipped god.
    eCharacter* const g = s->god();
    ASSERT_NE(g, nullptr) << "after " << steps << " steps";
    EXPECT_NE(g->tile(), nullptr);
    const auto* const asGod = dynamic_cast<const eGod*>(g);
    ASSERT_NE(asGod, nullptr);
    EXPECT_EQ(static_cast<int>(asGod->godType()), god);
    EXPECT_EQ(asGod->role(), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryGodBothWays, SanctuaryPlansOnABoard,
                         testing::Combine(testing::Range(0, 14), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return std::string(kGods[std::get<0>(info.param)]) +
                                    (std::get<1>(info.param) ? "Turned" : "Plain");
                         });

} // namespace
