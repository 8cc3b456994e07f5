#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/egoodsledger.h"
#include "board/etile.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/markers/espawner.h"
#include "support/boardinvariants.h"
#include "support/soakcity.h"

// The generated city plays twenty game years at the top speed; once a
// month everything that play must keep true is checked. Its own CTest
// entry runs it (label soak); the test shards leave it out.

namespace {

TEST(SoakCity, TwentyYearsKeepGoodsPeopleAndLinksTrue) {
    eSoakCity city(100, 200, 1, 2);
    eGameBoard& board = city.board();
    eBoardInvariants check(board, city.city());
    // Nothing may be wrong before play either.
    const auto before = check.run();
    ASSERT_TRUE(before.empty()) << before.front();
    const int startYear = board.date().year;
    int month = board.date().month;
    int months = 0;
    while(months < 20 * 12) {
        city.step(100, true);
        if(board.date().month == month) continue;
        month = board.date().month;
        months++;
        const std::string faults = check.runAndDescribe();
        ASSERT_TRUE(faults.empty()) << "month " << months << " of the run (year "
                                    << board.date().year << "):" << faults;
    }
    EXPECT_EQ(board.date().year, startYear + 20);
    // The city lived: people moved in and goods were made and sold.
    EXPECT_GT(city.city().population(), 1000);
    const eGoodsLedger& ledger = city.city().goodsLedger();
    EXPECT_GT(ledger.produced(eResourceType::wheat), 0);
    EXPECT_GT(ledger.consumed(eResourceType::food), 0);
    EXPECT_GT(ledger.produced(eResourceType::oliveOil), 0);
    // Every wait for the workers at the top speed came to its end by itself:
    // no delivery kept starting searches that answered at once.
    EXPECT_EQ(board.threadPool().cutDrains(), 0);
}

}

namespace {

// A larger board repeats the soak city's layout: every copy of the 100 x
// 200 board holds the same blocks and nothing more, and the city has one
// palace only.
TEST(SoakCityLayout, LargerBoardRepeatsTheCity) {
    eSoakCity::eCounts one;
    {
        eSoakCity city(100, 200, 1, 2);
        one = city.counts();
    }
    eSoakCity city(200, 400, 1, 2);
    const eSoakCity::eCounts& four = city.counts();
    struct eKind {
        const char* name;
        int once;
        int fourTimes;
    };
    const eKind kinds[] = {{"common houses", one.commonHouses, four.commonHouses},
                           {"elite houses", one.eliteHouses, four.eliteHouses},
                           {"farms", one.farms, four.farms},
                           {"workshops", one.workshops, four.workshops},
                           {"stores", one.stores, four.stores},
                           {"agoras", one.agoras, four.agoras},
                           {"vendors", one.vendors, four.vendors},
                           {"services", one.services, four.services},
                           {"towers", one.towers, four.towers},
                           {"walls", one.walls, four.walls}};
    for(const eKind& k : kinds) {
        EXPECT_GT(k.once, 0) << k.name;
        // The blocks across the seams between copies and the other copies'
        // palace blocks stay empty: the same city, four times over.
        EXPECT_EQ(k.fourTimes, 4 * k.once) << k.name;
    }
    EXPECT_EQ(four.buildings(), 4 * one.buildings() - 3);
    int palaces = 0;
    for(eBuilding* const b : city.board().buildings()) {
        palaces += b->type() == eBuildingType::palace;
    }
    EXPECT_EQ(palaces, 1);
    // Each copy has its own entry point where the first has it: settlers
    // come from an entry point at a fixed pace, and one stream for all four
    // copies spreads a quarter of the workers over the same jobs.
    std::vector<std::pair<int, int>> entries;
    for(eSpawner* const s : city.board().spawners()) {
        if(s->type() == 3) entries.emplace_back(s->tile()->x(), s->tile()->y());
    }
    std::sort(entries.begin(), entries.end());
    ASSERT_EQ(entries.size(), 4u);
    // A copy (i, j) lies 200 i rows and 100 j columns from the first.
    const auto [x0, y0] = entries.front();
    const std::vector<std::pair<int, int>> copies = {
            {x0, y0}, {x0 + 100, y0 - 100}, {x0 + 100, y0 + 100}, {x0 + 200, y0}};
    EXPECT_EQ(entries, copies);
}

// The copy (0 to 3, row of copies first) of a tile of the 200 x 400 board.
int copyOf(const eTile* t) {
    return (t->row() / 200) * 2 + t->column() / 100;
}

// Settlers take the nearest free house. Each copy's entry point must lie
// where its nearest houses are its own: one on a seam between copies (as
// at the corner of each copy's board) sends its settlers into the
// neighbouring copies, and the first copy then fills twice as fast as the
// last.
TEST(SoakCity, EachCopyFillsFromItsOwnEntryPoint) {
    eSoakCity city(200, 400, 1, 2);
    for(int i = 0; i < 90 * 1000 / 50; i++) city.step(50, true);
    int people[4] = {};
    for(eBuilding* const b : city.city().houses()) {
        const auto* const h = dynamic_cast<const eHouseBase*>(b);
        if(h && b->centreTile()) people[copyOf(b->centreTile())] += h->people();
    }
    // No copy takes more than a third of the newcomers.
    const int all = people[0] + people[1] + people[2] + people[3];
    ASSERT_GT(all, 0);
    for(int i = 0; i < 4; i++) {
        EXPECT_GT(people[i] * 5, all) << "copy " << i << " of " << all << " people";
        EXPECT_LT(people[i] * 3, all) << "copy " << i << " of " << all << " people";
    }
}

}
