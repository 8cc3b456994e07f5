/*
 * Exercises the hall that calls one hero to a city: it measures the hero's requirements, is fed
 * culture and maintenance, counts down to the arrival, spawns the hero on a nearby tile and sends
 * him off on quests. Time reaches the hall through timeChanged, so the tests feed it milliseconds
 * and then read its counters, the city's lists and the hero on the board. The fixture records the
 * tips, hero arrivals and availability changes that the board reports. The hall's state runs from
 * 0, not summoned, through 1, counting down, to 2, hero arrived; some tests set it directly to
 * skip the wait.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/eplayercitytarget.h"
#include "buildings/buildingtestutil.h"
#include "buildings/ebuildingwithresource.h"
#include "buildings/eroad.h"
#include "buildings/military/eheroshall.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/eheroaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "support/charactertestutil.h"
#include "support/gametextsfill.h"
#include "support/herorequirementstestutil.h"
#include "support/texturetestutil.h"

namespace {
// A hall of city 0 on the tiles (20, 3) to (23, 6) with a road beside it.
class HerosHallTest : public eBuildingFixture {
protected:
    // The base set-up runs first because the callbacks are installed on the board, which has to
    // exist by then.
    void SetUp() override {
        eBuildingFixture::SetUp();
        board->setShowTip([this](const ePlayerCityTarget& t, const std::string& text) {
            tips.push_back(text);
            tipCities.push_back(t.cityId);
        });
        // Other events are ignored, so the three lists grow together, one entry per arrival. The
        // hero is recorded as a raw pointer, which does not keep him alive.
        board->setEventHandler([this](eEvent e, eEventData& d) {
            if(e != eEvent::heroArrives) return;
            arrivals.push_back(d.hero);
            arrivalHeroes.push_back(d.character.get());
            arrivalTiles.push_back(d.tile);
        });
        board->setAvailableBuildingsChanged([this]() { changes++; });
    }

    std::shared_ptr<eHerosHall> hallOf(eHeroType hero) {
        return place(makeSelfRef<eHerosHall>(board.get(), hero, 0), 20, 3);
    }
    std::shared_ptr<eRoad> roadAt(int x, int y) {
        return place(makeSelfRef<eRoad>(board.get(), 0), x, y);
    }
    // Gives the hall separate steps of ms each: hallRun(h, 5000, 2) is two calls, not one of
    // 10000.
    void hallRun(eHerosHall& h, int ms, int times = 1) {
        for(int i = 0; i < times; i++) h.timeChanged(ms);
    }

    std::vector<std::string> tips;
    std::vector<eCityId> tipCities;
    std::vector<eHeroType> arrivals;
    std::vector<eCharacter*> arrivalHeroes;
    std::vector<eTile*> arrivalTiles;
    int changes = 0;
};
}

TEST(HerosHallTypesTest, HallTypesHeroTypesAndTheThreeHeroOrders) {
    for(int h = 0; h <= 6; h++) {
        EXPECT_EQ(static_cast<int>(hallTypeFromHeroType(static_cast<eHeroType>(h))), 115 + h);
    }
    // Type 7 is Theseus himself; 8 and -1 fall back to his hall, so an unknown hero type still
    // yields a hall type.
    for(const int h : {7, 8, -1}) {
        EXPECT_EQ(hallTypeFromHeroType(static_cast<eHeroType>(h)), eBuildingType::herosHallTheseus);
    }
    EXPECT_EQ(heroTypeFromHallType(static_cast<eBuildingType>(115)), eHeroType::achilles);
    for(int t = 116; t <= 122; t++) {
        EXPECT_EQ(static_cast<int>(heroTypeFromHallType(static_cast<eBuildingType>(t))), t - 115);
    }
    // The reverse mapping falls back to Achilles instead of Theseus; 114 and 123 lie just outside
    // the range 115-122.
    for(const int t : {57, 114, 123, -1}) {
        EXPECT_EQ(heroTypeFromHallType(static_cast<eBuildingType>(t)), eHeroType::achilles);
    }

    // By hero type: Achilles, Atalanta, Bellerophon, Hercules, Jason,
    // Odysseus, Perseus, Theseus.
    const int announcement[8] = {0, 6, 7, 1, 2, 3, 4, 5};
    // The two orders differ only for Atalanta and Bellerophon, who swap 6 and 7, so one table
    // cannot stand in for the other. Hercules to Theseus get their type minus 2 in both: Jason is
    // 4 and gets 2.
    const int overlay[8] = {0, 7, 6, 1, 2, 3, 4, 5};
    for(int h = 0; h < 8; h++) {
        EXPECT_EQ(heroAnnouncementIndex(static_cast<eHeroType>(h)), announcement[h]) << h;
        EXPECT_EQ(heroHallOverlayIndex(static_cast<eHeroType>(h)), overlay[h]) << h;
    }
}

TEST_F(HerosHallTest, ConstructionRegistersAndRemembersAnArrivedHero) {
    const auto hall = hallOf(eHeroType::perseus);
    // Perseus is hero type 6, so the hall type is 115 + 6 = 121.
    EXPECT_EQ(hall->type(), static_cast<eBuildingType>(121));
    EXPECT_EQ(hall->width(), 4);
    EXPECT_EQ(hall->height(), 4);
    ASSERT_EQ(city->herosHalls().size(), 1u);
    EXPECT_EQ(city->herosHalls()[0], hall.get());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(hall->state(), 0);
    EXPECT_EQ(hall->arrivalCountdown(), 15000);
    ASSERT_EQ(hall->requirements().size(), 5u);
    EXPECT_EQ(hall->requirements()[0].kind, eHeroRequirementKind::firstGodSanctuary);

    // A hero type outside 0-7 gets Theseus's hall.
    const auto odd = makeSelfRef<eHerosHall>(board.get(), static_cast<eHeroType>(12), 0);
    EXPECT_EQ(odd->heroType(), eHeroType::theseus);
    EXPECT_EQ(odd->type(), eBuildingType::herosHallTheseus);
    EXPECT_EQ(odd->requirements().size(), 5u);

    // A hall built again after its hero came does not ask again.
    city->heroesArrived().push_back(eHeroType::jason);
    // The hall starts at state 2 because Jason is already in the city's list of arrived heroes;
    // Achilles is not in it, so his hall starts at 0.
    EXPECT_EQ(makeSelfRef<eHerosHall>(board.get(), eHeroType::jason, 0)->state(), 2);
    EXPECT_EQ(makeSelfRef<eHerosHall>(board.get(), eHeroType::achilles, 0)->state(), 0);
}

TEST_F(HerosHallTest, RequirementsAreMeasuredEveryTenSecondsAndAnnouncedOnce) {
    eGameTextsFill texts;
    texts.set(19, 236, "Jason comes").set(19, 242, "Summon him");
    const auto hall = hallOf(eHeroType::jason);
    // Lives until the end of the test, so whatever the helper stores in it outlasts the
    // measurements.
    std::vector<std::shared_ptr<void>> keep;
    meetJasonsRequirements(*board, *city, keep);

    // The timer must pass 10000, not just reach it: two steps of 5000 measure nothing, while the
    // next millisecond makes 10001, which triggers the measurement and leaves 1 on the timer.
    hallRun(*hall, 5000, 2);
    EXPECT_EQ(hall->requirementsTime(), 10000);
    EXPECT_FALSE(hall->requirementsMet());
    EXPECT_TRUE(tips.empty());
    hallRun(*hall, 1);
    EXPECT_EQ(hall->requirementsTime(), 1);
    EXPECT_TRUE(hall->requirementsMet());
    EXPECT_TRUE(hall->announced());
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0], "Jason comes");
    EXPECT_EQ(tips[1], "Summon him");
    EXPECT_EQ(tipCities[0], 0);

    // Once only, and not at all once the hero is summoned.
    hallRun(*hall, 10001);
    EXPECT_EQ(tips.size(), 2u);
    hall->summonHero();
    // With the stock gone, a new measurement could turn the flag off. It stays on because a
    // summoned hall no longer measures. The 10001 ms are also short of the 15000 of the arrival
    // countdown, so the hero has not come yet.
    city->stock().clear();
    hallRun(*hall, 10001);
    EXPECT_TRUE(hall->requirementsMet());
}

TEST_F(HerosHallTest, CultureFillsToEightAndDecays) {
    const auto hall = hallOf(eHeroType::hercules);
    // One call per row on the same hall, so the rows build on each other. Kinds 3, 4 and 5 fill
    // culture slots 0, 1 and 2 up to 8 each: five and again five of kind 3 take 5 and then 3. A
    // negative amount and the other kinds listed take nothing.
    struct Case {
        int kind;
        int amount;
        int taken;
    };
    const Case cases[] = {{3, 5, 5}, {3, 5, 3}, {4, 8, 8}, {5, 1, 1},
                          {5, -4, 0}, {6, 5, 0}, {2, 5, 0}, {16, 9, 0}};
    for(const Case& c : cases) {
        EXPECT_EQ(hall->provide(c.kind, c.amount), c.taken) << c.kind << " " << c.amount;
    }
    EXPECT_EQ(hall->culture(), (std::array<int, 3>{8, 8, 1}));
    hall->setMaintenance(40);
    // Kind 1 is maintenance with a ceiling of 100, so from 40 only 60 of the 100 offered are
    // taken.
    EXPECT_EQ(hall->provide(1, 100), 60);
    EXPECT_EQ(hall->maintenance(), 100);

    // Decay also needs the period to be passed: 20000 changes nothing, 20001 lowers each counter
    // by one. The extra millisecond is carried over, which is why another 20000 is enough the
    // second time. The empty third counter stays at 0.
    eNumbers::house_culture_decrement_period_i = 20000;
    hallRun(*hall, 20000);
    EXPECT_EQ(hall->culture(), (std::array<int, 3>{8, 8, 1}));
    hallRun(*hall, 1);
    EXPECT_EQ(hall->culture(), (std::array<int, 3>{7, 7, 0}));
    hallRun(*hall, 20000);
    EXPECT_EQ(hall->culture(), (std::array<int, 3>{6, 6, 0}));
}

TEST_F(HerosHallTest, TheSummonedHeroArrivesAfterTheCountdown) {
    // This tile touches the hall's edge; the hero appears on it and his action keeps it as his
    // home tile.
    const auto road = roadAt(19, 4);
    const auto hall = hallOf(eHeroType::odysseus);
    hall->summonHero();
    EXPECT_EQ(hall->state(), 1);
    EXPECT_EQ(hall->arrivalCountdown(), 15000);
    // After exactly 15000 ms the hero is still on his way; one more millisecond brings him.
    hallRun(*hall, 15000);
    EXPECT_EQ(hall->state(), 1);
    EXPECT_FALSE(hall->hero());
    hallRun(*hall, 1);
    EXPECT_EQ(hall->state(), 2);
    eCharacter* const hero = hall->hero();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->type(), 112 + static_cast<int>(eHeroType::odysseus));
    EXPECT_EQ(hero->tile(), at(19, 4));
    EXPECT_EQ(hero->cityId(), 0);
    EXPECT_EQ(hero->boardCityId(), 0);
    const auto* const a = dynamic_cast<eHeroAction*>(hero->action().get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->homeTile(), at(19, 4));
    EXPECT_EQ(hall->spawnCountdown(), 5000);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0], eHeroType::odysseus);
    EXPECT_EQ(arrivalHeroes[0], hero);
    EXPECT_EQ(arrivalTiles[0], at(19, 4));
    ASSERT_EQ(city->heroesArrived().size(), 1u);
    EXPECT_EQ(city->heroesArrived()[0], eHeroType::odysseus);

    // Gone from the board, the hero is made again after the spawn period;
    // not while he is away.
    hero->changeTile(nullptr);
    // The hall's pointer to the hero is empty once the pending deletes have run, and from then on
    // the spawn countdown decides when he returns.
    board->clearPendingDeletes();
    EXPECT_FALSE(hall->hero());
    hallRun(*hall, 4999);
    EXPECT_FALSE(hall->hero());
    // Unlike the arrival, the respawn happens as soon as the 5000 ms are reached, here 4999 + 1.
    hallRun(*hall, 1);
    ASSERT_TRUE(hall->hero());
    hall->hero()->changeTile(nullptr);
    board->clearPendingDeletes();
    hall->setAway(true);
    // Twelve spawn periods in one step, and still no hero while the away flag is set.
    hallRun(*hall, 60000);
    EXPECT_FALSE(hall->hero());
    hall->setAway(false);
    hallRun(*hall, 5000);
    EXPECT_TRUE(hall->hero());
}

TEST_F(HerosHallTest, WithoutAnyTileNearTheNewHeroIsDroppedAndTriedAgain) {
    for(int col = 0; col < 30; col++) {
        for(int row = 0; row < 80; row++) {
            // Cells without a tile give null and are skipped. With water all round, no tile near
            // the hall can take the hero.
            if(eTile* const t = board->tileAtCell(col, row)) t->setTerrain(eTerrain::water);
        }
    }
    const auto hall = hallOf(eHeroType::achilles);
    hall->setState(2);
    // A failed spawn leaves no hero behind but still starts the 5000 ms countdown, which brings
    // the next attempt.
    EXPECT_FALSE(hall->spawnHero());
    EXPECT_FALSE(hall->hero());
    EXPECT_EQ(hall->spawnCountdown(), 5000);
    at(19, 4)->setTerrain(eTerrain::dry);
    hallRun(*hall, 4999);
    EXPECT_FALSE(hall->hero());
    hallRun(*hall, 1);
    ASSERT_TRUE(hall->hero());
    EXPECT_EQ(hall->hero()->tile(), at(19, 4));
}

TEST_F(HerosHallTest, AHeroSentOnAQuestLeavesTheCity) {
    const auto road = roadAt(19, 4);
    const auto hall = hallOf(eHeroType::achilles);
    hall->setState(2);
    // No hero yet: one is made and leaves at once.
    hall->sendHeroOnQuest();
    // The flag is set when he starts to leave, while he is still on the board.
    EXPECT_TRUE(hall->away());
    ASSERT_TRUE(hall->hero());
    auto* const a = dynamic_cast<eHeroAction*>(hall->hero()->action().get());
    ASSERT_TRUE(a);
    const auto leave = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(leave);
    EXPECT_TRUE(std::dynamic_pointer_cast<eKillCharacterFinishFail>(leave->finishAction()));

    // A hero busy with something else than his hero action is taken off.
    hall->setAway(false);
    eCharacter* const hero = hall->hero();
    // With another action in place there is no hero action to carry the walk out of the city, so
    // he is deleted at once.
    hero->setAction(makeSelfRef<eWaitAction>(hero));
    hall->sendHeroOnQuest();
    EXPECT_TRUE(hero->deleted());
    board->waitForWorkers();
}

TEST_F(HerosHallTest, DestroyingTheHallTakesItsHeroAndLeavesItsCity) {
    const auto road = roadAt(19, 4);
    auto hall = hallOf(eHeroType::theseus);
    *city->available().stateOf(hall->type()) = 2;
    hall->setState(2);
    ASSERT_TRUE(hall->spawnHero());
    eCharacter* const hero = hall->hero();
    const int before = changes;
    hall->erase();
    board->clearPendingDeletes();
    // The test's shared pointer would keep the hall alive after the erase, so it is released
    // before the city's list is read.
    hall.reset();
    EXPECT_TRUE(city->herosHalls().empty());
    EXPECT_EQ(changes, before + 2);
    EXPECT_EQ(*city->available().stateOf(eBuildingType::herosHallTheseus), 1);
    // The hero is off the board but still in memory, so he can be read here; this must come before
    // the next clearing of pending deletes.
    EXPECT_EQ(hero->tile(), nullptr);
    EXPECT_TRUE(hero->deleted());
    board->clearPendingDeletes();
}

TEST_F(HerosHallTest, PicturesOfTheHallAndItsHero) {
    eTestTextureRegistry textures;
    eBuildingTextures& c = eGameTextures::buildingTextures[2];
    c.teskHerosHall = std::make_shared<eTexture>();
    c.koralithHerosHall = std::make_shared<eTexture>();
    fillTextureCollection(c.herosHallOverlay, 8);
    const auto hall = hallOf(eHeroType::bellerophon);
    EXPECT_EQ(hall->getTexture(2), c.teskHerosHall);
    const auto overlays = hall->getOverlays(2);
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0].texture, c.herosHallOverlay.getTexture(6));
    EXPECT_DOUBLE_EQ(overlays[0].x, 0.);
    EXPECT_DOUBLE_EQ(overlays[0].y, -1.5);
    EXPECT_TRUE(overlays[0].alignBottom);
    EXPECT_TRUE(hall->getOverlays(1).empty());

    city->setAtlantean(true);
    const auto atlantean = makeSelfRef<eHerosHall>(board.get(), eHeroType::atalanta, 0);
    EXPECT_EQ(atlantean->getTexture(2), c.koralithHerosHall);
    EXPECT_EQ(atlantean->getOverlays(2)[0].texture, c.herosHallOverlay.getTexture(7));
}

TEST_F(HerosHallTest, SavedBodyHoldsTheSevenFields) {
    const auto road = roadAt(19, 4);
    const auto hall = hallOf(eHeroType::hercules);
    hall->provide(3, 2);
    hall->provide(5, 7);
    hall->summonHero();
    hallRun(*hall, 15001);
    hallRun(*hall, 1234);
    hall->setAway(true);
    ASSERT_TRUE(hall->hero());
    // The hero is saved as an id, so ids have to be handed out before the bytes are made.
    board->assignIoIds();
    const std::vector<char> bytes = buildingBytesOf(*hall);
    // State, arrival countdown, three culture counters, culture time, spawn countdown and hero id
    // are eight integers, 32 bytes; the away flag adds one byte.
    EXPECT_EQ(bytes.size(), buildingCommonRecordSize(*hall) + 4 * 8 + 1);

    const auto copy = makeSelfRef<eHerosHall>(board.get(), eHeroType::hercules, 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_EQ(copy->state(), 2);
    EXPECT_EQ(copy->arrivalCountdown(), hall->arrivalCountdown());
    EXPECT_EQ(copy->culture(), hall->culture());
    EXPECT_EQ(copy->cultureTime(), hall->cultureTime());
    EXPECT_TRUE(copy->away());
    EXPECT_EQ(copy->spawnCountdown(), hall->spawnCountdown());
    EXPECT_EQ(copy->hero(), hall->hero());
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    // The state is the first field after the building record.
    for(const int state : {-1, 3}) {
        std::vector<char> bad = bytes;
        std::memcpy(&bad[buildingCommonRecordSize(*hall)], &state, 4);
        const auto broken = makeSelfRef<eHerosHall>(board.get(), eHeroType::hercules, 0);
        EXPECT_FALSE(buildingReadAll(*broken, bad)) << state;
    }
    // The culture counters follow the state and the arrival countdown:
    // each must lie in 0-8.
    for(const int slot : {0, 2}) {
        for(const int value : {-1, 9}) {
            std::vector<char> bad = bytes;
            // State and arrival countdown fill the first 8 bytes, so slot 0 lies at offset 8 and
            // slot 2 at 16.
            std::memcpy(&bad[buildingCommonRecordSize(*hall) + 8 + 4 * slot], &value, 4);
            const auto broken = makeSelfRef<eHerosHall>(board.get(), eHeroType::hercules, 0);
            EXPECT_FALSE(buildingReadAll(*broken, bad)) << slot << " " << value;
        }
    }
}
