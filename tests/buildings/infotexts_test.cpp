/*
 * Checks which title, description, state and extra text eBuilding::infoTexts picks for a building.
 * The fixture first fills the game texts with their own group and index, so an expected string
 * shows which entry was chosen. Table cases make a building, set its staff, blessing, fire,
 * shutdown or supplies, and compare the joined texts with a literal. One test instead launches a
 * trireme from a placed wharf, and the last one varies constructor values.
 */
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
        // Both bounds are inclusive. The highest values expected here are group 281 and index 128;
        // a case beyond 340 or 130 needs the bounds raised to get its own name.
        for(int g = 0; g <= 340; g++) {
            for(int i = 0; i <= 130; i++) fill.set(g, i, std::to_string(g) + ":" + std::to_string(i));
        }
    }
    void TearDown() override {
        // The buildings were constructed with the board's pointer, so these references go before
        // the base class is torn down.
        keep.clear();
        eBuildingFixture::TearDown();
    }
    // Title, description, state and extra, joined by "|".
    static std::string texts(const eBuilding& b) {
        // The bars are written even around empty parts, so a missing description shows as two bars
        // in a row: "159:0||159:8|".
        const auto t = eBuilding::infoTexts(&b);
        return t.title + "|" + t.description + "|" + t.state + "|" + t.extra;
    }
    eGameTextsFill fill;
    std::vector<std::shared_ptr<eBuilding>> keep;

    // The shared pointer stays in keep until TearDown, which is what keeps the returned reference
    // valid. It refers to the object itself, so later growth of the list does not disturb it.
    template <typename T, typename... Args>
    T& make(Args&&... args) {
        auto b = makeSelfRef<T>(std::forward<Args>(args)...);
        keep.push_back(b);
        return *b;
    }
};

struct eCase {
    std::string name;
    // Called when the case runs, not when the table is built. The lambdas must spell out their
    // reference return type: a deduced one would be a value, and this reference would dangle.
    std::function<const eBuilding&()> make;
    std::string texts;
};

// Writes all four values on each call, so an argument left out clears that condition instead of
// leaving it as it was.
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
             // The showing and the idle theater both have two workers, so the visit time alone
             // separates them: 100 gives state 3, none set gives 2. The empty one gets no staff.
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
             // A fixed maximum of ten lets the staff read as tenths: 7 and 8 give state 8, while 9
             // is past the step and gives 7.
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
             // Taken from the building itself, so the case still means fully staffed if the
             // maximum changes.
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
             // The first argument picks the state, though not by a fixed offset: 7 gives index 9,
             // and 2 below gives index 3.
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
// wharf: the state by staff, shutdown and missing supplies. Each ladder is
// one maker and its (employees, state) rows.
TEST_F(eInfoTextsTest, StateLinesOfHerdersTradeRanchFactoryAndWharf) {
    eGameBoard* const bd = board.get();
    using eMaker = std::function<eEmployingBuilding&()>;
    const auto ranch = [&](int wheat) -> eMaker {
        // wheat is copied because the outer lambda's parameter is gone when the maker runs; bd
        // outlives it in the test body.
        return [&, wheat]() -> eEmployingBuilding& {
            auto& b = make<eHorseRanch>(bd, 0);
            b.setWheat(wheat);
            return b;
        };
    };
    // With 30 workers, zero of either supply turns state 6 into 11, so wood and horses are cleared
    // separately.
    const auto factory = [&](int wood, int horses) -> eMaker {
        return [&, wood, horses]() -> eEmployingBuilding& {
            auto& b = make<eChariotFactory>(bd, 0);
            b.setWood(wood);
            b.setHorses(horses);
            return b;
        };
    };
    const eMaker shed = [&]() -> eEmployingBuilding& { return make<eCardingShed>(bd, 0); };
    const eMaker dairy = [&]() -> eEmployingBuilding& { return make<eDairy>(bd, 0); };
    const eMaker post = [&]() -> eEmployingBuilding& {
        return make<eTradePost>(bd, nullptr, 0, 0);
    };
    const eMaker wharf = [&]() -> eEmployingBuilding& { return make<eTriremeWharf>(bd, 0, 0); };
    // head ends with a bar, ready for the state to be appended. extra is an index alone; its group
    // comes from head.
    struct eLadder {
        std::string name;
        eMaker maker;
        bool shut;
        std::string head; // group, title and description
        std::vector<std::pair<int, int>> rows;
        std::string extra;
    };
    // Several rows sit on both sides of a step: the ranch goes from state 8 to 7 between 8 and 9
    // workers, the factory from 9 to 8 between 15 and 16, the wharf from 8 to 7 between 80 and 81.
    const eLadder ladders[] = {
        {"carding shed", shed, false, "123:0|123:1|", {{0, 5}, {2, 10}, {4, 9}, {7, 7}, {8, 6}}, ""},
        {"carding shed shut down", shed, true, "123:0|123:1|", {{8, 4}}, ""},
        {"dairy", dairy, false, "121:0|121:1|", {{5, 8}}, ""},
        {"trade post", post, false, "69:0|69:1|", {{0, 9}, {13, 13}, {14, 14}, {24, 15}}, ""},
        {"ranch", ranch(100), false, "89:0|89:1|", {{0, 10}, {1, 10}, {4, 9}, {8, 8}, {9, 7}, {15, 6}},
         ""},
        {"ranch without wheat", ranch(0), false, "89:0|89:1|", {{15, 11}}, ""},
        {"ranch shut down", ranch(100), true, "89:0|89:1|", {{15, 4}}, ""},
        {"factory", factory(3, 2), false, "281:0|281:1|",
         {{0, 5}, {10, 10}, {15, 9}, {16, 8}, {21, 7}, {30, 6}}, ""},
        {"factory without horses", factory(3, 0), false, "281:0|281:1|", {{30, 11}}, ""},
        {"factory without wood", factory(0, 2), false, "281:0|281:1|", {{30, 11}}, ""},
        {"wharf", wharf, false, "175:0|175:17|", {{0, 5}, {30, 10}, {60, 9}, {80, 8}, {81, 7}, {100, 6}},
         "1"},
        {"wharf shut down", wharf, true, "175:0|175:17|", {{100, 4}}, "1"},
    };
    for(const auto& ladder : ladders) {
        for(const auto& [l, state] : ladder.rows) {
            SCOPED_TRACE(ladder.name + " with " + std::to_string(l));
            auto& b = ladder.maker();
            setState(b, l, 0., false, ladder.shut);
            const std::string group = ladder.head.substr(0, ladder.head.find(':'));
            // For the wharf with 80 workers this gives "175:0|175:17|175:8|175:1". An empty extra
            // adds nothing after the last bar.
            EXPECT_EQ(texts(b), ladder.head + group + ":" + std::to_string(state) + "|" +
                                        (ladder.extra.empty() ? "" : group + ":" + ladder.extra));
        }
    }
}

// The wharf's description follows its trireme: 14 at its berth, 15 away
// from it, 17 without one.
TEST_F(eInfoTextsTest, WharfDescriptionFollowsItsTrireme) {
    for(int x = 18; x <= 30; x++) {
        for(int y = 2; y <= 10; y++) {
            // Water is laid from x 18 on, beside the wharf at x 16, before the launch. Cells for
            // which there is no tile are skipped.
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
    // Moving the ship by hand is enough to get 15; the wharf's abroad flag, tested further down,
    // is not touched.
    trireme->changeTile(at(22, 3));
    EXPECT_EQ(eBuilding::infoTexts(wharf.get()).description, "175:15");
    // The ship is first taken off its tile and then dropped with the pending deletes; the text is
    // checked after both steps.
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
    // Pairs of building type number and description index. The distance between them is not
    // constant: 127 gives 114 and 133 gives 120, but 140 gives 121 and 150 gives 122, so types are
    // checked singly.
    const std::pair<int, int> pyramids[] = {{127, 114}, {133, 120}, {140, 121}, {150, 122},
                                            {170, 123}, {176, 124}, {180, 128}};
    for(const auto& [type, description] : pyramids) {
        SCOPED_TRACE(type);
        // Sizes are counted from type 127, so type 133 asks for pyramidSize(6).
        const auto [w, h] = pyramidSize(type - 127);
        auto& p = make<ePyramid>(bd, static_cast<eBuildingType>(type), w, h, 0);
        EXPECT_EQ(texts(p), "|132:" + std::to_string(description) + "||");
    }
    // The wharf: 17 without a trireme, 15 while it is abroad; extra 1.
    auto& wharf = make<eTriremeWharf>(bd, 0, 0);
    EXPECT_EQ(texts(wharf), "175:0|175:17|175:5|175:1");
    // No trireme was launched here, so the flag alone turns 17 into 15. Full staff then moves the
    // state from 5 to 6.
    wharf.setAbroad(true);
    wharf.setEmployees(wharf.maxEmployees());
    EXPECT_EQ(texts(wharf), "175:0|175:15|175:6|175:1");
}

}
