/*
 * Checks events that change world cities: which cities they accept, what trigger does to the city,
 * its player's team and the board, and which message follows. target and attacker put cities 3 and
 * 4 into a known state, becomes builds a type 28 event limited to city 3, and trigger acts only on
 * a city the event accepts. Cases in a loop share one world, so state is reset between them
 * wherever it must not carry over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "campaign/eworldcity.h"
#include "events/eworldchangeevents.h"
#include "offertestutil.h"

// Changes of world cities: the cities each status change accepts, its
// effects, teams and messages, the level changes, trade and rival armies.

namespace {
using T = eWorldCityType;
using R = eWorldCityRelationship;

class WorldChangeTest : public ::testing::Test, public eMessageWorld {
protected:
    // World city 3 of player 3 (team 3), of the type and relationship.
    std::shared_ptr<eWorldCity> target(T type, R relationship) {
        // Status changes and conquests can move player 3 to another team, so each call puts the
        // team back to 3.
        world.setCityPlayer(3, 3);
        world.setPlayerTeam(3, 3);
        const auto c = world.city(3);
        c->setType(type);
        c->setRelationship(relationship);
        return c;
    }
    // City 4 as the attacker: the player's own (1) or player 4's foreign
    // city of the relationship.
    std::shared_ptr<eWorldCity> attacker(int player, R relationship) {
        world.setCityPlayer(4, player);
        const auto a = world.city(4);
        a->setType(T::foreignCity);
        a->setRelationship(relationship);
        return a;
    }
    std::shared_ptr<eCityBecomesEvent> becomes(int type) {
        auto e = std::dynamic_pointer_cast<eCityBecomesEvent>(make(28));
        e->setBecomesType(type);
        // A range of one city makes the choice certain, and leaves nothing to act on when city 3
        // is refused.
        e->setCityRange(3, 3);
        return e;
    }
};
}

TEST_F(WorldChangeTest, EachChangeAcceptsTheCitiesItCanApplyTo) {
    struct eCase {
        int type;
        T cityType;
        R relationship;
        bool accepted;
    };
    // A foreign city that already has the relationship is refused, while other city types are
    // judged differently: type 0 refuses a foreign ally but accepts a colony whose relationship is
    // already ally. Type 9 accepts nothing here, and the event reader refuses it as well.
    for(const eCase c : {eCase{0, T::foreignCity, R::ally, false},
                         eCase{0, T::foreignCity, R::rival, true},
                         eCase{0, T::parentCity, R::ally, true},
                         eCase{0, T::colony, R::ally, true},
                         eCase{1, T::foreignCity, R::rival, false},
                         eCase{1, T::distantCity, R::rival, true},
                         eCase{2, T::foreignCity, R::vassal, false},
                         eCase{2, T::foreignCity, R::ally, true},
                         eCase{9, T::foreignCity, R::ally, false}}) {
        SCOPED_TRACE(std::to_string(c.type));
        const auto city = target(c.cityType, c.relationship);
        EXPECT_EQ(becomes(c.type)->accepts(*city), c.accepted);
    }
    const auto city = world.city(3);
    // Types 3 and 4 need opposite values of the inactive mark, 5 and 6 of visibility. Each row is
    // tried with its mark on and off, so acceptance must flip.
    const struct {
        int type;
        std::function<void(eWorldCity&, bool)> set;
        bool acceptedWhenSet;
    } flags[] = {{3, [](eWorldCity& w, bool on) { w.setInactive(on ? 1 : 0); }, true},
                 {4, [](eWorldCity& w, bool on) { w.setInactive(on ? 1 : 0); }, false},
                 {5, [](eWorldCity& w, bool on) { w.setVisible(on); }, false},
                 {6, [](eWorldCity& w, bool on) { w.setVisible(on); }, true},
                 {7, [](eWorldCity& w, bool on) { w.setRebellion(on); }, true}};
    for(const auto& f : flags) {
        SCOPED_TRACE(std::to_string(f.type));
        f.set(*city, true);
        EXPECT_EQ(becomes(f.type)->accepts(*city), f.acceptedWhenSet);
        f.set(*city, false);
        EXPECT_EQ(becomes(f.type)->accepts(*city), !f.acceptedWhenSet);
    }
}

TEST_F(WorldChangeTest, AConquestAcceptsByTheAttackersSide) {
    struct eCase {
        int attackerPlayer; // 0: no attacker
        R attackerRelationship;
        T cityType;
        R cityRelationship;
        bool accepted;
    };
    // The player's own attacker is given the rival relationship to show that ownership comes
    // first: it may take a foreign rival, while player 4's rival may not. An ally or vassal
    // attacker takes foreign rivals, a rival attacker takes foreign allies and vassals. Colonies
    // and the parent city fall to a rival attacker even when marked rival themselves; a distant
    // city does not.
    for(const eCase c : {eCase{0, R::ally, T::foreignCity, R::rival, false},
                         eCase{1, R::rival, T::foreignCity, R::rival, true},
                         eCase{1, R::rival, T::colony, R::ally, true},
                         eCase{1, R::rival, T::foreignCity, R::vassal, false},
                         eCase{4, R::ally, T::foreignCity, R::rival, true},
                         eCase{4, R::vassal, T::foreignCity, R::rival, true},
                         eCase{4, R::ally, T::foreignCity, R::ally, false},
                         eCase{4, R::rival, T::foreignCity, R::ally, true},
                         eCase{4, R::rival, T::foreignCity, R::vassal, true},
                         eCase{4, R::rival, T::colony, R::rival, true},
                         eCase{4, R::rival, T::parentCity, R::rival, true},
                         eCase{4, R::rival, T::foreignCity, R::rival, false},
                         eCase{4, R::rival, T::distantCity, R::ally, false}}) {
        SCOPED_TRACE(std::to_string(c.attackerPlayer) + " " +
                     std::to_string(static_cast<int>(c.attackerRelationship)));
        const auto city = target(c.cityType, c.cityRelationship);
        auto e = becomes(8);
        if(c.attackerPlayer) e->setAttackingCity(attacker(c.attackerPlayer, c.attackerRelationship));
        EXPECT_EQ(e->accepts(*city), c.accepted);
    }
    // A distant attacker accepts nothing.
    auto e = becomes(8);
    e->setAttackingCity(attacker(4, R::ally));
    // attacker sets the type to foreignCity, so the distant type has to be set after it. The same
    // pair with a foreign attacker is accepted above, so the type alone causes the refusal.
    world.city(4)->setType(T::distantCity);
    EXPECT_FALSE(e->accepts(*target(T::foreignCity, R::rival)));
}

TEST_F(WorldChangeTest, StatusChangesTheirTeamsAndMessages) {
    struct eCase {
        int type;
        int code;
        R relationship;
        int team; // of city 3's player afterwards
    };
    // The event's city 0 is of player 1, team 1.
    for(const eCase c : {eCase{0, 303, R::ally, 1}, eCase{1, 304, R::rival, 2},
                         eCase{2, 305, R::vassal, 1}}) {
        SCOPED_TRACE(std::to_string(c.type));
        // A colony is accepted by all three types, even by type 0 with the relationship already
        // ally, so one starting state serves each case.
        const auto city = target(T::colony, R::ally);
        messages.clear();
        becomes(c.type)->trigger();
        EXPECT_EQ(city->relationship(), c.relationship);
        // An ally or vassal joins player 1's team 1; a rival is moved to team 2, so that it no
        // longer shares a team with player 1.
        EXPECT_EQ(world.playerTeam(3), c.team);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), c.code);
        EXPECT_EQ(data(0).targetKind, 1);
        EXPECT_EQ(data(0).cityId, 0);
        EXPECT_EQ(data(0).worldCity, city);
    }
    // Outside the loop, city is the fixture's own board city, not world city 3.
    EXPECT_TRUE(city->available().isAvailable(eBuildingType::commemorative, 7));

    // The rival of a city of the last team a world holds gets a team of its
    // own that a saved world can hold.
    world.setPlayerTeam(1, eWorldBoard::sMaxTeam);
    target(T::colony, R::ally);
    becomes(1)->trigger();
    EXPECT_EQ(world.playerTeam(3), eWorldBoard::sMaxTeam - 1);
    world.setPlayerTeam(1, 1);

    const auto city = target(T::foreignCity, R::ally);
    // The order matters: the city isn't reset between rows, so each row must find the state its
    // type accepts. Type 3 makes the city active, which type 4 then needs, and type 5 shows the
    // city that type 6 hides again.
    const struct {
        int type;
        int code;
        std::function<bool(const eWorldCity&)> done;
    } flags[] = {{3, 306, [](const eWorldCity& w) { return w.inactive() == 0; }},
                 {4, 307, [](const eWorldCity& w) { return w.inactive() != 0; }},
                 {5, 308, [](const eWorldCity& w) { return w.visible(); }},
                 {6, 309, [](const eWorldCity& w) { return !w.visible(); }},
                 {7, 314, [](const eWorldCity& w) { return !w.rebellion(); }}};
    city->setInactive(1);
    city->setVisible(false);
    city->setRebellion(true);
    for(const auto& f : flags) {
        SCOPED_TRACE(std::to_string(f.type));
        messages.clear();
        becomes(f.type)->trigger();
        EXPECT_TRUE(f.done(*city));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), f.code);
    }
    // No qualifying city: no change, no message.
    messages.clear();
    // City 3 is still a foreign ally, which type 0 refuses, and the range offers no other city.
    becomes(0)->trigger();
    EXPECT_TRUE(messages.empty());
}

TEST_F(WorldChangeTest, ConquestsByTheAttackersSide) {
    struct eCase {
        int attackerPlayer;
        R attackerRelationship;
        T cityType;
        R cityRelationship;
        int code;
        R relationship;
        int team;           // of city 3's player afterwards
        bool conquered;     // the attacker is the city's conqueror
        double attitude;    // of city 3 towards player 1
        bool lost;
    };
    // Player 1 is of team 1, so V is 0.
    for(const eCase c : {
                // Against foreign cities the winner's side gives the new relationship. A win for
                // player 1's side brings team 1 and leaves the attitude at 60; a rival's win
                // brings team 0 and cuts it to 10. A colony keeps its relationship and team 3 and
                // records its conqueror instead. The parent city keeps both too, but its fall
                // loses the episode.
                eCase{1, R::rival, T::foreignCity, R::rival, 223, R::vassal, 1, false, 60, false},
                eCase{4, R::ally, T::foreignCity, R::rival, 315, R::ally, 1, false, 60, false},
                eCase{4, R::vassal, T::foreignCity, R::rival, 316, R::vassal, 1, false, 60, false},
                eCase{4, R::rival, T::foreignCity, R::ally, 317, R::rival, 0, false, 10, false},
                eCase{4, R::rival, T::foreignCity, R::vassal, 318, R::rival, 0, false, 10, false},
                eCase{4, R::rival, T::colony, R::ally, 319, R::ally, 3, true, 10, false},
                eCase{4, R::rival, T::parentCity, R::ally, 320, R::ally, 3, false, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.code));
        const auto city = target(c.cityType, c.cityRelationship);
        // Attitude, conqueror and the lost mark outlive a case, and target doesn't reset them.
        city->setAttitude(60, 1);
        city->setConqueror(nullptr);
        board->setEpisodeLost(false);
        messages.clear();
        auto e = becomes(8);
        const auto a = attacker(c.attackerPlayer, c.attackerRelationship);
        e->setAttackingCity(a);
        e->trigger();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), c.code);
        EXPECT_EQ(data(0).rivalCity, a);
        EXPECT_EQ(city->relationship(), c.relationship);
        EXPECT_EQ(world.playerTeam(3), c.team);
        EXPECT_EQ(city->conqueror() == a, c.conquered);
        EXPECT_DOUBLE_EQ(city->attitude(1), c.attitude);
        EXPECT_EQ(board->episodeLost(), c.lost);
        city->setConqueror(nullptr);
    }
    EXPECT_TRUE(city->available().isAvailable(eBuildingType::commemorative, 4));
}

TEST_F(WorldChangeTest, RetakingAColonyClearsOnlyItsConqueror) {
    const auto city = target(T::colony, R::rival);
    city->setAttitude(40, 1);
    const auto a = attacker(1, R::ally);
    // A colony that has a conqueror takes a different path from the conquest of a foreign rival:
    // it doesn't become a vassal, and its team and attitude stay. City 2 isn't the attacker, so
    // the mark is cleared whoever of the two had taken the colony.
    city->setConqueror(world.city(2));
    auto e = becomes(8);
    e->setAttackingCity(a);
    e->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 321);
    EXPECT_FALSE(city->conqueror());
    EXPECT_EQ(city->relationship(), R::rival);
    EXPECT_DOUBLE_EQ(city->attitude(1), 40);
    EXPECT_EQ(world.playerTeam(3), 3);
}

TEST_F(WorldChangeTest, ARivalTakingTheParentCityStopsTheBoard) {
    target(T::parentCity, R::ally);
    auto e = becomes(8);
    e->setAttackingCity(attacker(4, R::rival));
    e->setDateAndRepeats(eDate(1, 0, 1), 0, 1);
    // Here the event runs through the board's own clock instead of a direct trigger, so it must
    // sit in a city's root events with a date and a repeat.
    city->rootEvents().push_back(e);
    const eDate before = board->date();
    for(int i = 0; i < 3; i++) board->incTime(eNumbers::day_length_i);
    EXPECT_TRUE(board->episodeLost());
    const eDate stopped = board->date();
    for(int i = 0; i < 3; i++) board->incTime(eNumbers::day_length_i);
    EXPECT_EQ(board->date(), stopped);
    // Shows that the clock did run before the loss; a board that never moved would pass the check
    // above too.
    EXPECT_NE(stopped, before);
}

TEST_F(WorldChangeTest, LevelsMoveWithinTheirLimits) {
    struct eCase {
        int type;
        int start;
        int change;
        int level;
        int code; // -1: no message
    };
    // Military levels stay within 1 to 6, economic ones within 1 to 5: 5 + 16 ends at 6, 2 - 16 at
    // 1. The int limits must be clamped without overflowing the sum. The message follows the sign
    // of the change, not the movement: level 1 with -16 stays at 1 and still sends 239, while a
    // change of 0 sends nothing.
    for(const eCase c : {eCase{18, 5, 16, 6, 238}, eCase{18, 3, -1, 2, 239},
                         eCase{18, 1, -16, 1, 239}, eCase{18, 4, 0, 4, -1},
                         eCase{19, 2, -16, 1, 241}, eCase{19, 4, 16, 5, 240},
                         eCase{19, 3, 0, 3, -1}, eCase{18, 3, INT_MAX, 6, 238},
                         eCase{19, 3, INT_MIN, 1, 241}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.change));
        const auto city = world.city(3);
        city->setMilitaryLevel(c.start);
        city->setEconomicLevel(c.start);
        messages.clear();
        auto e = std::dynamic_pointer_cast<eEconomicMilitaryChangeEventBase>(make(c.type));
        e->setCity(city);
        e->setCountRange(c.change, c.change);
        e->trigger();
        EXPECT_EQ(c.type == 18 ? city->militaryLevel() : city->economicLevel(), c.level);
        ASSERT_EQ(messages.size(), c.code < 0 ? 0u : 1u);
        if(c.code < 0) continue;
        EXPECT_EQ(code(0), c.code);
        EXPECT_EQ(data(0).targetKind, 0);
        EXPECT_EQ(data(0).worldCity, city);
    }
}

TEST_F(WorldChangeTest, TradeAndRivalArmies) {
    const auto city = world.city(3);
    const auto single = [this, &city](int type) {
        auto e = make(type);
        dynamic_cast<eCityEventValue&>(*e).setCity(city);
        e->trigger();
    };
    single(29);
    EXPECT_TRUE(city->tradeShutDown());
    single(30);
    EXPECT_FALSE(city->tradeShutDown());
    city->setMilitaryLevel(1);
    // One level is taken off, but not below 1: here 1 stays 1, and further down 4 becomes 3.
    single(26);
    EXPECT_EQ(city->militaryLevel(), 1);
    city->setMilitaryLevel(4);
    single(26);
    EXPECT_EQ(city->militaryLevel(), 3);
    std::vector<int> codes;
    for(size_t i = 0; i < messages.size(); i++) {
        codes.push_back(code(i));
        EXPECT_EQ(data(i).worldCity, city);
        EXPECT_EQ(data(i).targetKind, 0);
    }
    // Both type 26 events send 293, even the one that found the level already at 1.
    EXPECT_EQ(codes, (std::vector<int>{324, 325, 293, 293}));
    // Without a city nothing happens.
    messages.clear();
    for(const int type : {26, 29, 30}) {
        auto e = make(type);
        dynamic_cast<eCityEventValue&>(*e).setCityRange(8, 9);
        e->trigger();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(WorldChangeTest, LongNames) {
    // The text number is the type plus 36 for types 0 and 2, but plus 42 for 3 and 8, so the names
    // don't form one unbroken run. Type 9 has no name.
    EXPECT_EQ(becomes(0)->longName(), gameText(290, 36));
    EXPECT_EQ(becomes(2)->longName(), gameText(290, 38));
    EXPECT_EQ(becomes(3)->longName(), gameText(290, 45));
    EXPECT_EQ(becomes(8)->longName(), gameText(290, 50));
    EXPECT_EQ(becomes(9)->longName(), "");
    // The change's type is its own: the event's type stays 28.
    EXPECT_EQ(becomes(5)->type(), 28);
}
