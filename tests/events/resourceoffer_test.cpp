/*
 * Exercises offers of event types 9, 11 and 16 from the trigger to the answer. A typical test
 * builds an offer, gives the receiving city a warehouse with a chosen amount of free room and
 * calls trigger(). What a player would see lands in `messages`, read through code() and data(),
 * and a button is pressed by calling the callback stored in that data. Results are then read from
 * warehouses, treasuries, later messages and the offer's sub-events, where a repeated offer hangs.
 * Messages and warehouses pile up within a test, so tests that count afresh clear them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "campaign/eworldcity.h"
#include "events/eresourcegrantedeventbase.h"
#include "offertestutil.h"

// Offers of goods and drachmas from world cities: the message by room,
// the buttons, the repeated offer, computer players and the saved form.

namespace {
// Board city 0 belongs to player 1, who answers by button; the test of a computer player adds
// cities of player 2.
class ResourceOfferTest : public ::testing::Test, public eMessageWorld {
protected:
    // An offer of the kind (9, 11 or 16) from world city 1 to board city
    // `cityId`, whose resource and count the draw keeps.
    std::shared_ptr<eResourceGrantedEventBase> offer(eResourceType r, int n, int type = 11,
                                                     eCityId cityId = 0) {
        // The type must be one whose event derives from eResourceGrantedEventBase, since the cast
        // gives null for others and the setters below need an object. The 0 is the branch of a
        // root event; follow-ups are made with 1.
        auto e = std::dynamic_pointer_cast<eResourceGrantedEventBase>(
                createGameEvent(cityId, type, 0, board.get()));
        e->setCity(world.city(1));
        e->setOffer(r, n);
        return e;
    }
    // The repeated offer the event planned.
    std::shared_ptr<eResourceGrantedEventBase> repeat(const eGameEvent& e) {
        // Exactly one sub-event is demanded, so an offer planned twice gives null just like one
        // not planned at all, and the caller's assertion fails in both cases.
        if(e.subEvents().size() != 1) return nullptr;
        return std::dynamic_pointer_cast<eResourceGrantedEventBase>(e.subEvents().front());
    }
    eBoardPlayer* player() const { return board->boardPlayer(1); }
};
}

TEST_F(ResourceOfferTest, EachKindHasItsCodes) {
    struct eCase {
        int type;
        std::vector<int> codes;
    };
    // The lists follow the order of `got` below, not numeric order: type 9 has forfeited at 56,
    // ahead of accepted at 53. Some numbers are skipped, such as 217 for type 11, so a code cannot
    // be derived from the granted one by counting up.
    for(const eCase& c : {eCase{11, {210, 212, 213, 214, 215, 216, 218, 219}},
                          eCase{9, {49, 50, 51, 52, 56, 53, 54, 55}},
                          eCase{16, {225, 227, 228, 229, 230, 231, 233, 234}}}) {
        const auto e = offer(eResourceType::wheat, 8, c.type);
        const auto& k = e->codes();
        const std::vector<eEvent> got = {k.granted,    k.partialSpace, k.insufficientSpace,
                                         k.lastChance, k.forfeited,    k.accepted,
                                         k.postponed,  k.refused};
        for(size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(static_cast<int>(got[i]), c.codes[i]) << c.type << " " << i;
        }
        // A new offer starts as a first offer, which the tests below rely on wherever they do not
        // set the flag.
        EXPECT_TRUE(e->firstOffer());
    }
}

TEST_F(ResourceOfferTest, DrachmasToTheHumanPlayerHaveOneAcceptButton) {
    player()->setTreasury(100);
    const auto e = offer(eResourceType::drachmas, 500);
    e->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 210);
    eEventData& ed = data(0);
    EXPECT_EQ(ed.targetKind, 2);
    EXPECT_EQ(ed.playerId, 1);
    EXPECT_EQ(ed.boxKind, 2);
    EXPECT_EQ(ed.worldCity, world.city(1));
    EXPECT_EQ(ed.amount, 500);
    // Drachmas need no warehouse, so there is no choice by city and accepting sits on firstChoice.
    // Goods are accepted through cityChoices instead.
    EXPECT_TRUE(ed.cityChoices.empty());
    ASSERT_TRUE(ed.firstChoice);
    EXPECT_TRUE(ed.secondChoice);
    EXPECT_TRUE(ed.thirdChoice);
    EXPECT_FALSE(e->finished()) << "the answer must still find the offer";
    ed.firstChoice();
    // 100 in the treasury plus the 500 offered makes 600. No second message follows, as nothing
    // can be lost for lack of room.
    EXPECT_EQ(player()->treasury(), 600);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(e->finished());
}

TEST_F(ResourceOfferTest, TheMessageFollowsTheBestRoomAndTheOfferRound) {
    struct eCase {
        int room;
        bool first;
        int code;
        int box;
    };
    // With 16 offered, room 32 takes all, 10 takes a part and 0 takes nothing. The round matters
    // only when something does not fit: room 10 gives 212 first and 214 repeated, room 0 gives 213
    // and 215, while room 32 gives 210 both times.
    for(const eCase c : {eCase{32, true, 210, 2}, eCase{10, true, 212, 2},
                         eCase{0, true, 213, 3}, eCase{32, false, 210, 2},
                         eCase{10, false, 214, 2}, eCase{0, false, 215, 3}}) {
        SCOPED_TRACE(std::to_string(c.room) + (c.first ? " first" : " repeated"));
        messages.clear();
        // Keeps the cases apart: cityCounts[0] must be this case's room alone, such as 10, without
        // the 32 of the case before.
        stores.clear();
        warehouse(0, eResourceType::wheat, c.room);
        const auto e = offer(eResourceType::wheat, 16);
        e->setFirstOffer(c.first);
        e->trigger();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), c.code);
        EXPECT_EQ(data(0).boxKind, c.box);
        EXPECT_EQ(data(0).cityCounts[0], c.room);
        // Postponing takes a first offer and some room. Without room the first offer plans its own
        // return, and a repeated one has no further round.
        EXPECT_EQ(static_cast<bool>(data(0).secondChoice), c.first && c.room > 0);
        // Only a first offer without room comes back by itself.
        EXPECT_EQ(e->subEvents().size(), c.first && c.room == 0 ? 1u : 0u);
    }
}

TEST_F(ResourceOfferTest, AcceptingStoresWhatFitsAndTellsWhenSomeIsLost) {
    // The number passed to warehouse() is the free room, not the stock: of a capacity of 32, room
    // 10 leaves 22 units already stored. That is why the count is compared with the one before.
    const auto w = warehouse(0, eResourceType::wheat, 10);
    const auto e = offer(eResourceType::wheat, 16);
    e->trigger();
    ASSERT_EQ(data(0).cityChoices.count(0), 1u);
    EXPECT_EQ(data(0).cityNames[0], world.cityName(0));
    const int before = w->count(eResourceType::wheat);
    data(0).cityChoices[0]();
    EXPECT_EQ(w->count(eResourceType::wheat), before + 10);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(code(1), 216);
    // The amount is what was stored, 10 of the 16 offered; the other 6 are lost.
    EXPECT_EQ(data(1).amount, 10);
    EXPECT_EQ(data(1).targetKind, 1);
    EXPECT_EQ(data(1).cityId, 0);

    // All of it fits: nothing more is said.
    messages.clear();
    stores.clear();
    const auto roomy = warehouse(0, eResourceType::wheat, 32);
    const auto all = offer(eResourceType::wheat, 16);
    all->trigger();
    data(0).cityChoices[0]();
    EXPECT_EQ(roomy->count(eResourceType::wheat), 16);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ResourceOfferTest, RefusingEndsItAndPostponingPlansOneLastOffer) {
    warehouse(0, eResourceType::wheat, 10);
    // A fixed date makes the date of the repeated offer checkable: day 10 of month 0 becomes day
    // 10 of month 1.
    board->setDate(eDate(10, 0, -1));
    const auto refused = offer(eResourceType::wheat, 16);
    refused->trigger();
    data(0).thirdChoice();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(code(1), 219);
    EXPECT_EQ(data(1).boxKind, 3);
    // A refusal reports the whole offer of 16, although only 10 would have fitted.
    EXPECT_EQ(data(1).amount, 16);
    EXPECT_TRUE(refused->subEvents().empty());

    messages.clear();
    const auto postponed = offer(eResourceType::wheat, 16);
    postponed->setName("gift");
    postponed->trigger();
    data(0).secondChoice();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(code(1), 218);
    // The planned offer carries over type, name and city, but it is a follow-up of branch 1 and no
    // longer a first offer.
    const auto again = repeat(*postponed);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->type(), 11);
    EXPECT_EQ(again->branch(), 1);
    EXPECT_EQ(again->date(), eDate(10, 1, -1));
    EXPECT_EQ(again->repeats(), 1);
    EXPECT_EQ(again->periodMin(), 0);
    EXPECT_FALSE(again->firstOffer());
    EXPECT_EQ(again->name(), "gift");
    EXPECT_EQ(again->city(), world.city(1));

    // The repeated offer cannot be postponed.
    messages.clear();
    // Nothing was stored meanwhile, so the room is still 10 for 16 units. The same shortage now
    // gives 214 instead of 212.
    again->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 214);
    EXPECT_FALSE(data(0).secondChoice);
    EXPECT_TRUE(data(0).thirdChoice);
}

TEST_F(ResourceOfferTest, AFollowUpKeepsItsGoodsAndARootDrawsThem) {
    warehouse(0, eResourceType::wine, 32);
    const auto follow = std::dynamic_pointer_cast<eResourceGrantedEventBase>(
            createGameEvent(0, 11, 1, board.get()));
    follow->setCity(world.city(1));
    // The choices and the range of 1 to 2 differ on purpose from the goods set below. A draw would
    // turn 24 wine into 1 or 2 fleece, so the checks show that none took place.
    follow->setResources({eResourceType::fleece, eResourceType::none, eResourceType::none});
    follow->setResource(eResourceType::wine);
    follow->setCountRange(1, 2);
    follow->setCount(24);
    follow->setFirstOffer(false);
    follow->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(data(0).resourceType, eResourceType::wine);
    EXPECT_EQ(data(0).amount, 24);

    // The board's own offers survive the draw of a root first offer.
    world.city(0)->setHome(true);
    // The gift is a root event, so unlike the follow-up above it goes through the draw, and it
    // must still come out as the 24 wine it was scheduled with.
    board->scheduleGiftFrom(world.city(1), eResourceType::wine, 24);
    ASSERT_EQ(city->rootEvents().size(), 1u);
    const auto gift = std::dynamic_pointer_cast<eResourceGrantedEventBase>(
            city->rootEvents().back());
    ASSERT_TRUE(gift);
    messages.clear();
    gift->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(data(0).resourceType, eResourceType::wine);
    EXPECT_EQ(data(0).amount, 24);
}

TEST_F(ResourceOfferTest, AComputerPlayerTakesItIntoTheRoomiestCityLowestIdFirst) {
    // City 4 comes onto the board first: on a tie the lower id still wins.
    addCity(4, 2);
    addCity(3, 2);
    const auto w3 = warehouse(3, eResourceType::wheat, 20);
    const auto w4 = warehouse(4, eResourceType::wheat, 20);
    offer(eResourceType::wheat, 16, 11, 3)->trigger();
    // Room 20 of 32 means a stock of 12, so city 3 ends at 28 and city 4 stays at 12.
    EXPECT_EQ(w3->count(eResourceType::wheat), 32 - 20 + 16);
    EXPECT_EQ(w4->count(eResourceType::wheat), 32 - 20);
    EXPECT_TRUE(messages.empty());
    // Now city 4 has more room; 16 of 30 fit there.
    w4->take(eResourceType::wheat, 12);
    // The offer names city 3, which has only 4 free (32 - 28). The goods go to the player's other
    // city, which the take left at 0.
    offer(eResourceType::wheat, 16, 11, 3)->trigger();
    EXPECT_EQ(w4->count(eResourceType::wheat), 16);

    // Nothing fits: a first offer comes back, a repeated one is forfeited.
    w3->add(eResourceType::wheat, 100);
    // 100 is more than either warehouse has room for, so both are full from here on.
    w4->add(eResourceType::wheat, 100);
    const auto first = offer(eResourceType::wheat, 16, 11, 3);
    first->trigger();
    ASSERT_TRUE(repeat(*first));
    EXPECT_TRUE(messages.empty());
    // A computer player gets no message when goods are stored or an offer is put off, but a
    // forfeited offer is reported.
    repeat(*first)->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 215);
    EXPECT_EQ(data(0).playerId, 2);

    // Drachmas go to the treasury.
    board->boardPlayer(2)->setTreasury(0);
    // The trigger alone pays the 700, with no button to press.
    offer(eResourceType::drachmas, 700, 16, 4)->trigger();
    EXPECT_EQ(board->boardPlayer(2)->treasury(), 700);
}

TEST_F(ResourceOfferTest, ButtonsOfAGoneOfferOrCityDoNothing) {
    warehouse(0, eResourceType::wheat, 32);
    auto e = offer(eResourceType::wheat, 16);
    e->trigger();
    // The copy keeps the callbacks after the offer is gone. They must not keep the offer alive,
    // and each has to notice that it no longer exists.
    auto buttons = data(0);
    e.reset();
    buttons.cityChoices[0]();
    buttons.secondChoice();
    buttons.thirdChoice();
    EXPECT_EQ(messages.size(), 1u);
    // Room 32 means the warehouse began empty, so 0 shows that the late answer stored nothing.
    EXPECT_EQ(stores.front()->count(eResourceType::wheat), 0);

    // Without a world city nothing happens at all.
    const auto lost = offer(eResourceType::wheat, 16);
    lost->setCity(nullptr);
    lost->trigger();
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ResourceOfferTest, TheSavedFormRoundTripsAndDamagedValuesFailTheRead) {
    const auto e = offer(eResourceType::wine, 24, 9);
    // The opposite of a new offer's flag, so the check after the read fails if the flag is not
    // restored.
    e->setFirstOffer(false);
    world.numberCities();
    eEventBytes saved;
    saved.write(*e);
    const auto back = std::dynamic_pointer_cast<eResourceGrantedEventBase>(
            createGameEvent(0, 9, 0, board.get()));
    // read() returns an error text; an empty one means success.
    ASSERT_EQ(saved.read(*back), "");
    EXPECT_EQ(back->city(), world.city(1));
    EXPECT_EQ(back->resource(), eResourceType::wine);
    EXPECT_EQ(back->count(), 24);
    EXPECT_FALSE(back->firstOffer());
    eEventBytes again;
    again.write(*back);
    // Comparing a second save byte by byte also covers values without a check above, such as the
    // choices and the count range.
    EXPECT_EQ(again.bytes(), saved.bytes());

    // After the base: city (3 ints), resource and choices (4), count,
    // minimum and maximum (3), the byte.
    const size_t values = saved.fLength - 1 - 10 * 4;
    struct eCase {
        size_t offset;
        int32_t value;
        const char* field;
    };
    // Offsets count from the first city int: 12 is the resource, 16 and 24 the first and third
    // choice, 28 the count and 32 the minimum. 1000001 is one more than the largest count, which
    // is loaded further down.
    for(const eCase c : {eCase{values + 12, 0xff, "offer resource"},
                         eCase{values + 16, 0xff, "offer resource choice"},
                         eCase{values + 24, 0xff, "offer resource choice"},
                         eCase{values + 28, -1, "offer count"},
                         eCase{values + 32, 1000001, "offer count minimum"}}) {
        // Each case damages its own copy, so the error found belongs to that one value.
        eEventBytes bad = saved;
        bad.poke(c.offset, c.value);
        const auto target = createGameEvent(0, 9, 0, board.get());
        const std::string error = bad.read(*target);
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }

    // The largest count loads and plays.
    eEventBytes big = saved;
    big.poke(values + 28, 1000000);
    const auto played = std::dynamic_pointer_cast<eResourceGrantedEventBase>(
            createGameEvent(0, 9, 1, board.get()));
    ASSERT_EQ(big.read(*played), "");
    warehouse(0, eResourceType::wine, 32);
    played->trigger();
    ASSERT_EQ(messages.size(), 1u);
    // The offer loads as a repeated one and keeps its 1000000. Room 32 holds only a part, which
    // gives the last chance code of type 9, and accepting stores 32.
    EXPECT_EQ(code(0), 52);
    data(0).cityChoices[0]();
    EXPECT_EQ(data(1).amount, 32);
}
