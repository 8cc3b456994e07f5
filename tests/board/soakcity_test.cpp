#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/egoodsledger.h"
#include "board/etile.h"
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
    const std::vector<std::pair<int, int>> copies = {{0, 0}, {100, -100}, {100, 100}, {200, 0}};
    EXPECT_EQ(entries, copies);
}

}
