// The military advisor with its lists and orders, the details of the
// forces with their status buttons, and the army menu.
#include <memory>
#include <string>
#include <vector>

#include "advisortestutil.h"
#include "buildings/eemployingbuilding.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "ui/ebutton.h"
#include "ui/eframedwidget.h"
#include "ui/emicrobutton.h"
#include "ui/escrollwidget.h"
#include "ui/game/earmymenu.h"
#include "ui/game/eminimap.h"
#include "ui/game/emilitarydatawidget.h"
#include "ui/game/emilitarymoreinfowidget.h"
#include "ui/game/eviewmodebutton.h"
#include "../widgetsearch.h"

namespace {

using B = eSoldierBannerType;

// Fixture for the advisor page, the details dialog and the army menu. Tests make banners and
// soldiers with its helpers, call refresh() to let the page notice changes made behind its back,
// and then read the widgets.
class Military : public eAdvisorTest {
protected:
    Military() {
        mView->togglePause();
        city = mBoard->boardCity(0);
        eInterfaceTextures& ui = eGameTextures::interfaceTextures[1];
        ui.okButton = eTextureCollection();
        sizedPictures(ui.okButton, 20, 20, 3);
    }
    // This body runs before the members and the base are destroyed, so queued deletions are
    // carried out while the banners, soldiers and board still exist.
    ~Military() override {
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
    }

    // Null when page 9 holds another kind of panel; refresh() uses the result without a check.
    eMilitaryDataWidget* panel() const {
        return dynamic_cast<eMilitaryDataWidget*>(menu()->pages()[9].panel);
    }
    // The page brings its lists and captions up to date while painting. Setting the paint count to
    // 0 makes the next paint do that work, and the painter without a renderer is there only to
    // drive it.
    void refresh() {
        panel()->setPaintCount(0);
        ePainter painter(nullptr);
        panel()->paintTree(painter);
    }
    // A banner of city 0 with the count, at home unless placed.
    std::shared_ptr<eSoldierBanner> banner(B type, int count = 4, eCityId c = 0) {
        auto b = makeSelfRef<eSoldierBanner>(type, mBoard.get());
        b->setCityId(c);
        b->setCurrentCityId(c);
        b->setCount(count);
        // The city holds the banner from here on, so a test may drop the returned pointer and the
        // banner lives on.
        mBoard->boardCity(c)->registerBanner(b);
        return b;
    }
    // A soldier of the banner standing on a tile, with the action type.
    void soldier(eSoldierBanner& b, eCharacterActionType action) {
        const auto s = b.createSoldier(tileAtXY(mBoard.get(), 10, 10));
        // A fatal assertion leaves only this helper, not the test that called it, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(s);
        s->setActionType(action);
        mSoldiers.push_back(s);
    }
    // The number of buttons in each row from the top, so six banners at five to a row give {5, 1}.
    static std::vector<size_t> rowSizes(const eForcesWidget* w) {
        std::vector<size_t> out;
        for(const eWidget* r : w->rowsWidget()->children()) out.push_back(r->children().size());
        return out;
    }
    // The visible lists in the order they are stacked: abroad, field, home. Comparisons with the
    // result therefore check the order as well.
    static std::vector<const eForcesWidget*> shownLists(const eMilitaryDataWidget* p) {
        std::vector<const eForcesWidget*> out;
        for(const eForcesWidget* w : {p->abroadForces(), p->fieldForces(), p->homeForces()}) {
            if(w->isVisible()) out.push_back(w);
        }
        return out;
    }

    // A plain pointer into the current board. A test that makes a new board has to fetch it again.
    eBoardCity* city = nullptr;
    std::vector<std::shared_ptr<eSoldier>> mSoldiers;
    std::vector<std::shared_ptr<eBuilding>> mBuildings;
};

TEST_F(Military, WithoutBannersNoListAndNoOrders) {
    eMilitaryDataWidget* const p = panel();
    EXPECT_EQ(p->viewModeButton()->mode(), 22);
    EXPECT_EQ(p->viewModeButton()->textLabel()->text(), "14:16");
    EXPECT_EQ(p->abroadForces()->titleLabel()->text(), "51:1");
    EXPECT_EQ(p->fieldForces()->titleLabel()->text(), "51:0");
    EXPECT_EQ(p->homeForces()->titleLabel()->text(), "51:2");
    EXPECT_TRUE(p->moreInfoButton()->isVisible());
    refresh();
    // Hidden lists also shrink to height 0, so the column that stacks them collapses too.
    EXPECT_TRUE(shownLists(p).empty());
    for(const eForcesWidget* w : {p->abroadForces(), p->fieldForces(), p->homeForces()}) EXPECT_EQ(w->height(), 0);
    EXPECT_EQ(p->forcesColumn()->height(), 0);
    EXPECT_EQ(p->forcesButton()->text(), "51:82");
    EXPECT_EQ(p->forcesButton()->tooltip(), "68:37");
    EXPECT_EQ(p->middleButton()->text(), "51:83");
    EXPECT_EQ(p->towersButton()->text(), "51:84");
    EXPECT_EQ(p->towersButton()->tooltip(), "68:39");
    // With no banners and no towers there is nothing to order, so the clicks must leave the
    // caption as it was.
    clickLeft(p->forcesButton());
    clickLeft(p->towersButton());
    EXPECT_EQ(p->forcesButton()->text(), "51:82");
    // The strip at the bottom of the inner widget, the lists above it.
    eWidget* const strip = p->forcesButton()->parent()->parent();
    EXPECT_EQ(strip->y() + strip->height(), p->innerWidget()->height());
    EXPECT_EQ(p->scrollWidget()->height(), strip->y());
    EXPECT_EQ(p->forcesButton()->parent()->x(), 18);
    EXPECT_EQ(p->forcesButton()->width(), 84);
}

TEST_F(Military, BannersAtHomeAreCalledOutThenSentHome) {
    std::vector<std::shared_ptr<eSoldierBanner>> held;
    for(int i = 0; i < 6; i++) held.push_back(banner(B::hoplite));
    eMilitaryDataWidget* const p = panel();
    refresh();
    EXPECT_EQ(shownLists(p), std::vector<const eForcesWidget*>{p->homeForces()});
    EXPECT_EQ(rowSizes(p->homeForces()), (std::vector<size_t>{5, 1}));
    EXPECT_EQ(p->forcesButton()->text(), "51:8");
    EXPECT_EQ(p->forcesButton()->tooltip(), "68:171");
    // The click itself updates the lists and the caption. No refresh() stands between it and the
    // checks below.
    clickLeft(p->forcesButton());
    for(const auto& b : held) EXPECT_FALSE(b->isHome());
    EXPECT_EQ(shownLists(p), std::vector<const eForcesWidget*>{p->fieldForces()});
    EXPECT_EQ(p->forcesButton()->text(), "51:6");
    EXPECT_EQ(p->forcesButton()->tooltip(), "68:170");
    // With some at home and some in the field the order is to go home.
    held[0]->goHome();
    // goHome() was called on the banner directly and not through the page, so the page needs a
    // paint to see it.
    refresh();
    EXPECT_EQ(p->forcesButton()->text(), "51:6");
    clickLeft(p->forcesButton());
    for(const auto& b : held) EXPECT_TRUE(b->isHome());
    EXPECT_EQ(p->forcesButton()->text(), "51:8");
    // Eleven: three rows.
    for(int i = 0; i < 5; i++) held.push_back(banner(B::horseman));
    refresh();
    EXPECT_EQ(rowSizes(p->homeForces()), (std::vector<size_t>{5, 5, 1}));
    EXPECT_EQ(p->homeForces()->rowsWidget()->children().at(1)->y(),
              p->homeForces()->rowsWidget()->children().at(0)->height());
}

TEST_F(Military, OnlyTheListsThatChangedRebuild) {
    const auto a = banner(B::hoplite);
    const auto b = banner(B::hoplite);
    const auto c = banner(B::horseman);
    c->callOut();
    eMilitaryDataWidget* const p = panel();
    refresh();
    // Copies of the row pointers, not references. Comparing them later tells whether the same
    // widgets are still in place or new ones were built.
    const std::vector<eWidget*> fieldRows = p->fieldForces()->rowsWidget()->children();
    const std::vector<eWidget*> homeRows = p->homeForces()->rowsWidget()->children();
    refresh();
    EXPECT_EQ(p->homeForces()->rowsWidget()->children(), homeRows);
    // Moves b from the home list to the abroad list. The field list, which holds only c, has no
    // reason to change and must keep its rows.
    b->setAbroad(true);
    refresh();
    EXPECT_EQ(shownLists(p), (std::vector<const eForcesWidget*>{p->abroadForces(), p->fieldForces(),
                                                                 p->homeForces()}));
    EXPECT_EQ(p->fieldForces()->rowsWidget()->children(), fieldRows);
    EXPECT_NE(p->homeForces()->rowsWidget()->children(), homeRows);
    // The old rows are only marked for deletion until the deferred calls run at the end of the
    // test. Until then the saved pointers can be read, and no new row can take an old one's
    // address and upset the comparison above.
    for(eWidget* const r : homeRows) EXPECT_TRUE(r->deletePending());
    // Stacked without gaps: abroad, field, home.
    EXPECT_EQ(p->fieldForces()->y(), p->abroadForces()->height());
    EXPECT_EQ(p->homeForces()->y(), p->abroadForces()->height() + p->fieldForces()->height());
    EXPECT_EQ(p->abroadForces()->banners().at(0).get(), b.get());
    mWindow.runDeferredCalls();
}

TEST_F(Military, ABannerButtonSelectsItAloneAndCentresTheView) {
    // A board larger than the view, which can then centre anywhere.
    makeBoard(80, 400);
    makeView();
    // The view was made anew, so the pause switch and the city pointer set up by the fixture's
    // constructor have to be set up again.
    mView->togglePause();
    mView->viewTile(mBoard->tileAtCell(40, 50));
    // The page lists the banners of the viewed city, so the view is brought over city 0 before
    // anything else is checked.
    mView->updateViewedCity();
    ASSERT_EQ(mView->viewedCity(), 0);
    city = mBoard->boardCity(0);
    auto a = banner(B::hoplite);
    const auto b = banner(B::horseman);
    b->callOut();
    // Row 300 is far from row 50, where the view starts, so centring on the banner has to move the
    // view visibly.
    const eTile* const spot = mBoard->tileAtCell(40, 300);
    b->moveTo(spot->x(), spot->y());
    ASSERT_NE(b->tile(), nullptr);
    // Selected beforehand so that the click can be seen to replace the selection rather than add
    // to it.
    mBoard->selectSoldierBanner(a.get());
    eMilitaryDataWidget* const p = panel();
    refresh();
    ASSERT_EQ(p->fieldForces()->banners().size(), 1u);
    auto* const button = dynamic_cast<eButtonBase*>(p->fieldForces()->rowsWidget()->children().at(0)->children().at(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tooltip(), b->name());
    // The view elsewhere first; the click centres it as viewing the
    // banner's tile does.
    mView->viewTile(mBoard->tileAtCell(40, 50));
    clickLeft(button);
    EXPECT_EQ(mBoard->selectedBanners(), std::vector<eSoldierBanner*>{b.get()});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    // The position after the click is saved, then the view is moved away and sent to the banner's
    // tile directly. Both ways must end at the same offsets.
    const SDL_Point centred{mView->dx(), mView->dy()};
    mView->viewTile(mBoard->tileAtCell(40, 50));
    // Guards the comparison: if the view had not moved away, the equalities below would hold
    // without proving anything.
    ASSERT_NE(mView->dy(), centred.y);
    mView->viewTile(b->tile());
    EXPECT_EQ(mView->dx(), centred.x);
    EXPECT_EQ(mView->dy(), centred.y);
    // A banner abroad is selected without moving the view.
    const auto c = banner(B::hoplite);
    c->setAbroad(true);
    refresh();
    const int dx = mView->dx();
    const int dy = mView->dy();
    clickLeft(p->abroadForces()->rowsWidget()->children().at(0)->children().at(0));
    EXPECT_EQ(mBoard->selectedBanners(), std::vector<eSoldierBanner*>{c.get()});
    EXPECT_EQ(mView->dx(), dx);
    EXPECT_EQ(mView->dy(), dy);
    // A banner gone: its button does nothing.
    auto* const homeButton = p->homeForces()->rowsWidget()->children().at(0)->children().at(0);
    mBoard->removeSoldierBanner(a.get());
    a.reset();
    clickLeft(homeButton);
    EXPECT_EQ(mBoard->selectedBanners(), std::vector<eSoldierBanner*>{c.get()});
}

TEST_F(Military, TheTowersAreMannedAndUnmannedByTheStrip) {
    eMilitaryDataWidget* const p = panel();
    // Making the tower with the board is enough for the strip to count it. It is never placed, yet
    // the caption changes from 51:84, shown when there are no towers, to 51:11.
    mBuildings.push_back(std::make_shared<eEmployingBuilding>(mBoard.get(), eBuildingType::tower, 2, 2, 0, 0));
    refresh();
    EXPECT_TRUE(city->towersManned());
    EXPECT_EQ(p->towersButton()->text(), "51:11");
    EXPECT_EQ(p->towersButton()->tooltip(), "68:174");
    // Each click flips the city's flag and updates the caption and tooltip at once: 51:11 while
    // the towers are manned, 51:12 while they are not.
    clickLeft(p->towersButton());
    EXPECT_FALSE(city->towersManned());
    EXPECT_EQ(p->towersButton()->text(), "51:12");
    EXPECT_EQ(p->towersButton()->tooltip(), "68:175");
    clickLeft(p->towersButton());
    EXPECT_TRUE(city->towersManned());
    EXPECT_EQ(p->towersButton()->text(), "51:11");
}

TEST_F(Military, BannerIconsByTypeAndAtlanteanCities) {
    const auto& ui = eGameTextures::interfaceTextures[1];
    struct eCase {
        B type;
        bool atlantean;
        const eTextureCollection* set;
        int entry;
    };
    // The Atlantean set replaces the icons of hoplites, horsemen and rock throwers only, and in
    // another order: a hoplite is entry 1 in the common set but 2 in the Atlantean one. Amazons
    // and Ares warriors keep the common icons, and an invader shares entry 0 with the horseman.
    const eCase cases[] = {
        {B::hoplite, false, &ui.bannerPictures2, 1},       {B::horseman, false, &ui.bannerPictures2, 0},
        {B::rockThrower, false, &ui.bannerPictures2, 2},   {B::amazon, false, &ui.bannerPictures2, 4},
        {B::aresWarrior, false, &ui.bannerPictures2, 5},   {B::invader, false, &ui.bannerPictures2, 0},
        {B::hoplite, true, &ui.koralithBannerPictures, 2}, {B::horseman, true, &ui.koralithBannerPictures, 0},
        {B::rockThrower, true, &ui.koralithBannerPictures, 1}, {B::amazon, true, &ui.bannerPictures2, 4},
        {B::aresWarrior, true, &ui.bannerPictures2, 5},
    };
    for(const eCase& c : cases) {
        EXPECT_EQ(bannerTypeIcon(1, c.type, c.atlantean), c.set->getTexture(c.entry))
            << static_cast<int>(c.type) << " " << c.atlantean;
    }
    // In the list: an Atlantean city's hoplites.
    city->setAtlantean(true);
    banner(B::hoplite);
    refresh();
    const auto* const button =
        dynamic_cast<eButtonBase*>(panel()->homeForces()->rowsWidget()->children().at(0)->children().at(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(const_cast<eButtonBase*>(button)->texture(), ui.koralithBannerPictures.getTexture(2));
    // Flags: id modulo the pictures, never negative; none without pictures.
    EXPECT_EQ(bannerFlagPicture(1, 23), ui.bannerPictures.getTexture(3));
    // With 20 pictures, 23 gives 3. In C++ -1 % 20 is -1, so a negative id has to be wrapped
    // round, here to 19.
    EXPECT_EQ(bannerFlagPicture(1, -1), ui.bannerPictures.getTexture(19));
    EXPECT_EQ(bannerFlagPicture(0, 5), nullptr);
}

TEST_F(Military, MoreInfoOpensTheDetailsOfTheViewedCity) {
    banner(B::horseman);
    clickLeft(panel()->moreInfoButton());
    const auto details = findWidgets<eMilitaryMoreInfoWidget>(mView);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->board(), mBoard.get());
    // The right column has three sections in any case, and the left column adds one for each kind
    // the city has, here the horsemen.
    ASSERT_EQ(details[0]->sections().size(), 4u);
    clickLeft(details[0]->okButton());
    EXPECT_TRUE(details[0]->deletePending());
}

// Opens the details dialog directly instead of through the page's button, so a test can choose the
// city and set up the banners first.
class MilitaryDetails : public Military {
protected:
    eMilitaryMoreInfoWidget* open(eCityId c = 0) {
        auto* const d = new eMilitaryMoreInfoWidget(&mWindow, mView, false, false);
        // The dialog is filled here from the state the banners have now. Tests change the banners
        // first and open a new dialog to see the result.
        d->initialize(mBoard.get(), c);
        mView->openDialog(d);
        return d;
    }
    static std::vector<std::string> texts(eWidget* w) {
        std::vector<std::string> out;
        for(eLabel* const l : findWidgets<eLabel>(w)) {
            if(!l->text().empty()) out.push_back(l->text());
        }
        return out;
    }
};

TEST_F(MilitaryDetails, WithoutACityOnlyTheCaptionsAndThreeEmptySections) {
    // Id 3 stands for a city the board does not have. The dialog must still build, with its
    // captions and three sections that hold no rows.
    eMilitaryMoreInfoWidget* const d = open(3);
    EXPECT_EQ(texts(d->leftColumn()), std::vector<std::string>{"51:13"});
    EXPECT_EQ(texts(d->rightColumn()),
              (std::vector<std::string>{"51:32", "283:12", "51:54", "51:67", "51:17", "283:12", "51:68",
                                        "51:17", "283:12"}));
    ASSERT_EQ(d->sections().size(), 3u);
    for(eArmySection* const s : d->sections()) EXPECT_EQ(s->type(), 2);
    const int sp = 10;
    // One padding separates two equal columns. The right one is aligned to the right edge, so an
    // odd pixel falls into the gap: a width of 601 gives two columns of 295 and a gap of 11.
    const int column = (d->centralWidget()->width() - sp) / 2;
    EXPECT_EQ(d->leftColumn()->width(), column);
    EXPECT_EQ(d->rightColumn()->x() + d->rightColumn()->width(), d->centralWidget()->width());
    // The right column's third child stands between its first two sections, with a padding above
    // and below it.
    EXPECT_EQ(d->sections()[1]->y(), d->sections()[0]->y() + d->sections()[0]->height() + sp +
                                         d->rightColumn()->children().at(2)->height() + sp);
}

TEST_F(MilitaryDetails, SectionsByKindGreekOrAtlantean) {
    banner(B::rockThrower);
    banner(B::hoplite);
    banner(B::horseman);
    banner(B::amazon);
    banner(B::aresWarrior);
    for(const bool atlantean : {false, true}) {
        // Set before the dialog opens, because the titles and icons are chosen while it is built.
        // The banners are the same in both rounds.
        city->setAtlantean(atlantean);
        eMilitaryMoreInfoWidget* const d = open();
        // A reference into the dialog, valid only until the deferred calls delete it at the end of
        // the round.
        const auto& s = d->sections();
        ASSERT_EQ(s.size(), 6u);
        const char* const titles[3][2] = {{"51:14", "51:86"}, {"51:15", "51:87"}, {"51:16", "51:88"}};
        // The flag serves as the column index: false picks the Greek title, true the Atlantean
        // one.
        for(int i = 0; i < 3; i++) EXPECT_EQ(texts(s[static_cast<size_t>(i)]).at(0), titles[i][atlantean]);
        EXPECT_EQ(s[5]->rows().size(), 2u) << "amazons and Ares warriors";
        // The hoplite row: flag, icon, name, then count and status.
        const auto& row = s[1]->rows().at(0)->children();
        ASSERT_EQ(row.size(), 4u);
        const auto& ui = eGameTextures::interfaceTextures[1];
        EXPECT_EQ(dynamic_cast<eLabel*>(row[1])->texture(),
                  atlantean ? ui.koralithBannerPictures.getTexture(2) : ui.bannerPictures2.getTexture(1));
        // Sacred warriors: no flag, the common icons.
        const auto& sacred = s[5]->rows().at(0)->children();
        // Without the flag the row is one child shorter, so the icon moves to index 0 and the
        // count to index 2. The count is 4, the default of banner().
        ASSERT_EQ(sacred.size(), 3u);
        EXPECT_EQ(dynamic_cast<eLabel*>(sacred[0])->texture(), ui.bannerPictures2.getTexture(4));
        EXPECT_EQ(texts(sacred[2]).at(0), "4");
        d->deleteLater();
        mWindow.runDeferredCalls();
    }
}

TEST_F(MilitaryDetails, MoreBannersThanRowsScrollInSixRows) {
    std::vector<std::shared_ptr<eSoldierBanner>> held;
    for(int i = 0; i < 8; i++) held.push_back(banner(B::hoplite));
    eArmySection* s = open()->sections().at(0);
    EXPECT_EQ(s->scrollWidget(), nullptr);
    EXPECT_EQ(s->rows().size(), 8u);
    // The same eight hoplites, three of them now abroad. On reopening, their section shows six
    // rows at a time while its content keeps the height of eight, so the down button has something
    // to scroll to.
    for(int i = 0; i < 3; i++) held[static_cast<size_t>(i)]->setAbroad(true);
    s = open()->sections().at(0);
    ASSERT_NE(s->scrollWidget(), nullptr);
    ASSERT_FALSE(s->rows().empty());
    EXPECT_EQ(s->scrollWidget()->height(), 6 * s->rows()[0]->height());
    ASSERT_NE(s->scrollWidget()->downButton(), nullptr);
    EXPECT_TRUE(s->scrollWidget()->downButton()->isVisible());
    EXPECT_EQ(s->scrollWidget()->content()->height(), 8 * s->rows()[0]->height());
    EXPECT_EQ(s->statusButtons()[0]->text(), "51:24");
}

TEST_F(MilitaryDetails, TheStatusButtonNamesTheStateAndGivesTheOrder) {
    // The six banners are registered in this order, and the section lists them in the same order,
    // so the indices of the buttons below follow it: empty, home, abroad, fighting, moving,
    // standing.
    const auto empty = banner(B::hoplite, 0);
    const auto home = banner(B::hoplite);
    ASSERT_NO_FATAL_FAILURE(soldier(*home, eCharacterActionType::stand));
    const auto away = banner(B::hoplite);
    away->setAbroad(true);
    const auto fighting = banner(B::hoplite);
    ASSERT_NO_FATAL_FAILURE(soldier(*fighting, eCharacterActionType::fight));
    const auto moving = banner(B::hoplite);
    moving->setHome(false);
    // One walking soldier is enough for the whole banner to count as moving, even with another
    // standing still.
    ASSERT_NO_FATAL_FAILURE(soldier(*moving, eCharacterActionType::walk));
    ASSERT_NO_FATAL_FAILURE(soldier(*moving, eCharacterActionType::stand));
    const auto standing = banner(B::hoplite);
    standing->setHome(false);
    ASSERT_NO_FATAL_FAILURE(soldier(*standing, eCharacterActionType::stand));
    // Confirms that createSoldier() also entered the soldier in its banner. Without soldiers these
    // two would show the state of an empty banner.
    for(eSoldierBanner* const b : {home.get(), fighting.get()}) ASSERT_EQ(b->soldiers().size(), 1u);

    eArmySection* const s = open()->sections().at(0);
    const auto& buttons = s->statusButtons();
    ASSERT_EQ(buttons.size(), 6u);
    // Caption and tooltip for each state. Fighting and moving share the tooltip 51:27, while the
    // other four have their own.
    const std::pair<const char*, const char*> expected[6] = {{"51:18", "51:25"}, {"51:21", "51:28"},
                                                             {"51:24", "51:31"}, {"51:23", "51:27"},
                                                             {"51:20", "51:27"}, {"51:19", "51:26"}};
    for(size_t i = 0; i < 6; i++) {
        EXPECT_EQ(buttons[i]->text(), expected[i].first) << i;
        EXPECT_EQ(buttons[i]->tooltip(), expected[i].second) << i;
        EXPECT_EQ(buttons[i]->width(), 70);
    }
    // Abroad: nothing happens.
    clickLeft(buttons[2]);
    EXPECT_EQ(buttons[2]->text(), "51:24");
    EXPECT_TRUE(away->isAbroad());
    // The empty banner is called out and at once shows it stands.
    clickLeft(buttons[0]);
    EXPECT_FALSE(empty->isHome());
    EXPECT_EQ(buttons[0]->text(), "51:19");
    // A standing banner goes home and shows it at once.
    clickLeft(buttons[5]);
    EXPECT_TRUE(standing->isHome());
    EXPECT_EQ(buttons[5]->text(), "51:21");
    // Fighting comes first: the banner at home with a fighting soldier is
    // sent home, not called out.
    clickLeft(buttons[3]);
    EXPECT_TRUE(fighting->isHome());
    clickLeft(buttons[4]);
    EXPECT_TRUE(moving->isHome());
}

class ArmyMenu : public Military {};

TEST_F(ArmyMenu, ItsPiecesStandWhereSizeOnePutsThem) {
    eArmyMenu* const a = mView->armyMenu();
    eWidget* const inner = a->innerWidget();
    EXPECT_EQ(inner->x(), 23);
    EXPECT_EQ(inner->y(), 26);
    EXPECT_EQ(inner->width(), 142);
    EXPECT_EQ(inner->height(), 432);
    EXPECT_EQ(a->miniMap()->width(), 142);
    EXPECT_EQ(a->miniMap()->height(), 112);
    EXPECT_EQ(a->captionLabel()->x(), 1);
    EXPECT_EQ(a->captionLabel()->y(), 121);
    EXPECT_EQ(a->captionLabel()->width(), 142);
    EXPECT_EQ(a->captionLabel()->height(), 46);
    // q 75, b 177, c = 30 + 5.
    const SDL_Point places[7] = {{0, 177}, {75, 177}, {0, 212}, {75, 212}, {0, 247}, {0, 247}, {75, 247}};
    ASSERT_EQ(a->buttons().size(), 7u);
    for(size_t i = 0; i < 7; i++) {
        EXPECT_EQ(a->buttons()[i]->x(), places[i].x) << i;
        EXPECT_EQ(a->buttons()[i]->y(), places[i].y) << i;
    }
    EXPECT_EQ(a->buttons()[4], a->callOutButton());
    EXPECT_EQ(a->buttons()[5], a->sendHomeButton());
    EXPECT_FALSE(a->sendHomeButton()->isVisible());
    EXPECT_EQ(a->box()->x(), 0);
    // 105 + 177 + 4 = 286, one row step below the last row of buttons plus a gap of 4. With its
    // height of 100 the box ends at 386, inside the inner widget's 432.
    EXPECT_EQ(a->box()->y(), 3 * 35 + 177 + 4);
    EXPECT_EQ(a->box()->width(), 142);
    EXPECT_EQ(a->box()->height(), 100);
    EXPECT_EQ(a->box()->type(), 2);
}

TEST_F(ArmyMenu, CallingOutSwapsAtOnceAndTheFrameFollowsTheSelection) {
    const auto home = banner(B::hoplite);
    const auto field = banner(B::horseman);
    field->callOut();
    eArmyMenu* const a = mView->armyMenu();
    mBoard->selectSoldierBanner(home.get());
    // Selecting on the board adds to the selection, so both banners are now selected, unlike a
    // click on a banner button of the advisor, which selects that banner alone.
    mBoard->selectSoldierBanner(field.get());
    frame();
    EXPECT_TRUE(a->isVisible());
    // For a mixed selection the menu offers to call out, whereas the advisor's strip offers to
    // send home. The two rules differ and must not be merged.
    EXPECT_TRUE(a->callOutButton()->isVisible()) << "one of the two is at home";
    EXPECT_FALSE(a->sendHomeButton()->isVisible());
    clickLeft(a->callOutButton());
    EXPECT_FALSE(home->isHome());
    // Checked before the next frame: the click swaps the buttons itself, and the frame that
    // follows must come to the same result.
    EXPECT_FALSE(a->callOutButton()->isVisible());
    EXPECT_TRUE(a->sendHomeButton()->isVisible());
    frame();
    EXPECT_TRUE(a->sendHomeButton()->isVisible());
    clickLeft(a->sendHomeButton());
    EXPECT_TRUE(home->isHome());
    EXPECT_TRUE(field->isHome());
    EXPECT_TRUE(a->callOutButton()->isVisible());
    EXPECT_FALSE(a->sendHomeButton()->isVisible());
}

TEST_F(ArmyMenu, CallingOutAnEmptyBannerThatLeavesTheBoardIsSafe) {
    // Held by its city alone: called out without a count or soldiers it
    // leaves the board while its order runs.
    const std::weak_ptr<eSoldierBanner> weak = banner(B::hoplite, 0);
    mBoard->selectSoldierBanner(weak.lock().get());
    frame();
    clickLeft(mView->armyMenu()->callOutButton());
    // An expired pointer proves that the banner was destroyed during the click, so the order ran
    // while its own banner went away. The board's selection holds plain pointers and must have
    // dropped it too.
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(mBoard->selectedBanners().empty());
    // One more frame makes the menu update itself with nothing selected, after the banner it
    // showed is gone.
    frame();
}

} // namespace
