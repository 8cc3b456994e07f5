#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/eeventdata.h"
#include "buildings/eprovide.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/services/emaintenanceoffice.h"
#include "board/pooltestutil.h"
#include "buildings/services/patroltestutil.h"

// A street of inhabited common houses, fed and watered, played at the top
// speed for 22 game months with and without a staffed maintenance office
// in its middle: the office's walkers must keep every house of the street
// repaired, and that must keep the fires away that the neglected street
// gets.

namespace {

class eMaintenanceStreetTest : public ePatrolTestBase {
protected:
    struct eFigures {
        int fires = 0;
        int collapses = 0;
        // The lowest maintenance of a standing house once the first
        // walker has had time to pass.
        int lowest = 100;
        // Per house, how often its maintenance went back up.
        std::vector<int> refills;
        int standing = 0;
    };

    // A straight road from (10, 2) to (10, 30); houses on both sides, the
    // office (or another house) on its west side half way.
    eFigures play(bool office) {
        roadLine(10, 2, 10, 30);
        std::vector<std::shared_ptr<eSmallHouse>> houses;
        for(int b = 3; b <= 27; b += 2) {
            for(const int a : {8, 11}) {
                if(office && a == 8 && b == 15) {
                    put(makeSelfRef<eMaintenanceOffice>(board.get(), 0), a, b);
                    continue;
                }
                const auto h = put(makeSelfRef<eSmallHouse>(board.get(), 0), a, b);
                h->setPeople(8);
                houses.push_back(h);
            }
        }
        eFigures f;
        f.refills.assign(houses.size(), 0);
        board->setEventHandler([&f](eEvent e, eEventData&) {
            f.fires += e == eEvent::fire;
            f.collapses += e == eEvent::collapse;
        });
        std::vector<int> last(houses.size(), 100);
        const int steps = 22 * 30 * eNumbers::day_length_i / 100;
        for(int i = 0; i < steps; i++) {
            // What the agora and the fountain would bring.
            if(i % 100 == 0) {
                for(const auto& h : houses) {
                    h->provide(static_cast<int>(eProvide::food), 16);
                    h->provide(static_cast<int>(eProvide::water), 8);
                }
            }
            gameViewStep(*board);
            for(size_t h = 0; h < houses.size(); h++) {
                if(houses[h]->centreTile()->building() != houses[h] || houses[h]->people() == 0) continue;
                const int m = houses[h]->maintenance();
                if(m > last[h]) f.refills[h]++;
                last[h] = m;
                // A walker's round takes about 20 s of game time.
                if(i > 300) f.lowest = std::min(f.lowest, m);
            }
        }
        for(const auto& h : houses) f.standing += h->centreTile() && h->centreTile()->building() == h;
        board->setEventHandler(nullptr);
        return f;
    }
};

TEST_F(eMaintenanceStreetTest, TheOfficesWalkersKeepEveryHouseOfItsStreetRepaired) {
    const eFigures f = play(true);
    ASSERT_EQ(f.refills.size(), 25u);
    // Each house is passed at least once every two months or so.
    for(size_t h = 0; h < f.refills.size(); h++) EXPECT_GE(f.refills[h], 10) << "house " << h;
    EXPECT_GE(f.lowest, 75);
    EXPECT_EQ(f.fires, 0);
    EXPECT_EQ(f.collapses, 0);
    EXPECT_EQ(f.standing, 25);
}

TEST_F(eMaintenanceStreetTest, WithoutAnOfficeTheStreetDecaysAndBurns) {
    const eFigures f = play(false);
    EXPECT_EQ(f.lowest, 0);
    // The risk grows with the decay: at maintenance 0 a house's fire period
    // is 110 ^ 4 / 10 ^ 4 = about 14,600 times shorter than at 100.
    EXPECT_GE(f.fires, 10);
    EXPECT_GE(f.collapses, 3);
    EXPECT_LT(f.standing, 26);
}

}
