/*
 * Opens the gift, gift size and request dialogs in a window without a display, then checks the
 * texts they build and what a click hands to their callbacks. Each fixture sets up a small world
 * and short texts of group 41, and its callbacks only append to vectors or count, so a test can
 * read afterwards which city, goods and amount were passed. Dialogs are raw pointers hung under a
 * parent widget, and the destructors delete them through the window's deferred calls while the
 * window still lives. What a dialog offers depends on the world at initialize, so stock, treasury,
 * owners and attitude are set before it is opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/eboardplayer.h"
#include "board/worldtestutil.h"
#include "buildings/storage/estoragebuilding.h"
#include "support/gametextsfill.h"
#include "ui/eframedbuttonwithicon.h"
#include "ui/elabel.h"
#include "ui/game/eboardcityswitchbutton.h"
#include "ui/game/egiftdialog.h"
#include "ui/game/egiftsizedialog.h"
#include "ui/game/erequestdialog.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

// The gift dialogs and the request dialog, without a display.

namespace {

// The texts of the goods buttons of a row.
std::vector<std::string> giftRequestTexts(eWidget* root) {
    std::vector<std::string> texts;
    for(auto* const b : findWidgets<eFramedButtonWithIcon>(root)) {
        // A button without a text label gives "?", so it still takes its place in the list and a
        // comparison fails on it instead of crashing.
        texts.push_back(b->textLabel() ? b->textLabel()->text() : std::string("?"));
    }
    return texts;
}

// Player 1 owns board cities 4 and 1, added in that order (board order is
// not id order); world city 3 ("Sparta") receives.
class GiftDialogs : public testing::Test, public eWorldTestBase {
protected:
    GiftDialogs() : eWorldTestBase(6, 8) {
        world.setActivePlayerId(1);
        // Names carry the id, so "C4" on the switch proves that city 4 is meant. City 3 loses its
        // "C3" just below.
        for(int i = 0; i < 6; i++) world.city(i)->setName("C" + std::to_string(i));
        world.city(3)->setName("Sparta");
        // The placeholder stands twice in the text because only the first one is filled: the title
        // becomes "Gift to Sparta ([city_name])". The amount text 22 checks the same thing.
        mTexts.set(41, 0, "Gift to [city_name] ([city_name])").set(41, 20, "Nothing to give");
        mTexts.set(41, 22, "[amount] of [item] ([amount])").set(41, 23, "[amount] [item]").set(41, 24, "[amount]!");
    }
    ~GiftDialogs() override {
        // This only schedules the deletion; the next call carries it out. Both must run here,
        // before mWindow is destroyed with the members.
        mParent.deleteChildrenLater();
        mWindow.runDeferredCalls();
        mStores.clear();
    }

    // Gives a city n of a resource by adding one more warehouse, so calls for different goods add
    // up. The warehouses all name the same tile, and mStores keeps them alive for the test.
    void store(eCityId city, eResourceType r, int n) {
        auto w = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse, 3, 3, 12,
                                                    0xfffff, city, 15);
        w->add(r, n);
        mStores.push_back(w);
        // The counts are refreshed by hand after the warehouse is filled, so a dialog opened next
        // sees the new stock.
        for(const auto& c : board->cities()) c->recountResources();
    }

    eGiftDialog* gift() {
        auto* const d = new eGiftDialog(&mWindow);
        mParent.addWidget(d);
        d->initialize(world.city(3), [this](eResourceType r, eCityId c) { mChosen.emplace_back(r, c); },
                      board.get());
        return d;
    }
    // Opens the size dialog directly, skipping the goods choice. A click is recorded as {type,
    // amount, city}, with the type cast to int so that the three fit one vector.
    eGiftSizeDialog* size(eResourceType r, eCityId city) {
        auto* const d = new eGiftSizeDialog(&mWindow);
        mParent.addWidget(d);
        d->initialize(r, world.city(3), [this](eResourceType t, int n, eCityId c) {
            mSized.push_back({static_cast<int>(t), n, c});
        }, board.get(), city);
        return d;
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    eMainWindow mWindow;
    // Declared after mWindow, which it is built with, and therefore destroyed before it.
    eWidget mParent{&mWindow};
    std::vector<std::shared_ptr<eStorageBuilding>> mStores;
    std::vector<std::pair<eResourceType, eCityId>> mChosen;
    std::vector<std::vector<int>> mSized;
};

TEST_F(GiftDialogs, OneCityOffersItsGoodsOfAPortionOrMoreDrachmasFirst) {
    addCity(4, 1);
    // 500 drachmas is exactly one portion, as are 8 wine and 1 sculpture below, while 7 olive oil
    // is one short of 8 and must not appear.
    board->addBoardPlayer(1)->setTreasury(500);
    store(4, eResourceType::wine, 8);
    store(4, eResourceType::oliveOil, 7);
    store(4, eResourceType::sculpture, 1);
    eGiftDialog* const d = gift();
    EXPECT_EQ(d->type(), 1);
    EXPECT_EQ(d->titleLabel()->text(), "Gift to Sparta ([city_name])");
    // With a single giving city there is nothing to switch between, yet its row of goods is still
    // built.
    EXPECT_EQ(d->citySwitch(), nullptr);
    ASSERT_EQ(d->rows().size(), 1u);
    EXPECT_EQ(giftRequestTexts(d),
              (std::vector<std::string>{" " + eResourceType::namePlural(eResourceType::drachmas),
                                        " " + eResourceType::namePlural(eResourceType::wine),
                                        " " + eResourceType::namePlural(eResourceType::sculpture)}));
    // Drachmas hold index 0, so index 1 is wine.
    clickLeft(findWidgets<eFramedButtonWithIcon>(d).at(1));
    ASSERT_EQ(mChosen.size(), 1u);
    // The city passed on is the giver, 4, not the receiver, 3.
    EXPECT_EQ(mChosen[0], std::make_pair(eResourceType(eResourceType::wine), 4));
}

TEST_F(GiftDialogs, GoodsWithoutAPortionAreNeverOfferedAndNothingToGiveShowsALine) {
    addCity(4, 1);
    store(4, eResourceType::orichalc, 2);
    store(4, eResourceType::blackMarble, 2);
    eGiftDialog* const d = gift();
    // No treasury is set in this test, so the empty list also shows that drachmas are left out
    // when there are too few.
    EXPECT_TRUE(findWidgets<eFramedButtonWithIcon>(d).empty());
    EXPECT_NE(findWithText<eLabel>(d, "Nothing to give"), nullptr);
    // Asked all the same, the size dialog offers no gift of 0.
    EXPECT_TRUE(size(eResourceType::orichalc, 4)->sizes().empty());
    for(const eResourceType r : giftableResources()) {
        EXPECT_NE(r, eResourceType::orichalc);
        EXPECT_NE(r, eResourceType::blackMarble);
    }
    // Checked before front(), which is undefined on an empty container.
    ASSERT_FALSE(giftableResources().empty());
    EXPECT_EQ(giftableResources().front(), eResourceType::drachmas);
}

TEST_F(GiftDialogs, TwoCitiesShowTheSwitchCityRowAndSwitchBetweenThem) {
    addCity(4, 1);
    addCity(1, 1);
    addCity(2, 2); // another player's city gives nothing
    store(4, eResourceType::wine, 16);
    eGiftDialog* const d = gift();
    ASSERT_NE(d->citySwitch(), nullptr);
    // Sorted by id, although city 4 was added first. City 2 belongs to player 2 and is missing
    // here as well as from the rows.
    EXPECT_EQ(d->citySwitch()->values(), (std::vector<std::string>{"C1", "C4"}));
    EXPECT_EQ(d->rows().size(), 2u);
    // The switch shows the lowest id: that city's row shows.
    EXPECT_EQ(d->citySwitch()->currentCity(), 1);
    EXPECT_EQ(d->shownCity(), 1);
    // Both rows exist from the start, looked up by city id; switching only changes which one is
    // visible.
    EXPECT_TRUE(d->rows().at(1)->isVisible());
    EXPECT_FALSE(d->rows().at(4)->isVisible());
    clickLeft(d->citySwitch());
    EXPECT_EQ(d->shownCity(), 4);
    EXPECT_FALSE(d->rows().at(1)->isVisible());
    // The search starts at city 4's own row, so a button of another row cannot be picked. Wine is
    // at index 0 because no drachmas are offered.
    clickLeft(findWidgets<eFramedButtonWithIcon>(d->rows().at(4)).at(0));
    EXPECT_EQ(mChosen.at(0), std::make_pair(eResourceType(eResourceType::wine), 4));
}

TEST_F(GiftDialogs, SizesAreOneTwoOrThreePortionsWithinTheStock) {
    addCity(4, 1);
    // One short of three portions: 500 and 1000 fit, 1500 does not.
    board->addBoardPlayer(1)->setTreasury(1499);
    struct Case {
        eResourceType type;
        int stock;
        std::vector<int> sizes;
    };
    // With portions of 8, 20 wine allows 8 and 16 but not 24, while 24 oil allows all three. 3
    // marble is less than one portion, so the list is empty. Drachmas have stock 0 because they
    // come from the treasury and need no warehouse.
    const std::vector<Case> cases = {
        {eResourceType::wine, 20, {8, 16}},
        {eResourceType::oliveOil, 24, {8, 16, 24}},
        {eResourceType::marble, 3, {}},
        {eResourceType::drachmas, 0, {500, 1000}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        if(c.stock > 0) store(4, c.type, c.stock);
        eGiftSizeDialog* const d = size(c.type, 4);
        EXPECT_EQ(d->sizes(), c.sizes);
        EXPECT_EQ(d->buttons().size(), c.sizes.size());
    }
    eGiftSizeDialog* const d = size(eResourceType::oliveOil, 4);
    const std::string oil = eResourceType::namePlural(eResourceType::oliveOil);
    // One, two and three portions use texts 22, 23 and 24 in turn. The second "[amount]" of text
    // 22 stays unfilled.
    EXPECT_EQ(giftRequestTexts(d), (std::vector<std::string>{"8 of " + oil + " ([amount])", "16 " + oil, "24!"}));
    clickLeft(d->buttons()[1]);
    EXPECT_EQ(mSized.at(0), (std::vector<int>{static_cast<int>(eResourceType::oliveOil), 16, 4}));
    // No such city: nothing offered.
    EXPECT_TRUE(size(eResourceType::wine, 5)->sizes().empty());
}

// Player 0 owns world cities 0, 1 and 2 (named P0, P1, P2); city 4 is
// asked. Its goods: wine, orichalc.
class RequestDialog : public testing::Test {
protected:
    RequestDialog() {
        // Cities are added in the order of their ids, 0 to 4. The last one is only a placeholder
        // that ask() replaces.
        for(int i = 0; i < 5; i++) {
            auto c = std::make_shared<eWorldCity>(i);
            c->setName("P" + std::to_string(i));
            mWorld.addCity(c);
        }
        mWorld.setActivePlayerId(0);
        for(int i = 0; i < 3; i++) mWorld.setCityPlayer(i, 0);
        ask(eWorldCityType::foreignCity, eWorldCityRelationship::ally);
        for(int i : {3, 4, 5, 7, 8, 9, 10, 11, 17, 18}) {
            // The number in each text tells which one the dialog chose, and the second "[item]"
            // stays as it is when a name is filled in.
            mTexts.set(41, i, "t" + std::to_string(i) + " [item] [item]");
        }
        mTexts.set(41, 1, "Ask [city_name]").set(41, 30, "No city");
    }
    ~RequestDialog() override {
        mParent.deleteChildrenLater();
        mWindow.runDeferredCalls();
    }

    // A new asked city 4, without an attitude recorded.
    void ask(eWorldCityType type, eWorldCityRelationship relationship) {
        // A new object each time, so no attitude or strength of an earlier case carries over.
        // Callers must therefore set both after ask(), not before.
        mAsked = std::make_shared<eWorldCity>(4);
        mAsked->setName("Corinth");
        mAsked->setType(type);
        mAsked->setRelationship(relationship);
        mAsked->sells().push_back(eResourceTrade{eResourceType::wine, {}, 12});
        // Sold by the city, yet absent from the expected buttons and lines: goods that cannot be
        // given cannot be requested either.
        mAsked->sells().push_back(eResourceTrade{eResourceType::orichalc, {}, 12});
        // The world and mAsked share one object, so a later change through mAsked is seen by both.
        mWorld.cities()[4] = mAsked;
    }

    eRequestDialog* open() {
        auto* const d = new eRequestDialog(&mWindow);
        mParent.addWidget(d);
        d->initialize(mAsked, &mWorld, [this](eCityId c, eResourceType r) { mGoods.emplace_back(c, r); },
                      [this](eCityId c) { mTroops.push_back(c); }, [this]() { mStrikes++; }, 0);
        return d;
    }
    static std::vector<std::string> lineTexts(eRequestDialog* d) {
        std::vector<std::string> texts;
        for(eLabel* const l : d->lines()) texts.push_back(l->text());
        return texts;
    }

    eGameTextsFill mTexts;
    eWidgetPointersReset mReset;
    eMainWindow mWindow;
    eWidget mParent{&mWindow};
    eWorldBoard mWorld;
    std::shared_ptr<eWorldCity> mAsked;
    std::vector<std::pair<eCityId, eResourceType>> mGoods;
    std::vector<eCityId> mTroops;
    int mStrikes = 0;
};

TEST_F(RequestDialog, WhatIsOfferedFollowsRelationshipAttitudeAndStrength) {
    const std::string wine = eResourceType::namePlural(eResourceType::wine);
    const std::string dr = eResourceType::namePlural(eResourceType::drachmas);
    // Builds the expected text of one goods entry: item(3, "Wine") gives "t3 Wine [item]".
    const auto item = [](int i, const std::string& name) { return "t" + std::to_string(i) + " " + name + " [item]"; };
    struct Case {
        const char* what;
        eWorldCityType type;
        eWorldCityRelationship relationship;
        double attitude; // < 0: none recorded
        int strength;
        std::vector<std::string> buttons;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"no attitude counts 60", eWorldCityType::foreignCity, eWorldCityRelationship::ally, -1, 100,
         {item(3, wine), item(3, dr)}, {"t9 [item] [item]", "t10 [item] [item]"}},
        {"65 keeps the lines", eWorldCityType::foreignCity, eWorldCityRelationship::ally, 65.9, 100,
         {item(3, wine), item(3, dr)}, {"t9 [item] [item]", "t10 [item] [item]"}},
        {"66 and strength 20", eWorldCityType::foreignCity, eWorldCityRelationship::ally, 66, 20,
         {item(3, wine), item(3, dr), "t7 [item] [item]", "t8 [item] [item]"}, {}},
        {"66 and strength 19", eWorldCityType::foreignCity, eWorldCityRelationship::ally, 66, 19,
         {item(3, wine), item(3, dr)}, {"t17 [item] [item]", "t18 [item] [item]"}},
        {"50: goods as lines", eWorldCityType::foreignCity, eWorldCityRelationship::ally, 50, 100,
         {}, {item(11, wine), item(11, dr), "t9 [item] [item]", "t10 [item] [item]"}},
        {"a rival at 0", eWorldCityType::foreignCity, eWorldCityRelationship::rival, 0, 100,
         {item(4, wine), item(4, dr)}, {}},
        {"a vassal", eWorldCityType::foreignCity, eWorldCityRelationship::vassal, 90, 100,
         {item(5, wine), item(5, dr), "t7 [item] [item]", "t8 [item] [item]"}, {}},
        {"a colony", eWorldCityType::colony, eWorldCityRelationship::ally, 55, 100,
         {item(5, wine), item(5, dr)}, {"t9 [item] [item]", "t10 [item] [item]"}},
        {"a distant city", eWorldCityType::distantCity, eWorldCityRelationship::rival, 70, 0,
         {item(3, wine), item(3, dr)}, {"t17 [item] [item]", "t18 [item] [item]"}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ask(c.type, c.relationship);
        // A negative value skips the call, so the city has no attitude at all, which is different
        // from an attitude of 0 as in the rival's case.
        if(c.attitude >= 0) mAsked->setAttitude(c.attitude, 0);
        mAsked->setArmyStrength(c.strength);
        eRequestDialog* const d = open();
        EXPECT_EQ(d->titleLabel()->text(), "Ask Corinth");
        EXPECT_EQ(giftRequestTexts(d), c.buttons);
        EXPECT_EQ(lineTexts(d), c.lines);
        // Drachmas close the list even in the case where the goods show only as lines.
        EXPECT_EQ(d->goods().back(), eResourceType::drachmas);
    }
}

TEST_F(RequestDialog, EachRequestIsForTheCityTheSwitchShows) {
    // Attitude 80 and strength 60 pass both limits, so the aid and strike buttons exist for the
    // clicks below.
    mAsked->setAttitude(80, 0);
    mAsked->setArmyStrength(60);
    eRequestDialog* const d = open();
    ASSERT_NE(d->citySwitch(), nullptr);
    EXPECT_EQ(d->citySwitch()->values(), (std::vector<std::string>{"P0", "P1", "P2"}));
    EXPECT_EQ(d->chosenCity(), 0);
    clickLeft(d->goodsButtons()[0]);
    // Two clicks go from P0 over P1 to P2. The wine was requested before them and stays with city
    // 0; what follows goes to city 2.
    clickLeft(d->citySwitch());
    clickLeft(d->citySwitch());
    clickLeft(d->goodsButtons()[1]);
    clickLeft(d->aidButton());
    clickLeft(d->strikeButton());
    EXPECT_EQ(mGoods, (std::vector<std::pair<eCityId, eResourceType>>{{0, eResourceType::wine},
                                                                      {2, eResourceType::drachmas}}));
    EXPECT_EQ(mTroops, (std::vector<eCityId>{2}));
    // The strike callback takes no city, so only the number of calls can be checked.
    EXPECT_EQ(mStrikes, 1);
    // The dialog never closes itself.
    EXPECT_FALSE(d->deletePending());

    // One city: no switch.
    mWorld.setCityPlayer(1, 3);
    mWorld.setCityPlayer(2, 3);
    EXPECT_EQ(open()->citySwitch(), nullptr);
}

TEST_F(RequestDialog, WithoutACityOfThePlayerNothingCanBeAsked) {
    for(int i = 0; i < 3; i++) mWorld.setCityPlayer(i, 3);
    eRequestDialog* const d = open();
    EXPECT_EQ(d->chosenCity(), -1);
    EXPECT_TRUE(d->goodsButtons().empty());
    EXPECT_EQ(d->aidButton(), nullptr);
    // The single line replaces everything else: not even the goods are listed as lines.
    EXPECT_EQ(lineTexts(d), (std::vector<std::string>{"No city"}));
}

} // namespace
