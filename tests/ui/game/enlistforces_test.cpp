/*
 * Builds a small world with two player cities and three allies, opens a forces dialog on it and
 * drives that dialog with synthetic clicks, keys and direct paint calls. The fixture's helpers
 * form a chain: banners go into a set of forces, the forces go into the dialog, and the dialog's
 * action copies what it is given into two vectors that the tests read. Tests look at the running
 * choice in the dialog's selection and at the final one in those vectors. No main loop runs, so a
 * closed dialog is only marked for deletion and stays readable until the window's deferred calls
 * are run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_scancode.h>

#include "board/worldtestutil.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "support/gametextsfill.h"
#include "ui/eframedbutton.h"
#include "ui/eframedlabel.h"
#include "ui/escrollwidget.h"
#include "ui/evaluewidgets.h"
#include "ui/game/eenlistarea.h"
#include "ui/game/eenlistbutton.h"
#include "ui/game/eenlistforcesdialog.h"
#include "ui/game/eenlistwidget.h"
#include "ui/game/egiftdialog.h"
#include "ui/game/egiftsizedialog.h"
#include "ui/game/erequestdialog.h"
#include "ui/echoosebutton.h"
#include "../uitestutil.h"
#include "../widgetsearch.h"
#include "../widgettestutil.h"

// The forces dialog's choice, its lists and rows, and the closing of every
// closable dialog, without a display.

namespace {

// Player 0 owns board cities 0 and 1; world cities 2, 3 and 4 are allies
// of whom 2 has its army away.
class EnlistForces : public testing::Test, public eWorldTestBase {
protected:
    EnlistForces() : eWorldTestBase(5) {
        world.setActivePlayerId(0);
        addCity(0, 0);
        addCity(1, 0);
        for(int i = 2; i <= 4; i++) world.city(i)->setName("Ally" + std::to_string(i));
        world.city(2)->setArmyAway(true);
        // The dialog centres itself in this width: (1280 - 660) / 2 puts its left edge at 310.
        mParent.resize(1280, 720);
    }
    // The opened dialogs are children of mParent and their deletion is deferred, so the calls are
    // run here, while the window and the parent still exist. Members are destroyed only after this
    // body ends.
    ~EnlistForces() override {
        mParent.deleteChildrenLater();
        mWindow.runDeferredCalls();
    }

    // The banner is not registered with a board city, so the dialog learns of it only through the
    // forces passed to it. mBanners keeps each one alive after a later forces() call has
    // overwritten h0 to a1. The count of 8 is what the rows show.
    std::shared_ptr<eSoldierBanner> banner(eSoldierBannerType type, eCityId city, bool abroad = false) {
        auto b = makeSelfRef<eSoldierBanner>(type, board.get());
        b->setCityId(city);
        b->setCount(8);
        b->setAbroad(abroad);
        mBanners.push_back(b);
        return b;
    }

    // Hoplites h0 (city 0), h1 (city 0, abroad), h2 (city 1); horsemen
    // r0 (city 0); an amazon banner (city 1); heroes Achilles (city 0,
    // away) and Jason (city 0); allies 2 (away), 3 and 4.
    eEnlistedForces forces() {
        // Each call makes new banners and repoints h0 to a1 at them, so a comparison with these
        // members holds only for the forces built last.
        eEnlistedForces f;
        h0 = banner(eSoldierBannerType::hoplite, 0);
        h1 = banner(eSoldierBannerType::hoplite, 0, true);
        h2 = banner(eSoldierBannerType::hoplite, 1);
        r0 = banner(eSoldierBannerType::horseman, 0);
        a1 = banner(eSoldierBannerType::amazon, 1);
        f.banners = {h0, h1, h2, r0, a1};
        // Nothing here marks Achilles as away; open() does that with its separate list of absent
        // heroes. Ally 2 is away through the world city itself, set in the constructor.
        f.heroes = {{0, eHeroType::achilles}, {0, eHeroType::jason}};
        f.allies = {world.city(2), world.city(3), world.city(4)};
        return f;
    }

    // Adds the dialog to mParent before initializing it, since initialize() centres it in the
    // parent it finds. As forces() runs anew, the banner members belong to the newest dialog
    // afterwards. With no resources there is no goods button, and with fewer than two cities no
    // city switch.
    eEnlistForcesDialog* open(std::vector<eCityId> cities = {0, 1},
                              std::vector<eResourceType> resources = {}) {
        auto* const d = new eEnlistForcesDialog(&mWindow);
        mParent.addWidget(d);
        std::vector<std::string> names;
        for(const eCityId c : cities) names.push_back("City" + std::to_string(c));
        d->initialize(forces(), cities, names, {eHeroType::achilles},
                      [this](eEnlistedForces& f, eResourceType r) {
                          // The action receives the forces by reference, so a copy is kept for the
                          // checks made after the dialog has closed.
                          mSent.push_back(f);
                          mResources.push_back(r);
                      },
                      resources);
        return d;
    }

    // The area of the city now shown, or null when the dialog was opened without cities.
    static eEnlistArea* area(eEnlistForcesDialog* d, eEnlistForcesDialog::eList l) {
        return d->list(l)->currentArea();
    }
    // The index counts rows of the shown city only: hoplites 0 is h0 while city 0 is shown and h2
    // after the switch to city 1.
    static eEnlistButton* row(eEnlistForcesDialog* d, eEnlistForcesDialog::eList l, size_t i) {
        return area(d, l)->buttons().at(i);
    }

    eGameTextsFill mTexts;
    // Declared before the window and the parent, so it is destroyed after both.
    eWidgetPointersReset mReset;
    eMainWindow mWindow;
    eWidget mParent{&mWindow};
    std::vector<std::shared_ptr<eSoldierBanner>> mBanners;
    std::shared_ptr<eSoldierBanner> h0, h1, h2, r0, a1;
    std::vector<eEnlistedForces> mSent;
    std::vector<eResourceType> mResources;
};

// The hero put in beforehand shows that the output is emptied first, and the second call on the
// same output shows that the earlier banners are replaced, not added to. Index 0 selects hoplites
// and 3 amazons.
TEST_F(EnlistForces, BannersOfTypeKeepsOnlyThatTypeInOrder) {
    eEnlistedForces all = forces();
    eEnlistedForces out;
    out.heroes = {{1, eHeroType::hercules}};
    bannersOfType(out, 0, all);
    EXPECT_EQ(out.banners, (std::vector<std::shared_ptr<eSoldierBanner>>{h0, h1, h2}));
    EXPECT_TRUE(out.heroes.empty());
    EXPECT_TRUE(out.allies.empty());
    bannersOfType(out, 3, all);
    EXPECT_EQ(out.banners, (std::vector<std::shared_ptr<eSoldierBanner>>{a1}));
}

TEST_F(EnlistForces, ListsShowTheFirstCityAndTheRowsTheirKindsAndStates) {
    mTexts.set(283, 13, "Ready").set(283, 16, "Away");
    eEnlistForcesDialog* const d = open();
    EXPECT_EQ(d->type(), 1);
    EXPECT_EQ(d->width(), 660);
    EXPECT_EQ(d->height(), 540);
    // Centred in the parent it already had.
    EXPECT_EQ(d->x(), (1280 - 660) / 2);
    ASSERT_NE(d->citySwitch(), nullptr);
    EXPECT_EQ(d->citySwitch()->values(), (std::vector<std::string>{"City0", "City1"}));
    EXPECT_EQ(d->resourceButton(), nullptr);

    // Both vectors run parallel to the list's rows, one entry per row from the top.
    struct Case {
        eEnlistForcesDialog::eList list;
        std::vector<eEnlistKind> kinds;
        std::vector<bool> unavailable;
    };
    // Only city 0 is shown, so h2 is missing from the hoplites and the sacred list is empty
    // although the forces hold the amazons a1 of city 1.
    const std::vector<Case> cases = {
        {eEnlistForcesDialog::horsemen, {eEnlistKind::horsemen}, {false}},
        {eEnlistForcesDialog::hoplites, {eEnlistKind::hoplites, eEnlistKind::hoplites}, {false, true}},
        {eEnlistForcesDialog::others, {}, {}},
        {eEnlistForcesDialog::heroes, {eEnlistKind::hero, eEnlistKind::hero}, {true, false}},
        {eEnlistForcesDialog::sacred, {}, {}},
        {eEnlistForcesDialog::allies, {eEnlistKind::ally, eEnlistKind::ally, eEnlistKind::ally},
         {true, false, false}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.list));
        const auto& rows = area(d, c.list)->buttons();
        // Must stop the test on a mismatch, because the loop below indexes the expected values by
        // row.
        ASSERT_EQ(rows.size(), c.kinds.size());
        for(size_t i = 0; i < rows.size(); i++) {
            EXPECT_EQ(rows[i]->kind(), c.kinds[i]);
            EXPECT_EQ(rows[i]->unavailable(), c.unavailable[i]);
            // Unavailable rows start with the selected look and their state.
            EXPECT_EQ(rows[i]->selected(), c.unavailable[i]);
            EXPECT_EQ(rows[i]->stateLabel()->isVisible(), c.unavailable[i]);
            // An available row already carries the ready text while its label is hidden; choosing
            // the row only has to show it.
            EXPECT_EQ(rows[i]->stateLabel()->text(), c.unavailable[i] ? "Away" : "Ready");
            EXPECT_EQ(rows[i]->stateLabel()->colourStyle(), 2);
        }
    }
    // Banner rows show a count; hero and ally rows do not, and their unit
    // icon keeps its place hidden.
    EXPECT_EQ(row(d, eEnlistForcesDialog::hoplites, 0)->labels().size(), 2u);
    // Label 0 is the name and label 1 the count, which is why a hero row has a single label.
    EXPECT_EQ(row(d, eEnlistForcesDialog::hoplites, 0)->labels()[1]->text(), "8");
    EXPECT_EQ(row(d, eEnlistForcesDialog::heroes, 1)->labels().size(), 1u);
    EXPECT_EQ(row(d, eEnlistForcesDialog::heroes, 1)->labels()[0]->text(), heroName(eHeroType::jason));
    EXPECT_FALSE(row(d, eEnlistForcesDialog::heroes, 1)->unitIcon()->isVisible());
    EXPECT_TRUE(row(d, eEnlistForcesDialog::hoplites, 0)->unitIcon()->isVisible());
    EXPECT_EQ(row(d, eEnlistForcesDialog::heroes, 1)->bannerPicture(), nullptr);
    // The count header sits at 11/18 of a banner list's width.
    eEnlistWidget* const hoplites = d->list(eEnlistForcesDialog::hoplites);
    ASSERT_NE(hoplites->countHeader(), nullptr);
    EXPECT_EQ(hoplites->countHeader()->x(), hoplites->width() * 11 / 18);
    EXPECT_EQ(d->list(eEnlistForcesDialog::heroes)->countHeader(), nullptr);
    // The allies list has the first city only.
    EXPECT_EQ(d->list(eEnlistForcesDialog::allies)->areas().size(), 1u);
    // One area for each of the two cities, against the single one of the allies.
    EXPECT_EQ(d->list(eEnlistForcesDialog::hoplites)->areas().size(), 2u);
}

TEST_F(EnlistForces, RowsToggleAlliesReplaceEachOtherAndUnavailableRowsDoNothing) {
    eEnlistForcesDialog* const d = open();
    eEnlistButton* const hoplite = row(d, eEnlistForcesDialog::hoplites, 0);
    clickLeft(hoplite);
    EXPECT_TRUE(hoplite->selected());
    EXPECT_EQ(d->selection().banners, (std::vector<std::shared_ptr<eSoldierBanner>>{h0}));
    // The name's colour follows the choice: style 2 while chosen, 0 otherwise.
    EXPECT_EQ(hoplite->labels()[0]->colourStyle(), 2);
    clickLeft(hoplite);
    EXPECT_FALSE(hoplite->selected());
    EXPECT_TRUE(d->selection().banners.empty());
    EXPECT_EQ(hoplite->labels()[0]->colourStyle(), 0);

    // A banner abroad and a hero away cannot be clicked in.
    clickLeft(row(d, eEnlistForcesDialog::hoplites, 1));
    clickLeft(row(d, eEnlistForcesDialog::heroes, 0));
    EXPECT_TRUE(d->selection().empty());
    // This row looked selected before the click too, so selected() alone does not tell that a
    // force is chosen; the selection does.
    EXPECT_TRUE(row(d, eEnlistForcesDialog::hoplites, 1)->selected());

    // A second ally replaces the first; the chosen one again: none.
    eEnlistButton* const ally3 = row(d, eEnlistForcesDialog::allies, 1);
    eEnlistButton* const ally4 = row(d, eEnlistForcesDialog::allies, 2);
    // Row 0 is ally 2, whose army is away, so the click leaves the choice empty.
    clickLeft(row(d, eEnlistForcesDialog::allies, 0));
    EXPECT_TRUE(d->selection().allies.empty());
    clickLeft(ally3);
    clickLeft(ally4);
    EXPECT_FALSE(ally3->selected());
    EXPECT_TRUE(ally4->selected());
    EXPECT_EQ(d->selection().allies, (std::vector<std::shared_ptr<eWorldCity>>{world.city(4)}));
    clickLeft(ally4);
    EXPECT_TRUE(d->selection().allies.empty());
    EXPECT_FALSE(ally4->selected());

    // A hero pair goes in and out.
    clickLeft(row(d, eEnlistForcesDialog::heroes, 1));
    // A hero is stored together with its city's id, here city 0.
    EXPECT_EQ(d->selection().heroes, (std::vector<std::pair<eCityId, eHeroType>>{{0, eHeroType::jason}}));
}

TEST_F(EnlistForces, SelectAllTakesOnlyAvailableForcesOfTheShownCityAndClearKeepsOtherCities) {
    eEnlistForcesDialog* const d = open();
    // Switch to city 1, choose its hoplites, then back to city 0.
    clickLeft(d->citySwitch());
    // Areas are indexed by the position of the city in the list given to the dialog. Switching
    // also has to exchange the scroll's content, or the old city's rows would stay on show.
    EXPECT_EQ(area(d, eEnlistForcesDialog::hoplites), d->list(eEnlistForcesDialog::hoplites)->areas().at(1));
    EXPECT_EQ(d->list(eEnlistForcesDialog::hoplites)->scroll()->content(),
              area(d, eEnlistForcesDialog::hoplites));
    // The allies stay with the first city.
    EXPECT_EQ(area(d, eEnlistForcesDialog::allies), d->list(eEnlistForcesDialog::allies)->areas().at(0));
    clickLeft(row(d, eEnlistForcesDialog::hoplites, 0));
    // With two cities a second click wraps round to the first.
    clickLeft(d->citySwitch());

    clickLeft(d->selectAllButton());
    // A reference into the dialog, still readable after the confirm below because the dialog is
    // then only marked for deletion.
    const eEnlistedForces& s = d->selection();
    // City 0's available banners (not h1, abroad), Jason (not Achilles,
    // away), the first ally whose army is home, and city 1's choice.
    EXPECT_EQ(s.banners, (std::vector<std::shared_ptr<eSoldierBanner>>{r0, h0, h2}));
    EXPECT_EQ(s.heroes, (std::vector<std::pair<eCityId, eHeroType>>{{0, eHeroType::jason}}));
    // Select all also keeps to one ally: 2 is skipped as away, 3 is taken and 4 is left out.
    EXPECT_EQ(s.allies, (std::vector<std::shared_ptr<eWorldCity>>{world.city(3)}));
    EXPECT_TRUE(row(d, eEnlistForcesDialog::allies, 1)->selected());
    EXPECT_FALSE(row(d, eEnlistForcesDialog::allies, 2)->selected());

    // Confirming sends what is chosen, once, with no good, and closes.
    clickLeft(d->confirmButton());
    ASSERT_EQ(mSent.size(), 1u);
    EXPECT_EQ(mSent[0].banners, s.banners);
    EXPECT_EQ(mResources[0], eResourceType::none);
    EXPECT_TRUE(d->deletePending());

    // Clear empties the shown city only.
    eEnlistForcesDialog* const e = open();
    clickLeft(e->citySwitch());
    clickLeft(row(e, eEnlistForcesDialog::hoplites, 0));
    clickLeft(e->citySwitch());
    clickLeft(e->selectAllButton());
    clickLeft(e->clearButton());
    // City 0 is on show when clear is clicked, so r0, h0, Jason and the ally go while city 1's h2
    // stays.
    EXPECT_EQ(e->selection().banners, (std::vector<std::shared_ptr<eSoldierBanner>>{h2}));
    EXPECT_TRUE(e->selection().heroes.empty());
    EXPECT_TRUE(e->selection().allies.empty());
    // Unavailable rows keep their look.
    EXPECT_TRUE(row(e, eEnlistForcesDialog::hoplites, 1)->selected());
    EXPECT_FALSE(row(e, eEnlistForcesDialog::hoplites, 0)->selected());
}

// A message's age is counted in paints, not in time, so calling paintEvent directly makes its
// expiry exact. One added at paint 40 is still there at 140 and gone at 141.
TEST_F(EnlistForces, ConfirmWithoutBannerOrHeroShowsMessagesThatExpireInTurn) {
    mTexts.set(5, 13, "Choose someone");
    eEnlistForcesDialog* const d = open();
    ePainter painter(nullptr);
    // These 39 paints and the one after the click make the first message start at paint 40 rather
    // than 0, so its expiry must be measured from its own start.
    for(int i = 0; i < 39; i++) d->paintEvent(painter);
    // An ally alone does not count.
    clickLeft(row(d, eEnlistForcesDialog::allies, 1));
    d->paintEvent(painter); // paint 40
    clickLeft(d->confirmButton());
    EXPECT_TRUE(mSent.empty());
    EXPECT_FALSE(d->deletePending());
    ASSERT_EQ(d->messageCount(), 1u);
    eFramedLabel* const first = d->message(0);
    EXPECT_EQ(first->text(), "Choose someone");
    EXPECT_EQ(first->type(), 1);
    EXPECT_EQ(first->parent(), d);
    const int p = d->padding();
    // The first message sits six paddings down; each later one follows the message above it with a
    // gap of two paddings.
    EXPECT_EQ(first->y(), 6 * p);
    for(int i = 0; i < 20; i++) d->paintEvent(painter); // paint 60
    clickLeft(d->confirmButton());
    ASSERT_EQ(d->messageCount(), 2u);
    eFramedLabel* const second = d->message(1);
    EXPECT_EQ(second->y(), 6 * p + first->height() + 2 * p);

    while(d->paintCount() < 140) d->paintEvent(painter);
    EXPECT_EQ(d->messageCount(), 2u);
    d->paintEvent(painter); // 141: the first has gone
    ASSERT_EQ(d->messageCount(), 1u);
    EXPECT_EQ(d->message(0), second);
    // The remaining message moves up into the freed place.
    EXPECT_EQ(second->y(), 6 * p);
    // The removed label may still be read, as its deletion waits for the deferred calls.
    EXPECT_TRUE(first->deletePending());
}

TEST_F(EnlistForces, WithGoodsTheButtonChoosesTheGoodTheActionReceives) {
    mTexts.set(283, 23, "Nothing");
    eWidget* const screen = new eWidget(&mWindow);
    screen->resize(1280, 720);
    // The chooser opens in the window's current widget, not in the dialog or mParent, so the test
    // needs one here and searches it below.
    mWindow.setCurrentWidget(screen);
    eEnlistForcesDialog* const d =
        open({0}, {eResourceType::none, eResourceType::drachmas, eResourceType::wine});
    EXPECT_EQ(d->citySwitch(), nullptr);
    ASSERT_NE(d->resourceButton(), nullptr);
    EXPECT_EQ(d->resourceButton()->text(), "Nothing");
    // Title at g without a switch.
    EXPECT_EQ(d->titleLabel()->x(), 15);
    clickLeft(d->resourceButton());
    const auto chooser = findWidgets<eChooseButton>(screen);
    ASSERT_EQ(chooser.size(), 1u);
    const auto entries = findWidgets<eFramedButton>(chooser[0]);
    ASSERT_EQ(entries.size(), 3u);
    // The entries keep the order of the goods passed to open(): none at 0, drachmas at 1, wine at
    // 2.
    clickLeft(entries[2]);
    EXPECT_EQ(d->resource(), eResourceType::wine);
    EXPECT_EQ(d->resourceButton()->text(), eResourceType::name(eResourceType::wine));
    // A good alone is not enough to confirm; a banner or a hero must be chosen as well.
    clickLeft(row(d, eEnlistForcesDialog::hoplites, 0));
    clickLeft(d->confirmButton());
    ASSERT_EQ(mResources.size(), 1u);
    EXPECT_EQ(mResources[0], eResourceType::wine);
    mWindow.setCurrentWidget(nullptr);
}

// The forces still hold banners, heroes and allies, but without a city no list gets an area, not
// even the allies' one. Select all must then cope with null areas and choose nothing.
TEST_F(EnlistForces, WithoutCitiesTheListsStayEmpty) {
    eEnlistForcesDialog* const d = open({});
    for(int l = 0; l < eEnlistForcesDialog::listCount; l++) {
        EXPECT_EQ(d->list(static_cast<eEnlistForcesDialog::eList>(l))->currentArea(), nullptr);
    }
    clickLeft(d->selectAllButton());
    EXPECT_TRUE(d->selection().empty());
}

// Escape or a right press closes each closable dialog; other keys and
// presses are taken and change nothing.
TEST_F(EnlistForces, ClosableDialogsCloseOnEscapeOrARightPressAndTakeEverything) {
    // Each maker builds a fresh dialog per call, because every kind is closed twice, once by each
    // way of closing.
    const std::vector<std::function<eClosableDialog*()>> makers = {
        [this]() { return open(); },
        [this]() {
            auto* const d = new eRequestDialog(&mWindow);
            mParent.addWidget(d);
            d->initialize(world.city(3), &world, {}, {}, {}, 0);
            return d;
        },
        [this]() {
            auto* const d = new eGiftDialog(&mWindow);
            mParent.addWidget(d);
            d->initialize(world.city(3), {}, board.get());
            return d;
        },
        [this]() {
            auto* const d = new eGiftSizeDialog(&mWindow);
            mParent.addWidget(d);
            d->initialize(eResourceType::wine, world.city(3), {}, board.get(), 0);
            return d;
        },
    };
    for(size_t i = 0; i < makers.size(); i++) {
        SCOPED_TRACE(i);
        eClosableDialog* const a = makers[i]();
        // A key or press that does nothing still returns true: the dialog takes it, so it is not
        // left for anything else to handle.
        EXPECT_TRUE(a->keyPressEvent(keyAt(1, 1, SDL_SCANCODE_A)));
        EXPECT_TRUE(a->mousePressEvent(mouseAt(1, 1, eMouseButton::left)));
        EXPECT_FALSE(a->deletePending());
        EXPECT_TRUE(a->keyPressEvent(keyAt(1, 1, SDL_SCANCODE_ESCAPE)));
        EXPECT_TRUE(a->deletePending());
        // The first dialog is already pending deletion and could not show that the right press
        // closes it.
        eClosableDialog* const b = makers[i]();
        EXPECT_TRUE(b->mousePressEvent(mouseAt(1, 1, eMouseButton::right)));
        EXPECT_TRUE(b->deletePending());
    }
    mWindow.runDeferredCalls();
    // Closing this way is a cancel: the forces dialog's action has not run, even after the
    // deferred calls.
    EXPECT_TRUE(mSent.empty());
}

} // namespace
