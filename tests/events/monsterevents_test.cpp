/*
 * Lets monsters loose on a board whose tiles belong to city 0 and checks where they stand, which
 * message goes out and what the event and the city record. A test marks a cell with point(),
 * enables choices on an event and calls releaseMonster() for the monster alone or trigger() for
 * the message as well. The board's event handler copies what it is given into sent. Released
 * monsters stay on the board until they are taken off their tile and the pending deletes are run,
 * which the tests do before the next round or at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/eeventdata.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/markers/ebanner.h"
#include "buildings/military/eheroshall.h"
#include "characters/actions/emonsteraction.h"
#include "characters/echaracter.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "events/emonsterevents.h"
#include "eventtestutil.h"

// Monsters let loose on a city: which one comes, where it stands, what the
// player is told and when the event is done with.

namespace {
// What the handler saw of one message. The pointers do not keep anything alive, so character may
// be used only until the monster is taken off its tile and the pending deletes are run.
struct eMonsterSent {
    eEvent code;
    eCharacter* character;
    eTile* tile;
    int monster;
    int god;
};

class MonsterEventTest : public ::testing::Test, public eEventWorld {
protected:
    MonsterEventTest() {
        // A monster needs a tile of the city to stand on; without this step the release would give
        // null.
        board->assignAllTilesToCity(0);
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            sent.push_back({e, ed.character.get(), ed.tile, static_cast<int>(ed.monster),
                            static_cast<int>(ed.god)});
        });
    }
    ~MonsterEventTest() override {
        // A tile can be listed more than once, or may have lost its building in the test, so the
        // building is looked up again before it is erased.
        for(eTile* const t : used) {
            if(t->building()) t->building()->erase();
        }
        board->clearPendingDeletes();
    }

    eTile* at(int column, int row) const { return board->tileAtCell(column, row); }

    // The monster point with the id on the cell.
    eTile* point(int id, int column, int row) {
        eTile* const t = at(column, row);
        // Kind 5 is the pointKind() a new invasion event looks for, and the id has to lie within
        // its point range, 1 to 1 by default.
        t->addBanner(std::make_shared<eBanner>(5, id, t, board.get()));
        return t;
    }

    // A plain building of the type on the tile alone.
    std::shared_ptr<eBuilding> put(eBuildingType type, eTile* t) {
        auto b = makeSelfRef<eBuilding>(board.get(), type, 1, 1, 0);
        b->setTileRect({t->x(), t->y(), 1, 1});
        b->setCentreTile(t);
        t->setBuilding(b);
        // Tile and building have to know each other, so the link is made from both sides.
        b->addUnderTile(t);
        used.push_back(t);
        return b;
    }

    template <typename T>
    std::shared_ptr<T> event(int type) {
        // Null when the type number does not build a T; a base class works as T as well.
        return std::dynamic_pointer_cast<T>(make(type));
    }

    std::vector<eMonsterSent> sent;
    std::vector<eTile*> used;
};
}

TEST_F(MonsterEventTest, TheDefaultsAreOnePointAndThreeDisabledChoices) {
    auto e = event<eMonsterInvasionEventBase>(3);
    EXPECT_EQ(e->pointKind(), 5);
    EXPECT_EQ(e->minPointId(), 1);
    EXPECT_EQ(e->maxPointId(), 1);
    ASSERT_EQ(e->choices().size(), 3u);
    for(const auto& c : e->choices()) {
        // 0 is also a real monster, released further down by setChoice(0, 0, true), so it is the
        // enabled flag that marks a choice as unused.
        EXPECT_EQ(c.type, 0);
        EXPECT_FALSE(c.enabled);
    }
}

TEST_F(MonsterEventTest, AnInvasionReleasesEachEnabledChoiceOnceAtThePoint) {
    eTile* const p = point(1, 3, 3);
    // Which choice comes out first is left open, so the released kinds are compared as a set and
    // the whole release is repeated.
    for(int round = 0; round < 10; round++) {
        SCOPED_TRACE(round);
        sent.clear();
        auto e = event<eMonsterInvasionEvent>(3);
        e->setChoice(0, 8, true);
        e->setChoice(1, 11, true);
        e->setChoice(2, 9, false);
        e->setAggressiveness(2);
        std::set<int> released;
        std::vector<eCharacter*> monsters;
        for(int i = 0; i < 3; i++) {
            eCharacter* const m = e->releaseMonster();
            // Two choices are enabled and each is used once, so the third call gives null instead
            // of falling back on the disabled 9.
            if(i == 2) {
                EXPECT_FALSE(m);
                break;
            }
            ASSERT_TRUE(m);
            monsters.push_back(m);
            EXPECT_EQ(m->tile(), p);
            EXPECT_EQ(m->cityId(), -2);
            auto* const a = dynamic_cast<eMonsterAction*>(m->action().get());
            ASSERT_TRUE(a);
            EXPECT_EQ(a->aggressivity(), 2);
            // The city files the event under the monster's number, and monster() names the one
            // released last.
            EXPECT_EQ(city->keyedEvents().at(e->monster()), e.get());
            released.insert(e->monster());
        }
        EXPECT_EQ(released, (std::set<int>{8, 11}));
        EXPECT_EQ(e->releasedMonsters().size(), 2u);
        EXPECT_EQ(city->monsters(), monsters);
        for(eCharacter* const m : monsters) m->changeTile(nullptr);
        board->clearPendingDeletes();
        // The entries name this round's event, which ends here, so they must not be left for the
        // next round.
        city->keyedEvents().clear();
    }
}

TEST_F(MonsterEventTest, EachKindSendsItsMessageWithTheMonster) {
    eTile* const p = point(1, 3, 3);
    struct eCase {
        int type;
        int monster;
        eEvent code;
        int god;
    };
    // Types 3, 35 and 2 share the release but differ in the message. The god is compared for type
    // 2 alone, where monster 11 belongs to god 6.
    for(const eCase c : {eCase{3, 8, eEvent::monsterInvasionAttack, 0},
                         eCase{35, 12, eEvent::monsterInCity, 0},
                         eCase{2, 11, eEvent::godMonsterUnleashed, 6}}) {
        SCOPED_TRACE(c.type);
        sent.clear();
        auto e = event<eMonsterInvasionEventBase>(c.type);
        e->setChoice(0, c.monster, true);
        e->trigger();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].code, c.code);
        EXPECT_EQ(sent[0].tile, p);
        ASSERT_TRUE(sent[0].character);
        EXPECT_EQ(sent[0].character->tile(), p);
        EXPECT_EQ(sent[0].monster, c.monster);
        if(c.type == 2) {
            EXPECT_EQ(sent[0].god, c.god);
        }
        // The hall of the hero who slays the monster opens.
        const auto slayer = monsterSlayer(static_cast<eMonsterType>(c.monster));
        EXPECT_TRUE(city->available().isAvailable(hallTypeFromHeroType(slayer)));
        // Clears the point for the next case, which uses the same marker.
        sent[0].character->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

TEST_F(MonsterEventTest, TheUnleashingGodOfEachMonster) {
    // Pairs of monster and god numbers; -1 means that no god unleashes the monster, as with 5,
    // which is Echidna.
    const std::vector<std::pair<int, int>> gods = {
        {0, 3}, {1, 8}, {2, 5}, {3, 13}, {4, 2}, {5, -1}, {6, -1}, {7, 0}, {8, 4},
        {9, 12}, {10, 7}, {11, 6}, {12, 11}, {13, 1}, {14, 10}, {15, 9}, {16, 7}, {17, 4}};
    for(const auto& [monster, god] : gods) {
        EXPECT_EQ(unleashingGod(monster), god) << monster;
    }
    // Echidna comes out without a word.
    point(1, 3, 3);
    auto e = event<eMonsterUnleashedEvent>(2);
    e->setChoice(0, 5, true);
    e->trigger();
    EXPECT_TRUE(sent.empty());
    const auto slayer = monsterSlayer(eMonsterType::echidna);
    // The monster is out, but with no message sent the hall of its slayer stays closed as well.
    EXPECT_FALSE(city->available().isAvailable(hallTypeFromHeroType(slayer)));
    ASSERT_EQ(city->monsters().size(), 1u);
    city->monsters()[0]->changeTile(nullptr);
    board->clearPendingDeletes();
}

TEST_F(MonsterEventTest, WhereTheMonsterComesOut) {
    struct eCase {
        const char* name;
        eBuildingType onPoint;
        bool pointTaken;
    };
    // A house is knocked down; a pyramid part is neither walkable nor
    // attackable, so the monster stands a ring further out.
    for(const eCase c : {eCase{"a house", eBuildingType::commonHouse, true},
                         eCase{"a road", eBuildingType::road, true},
                         eCase{"a pyramid part", eBuildingType::pyramid1, false}}) {
        SCOPED_TRACE(c.name);
        eTile* const p = point(1, 3, 3);
        // Holding the building keeps the object alive after it is knocked down, so comparing
        // pointers below cannot meet a reused address.
        const auto b = put(c.onPoint, p);
        auto e = event<eMonsterInCityEvent>(35);
        e->setChoice(0, 0, true);
        eCharacter* const m = e->releaseMonster();
        ASSERT_TRUE(m);
        if(c.pointTaken) {
            EXPECT_EQ(m->tile(), p);
        } else {
            EXPECT_NE(m->tile(), p);
            // The larger of the two offsets is the ring number: a neighbour at (1, -1) gives 1,
            // just as one at (1, 0) does.
            EXPECT_EQ(std::max(std::abs(m->tile()->x() - p->x()), std::abs(m->tile()->y() - p->y())),
                      1);
        }
        if(c.onPoint == eBuildingType::commonHouse) {
            // Says only that the house is gone from the tile, not what stands there now.
            EXPECT_NE(p->building(), b);
        } else {
            EXPECT_EQ(p->building(), b);
        }
        // The next case marks the same tile again, so the monster and the old markers have to go
        // first.
        m->changeTile(nullptr);
        while(!p->banners().empty()) p->removeBanner(p->banners().front().get());
        board->clearPendingDeletes();
    }
}

TEST_F(MonsterEventTest, NoPointOrNoTileOfTheCityReleasesNothingAndRecordsNothing) {
    auto e = event<eMonsterInvasionEvent>(3);
    e->setChoice(0, 8, true);
    // No marker has been placed yet, so there is no point to come out at.
    EXPECT_FALSE(e->releaseMonster());
    // The marker stands, but no tile belongs to the city any more.
    point(1, 3, 3);
    world.setCityPlayer(1, 2);
    board->addBoardCity(1);
    // City 0 loses its last tile here, so the marker alone must not be enough for a release.
    board->assignAllTilesToCity(1);
    EXPECT_FALSE(e->releaseMonster());
    // Takes the full path too, to show that a failed release also sends no message.
    e->trigger();
    EXPECT_TRUE(e->releasedMonsters().empty());
    EXPECT_TRUE(city->keyedEvents().empty());
    EXPECT_TRUE(city->monsters().empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(MonsterEventTest, TheEventStaysUntilItsLastMonsterIsSlain) {
    point(1, 3, 3);
    auto e = event<eMonsterInvasionEvent>(3);
    e->setChoice(0, 8, true);
    e->setChoice(1, 11, true);
    e->setRepeats(2);
    city->rootEvents().push_back(e);
    std::vector<eCharacter*> monsters;
    for(int i = 0; i < 2; i++) {
        e->trigger();
        // The test counts the repeats down itself, from 2 to 0, so that from here on just the
        // living monsters keep the event going.
        e->setRepeats(e->repeats() - 1);
    }
    EXPECT_FALSE(e->finished());
    ASSERT_FALSE(e->releasedMonsters().empty());
    // The order of release is not fixed, so the kinds to slay are taken from the event's own list.
    const int first = e->releasedMonsters()[0];
    const int second = e->releasedMonsters()[1];
    board->monsterSlain(0, static_cast<eMonsterType>(first));
    EXPECT_EQ(e->killedMonsters(), std::vector<int>{first});
    // One of two is dead and no repeats are left, yet the event must wait for the other.
    EXPECT_FALSE(e->finished());
    board->monsterSlain(0, static_cast<eMonsterType>(second));
    EXPECT_TRUE(e->finished());
    // Loops over a copy, because taking a monster off its tile may change the city's list.
    for(eCharacter* const m : std::vector<eCharacter*>(city->monsters())) m->changeTile(nullptr);
    board->clearPendingDeletes();
}
