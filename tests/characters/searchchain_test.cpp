#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "board/eterrain.h"
#include "board/ewalkableobject.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/production/ecorral.h"
#include "buildings/services/emaintenanceoffice.h"
#include "buildings/storage/etradepost.h"
#include "characters/actions/efirefighteraction.h"
#include "characters/actions/ereplacecattleaction.h"
#include "characters/actions/esettleraction.h"
#include "characters/actions/etakecattleaction.h"
#include "characters/actions/etraderaction.h"
#include "characters/animals/ecattle.h"
#include "characters/citizens/ebutcher.h"
#include "characters/citizens/efirefighter.h"
#include "characters/citizens/esettler.h"
#include "characters/citizens/etrader.h"
#include "support/productiontestutil.h"

// A walker cut off from everything it looks for and from its home: every
// search it makes fails or ends where it stands, and the failures start the
// next searches (the way home, then the way home over any ground) while the
// pool delivers. Each such chain must end within the drain that started
// it, however often the walker decides again.

namespace {

class eSearchChainTest;

struct eChainCase {
    std::string name;
    // Puts the walker on the island at (40, 6) (its home elsewhere) and
    // returns it.
    std::function<std::shared_ptr<eCharacter>(eSearchChainTest&)> walker;
    // The longest chain the walker's failures may make.
    int deepest;
};

void PrintTo(const eChainCase& c, std::ostream* os) { *os << c.name; }

class eSearchChainTest : public eProductionTest,
                         public testing::WithParamInterface<eChainCase> {
public:
    static constexpr int kIslandX = 40;
    static constexpr int kIslandY = 6;

    // Water all around the rectangle from (x, y): nothing walks on or off.
    void island(int x, int y, int w, int h) {
        for(int i = x - 1; i <= x + w; i++) {
            for(int j = y - 1; j <= y + h; j++) {
                if(i >= x && i < x + w && j >= y && j < y + h) continue;
                if(eTile* const t = at(i, j)) t->setTerrain(eTerrain::water);
            }
        }
    }
    // A character of city 0 on (x, y) with no action yet: the action made
    // for it next takes that tile as its home.
    template <typename T>
    std::shared_ptr<T> walkerFrom(int x, int y) {
        const auto c = put<T>(x, y);
        c->setAction(nullptr);
        return c;
    }
    void ashore(eCharacter& c) { c.changeTile(at(kIslandX, kIslandY)); }

    std::vector<std::shared_ptr<eBuilding>> fBuildings;

    std::shared_ptr<eCharacter> cutOffSettler() {
        island(kIslandX, kIslandY, 1, 1);
        const auto s = walkerFrom<eSettler>(22, 10);
        const auto a = makeSelfRef<eSettlerAction>(s.get());
        a->setPeople(8);
        s->setAction(a);
        ashore(*s);
        return s;
    }

    std::shared_ptr<eCharacter> cutOffFireFighter() {
        island(kIslandX, kIslandY, 1, 1);
        const auto office = makeSelfRef<eMaintenanceOffice>(fBoard.get(), 0);
        placeOnTiles(*fBoard, office, 22, 2, office->width(), office->height());
        fBuildings.push_back(office);
        const auto f = walkerFrom<eFireFighter>(22, 2);
        const auto a = std::dynamic_pointer_cast<eFireFighterAction>(
                makeFireFighterAction(f.get(), office.get(), {}, office->exitMemory()));
        // Called to a fire: it looks for the next one, finds none it can reach
        // and goes home.
        a->setFireMode(true);
        f->setAction(a);
        ashore(*f);
        return f;
    }

    std::shared_ptr<eCharacter> cutOffCattleFetcher() {
        island(kIslandX, kIslandY, 1, 1);
        const auto corral = makeSelfRef<eCorral>(fBoard.get(), 0);
        placeOnTiles(*fBoard, corral, 22, 2, 4, 4);
        fBuildings.push_back(corral);
        const auto b = walkerFrom<eButcher>(22, 2);
        b->setAction(makeSelfRef<eTakeCattleAction>(corral.get(), b.get()));
        ashore(*b);
        return b;
    }

    std::shared_ptr<eCharacter> cutOffCalfLeader(bool onPen) {
        const int x = kIslandX;
        const int y = kIslandY;
        island(x, y, 1, onPen ? 2 : 1);
        if(onPen) {
            // A free pen under the butcher: its search ends where it stands.
            const auto pen = makeSelfRef<eAnimalBuilding>(fBoard.get(), nullptr,
                                                          eBuildingType::cattle, 0);
            placeOnTiles(*fBoard, pen, x, y, 1, 2);
            fBuildings.push_back(pen);
        }
        const auto b = walkerFrom<eButcher>(22, 2);
        const auto calf = put<eCattle>(x, y, 10);
        b->setAction(makeSelfRef<eReplaceCattleAction>(b.get(), calf.get()));
        ashore(*b);
        return b;
    }

    std::shared_ptr<eCharacter> cutOffTrader() {
        island(kIslandX, kIslandY, 1, 1);
        const auto post = makeSelfRef<eTradePost>(fBoard.get(), nullptr, 0, 0);
        placeOnTiles(*fBoard, post, 30, 2, 4, 4);
        fBuildings.push_back(post);
        const auto c = walkerFrom<eTrader>(22, 10);
        const auto a = makeSelfRef<eTraderAction>(c.get());
        a->setFinishOnComeback(true);
        a->setTradePost(post.get());
        a->setUnpackBuilding(post.get());
        a->setWalkable(std::make_shared<eWalkableObject>(0));
        c->setAction(a);
        ashore(*c);
        return c;
    }
};

TEST_P(eSearchChainTest, ACutOffWalkersFailuresEndWithinTheirDrain) {
    const eChainCase& c = GetParam();
    const std::weak_ptr<eCharacter> walker = c.walker(*this);
    ASSERT_FALSE(walker.expired());
    eThreadPool& pool = fBoard->threadPool();
    pool.resetDeepestChain();
    for(int i = 0; i < 40; i++) playStep(*fBoard, 50, false);
    EXPECT_EQ(pool.cutDrains(), 0);
    // A failure did start the next search, and the chain ended.
    EXPECT_GE(pool.deepestChain(), 1);
    EXPECT_LE(pool.deepestChain(), c.deepest);
    // Lost on the way home, the walker was put back there (or its trip
    // ended): it is not left on the island.
    const auto held = walker.lock();
    EXPECT_TRUE(!held || held->tile() != at(kIslandX, kIslandY));
}

INSTANTIATE_TEST_SUITE_P(
        Walkers, eSearchChainTest,
        testing::Values(
                // No house, then no way back: home over any ground once.
                eChainCase{"Settler", &eSearchChainTest::cutOffSettler, 1},
                // No fire within reach: the way home, then over any ground.
                eChainCase{"FireFighter", &eSearchChainTest::cutOffFireFighter, 2},
                // No cattle: the same two ways home.
                eChainCase{"CattleFetcher", &eSearchChainTest::cutOffCattleFetcher, 2},
                // No free pen.
                eChainCase{"CalfLeader",
                           [](eSearchChainTest& t) { return t.cutOffCalfLeader(false); }, 2},
                // Standing on a free pen: the way home and the calf's own
                // search start together.
                eChainCase{"CalfLeaderOnAPen",
                           [](eSearchChainTest& t) { return t.cutOffCalfLeader(true); }, 2},
                // The post out of reach.
                eChainCase{"Trader", &eSearchChainTest::cutOffTrader, 2}),
        [](const testing::TestParamInfo<eChainCase>& info) { return info.param.name; });

}
