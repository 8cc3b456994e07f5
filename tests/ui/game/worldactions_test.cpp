/*
 * Selects a city on the world screen, calls an action and checks what it leaves on the board:
 * dated events, banners abroad, changed attitudes, goods and open dialogs. Raids and attacks take
 * two steps: the screen offers forces through the enlist callback, and the army leaves only when
 * confirm() runs the recorded action. Requests and gifts go through the screen's methods or clicks
 * on its dialogs and take effect at once. The selected city stays selected between calls, so a
 * test has to select one before it acts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardplayer.h"
#include "board/worldtestutil.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyeventbase.h"
#include "events/eplayerraidevent.h"
#include "events/erequeststrikeevent.h"
#include "support/gametextsfill.h"
#include "ui/edialogs.h"
#include "ui/editor/ecitybutton.h"
#include "ui/efulfilldialog.h"
#include "ui/eframedbuttonwithicon.h"
#include "ui/elabel.h"
#include "ui/game/egiftdialog.h"
#include "ui/game/egiftsizedialog.h"
#include "ui/game/erequestdialog.h"
#include "ui/game/eworldmapwidget.h"
#include "ui/game/eworldmenu.h"
#include "ui/game/eworldwidget.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

// The world screen's actions on the selected city, without a display: the
// events they date, the forces that leave, the dialogs they open and close.

namespace {

// Player 1's home city 0 and colony 1 lie on the board; 2 ("Sparta") and
// 4 ("Argos") are rivals, 3 ("Corinth") an ally. The board's enlist
// callback is recorded instead of opening the forces dialog.
class WorldActions : public testing::Test, public eWorldTestBase {
protected:
    WorldActions() : eWorldTestBase(5, 8) {
        // The travel time lives in static numbers shared by all tests, so they are set to their
        // defaults here and again in the destructor.
        eNumbers::setDefaults();
        const char* names[] = {"Athens", "Naxos", "Sparta", "Corinth", "Argos"};
        for(int i = 0; i < 5; i++) world.city(i)->setName(names[i]);
        world.setActivePlayerId(1);
        world.city(0)->setHome(true);
        world.city(0)->setIsOnBoard(true);
        world.city(1)->setType(eWorldCityType::colony);
        world.city(1)->setIsOnBoard(true);
        for(int i : {2, 3, 4}) world.city(i)->setType(eWorldCityType::foreignCity);
        world.city(2)->setRelationship(eWorldCityRelationship::rival);
        world.city(3)->setRelationship(eWorldCityRelationship::ally);
        world.city(4)->setRelationship(eWorldCityRelationship::rival);
        // This single sale is why a raid on Sparta offers wine after none and drachmas.
        world.city(2)->sells().push_back(eResourceTrade{eResourceType::wine, {}, 12});
        home = addCity(0, 1);
        colony = addCity(1, 1);
        player = board->addBoardPlayer(1);
        // The tests never advance this date, so each expected event date is a plain number of days
        // from it.
        board->setDate(eDate(1, 0, -1500));
        // The offer arrives by reference and is copied into the fixture. The action is kept
        // uncalled, which lets a test look at the offer first and confirm it later.
        board->setEnlistForcesCallback([this](eEnlistedForces& f, std::vector<eCityId>& cities,
                                              std::vector<std::string>&, std::vector<eHeroType>&,
                                              eGameBoard::eEnlistAction& action,
                                              std::vector<eResourceType>& resources) {
            offered = f;
            offeredCities = cities;
            enlist = action;
            offeredResources = resources;
        });
        hoplites = banner(0);
        // These texts are set before the screen is built. Tests find messages by them, and the
        // strike text carries two placeholders that are filled with the asked city and its target.
        mTexts.set(5, 72, "No rival").set(5, 73, "None to strike").set(5, 192, "No city");
        mTexts.set(5, 75, "Ask [city_nameA] to strike [city_nameB]").set(5, 194, "No gift");
        screen = new eWorldWidget(&window);
        screen->resize(1280, 720);
        screen->initialize();
        screen->setBoard(board.get());
        screen->setWorldBoard(&world);
        window.setCurrentWidget(screen);
    }
    // The screen goes first, because it was given pointers to the board and the world, and the
    // deferred calls run while both still exist. The lists of banners and stores are emptied
    // before the board they were built on is cleared.
    ~WorldActions() override {
        window.setCurrentWidget(nullptr);
        window.dropKeptWidgets();
        window.runDeferredCalls();
        banners.clear();
        stores.clear();
        board->clear();
        eNumbers::setDefaults();
    }

    // Makes a company of eight that stands in its own city and is registered there, so that it can
    // be offered for a raid. The city must be on the board, 0 or 1 here, since its board city is
    // used unchecked.
    std::shared_ptr<eSoldierBanner> banner(eCityId city) {
        auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
        b->setCityId(city);
        b->setCurrentCityId(city);
        b->setCount(8);
        board->boardCity(city)->registerBanner(b);
        banners.push_back(b);
        return b;
    }
    // The forces dialog confirmed with the banner.
    void confirm(const std::shared_ptr<eSoldierBanner>& b, eResourceType r = eResourceType::none) {
        // No action is recorded if the screen never offered forces. A failed ASSERT leaves only
        // this function, which is why callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(enlist);
        eEnlistedForces chosen;
        chosen.banners.push_back(b);
        enlist(chosen, r);
    }
    eDate today(int days) const {
        // Works on a copy, so the board's own date does not move.
        eDate d = board->date();
        d.addDays(days);
        return d;
    }
    template <typename T>
    std::vector<T*> open() const {
        return findWidgets<T>(screen);
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    eMainWindow window;
    eBoardCity* home = nullptr;
    eBoardCity* colony = nullptr;
    eBoardPlayer* player = nullptr;
    // Not deleted by the fixture: the window gets it as its current widget and lets go of it in
    // the destructor.
    eWorldWidget* screen = nullptr;
    std::vector<std::shared_ptr<eSoldierBanner>> banners;
    std::vector<std::shared_ptr<eStorageBuilding>> stores;
    std::shared_ptr<eSoldierBanner> hoplites;
    eEnlistedForces offered;
    std::vector<eCityId> offeredCities;
    eGameBoard::eEnlistAction enlist;
    std::vector<eResourceType> offeredResources;
};

TEST_F(WorldActions, ARaidIsDatedByTheTravelTimeAndTheArmyLeavesHome) {
    screen->selectCity(world.city(2));
    screen->raid();
    EXPECT_EQ(offeredResources, (std::vector<eResourceType>{eResourceType::none, eResourceType::drachmas,
                                                            eResourceType::wine}));
    EXPECT_EQ(offered.banners.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(confirm(hoplites, eResourceType::wine));
    EXPECT_TRUE(hoplites->isAbroad());
    ASSERT_EQ(home->rootEvents().size(), 1u);
    auto raid = std::dynamic_pointer_cast<ePlayerRaidEvent>(home->rootEvents()[0]);
    ASSERT_NE(raid, nullptr);
    // The default travel time makes 200 days, and the period has the same value as both minimum
    // and maximum, so nothing about the date is left to chance.
    EXPECT_EQ(raid->date(), today(200));
    EXPECT_EQ(raid->periodMin(), 200);
    EXPECT_EQ(raid->periodMax(), 200);
    EXPECT_EQ(raid->repeats(), 1);
    EXPECT_EQ(raid->worldCity(), world.city(2));
    EXPECT_EQ(raid->resource(), eResourceType::wine);
    EXPECT_EQ(raid->forces().banners, (std::vector<std::shared_ptr<eSoldierBanner>>{hoplites}));
    // On the board's army list: the map draws it leaving home.
    EXPECT_EQ(board->armyEvents().size(), 1u);
    EXPECT_EQ(screen->mapWidget()->armyMarkers(board.get()).size(), 1u);

    // With a travel time of one day it is due tomorrow.
    eNumbers::army_travel_time_i = 1;
    // The first banner is already abroad, so the second raid needs a fresh one.
    auto second = banner(0);
    screen->raid();
    ASSERT_NO_FATAL_FAILURE(confirm(second));
    ASSERT_EQ(home->rootEvents().size(), 2u);
    EXPECT_EQ(home->rootEvents()[1]->date(), today(1));
}

TEST_F(WorldActions, AnAttackConquersAForeignCityAndReinforcesAnOwnOne) {
    // One attack and what it must date: the event type, the board city whose list receives it and
    // the days until it is due. In the first row Sparta is attacked, so the event of type 14 goes
    // to home city 0 in 200 days. In the second the colony is reinforced, and its own list gets
    // type 40 in 50 days.
    struct Case {
        eCityId target;
        int type;
        eCityId city;
        int days;
        bool bannersOnly;
    };
    const std::vector<Case> cases = {
        {2, 14, 0, 200, false},
        {1, 40, 1, 50, true},
        {0, 40, 0, 50, true},
    };
    // The first case expects allies among the offered forces, so Corinth, the one ally, is given a
    // high attitude.
    world.city(3)->setAttitude(80, 1);
    for(const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto b = banner(0);
        eBoardCity* const city = board->boardCity(c.city);
        // Events pile up over the cases, and city 0 receives those of both the first and the last,
        // so only the growth is compared.
        const size_t before = city->rootEvents().size();
        screen->selectCity(world.city(c.target));
        screen->attack();
        EXPECT_TRUE(offeredResources.empty());
        // An own city is sent soldiers only, not allies.
        EXPECT_EQ(offered.allies.empty(), c.bannersOnly);
        ASSERT_NO_FATAL_FAILURE(confirm(b));
        ASSERT_EQ(city->rootEvents().size(), before + 1);
        const auto& e = city->rootEvents().back();
        EXPECT_EQ(e->type(), c.type);
        EXPECT_EQ(e->date(), today(c.days));
        const auto army = std::dynamic_pointer_cast<eArmyEventBase>(e);
        ASSERT_NE(army, nullptr);
        EXPECT_EQ(army->worldCity(), world.city(c.target));
        EXPECT_EQ(army->forces().banners, (std::vector<std::shared_ptr<eSoldierBanner>>{b}));
        EXPECT_TRUE(b->isAbroad());
    }
}

TEST_F(WorldActions, WithoutAHomeCityOnTheBoardNothingLeaves) {
    // Only the home mark is removed. The board city stays, so its event list can still be checked
    // for being empty.
    world.city(0)->setHome(false);
    screen->selectCity(world.city(2));
    screen->raid();
    // The raid still offers its forces, as confirm() finds an action. It is the confirmed action
    // that must send nobody and add no event.
    ASSERT_NO_FATAL_FAILURE(confirm(hoplites));
    screen->attack();
    ASSERT_NO_FATAL_FAILURE(confirm(hoplites));
    EXPECT_FALSE(hoplites->isAbroad());
    EXPECT_TRUE(home->rootEvents().empty());
    EXPECT_TRUE(board->armyEvents().empty());
    const auto messages = open<eMessageWidget>();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(findWithText<eLabel>(messages[0], "No city"), nullptr);
}

TEST_F(WorldActions, AidCostsEveryCityTenAttitudeAndTheAskedCityTwentyOnce) {
    world.city(2)->setAttitude(95, 1);
    world.city(3)->setAttitude(5, 1);
    world.city(0)->setAttitude(30, 1);
    world.city(3)->setArmyStrength(60);
    screen->selectCity(world.city(3));
    screen->openRequestDialog();
    auto dialogs = open<eRequestDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    // The city is too cross for aid at 5: ask by hand as the button would.
    EXPECT_TRUE(screen->requestTroops(0));
    // Being asked costs 20, but from 5 the attitude stops at 0 instead of going negative. Sparta,
    // which was not asked, loses 10 and goes from 95 to 85.
    EXPECT_EQ(world.city(3)->attitude(1), 0);
    EXPECT_EQ(world.city(2)->attitude(1), 85);
    // Argos and Naxos had no attitude set for player 1 and read 50 after the request.
    EXPECT_EQ(world.city(4)->attitude(1), 50);
    EXPECT_EQ(world.city(1)->attitude(1), 50);
    // The home city keeps its attitude.
    EXPECT_EQ(world.city(0)->attitude(1), 30);
    ASSERT_EQ(home->rootEvents().size(), 1u);
    EXPECT_EQ(home->rootEvents()[0]->type(), 24);
    EXPECT_EQ(home->rootEvents()[0]->date(), today(30));

    // An asked city without attitude ends at 40; a city already aiding
    // the asking city is not asked again.
    screen->selectCity(world.city(4));
    EXPECT_TRUE(screen->requestTroops(1));
    // Argos read 50 after the first request. Being asked takes 20 and not a further 10 on top,
    // which leaves 30.
    EXPECT_EQ(world.city(4)->attitude(1), 30);
    auto aid = std::make_shared<eMilitaryAid>();
    aid->city = world.city(4);
    // The aid is entered on the colony, the city that asks. The refused request must cost nothing:
    // the attitude stays at 30 and the colony keeps its one event.
    colony->militaryAid().push_back(aid);
    EXPECT_FALSE(screen->requestTroops(1));
    EXPECT_EQ(world.city(4)->attitude(1), 30);
    EXPECT_EQ(colony->rootEvents().size(), 1u);
    // No such board city: nothing.
    EXPECT_FALSE(screen->requestTroops(3));
}

TEST_F(WorldActions, AGoodsRequestAndTheAidButtonCloseTheRequestDialog) {
    world.city(3)->setAttitude(90, 1);
    world.city(3)->setArmyStrength(60);
    world.city(3)->sells().push_back(eResourceTrade{eResourceType::oliveOil, {}, 12});
    screen->selectCity(world.city(3));
    screen->openRequestDialog();
    eRequestDialog* d = open<eRequestDialog>().at(0);
    clickLeft(d->goodsButtons().at(0));
    EXPECT_TRUE(d->deletePending());
    ASSERT_EQ(home->rootEvents().size(), 1u);
    EXPECT_EQ(home->rootEvents()[0]->type(), 9);
    EXPECT_EQ(home->rootEvents()[0]->date(), today(90));
    // The click only marks the dialog for deletion. Running the deferred calls removes it, so that
    // the next search finds the newly opened dialog first.
    window.runDeferredCalls();

    // The goods request has lowered the attitude, so it is raised again to let Corinth be asked
    // for aid.
    world.city(3)->setAttitude(90, 1);
    screen->openRequestDialog();
    d = open<eRequestDialog>().at(0);
    clickLeft(d->aidButton());
    EXPECT_TRUE(d->deletePending());
    EXPECT_EQ(home->rootEvents().back()->type(), 24);
}

TEST_F(WorldActions, AStrikeNeedsARivalAndNamesTheChosenOne) {
    world.city(3)->setAttitude(90, 1);
    world.city(3)->setArmyStrength(60);
    screen->selectCity(world.city(3));

    // No rival: a message, the request dialog stays.
    world.city(2)->setRelationship(eWorldCityRelationship::ally);
    world.city(4)->setRelationship(eWorldCityRelationship::ally);
    screen->openRequestDialog();
    eRequestDialog* const d = open<eRequestDialog>().at(0);
    clickLeft(d->strikeButton());
    EXPECT_FALSE(d->deletePending());
    ASSERT_EQ(open<eMessageWidget>().size(), 1u);
    EXPECT_NE(findWithText<eLabel>(open<eMessageWidget>()[0], "None to strike"), nullptr);

    world.city(2)->setRelationship(eWorldCityRelationship::rival);
    world.city(4)->setRelationship(eWorldCityRelationship::rival);
    // The same dialog is clicked again after the relationships changed, so the rivals have to be
    // looked up at the click and not when the dialog was opened.
    clickLeft(d->strikeButton());
    EXPECT_TRUE(d->deletePending());
    const auto buttons = open<eCityButton>();
    ASSERT_EQ(buttons.size(), 1u);
    eCityButton* const target = buttons[0];
    // Of the two rivals, Sparta is chosen to begin with.
    EXPECT_EQ(target->city(), world.city(2));
    eLabel* const body = findWithText<eLabel>(screen, "Ask Corinth to strike Sparta");
    ASSERT_NE(body, nullptr);
    screen->updateStrikeText(world.city(4));
    EXPECT_EQ(body->text(), "Ask Corinth to strike Argos");
    // The test plays the choice of another city by hand, updating first the text and then the
    // button. The event must then name Argos and not the preselected Sparta.
    target->setCity(world.city(4));
    screen->requestStrike();
    ASSERT_EQ(home->rootEvents().size(), 1u);
    auto strike = std::dynamic_pointer_cast<eRequestStrikeEvent>(home->rootEvents()[0]);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->ally(), world.city(3));
    EXPECT_EQ(strike->target(), world.city(4));
    EXPECT_EQ(strike->date(), today(30));
    // Unlike a raid, whose period equals its travel time, the strike has no period and is fixed by
    // its date alone.
    EXPECT_EQ(strike->periodMax(), 0);
    EXPECT_EQ(strike->repeats(), 1);
}

TEST_F(WorldActions, AGiftIsTakenFromTheGivingCityAndTooLargeAGiftIsRefused) {
    auto store = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse, 3, 3, 12, 0xfffff, 0, 15);
    store->add(eResourceType::wine, 16);
    stores.push_back(store);
    // The store was filled directly, so the city's count has to be refreshed before the gift
    // dialog reads it.
    home->recountResources();
    // With an empty treasury no drachmas are offered, which makes wine the first button of the
    // gift dialog.
    player->setTreasury(0);
    screen->selectCity(world.city(3));
    screen->openGiftDialog();
    eGiftDialog* const gift = open<eGiftDialog>().at(0);
    clickLeft(findWidgets<eFramedButtonWithIcon>(gift).at(0));
    eGiftSizeDialog* const size = open<eGiftSizeDialog>().at(0);
    EXPECT_EQ(size->sizes(), (std::vector<int>{8, 16}));
    // The stock went down while the dialog was open: 9 left.
    store->take(eResourceType::wine, 7);
    home->recountResources();
    // The second button stands for 16, but only 9 are left. The gift is refused as a whole: both
    // dialogs close, a message appears, and no wine is taken.
    clickLeft(size->buttons().at(1));
    EXPECT_TRUE(gift->deletePending());
    EXPECT_TRUE(size->deletePending());
    EXPECT_TRUE(home->rootEvents().empty());
    EXPECT_EQ(home->resourceCount(eResourceType::wine), 9);
    EXPECT_EQ(open<eMessageWidget>().size(), 1u);

    EXPECT_TRUE(screen->giveGift(eResourceType::wine, 8, 0));
    // Giving 8 of the 9 leaves 1. The test does not recount here, so the gift itself has to keep
    // the city's count up to date.
    EXPECT_EQ(home->resourceCount(eResourceType::wine), 1);
    ASSERT_EQ(home->rootEvents().size(), 1u);
    EXPECT_EQ(home->rootEvents()[0]->type(), 10);
    EXPECT_EQ(home->rootEvents()[0]->date(), today(90));
}

TEST_F(WorldActions, TheFulfilDialogOpensAndTheEditorDoesNothing) {
    screen->selectCity(world.city(3));
    screen->openFulfillDialog();
    EXPECT_EQ(open<eFulfillDialog>().size(), 1u);

    // Corinth stays selected, so the editor mode alone has to stop the four actions. No raid or
    // attack ran earlier in this test, which is why an empty enlist proves that no forces were
    // offered.
    world.setEditorMode(true);
    screen->raid();
    screen->attack();
    screen->openRequestDialog();
    screen->openGiftDialog();
    EXPECT_FALSE(enlist);
    EXPECT_TRUE(open<eRequestDialog>().empty());
    EXPECT_TRUE(open<eGiftDialog>().empty());
}

} // namespace
