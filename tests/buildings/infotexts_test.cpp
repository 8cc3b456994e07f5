#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/eterrain.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/buildingtestutil.h"
#include "buildings/culture/ecollege.h"
#include "buildings/culture/egymnasium.h"
#include "buildings/culture/etheater.h"
#include "buildings/eroad.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/echariotfactory.h"
#include "buildings/production/ecorral.h"
#include "buildings/production/edairy.h"
#include "buildings/production/efarmbase.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/eurchinquay.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/storage/etradepost.h"
#include "characters/boats/etrireme.h"
#include "support/gametextsfill.h"

namespace {

// Every text "group:index", so that a text names where it came from.
class eInfoTextsTest : public eBuildingFixture {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        for(int g = 0; g <= 340; g++) {
            for(int i = 0; i <= 130; i++) fill.set(g, i, std::to_string(g) + ":" + std::to_string(i));
        }
    }
    void TearDown() override {
        keep.clear();
        eBuildingFixture::TearDown();
    }
    // Title, description, state and extra, joined by "|".
    static std::string texts(const eBuilding& b) {
        const auto t = eBuilding::infoTexts(&b);
        return t.title + "|" + t.description + "|" + t.state + "|" + t.extra;
    }
    eGameTextsFill fill;
    std::vector<std::shared_ptr<eBuilding>> keep;

    template <typename T, typename... Args>
    T& make(Args&&... args) {
        auto b = makeSelfRef<T>(std::forward<Args>(args)...);
        keep.push_back(b);
        return *b;
    }
};

struct eCase {
    std::string name;
    std::function<const eBuilding&()> make;
    std::string texts;
};

void setState(eEmployingBuilding& b, int l, double blessing = 0., bool fire = false,
              bool shut = false) {
    b.setEmployees(l);
    b.setBlessing(blessing, 0);
    b.setOnFire(fire);
    b.setShutDown(shut);
}

TEST_F(eInfoTextsTest, StateLinesByLadderAndRow) {
    eGameBoard* const bd = board.get();
    const eCase cases[] = {
        // The gymnasium tests blessing first; the college's ladder ignores it.
        {"blessed burning gymnasium", [&]() -> const eBuilding& {
             auto& g = make<eGymnasium>(bd, 0);
             setState(g, 3, 0.5, true);
             return g;
         }, "79:0|79:1|79:10|"},
        {"blessed burning college", [&]() -> const eBuilding& {
             auto& c = make<eCollege>(bd, 0);
             setState(c, 3, 0.5, true);
             return c;
         }, "77:0|77:1|77:8|"},
        {"cursed college", [&]() -> const eBuilding& {
             auto& c = make<eCollege>(bd, 0);
             setState(c, 3, -0.5);
             return c;
         }, "77:0|77:1|77:9|"},
        {"college with one", [&]() -> const eBuilding& {
             auto& c = make<eCollege>(bd, 0);
             setState(c, 1);
             return c;
         }, "77:0|77:1|77:6|"},
        // Venues: the show counter decides between 3 and 2.
        {"theater showing", [&]() -> const eBuilding& {
             auto& t = make<eTheater>(bd, 0);
             setState(t, 2);
             t.setVisitTimeLeft(100);
             return t;
         }, "82:0|82:1|82:3|"},
        {"theater idle", [&]() -> const eBuilding& {
             auto& t = make<eTheater>(bd, 0);
             setState(t, 2);
             return t;
         }, "82:0|82:1|82:2|"},
        {"theater empty", [&]() -> const eBuilding& {
             return make<eTheater>(bd, 0);
         }, "82:0|82:1|82:4|"},
        // Farms: 7 or 8 of 10 keep the default 8.
        {"farm 7 of 10", [&]() -> const eBuilding& {
             auto& f = make<eWheatFarm>(bd, 0);
             f.setMaxEmployees(10);
             setState(f, 7);
             return f;
         }, "112:0|112:1|112:8|"},
        {"farm 8 of 10", [&]() -> const eBuilding& {
             auto& f = make<eOnionFarm>(bd, 0);
             f.setMaxEmployees(10);
             setState(f, 8);
             return f;
         }, "113:0|113:1|113:8|"},
        {"farm 9 of 10", [&]() -> const eBuilding& {
             auto& f = make<eCarrotFarm>(bd, 0);
             f.setMaxEmployees(10);
             setState(f, 9);
             return f;
         }, "114:0|114:1|114:7|"},
        {"farm shut down", [&]() -> const eBuilding& {
             auto& f = make<eCarrotFarm>(bd, 0);
             setState(f, 9, 0., false, true);
             return f;
         }, "114:0|114:1|114:4|"},
        // Urchin quay: no description; blessed and fine keeps 8.
        {"blessed urchin quay", [&]() -> const eBuilding& {
             auto& q = make<eUrchinQuay>(bd, 0, 0);
             setState(q, 3, 0.5);
             q.setNoResource(false);
             return q;
         }, "159:0||159:8|"},
        {"urchin quay without urchins", [&]() -> const eBuilding& {
             auto& q = make<eUrchinQuay>(bd, 0, 0);
             setState(q, 3);
             q.setNoResource(true);
             return q;
         }, "159:0||159:1|"},
        // Corral without cattle: the state from group 105.
        {"corral without cattle", [&]() -> const eBuilding& {
             auto& c = make<eCorral>(bd, 0);
             setState(c, 5);
             c.setNoCattle(true);
             return c;
         }, "141:0|141:1|105:8|"},
        {"corral full", [&]() -> const eBuilding& {
             auto& c = make<eCorral>(bd, 0);
             setState(c, c.maxEmployees());
             c.setNoCattle(false);
             return c;
         }, "141:0|141:1|141:2|"},
        // Houses and unlisted types: group 0, no state line.
        {"house", [&]() -> const eBuilding& { return make<eSmallHouse>(bd, 0); }, "0:0|0:1||"},
        {"placeholder-like", [&]() -> const eBuilding& {
             return make<eTickCountingBuilding>(bd, eBuildingType::granary, 1, 1, 0);
         }, "0:0|0:1||"},
        {"road with a roadblock", [&]() -> const eBuilding& {
             auto& r = make<eRoad>(bd, 0);
             r.setRoadblock(true);
             return r;
         }, "155:0|155:1||"},
        {"road", [&]() -> const eBuilding& { return make<eRoad>(bd, 0); }, "0:0|0:1||"},
        {"commemorative 7", [&]() -> const eBuilding& {
             return make<eCommemorative>(7, bd, 0);
         }, "90:0|90:1|90:9|"},
        {"commemorative 2", [&]() -> const eBuilding& {
             return make<eCommemorative>(2, bd, 0);
         }, "90:0|90:1|90:3|"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts(c.make()), c.texts);
    }
}

// Herders' buildings, the trade post, the ranch, the chariot factory and the
// wharf: staff ladders and the supplies they miss.
TEST_F(eInfoTextsTest, StateLinesOfHerdersTradeRanchFactoryAndWharf) {
    eGameBoard* const bd = board.get();
    const auto shed = [&](int l, bool shut = false) -> const eBuilding& {
        auto& b = make<eCardingShed>(bd, 0);
        setState(b, l, 0., false, shut);
        return b;
    };
    const auto post = [&](int l) -> const eBuilding& {
        auto& b = make<eTradePost>(bd, nullptr, 0, 0);
        setState(b, l);
        return b;
    };
    const auto ranch = [&](int l, int wheat, bool shut = false) -> const eBuilding& {
        auto& b = make<eHorseRanch>(bd, 0);
        b.setWheat(wheat);
        setState(b, l, 0., false, shut);
        return b;
    };
    const auto factory = [&](int l, int wood, int horses) -> const eBuilding& {
        auto& b = make<eChariotFactory>(bd, 0);
        b.setWood(wood);
        b.setHorses(horses);
        setState(b, l);
        return b;
    };
    const auto wharf = [&](int l, bool shut = false) -> const eBuilding& {
        auto& b = make<eTriremeWharf>(bd, 0, 0);
        setState(b, l, 0., false, shut);
        return b;
    };
    const eCase cases[] = {
        {"carding shed shut down", [&]() -> const eBuilding& { return shed(8, true); },
         "123:0|123:1|123:4|"},
        {"carding shed empty", [&]() -> const eBuilding& { return shed(0); }, "123:0|123:1|123:5|"},
        {"carding shed with 2", [&]() -> const eBuilding& { return shed(2); }, "123:0|123:1|123:10|"},
        {"carding shed with 4", [&]() -> const eBuilding& { return shed(4); }, "123:0|123:1|123:9|"},
        {"carding shed with 7", [&]() -> const eBuilding& { return shed(7); }, "123:0|123:1|123:7|"},
        {"carding shed full", [&]() -> const eBuilding& { return shed(8); }, "123:0|123:1|123:6|"},
        {"dairy with 5", [&]() -> const eBuilding& {
             auto& d = make<eDairy>(bd, 0);
             setState(d, 5);
             return d;
         }, "121:0|121:1|121:8|"},
        {"trade post full", [&]() -> const eBuilding& { return post(24); }, "69:0|69:1|69:15|"},
        {"trade post empty", [&]() -> const eBuilding& { return post(0); }, "69:0|69:1|69:9|"},
        {"trade post with 13", [&]() -> const eBuilding& { return post(13); }, "69:0|69:1|69:13|"},
        {"trade post with 14", [&]() -> const eBuilding& { return post(14); }, "69:0|69:1|69:14|"},
        {"ranch shut down", [&]() -> const eBuilding& { return ranch(15, 100, true); },
         "89:0|89:1|89:4|"},
        {"ranch without wheat", [&]() -> const eBuilding& { return ranch(15, 0); },
         "89:0|89:1|89:11|"},
        {"ranch with 1", [&]() -> const eBuilding& { return ranch(1, 100); }, "89:0|89:1|89:10|"},
        {"ranch with 4", [&]() -> const eBuilding& { return ranch(4, 100); }, "89:0|89:1|89:9|"},
        {"ranch with 8", [&]() -> const eBuilding& { return ranch(8, 100); }, "89:0|89:1|89:8|"},
        {"ranch with 9", [&]() -> const eBuilding& { return ranch(9, 100); }, "89:0|89:1|89:7|"},
        {"ranch full", [&]() -> const eBuilding& { return ranch(15, 100); }, "89:0|89:1|89:6|"},
        {"factory without horses", [&]() -> const eBuilding& { return factory(30, 3, 0); },
         "281:0|281:1|281:11|"},
        {"factory without wood", [&]() -> const eBuilding& { return factory(30, 0, 2); },
         "281:0|281:1|281:11|"},
        {"factory full", [&]() -> const eBuilding& { return factory(30, 3, 2); },
         "281:0|281:1|281:6|"},
        {"factory with 21", [&]() -> const eBuilding& { return factory(21, 3, 2); },
         "281:0|281:1|281:7|"},
        {"factory with 10", [&]() -> const eBuilding& { return factory(10, 3, 2); },
         "281:0|281:1|281:10|"},
        {"factory with 15", [&]() -> const eBuilding& { return factory(15, 3, 2); },
         "281:0|281:1|281:9|"},
        {"factory with 16", [&]() -> const eBuilding& { return factory(16, 3, 2); },
         "281:0|281:1|281:8|"},
        {"wharf shut down", [&]() -> const eBuilding& { return wharf(100, true); },
         "175:0|175:17|175:4|175:1"},
        {"wharf with 30", [&]() -> const eBuilding& { return wharf(30); }, "175:0|175:17|175:10|175:1"},
        {"wharf with 60", [&]() -> const eBuilding& { return wharf(60); }, "175:0|175:17|175:9|175:1"},
        {"wharf with 80", [&]() -> const eBuilding& { return wharf(80); }, "175:0|175:17|175:8|175:1"},
        {"wharf with 81", [&]() -> const eBuilding& { return wharf(81); }, "175:0|175:17|175:7|175:1"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts(c.make()), c.texts);
    }
}

// The wharf's description follows its trireme: 14 at its berth, 15 away
// from it, 17 without one.
TEST_F(eInfoTextsTest, WharfDescriptionFollowsItsTrireme) {
    for(int x = 18; x <= 30; x++) {
        for(int y = 2; y <= 10; y++) {
            if(eTile* const t = at(x, y)) t->setTerrain(eTerrain::water);
        }
    }
    const auto wharf = place(makeSelfRef<eTriremeWharf>(board.get(), 1, 0), 16, 2);
    keep.push_back(wharf);
    EXPECT_EQ(eBuilding::infoTexts(wharf.get()).description, "175:17");
    ASSERT_TRUE(wharf->launchTrireme());
    eCharacter* const trireme = wharf->trireme();
    ASSERT_TRUE(trireme);
    EXPECT_EQ(eBuilding::infoTexts(wharf.get()).description, "175:14");
    trireme->changeTile(at(22, 3));
    EXPECT_EQ(eBuilding::infoTexts(wharf.get()).description, "175:15");
    trireme->changeTile(nullptr);
    board->clearPendingDeletes();
    EXPECT_EQ(eBuilding::infoTexts(wharf.get()).description, "175:17");
}

// Descriptions chosen by the building's own values.
TEST_F(eInfoTextsTest, DescriptionsByValue) {
    eGameBoard* const bd = board.get();
    struct eMonumentCase {
        eGodType god;
        int second;
        std::string texts;
    };
    const eMonumentCase monuments[] = {
        {eGodType::aphrodite, 0, "90:0|90:16||"}, {eGodType::apollo, 0, "90:0|90:13||"},
        {eGodType::atlas, 1, "90:0|90:63||"},     {eGodType::hera, 0, "90:0|90:34||"},
        {eGodType::tesk, 1, "90:0|90:38||"},      {eGodType::hades, 2, "90:0|90:1||"},
    };
    for(const auto& c : monuments) {
        SCOPED_TRACE(c.texts);
        EXPECT_EQ(texts(make<eGodMonument>(c.god, c.second, bd, 0)), c.texts);
    }
    const std::pair<int, int> pyramids[] = {{127, 114}, {133, 120}, {140, 121}, {150, 122},
                                            {170, 123}, {176, 124}, {180, 128}};
    for(const auto& [type, description] : pyramids) {
        SCOPED_TRACE(type);
        const auto [w, h] = pyramidSize(type - 127);
        auto& p = make<ePyramid>(bd, static_cast<eBuildingType>(type), w, h, 0);
        EXPECT_EQ(texts(p), "|132:" + std::to_string(description) + "||");
    }
    // The wharf: 17 without a trireme, 15 while it is abroad; extra 1.
    auto& wharf = make<eTriremeWharf>(bd, 0, 0);
    EXPECT_EQ(texts(wharf), "175:0|175:17|175:5|175:1");
    wharf.setAbroad(true);
    wharf.setEmployees(wharf.maxEmployees());
    EXPECT_EQ(texts(wharf), "175:0|175:15|175:6|175:1");
}

}
