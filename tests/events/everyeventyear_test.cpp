#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldcity.h"
#include "characters/gods/egodtype.h"
#include "characters/militarytestutil.h"
#include "characters/monsters/emonstertype.h"
#include "events/earmyeventbase.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"
#include "events/egodevents.h"
#include "events/egodquestevents.h"
#include "events/egodvisitevent.h"
#include "events/emonsterinvasioneventbase.h"
#include "support/boardroundtrip.h"

// What a game writes it must read: a city with every kind of event, some
// with the values fuzzing found damaging, played for a year, saved, read
// back and saved again to the same bytes.

namespace {
constexpr int kKinds[] = {0,  1,  2,  3,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                          30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};

class EveryEventYearTest : public ::testing::Test, public eMilitaryWorld {
protected:
    EveryEventYearTest() {
        seedRandom(7);
        board->setDate(eDate(1, 0, 1));
        board->addBoardPlayer(1);
        // City 3 is the human player's too, on the same board without
        // tiles of its own: its reinforcements may come.
        world.setCityPlayer(3, 1);
        board->addBoardCity(3);
        for(int i = 1; i < 4; i++) {
            const auto c = world.city(i);
            c->setNationality(0);
            c->setArmyStrength(30);
            c->sells().push_back({eResourceType::wood, {}, 10});
            c->buys().push_back({eResourceType::marble, {}, 12});
        }
        world.city(2)->setRelationship(eWorldCityRelationship::ally);
        // Entry, exit, land invasion, monster, disaster and landslide
        // points.
        const std::array<std::array<int, 4>, 6> points = {{{3, 0, 4, 4},
                                                            {4, 0, 30, 20},
                                                            {2, 1, 6, 20},
                                                            {5, 1, 8, 10},
                                                            {6, 1, 10, 12},
                                                            {13, 1, 12, 6}}};
        for(const auto& [kind, id, x, y] : points) {
            eTile* const t = tile(x, y);
            EXPECT_TRUE(t) << x << "," << y;
            if(!t) continue;
            // Made as a saved board makes them again, so that each writes
            // what its kind reads.
            markers.push_back(createBanner(id, t, board.get(), kind));
        }
    }
    ~EveryEventYearTest() override {
        board->waitForWorkers();
        for(const auto& m : markers) {
            if(m->tile()) m->tile()->removeBanner(m.get());
        }
    }

    // An event of the kind with values that let it act: world cities 1 to
    // 3, a few of two goods, point 1, three monsters and a god; due within
    // the first weeks and coming back every month or two.
    std::shared_ptr<eGameEvent> event(int type, int index) {
        auto e = createGameEvent(0, type, 0, board.get());
        if(!e) return nullptr;
        if(auto* const v = dynamic_cast<eCityEventValue*>(e.get())) {
            v->setCityRange(1, 3);
            v->setCity(world.city(1));
        }
        if(auto* const v = dynamic_cast<eAttackingCityEventValue*>(e.get())) {
            v->setAttackingCity(world.city(1));
        }
        if(auto* const v = dynamic_cast<eCountEventValue*>(e.get())) v->setCountRange(2, 6);
        if(auto* const v = dynamic_cast<ePointEventValue*>(e.get())) v->setPointRange(1, 1);
        if(auto* const v = dynamic_cast<eResourceEventValue*>(e.get())) {
            v->setResources({eResourceType::wood, eResourceType::marble, eResourceType::none});
        }
        if(auto* const v = dynamic_cast<eMonstersEventValue*>(e.get())) {
            v->setChoice(0, static_cast<int>(eMonsterType::cerberus), true);
            v->setChoice(1, static_cast<int>(eMonsterType::medusa), true);
            v->setChoice(2, static_cast<int>(eMonsterType::hydra), true);
        }
        if(auto* const v = dynamic_cast<eGodEventValue*>(e.get())) {
            v->setGod(static_cast<int>(eGodType::athena));
        }
        if(auto* const g = dynamic_cast<eGodAttackEvent*>(e.get())) {
            g->setGods({static_cast<int>(eGodType::ares)});
        }
        if(auto* const g = dynamic_cast<eGodVisitEvent*>(e.get())) {
            g->setGods({static_cast<int>(eGodType::hermes)});
        }
        if(auto* const q = dynamic_cast<eGodQuestEventBase*>(e.get())) {
            q->setGod(static_cast<int>(eGodType::athena));
        }
        e->setDate(eDate(1 + index % 28, 0, 1));
        e->setPeriod(30, 60);
        e->setRepeats(4);
        return e;
    }

    // Forces of a banner of the owner city and an ally, sent off with the
    // army event towards the world city.
    void sendForces(eGameEvent& e, eCityId owner, int ally, int toward) {
        auto* const army = dynamic_cast<eArmyEventBase*>(&e);
        ASSERT_TRUE(army) << e.type();
        eEnlistedForces forces;
        auto banner = soldierBanner(owner, 4);
        held.push_back(banner);
        forces.banners.push_back(banner);
        forces.allies.push_back(world.city(ally));
        army->setForcesAndCity(e.date(), forces, world.city(toward));
    }

    // One step of the game view: heat maps, the tick, the workers' results
    // and what the tick deleted.
    void step(int ms) {
        board->scheduleHeatMapTasks();
        board->incTime(ms);
        board->waitForWorkers();
        board->clearPendingDeletes();
    }

    std::vector<std::shared_ptr<eBanner>> markers;
    std::vector<std::shared_ptr<eSoldierBanner>> held;
};
} // namespace

TEST_F(EveryEventYearTest, AYearOfEveryKindSavesReadsBackAndSavesTheSameBytes) {
    for(size_t i = 0; i < std::size(kKinds); i++) {
        auto e = event(kKinds[i], static_cast<int>(i));
        ASSERT_TRUE(e) << kKinds[i];
        switch(kKinds[i]) {
        // Conquest, raid and army return: an army of the city abroad.
        case 14:
        case 15:
        case 17: ASSERT_NO_FATAL_FAILURE(sendForces(*e, 0, 2, 1)); break;
        // Reinforcements from city 3 arrive twice: the city keeps two
        // entries of forces abroad, each with a banner and an ally.
        case 40:
            ASSERT_NO_FATAL_FAILURE(sendForces(*e, 3, 2, 3));
            e->setRepeats(2);
            break;
        // A price, a supply and a demand driven far below 0.
        case 31:
        case 32:
        case 33:
            dynamic_cast<eCountEventValue&>(*e).setCountRange(-1000, -1000);
            break;
        // Wages a million per cent up, again and again.
        case 34:
            dynamic_cast<eCountEventValue&>(*e).setCountRange(1000000, 1000000);
            e->setPeriod(5, 5);
            e->setRepeats(100);
            break;
        // One invasion: a second defeat by the same city loses the episode.
        case 5: e->setRepeats(1); break;
        default: break;
        }
        city->rootEvents().push_back(e);
    }

    // A year, or until the episode is lost.
    while(board->date().year == 1 && !board->episodeLost()) step(70);
    EXPECT_FALSE(board->episodeLost());
    EXPECT_EQ(board->date(), eDate(1, 0, 2));

    // The damaged values stayed within what the readers take.
    for(const auto& [type, price] : board->prices()) EXPECT_GE(price, 0) << int(type);
    EXPECT_EQ(board->wageMultiplier(), eGameBoard::sMaxWageMultiplier);
    for(int i = 1; i < 4; i++) {
        for(const auto& goods : world.city(i)->sells()) EXPECT_GE(goods.max, 0);
        for(const auto& goods : world.city(i)->buys()) EXPECT_GE(goods.max, 0);
    }
    ASSERT_EQ(city->forcesAbroad().size(), 2u);

    // The world, with the yearly limits, reads back.
    {
        std::vector<char> bytes(1 << 20);
        eWriteStream dst(bytes.data(), bytes.size());
        world.write(dst);
        ASSERT_FALSE(dst.failed());
        eReadStream src(bytes.data(), dst.length());
        eWorldBoard again;
        again.read(src);
        EXPECT_FALSE(src.failed()) << src.error();
    }

    world.numberCities();
    const std::vector<char> first = writeBoardBytes(*board);
    const eLoadedBoard back = loadBoardBytes(&world, first);
    ASSERT_TRUE(back.board) << back.error;
    EXPECT_EQ(back.left, 0);
    eBoardCity* const read = back.board->boardCity(0);
    ASSERT_TRUE(read);
    // Both entries of forces abroad with their ally, and their banner
    // while its city still holds it (a city without people empties it).
    ASSERT_EQ(read->forcesAbroad().size(), 2u);
    for(size_t i = 0; i < 2; i++) {
        const auto& [forces, from] = read->forcesAbroad()[i];
        const auto& before = city->forcesAbroad()[i].first;
        EXPECT_EQ(from, 3);
        ASSERT_EQ(before.banners.size(), 1u);
        EXPECT_EQ(forces.banners.size(), board->savesSoldierBanner(before.banners[0].get()) ? 1u : 0u);
        ASSERT_EQ(forces.allies.size(), 1u);
        EXPECT_EQ(forces.allies[0], world.city(2));
    }
    const std::vector<char> second = writeBoardBytes(*back.board);
    EXPECT_TRUE(second == first) << "write, read, write: the same bytes";
    back.board->waitForWorkers();
}
