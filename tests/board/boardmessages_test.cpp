/*
 * Tests how the game board deals with world cities and what it tells the player: gifts, requests,
 * aid, tribute, armies sent abroad and recalled, hero halls and slain monsters. The fixture puts
 * one city of player 1 on the board and installs an event handler that records each event code
 * with a copy of its data. A test calls the board, then compares the recorded codes, the
 * attitudes, the treasury and the events queued in the city's root list. Dealings that take time
 * are checked by the date of the queued event; some are then completed by calling trigger() on it,
 * without running the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "buildings/military/eheroshall.h"
#include "buildings/storage/estoragebuilding.h"
#include "campaign/eworldboard.h"
#include "characters/heroes/eherotype.h"
#include "characters/monsters/emonstertype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/egifttoevent.h"
#include "events/emonsterevents.h"
#include "events/epaytributeevent.h"
#include "events/erequestaidevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "text/eeventmessages.h"
#include "worldtestutil.h"

namespace {
// City 0 (the home city) of the human player 1; world city 2 trades.
class eBoardMessagesTest : public ::testing::Test, public eWorldTestBase {
protected:
    eBoardMessagesTest() {
        world.setActivePlayerId(1);
        world.city(0)->setHome(true);
        world.city(0)->setName("Home");
        city = addCity(0, 1);
        player = board->addBoardPlayer(1);
        trader = world.city(2);
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            // Codes and records grow together here, so records.back() holds the data of
            // codes.back(). The data is stored as a copy because tests call its choices long after
            // the handler has returned.
            codes.push_back(static_cast<int>(e));
            records.push_back(ed);
        });
    }

    // The root events of a city that are of the class T.
    template <typename T>
    std::vector<T*> eventsOf(eBoardCity* c) const {
        // The result keeps the order of the city's list, and its raw pointers do not keep the
        // events alive: use them only while the city still holds the events.
        std::vector<T*> result;
        for(const auto& e : c->rootEvents()) {
            if(auto* const t = dynamic_cast<T*>(e.get())) result.push_back(t);
        }
        return result;
    }

    // Counts from the board's date at the moment of the call, so a test that sets the date must do
    // so before asking.
    eDate daysAhead(int days) const {
        eDate d = board->date();
        d.addDays(days);
        return d;
    }

    eBoardCity* city = nullptr;
    eBoardPlayer* player = nullptr;
    std::shared_ptr<eWorldCity> trader;
    std::vector<int> codes;
    std::vector<eEventData> records;
};
}

TEST_F(eBoardMessagesTest, GiftsAreJudgedByWhatTheCityTrades) {
    struct eCase {
        eResourceType resource;
        int amount;
        int code;
        // The expected rise of the trader's attitude, not its final value.
        double gain;
    };
    // The rows share one trader and run in order. The second wood gift gets code 62 only because
    // 24 wood came before it. Fleece shows that part loads add nothing: 15 gains the same 1.5 as
    // 8. The gains add up to 28.5, which from the starting 60 gives 88.5; more rows must stay
    // below the cap of 100 or the differences shrink.
    const std::vector<eCase> cases = {
        {eResourceType::wood, 24, 60, 4.5},     {eResourceType::wood, 8, 62, 0.},
        {eResourceType::wine, 16, 59, 6.},      {eResourceType::fleece, 8, 61, 1.5},
        {eResourceType::fleece, 15, 61, 1.5},   {eResourceType::marble, 8, 60, 3.},
        {eResourceType::drachmas, 1000, 58, 6.}, {eResourceType::drachmas, 1000, 58, 6.},
        {eResourceType::drachmas, 499, 58, 0.},
    };
    // These entries decide the codes: wood and marble are sold (60), wine is bought (59), and
    // fleece is in neither list (61). Drachmas get 58 whatever the amount, even when 499 gains
    // nothing.
    trader->sells().push_back({eResourceType::wood, {}, 10});
    trader->sells().push_back({eResourceType::marble, {}, 10});
    trader->buys().push_back({eResourceType::wine, {}, 10});
    for(const auto& c : cases) {
        const double before = trader->attitude(1);
        // No attitude can be -1, so the comparison with the earlier attitude fails if the handler
        // never ran.
        double seen = -1.;
        // Replaces the fixture's handler for each row, since the checks need that row's values.
        // This one fills codes but not records.
        board->setEventHandler([&](eEvent e, eEventData& ed) {
            codes.push_back(static_cast<int>(e));
            seen = trader->attitude(1);
            EXPECT_EQ(ed.targetKind, 2);
            EXPECT_EQ(ed.playerId, 1);
            EXPECT_EQ(ed.worldCity, trader);
            EXPECT_EQ(ed.resourceType, c.resource);
            EXPECT_EQ(ed.amount, c.amount);
        });
        codes.clear();
        board->giftReceivedBy(trader, c.resource, c.amount, 1);
        EXPECT_EQ(codes, std::vector<int>{c.code}) << c.resource.value();
        // The code goes out before the attitude changes.
        EXPECT_EQ(seen, before);
        EXPECT_DOUBLE_EQ(trader->attitude(1) - before, c.gain) << c.resource.value();
    }
    // 24 and not 32: the 8 wood answered with code 62 are not added to the total. The other totals
    // are plain sums, 8 + 15 fleece and 1000 + 1000 + 499 drachmas.
    EXPECT_EQ(trader->received()[eResourceType::wood], 24);
    EXPECT_EQ(trader->received()[eResourceType::fleece], 23);
    EXPECT_EQ(trader->received()[eResourceType::drachmas], 2499);
}

TEST_F(eBoardMessagesTest, ARequestCostsGoodwillAndIsGrantedLater) {
    board->setDate(eDate(30, 3, 5));
    board->makeRequest(trader, eResourceType::marble, 0);
    // Attitudes start at 60. The city asked loses 20, the bystanding city 1 loses 10, and the
    // player's own city 0 loses nothing.
    EXPECT_EQ(world.city(0)->attitude(1), 60.);
    EXPECT_EQ(world.city(1)->attitude(1), 50.);
    EXPECT_EQ(trader->attitude(1), 40.);
    EXPECT_EQ(world.city(3)->attitude(1), 50.);
    const auto requests = eventsOf<eMakeRequestEvent>(city);
    ASSERT_EQ(requests.size(), 1u);
    const eMakeRequestEvent* const r = requests.front();
    EXPECT_EQ(r->type(), 9);
    EXPECT_EQ(r->branch(), 0);
    // The day moves from 30 to 29 because the delay is counted in days, not in whole months.
    EXPECT_EQ(r->date(), eDate(29, 6, 5));
    EXPECT_EQ(r->repeats(), 1);
    EXPECT_EQ(r->periodMin(), 0);
    EXPECT_EQ(r->city(), trader);
    EXPECT_EQ(r->resource(), eResourceType::marble);
    EXPECT_EQ(r->count(), 8);
    EXPECT_TRUE(r->firstOffer());
    // Attitudes stay within 0-100.
    trader->setAttitude(5, 1);
    board->makeRequest(trader, eResourceType::wood, 0);
    // The usual loss of 20 would take 5 to -15, so it stops at 0.
    EXPECT_EQ(trader->attitude(1), 0.);
    ASSERT_FALSE(eventsOf<eMakeRequestEvent>(city).empty());
    // The amount asked for depends on the good: 16 for wood where marble gave 8.
    EXPECT_EQ(eventsOf<eMakeRequestEvent>(city).back()->count(), 16);
}

TEST_F(eBoardMessagesTest, DealingsOfACityNotOnTheBoardDoNothing) {
    const double before = trader->attitude(1);
    // City 3 exists in the world but was never added to the board, so each of these calls must
    // stop before it has any effect.
    board->makeRequest(trader, eResourceType::marble, 3);
    board->requestAid(trader, 3);
    // 10 drachmas are well within the treasury of 2500, so the refusal comes from the unknown city
    // and not from lack of money.
    EXPECT_FALSE(board->giftTo(trader, eResourceType::drachmas, 10, 3));
    EXPECT_EQ(trader->attitude(1), before);
    // A request that went through would also have lowered this bystander to 50.
    EXPECT_EQ(world.city(1)->attitude(1), 60.);
    EXPECT_TRUE(city->rootEvents().empty());
    EXPECT_EQ(player->treasury(), 2500);
}

TEST_F(eBoardMessagesTest, AidAndGiftsFromTheWorldAreScheduled) {
    board->setDate(eDate(10, 1, -1));
    board->requestAid(trader, 0);
    const auto aid = eventsOf<eRequestAidEvent>(city);
    ASSERT_EQ(aid.size(), 1u);
    EXPECT_EQ(aid.front()->type(), 24);
    EXPECT_EQ(aid.front()->date(), daysAhead(30));
    EXPECT_EQ(aid.front()->aidingCity(), trader);
    EXPECT_FALSE(aid.front()->present());

    // No receiving city is passed: the board picks the home city, which is why clearing the home
    // flag below stops the gift.
    board->scheduleGiftFrom(trader, eResourceType::wine, 24);
    const auto gifts = eventsOf<eGiftFromEvent>(city);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts.front()->type(), 11);
    EXPECT_EQ(gifts.front()->date(), daysAhead(180));
    EXPECT_EQ(gifts.front()->city(), trader);
    EXPECT_EQ(gifts.front()->resource(), eResourceType::wine);
    EXPECT_EQ(gifts.front()->count(), 24);
    EXPECT_EQ(gifts.front()->codes().granted, static_cast<eEvent>(210));
    // Without a home city on the board the gift has nowhere to go.
    world.city(0)->setHome(false);
    board->scheduleGiftFrom(trader, eResourceType::wine, 24);
    EXPECT_EQ(eventsOf<eGiftFromEvent>(city).size(), 1u);
}

TEST_F(eBoardMessagesTest, AGiftLeavesAtOnceAndArrivesLater) {
    // Nothing below hands the store to the city; the board and the other constructor arguments are
    // its only link to it.
    auto store = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse, 3, 3,
                                                    12, 0xfff40, 0, 8);
    ASSERT_EQ(store->add(eResourceType::wood, 10), 10);
    // The wood was put straight into the building, so the city's totals are brought up to date
    // before a gift is asked of them.
    city->recountResources();
    // A gift is all or nothing: 12 asked of 10 sends nothing, rather than the 10 there are.
    EXPECT_FALSE(board->giftTo(trader, eResourceType::wood, 12, 0));
    EXPECT_EQ(store->count(eResourceType::wood), 10);
    EXPECT_TRUE(city->rootEvents().empty());

    EXPECT_TRUE(board->giftTo(trader, eResourceType::wood, 8, 0));
    EXPECT_EQ(store->count(eResourceType::wood), 2);
    const auto gifts = eventsOf<eGiftToEvent>(city);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts.front()->type(), 10);
    EXPECT_EQ(gifts.front()->date(), daysAhead(90));
    EXPECT_EQ(gifts.front()->worldCity(), trader);
    EXPECT_EQ(gifts.front()->count(), 8);
    EXPECT_TRUE(codes.empty());
    // On arrival the world city judges it for the giving city's player.
    gifts.front()->trigger();
    // In this test the trader neither buys nor sells wood, so the code is 61 and 8 wood raise the
    // attitude from 60 to 61.5.
    EXPECT_EQ(codes, std::vector<int>{61});
    EXPECT_EQ(trader->attitude(1), 61.5);
    // The goods were taken on departure, so arrival must not take them a second time.
    EXPECT_EQ(store->count(eResourceType::wood), 2);

    EXPECT_TRUE(board->giftTo(trader, eResourceType::drachmas, 300, 0));
    // Money also leaves at once: 2500 - 300. The 3000 asked next exceed the remaining 2200 and are
    // refused without a change.
    EXPECT_EQ(player->treasury(), 2200);
    EXPECT_FALSE(board->giftTo(trader, eResourceType::drachmas, 3000, 0));
    EXPECT_EQ(player->treasury(), 2200);
}

TEST_F(eBoardMessagesTest, TributeInDrachmas) {
    trader->setTribute(eResourceType::drachmas, 500);
    // The last argument goes with the offer to postpone: with true the second choice is set, with
    // false, as in the goods test, it is not.
    board->receiveTribute(1, trader, true);
    ASSERT_EQ(codes, std::vector<int>{45});
    // This must be a copy: calling a choice makes the handler append to records, which can move
    // its elements and would leave a reference dangling.
    eEventData offer = records.front();
    EXPECT_EQ(offer.targetKind, 2);
    EXPECT_EQ(offer.playerId, 1);
    EXPECT_EQ(offer.worldCity, trader);
    EXPECT_EQ(offer.resourceType, eResourceType::drachmas);
    EXPECT_EQ(offer.amount, 500);
    EXPECT_TRUE(offer.cityChoices.empty());
    // An ASSERT, so that the test ends here instead of calling a choice that is not set.
    ASSERT_TRUE(offer.firstChoice && offer.secondChoice && offer.thirdChoice);

    // Refusing tells the player and changes nothing.
    offer.thirdChoice();
    EXPECT_EQ(codes, (std::vector<int>{45, 47}));
    EXPECT_EQ(records.back().amount, 500);
    EXPECT_EQ(player->treasury(), 2500);
    EXPECT_TRUE(city->rootEvents().empty());

    // The choices can be called one after another on the same offer. Accepting adds 500 to the
    // treasury, books it for the year with both the player and the board, and sends no code: the
    // next check finds only 48 added.
    offer.firstChoice();
    EXPECT_EQ(player->treasury(), 3000);
    EXPECT_EQ(player->thisYearFinances()[4], 500);
    EXPECT_EQ(board->yearlyStatistics()[eResourceType::drachmas].thisYear, 500);

    // Postponing: code 48, then the tribute comes again in 31 days to the
    // home city, with no further postponing.
    offer.secondChoice();
    EXPECT_EQ(codes, (std::vector<int>{45, 47, 48}));
    const auto later = eventsOf<ePayTributeEvent>(city);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later.front()->type(), 7);
    EXPECT_EQ(later.front()->date(), daysAhead(31));
    EXPECT_EQ(later.front()->worldCity(), trader);
    later.front()->trigger();
    EXPECT_EQ(codes, (std::vector<int>{45, 47, 48, 45}));
    EXPECT_FALSE(records.back().secondChoice);
    EXPECT_TRUE(records.back().thirdChoice);
}

TEST_F(eBoardMessagesTest, TributeInGoodsGoesToACityOfThePlayer) {
    world.city(3)->setName("Second");
    eBoardCity* const second = addCity(3, 1);
    auto store = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse, 3, 3,
                                                    12, 0xfff40, 0, 8);
    const int room = store->spaceLeft(eResourceType::wood);
    ASSERT_GT(room, 0);
    // Five more than the store can hold, so that accepting has to cut the amount down to the room
    // there is.
    trader->setTribute(eResourceType::wood, room + 5);
    board->receiveTribute(1, trader, false);
    ASSERT_EQ(codes, std::vector<int>{45});
    eEventData offer = records.front();
    EXPECT_FALSE(offer.firstChoice);
    EXPECT_FALSE(offer.secondChoice);
    // City 3 has no store, yet it is still listed, with room for 0.
    EXPECT_EQ(offer.cityCounts, (std::map<eCityId, int>{{0, room}, {3, 0}}));
    EXPECT_EQ(offer.cityNames, (std::map<eCityId, std::string>{{0, "Home"}, {3, "Second"}}));
    ASSERT_EQ(offer.cityChoices.size(), 2u);
    // A city without room stores nothing and says so.
    offer.cityChoices[3]();
    EXPECT_EQ(codes, (std::vector<int>{45, 46}));
    EXPECT_EQ(records.back().amount, 0);
    offer.cityChoices[0]();
    EXPECT_EQ(codes, (std::vector<int>{45, 46, 46}));
    // Code 46 carries the amount really stored. The 5 that did not fit are neither stored
    // elsewhere nor queued as an event.
    EXPECT_EQ(records.back().amount, room);
    EXPECT_EQ(store->count(eResourceType::wood), room);
    EXPECT_TRUE(second->rootEvents().empty());
}

TEST_F(eBoardMessagesTest, ForcesGoAbroadAndAreCalledBack) {
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
    banner->setCityId(0);
    banner->setCurrentCityId(0);
    banner->setCount(8);
    city->registerBanner(banner);
    auto hall = makeSelfRef<eHerosHall>(board.get(), eHeroType::jason, 0);
    // A second hall in the same city, whose hero is not in the forces, shows that only the listed
    // heroes leave.
    auto otherHall = makeSelfRef<eHerosHall>(board.get(), eHeroType::perseus, 0);
    eEnlistedForces forces;
    forces.banners.push_back(banner);
    forces.heroes.emplace_back(0, eHeroType::jason);
    forces.allies.push_back(world.city(1));
    board->sendForcesAbroad(forces);
    EXPECT_TRUE(banner->isAbroad());
    EXPECT_FALSE(banner->isHome());
    EXPECT_TRUE(hall->away());
    EXPECT_FALSE(otherHall->away());
    EXPECT_TRUE(world.city(1)->armyAway());

    // Nothing selected: nothing comes back.
    board->recallSelectedForces();
    EXPECT_TRUE(city->rootEvents().empty());

    // The index names the world city where the banner stands; the return event must therefore give
    // city 2, the trader, as its origin.
    banner->setAbroadIndex(2);
    board->selectSoldierBanner(banner.get());
    board->setDate(eDate(20, 11, -1));
    board->recallSelectedForces();
    const auto returns = eventsOf<eArmyReturnEvent>(city);
    ASSERT_EQ(returns.size(), 1u);
    const eArmyReturnEvent* const r = returns.front();
    EXPECT_EQ(r->type(), 17);
    EXPECT_EQ(r->date(), daysAhead(eNumbers::reinforcements_travel_time_i));
    EXPECT_EQ(r->periodMin(), eNumbers::reinforcements_travel_time_i);
    EXPECT_EQ(r->periodMax(), eNumbers::reinforcements_travel_time_i);
    EXPECT_EQ(r->repeats(), 1);
    EXPECT_EQ(r->forces().banners, std::vector<std::shared_ptr<eSoldierBanner>>{banner});
    EXPECT_EQ(r->worldCity(), trader);
    // The board keeps its own list of army events, which must hold the return as well as the
    // city's root list.
    EXPECT_EQ(board->armyEvents().size(), 1u);
}

TEST_F(eBoardMessagesTest, HallsAreAllowedAndMonstersSlain) {
    // The messages are global and shared with other tests, so they are put back below. Keep to
    // EXPECT in between: a failing ASSERT would return early and leave the changed texts behind.
    const eEventMessages saved = eventMessages;
    // The placeholder stands twice to show that every occurrence is replaced, not just the first.
    eventMessages.heroes[4].hallAvailable.text = "Come: [reason_phrase]! [reason_phrase]";
    eventMessages.heroes[4].hallAvailableNoReason = "no reason";
    std::vector<std::string> texts;
    board->setMessageHandler([&](eEventData& ed, eMessageType& m) {
        EXPECT_EQ(ed.targetKind, 1);
        EXPECT_EQ(ed.cityId, 0);
        texts.push_back(m.text);
    });
    auto monsters = makeSelfRef<eMonsterInvasionEvent>(0, 0, board.get());
    // The event has no name yet, so the text for no reason is used; once it is named, the same
    // call fills in the name.
    board->allowHerosHall(0, eHeroType::jason, monsters.get());
    monsters->setName("the hydra");
    board->allowHerosHall(0, eHeroType::jason, monsters.get());
    EXPECT_EQ(texts, (std::vector<std::string>{"Come: no reason! no reason",
                                               "Come: the hydra! the hydra"}));
    EXPECT_EQ(*city->available().stateOf(eBuildingType::herosHallJason), 1);
    eventMessages = saved;

    // The key is the number of the monster type, by which monsterSlain finds the event to tell.
    // The entry is removed once used.
    city->keyedEvents()[3] = monsters.get();
    board->monsterSlain(0, static_cast<eMonsterType>(3));
    EXPECT_EQ(monsters->killedMonsters(), std::vector<int>{3});
    EXPECT_TRUE(city->keyedEvents().empty());
    // No event is keyed by 5, so the event's list stays as it was, but the player is still
    // credited with the kill.
    board->monsterSlain(0, static_cast<eMonsterType>(5));
    EXPECT_EQ(monsters->killedMonsters(), std::vector<int>{3});
    EXPECT_EQ(player->slainMonsters(), (std::vector<int>{3, 5}));
}

TEST_F(eBoardMessagesTest, ABannerReinforcingAnotherCityIsCalledBackToo) {
    eBoardCity* const host = addCity(1, 1);
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
    banner->setCityId(0);
    banner->setCurrentCityId(0);
    banner->setCount(8);
    city->registerBanner(banner);
    eEnlistedForces forces;
    forces.banners.push_back(banner);
    board->sendForcesAbroad(forces);
    ASSERT_TRUE(banner->isAbroad());
    // It stands on the host city's land, helping it.
    banner->setCurrentCityId(1);
    banner->setReinforcing(true);
    banner->setAbroadIndex(1);
    board->selectSoldierBanner(banner.get());

    board->recallSelectedForces();
    // Recalling ends the help and also drops the selection, so a second recall would not pick the
    // banner up again.
    EXPECT_FALSE(banner->reinforcing());
    EXPECT_FALSE(banner->isSelected());
    // The return is queued in the city that owns the banner, not in the host city, which appears
    // only as the place it comes from.
    EXPECT_TRUE(eventsOf<eArmyReturnEvent>(host).empty());
    const auto returns = eventsOf<eArmyReturnEvent>(city);
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_EQ(returns.front()->forces().banners,
              std::vector<std::shared_ptr<eSoldierBanner>>{banner});
    EXPECT_EQ(returns.front()->worldCity(), world.city(1));
}
