/*
 * Checks the record that travels with an event message: its starting values, what a copy carries,
 * which player gets to see it and how a gift's size is worded. The tests build records directly,
 * without a board, and pass in a small function where the record needs to know a city's owner. A
 * last test pins chosen event codes to their numbers.
 */
#include <gtest/gtest.h>

#include <map>

#include "board/eevent.h"
#include "board/eeventdata.h"
#include "support/gametextsfill.h"

namespace {

TEST(EventData, NewRecordHasDefaults) {
    const eEventData d(1, 4);
    EXPECT_EQ(d.targetKind, 1);
    EXPECT_EQ(d.cityId, 4);
    EXPECT_EQ(d.boxKind, 0);
    // The same day on which a new game board starts.
    EXPECT_EQ(d.date, eDate(1, 0, -1500));
    EXPECT_TRUE(d.playerName.empty());
    EXPECT_EQ(d.tile, nullptr);
    EXPECT_FALSE(d.character);
    EXPECT_EQ(d.bribeAmount, 0);
    EXPECT_FALSE(d.firstChoice);
    EXPECT_FALSE(d.deferredFirstChoice);
    EXPECT_TRUE(d.cityNames.empty());
    EXPECT_EQ(d.worldCity, nullptr);
    EXPECT_EQ(d.resourceType, eResourceType::drachmas);
    EXPECT_EQ(d.amount, 0);
    EXPECT_EQ(d.time, 0);
    EXPECT_TRUE(d.reason.empty());
    EXPECT_EQ(static_cast<int>(d.god), 0);
    EXPECT_EQ(d.questIndex, 0);
    EXPECT_EQ(static_cast<int>(d.hero), 0);
    EXPECT_EQ(static_cast<int>(d.monster), 0);
}

TEST(EventData, CopyKeepsActionsAndMaps) {
    int runs = 0;
    int cityRuns = 0;
    eEventData d(2, -1, 3);
    d.firstChoice = [&runs] { runs++; };
    d.cityNames[5] = "five";
    d.cityChoices[5] = [&cityRuns] { cityRuns++; };
    d.cityCounts[5] = 12;
    d.reason = "because";
    // The copy is taken before the original loses its action and names, so the checks below fail
    // if the two shared any of them.
    const eEventData copy = d;
    d.firstChoice = nullptr;
    d.cityNames.clear();
    ASSERT_TRUE(copy.firstChoice);
    copy.firstChoice();
    copy.cityChoices.at(5)();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(cityRuns, 1);
    EXPECT_EQ(copy.cityNames.at(5), "five");
    EXPECT_EQ(copy.cityCounts.at(5), 12);
    EXPECT_EQ(copy.reason, "because");
    EXPECT_EQ(copy.playerId, 3);
}

TEST(EventData, WhoSeesTheMessage) {
    const int human = 0;
    // City 1 belongs to the human player, city 2 to a computer player.
    const auto cityPlayer = [](eCityId c) { return c == 1 ? 0 : c == 2 ? 7 : -1; };
    EXPECT_TRUE(eEventData(1, 1).concernsPlayer(human, cityPlayer));
    EXPECT_FALSE(eEventData(1, 2).concernsPlayer(human, cityPlayer));
    EXPECT_FALSE(eEventData(1, -1).concernsPlayer(human, cityPlayer));
    EXPECT_TRUE(eEventData(2, -1, 0).concernsPlayer(human, cityPlayer));
    // For kind 2 the player id decides and the city is ignored: city 1 is the human's, but the
    // message is addressed to player 7. Kind 1 goes by the city's owner, while kinds 0 and 5 reach
    // the human even for city 2.
    EXPECT_FALSE(eEventData(2, 1, 7).concernsPlayer(human, cityPlayer));
    EXPECT_TRUE(eEventData(0, 2).concernsPlayer(human, cityPlayer));
    EXPECT_TRUE(eEventData(5, 2).concernsPlayer(human, cityPlayer));
    // Without a way to look up the owner, a message about a city concerns nobody.
    EXPECT_FALSE(eEventData(1, 1).concernsPlayer(human, nullptr));
}

TEST(EventData, GiftSize) {
    eGameTextsFill texts;
    texts.set(162, 0, "small").set(162, 1, "fair").set(162, 2, "large");
    eEventData d(1, 0);
    struct eCase { int amount; int unit; const char* text; };
    // The size follows from the whole number of units: 15 / 8 = 1 is small, 16 / 8 = 2 is fair, 24
    // / 8 = 3 is large, and 4000 / 500 = 8 stays at large. A unit of 0 gives an empty text and
    // must not be divided by.
    for(const auto& c : {eCase{0, 8, "small"}, eCase{8, 8, "small"},
                         eCase{15, 8, "small"}, eCase{16, 8, "fair"},
                         eCase{24, 8, "large"}, eCase{4000, 500, "large"},
                         eCase{10, 0, ""}}) {
        d.amount = c.amount;
        EXPECT_EQ(d.giftSizeText(c.unit), c.text) << c.amount << "/" << c.unit;
    }
}

// The pinned codes are spread from 0 to 334, so an entry added or removed between two of them
// shows up as a shift in the later ones.
TEST(EventCodes, NumbersOfTheFamilies) {
    EXPECT_EQ(static_cast<int>(eEvent::fire), 0);
    EXPECT_EQ(static_cast<int>(eEvent::pyramidComplete15), 23);
    EXPECT_EQ(static_cast<int>(eEvent::generalRequestAnnouncedS), 63);
    EXPECT_EQ(static_cast<int>(eEvent::generalRequestRefusedS), 69);
    EXPECT_EQ(static_cast<int>(eEvent::famineReliefAnnouncedS), 91);
    EXPECT_EQ(static_cast<int>(eEvent::tributeDueRefusedD), 209);
    EXPECT_EQ(static_cast<int>(eEvent::giftGranted), 210);
    EXPECT_EQ(static_cast<int>(eEvent::unemployment), 220);
    EXPECT_EQ(static_cast<int>(eEvent::raidReturnsRefused), 234);
    EXPECT_EQ(static_cast<int>(eEvent::parentCityUnderAttackLost), 253);
    EXPECT_EQ(static_cast<int>(eEvent::attackAverted), 258);
    EXPECT_EQ(static_cast<int>(eEvent::vassalAttacksRivalWon), 283);
    EXPECT_EQ(static_cast<int>(eEvent::stillInDebt), 322);
    EXPECT_EQ(static_cast<int>(eEvent::roadBlocked), 334);
}

}
