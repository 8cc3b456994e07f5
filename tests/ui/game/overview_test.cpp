// The overview advisor: the six verdicts on the viewed city, the list of
// quest and request buttons and what a click on each does.
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "advisortestutil.h"
#include "board/eworkforce.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/military/eheroshall.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/gods/egodtype.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "characters/gods/egodquest.h"
#include "events/egodquestevents.h"
#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/edialogs.h"
#include "ui/escrollwidget.h"
#include "ui/game/eminimap.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/erequestbutton.h"
#include "ui/game/eviewmodebutton.h"
#include "../widgetsearch.h"

namespace {

// Brings a city and its player into known states, repaints the overview page and compares
// captions, verdicts and request buttons with expected text keys. Verdicts are read after refresh,
// which resets the panel's paint count, while the ready marks of the buttons are read after a
// frame. Events and buildings are owned by the fixture and the player's lists get plain event
// pointers, so a test decides when an event or a building ceases to exist. A click on a button
// ends in a question, a tip or, for troops, the board's enlist callback; a question acts when its
// accept button is clicked.
class Overview : public eAdvisorTest {
protected:
    // languageTexts is shared by the whole program, so it is copied before the entry below is
    // changed, and the destructor puts the copy back.
    Overview() : mSavedLanguage(languageTexts) {
        languageTexts["hero_not_arrived"] = "%1 is on the way";
        city = mBoard->boardCity(0);
        player = mBoard->boardPlayer(0);
        // Frames paint without moving the board's time.
        mView->togglePause();
    }
    // Widgets go first, with their deferred calls, because buttons and questions refer to the
    // events; events and buildings follow, and the shared texts are restored last.
    ~Overview() override {
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
        mEvents.clear();
        mBuildings.clear();
        languageTexts = mSavedLanguage;
    }

    eOverviewDataWidget* overview() const {
        return dynamic_cast<eOverviewDataWidget*>(menu()->pages()[11].panel);
    }
    // A refreshing paint of the panel.
    void refresh() {
        // A count of 0 makes the next paint one that works the rows out anew. Without the reset,
        // the rows could still show the texts of an earlier state.
        overview()->setPaintCount(0);
        // The painter has no renderer: the paint is run for its effect on the widgets, not for a
        // picture.
        ePainter painter(nullptr);
        overview()->paintTree(painter);
    }
    // Takes the row as a pointer to the accessor, so that a table of cases can name the row it
    // checks.
    std::string verdict(eOverviewEntry* (eOverviewDataWidget::*row)() const) {
        refresh();
        return (overview()->*row)()->valueLabel()->text();
    }
    // A building of the type in city 0 offering no jobs.
    void building(int type, eCityId c = 0, int jobs = 0) {
        // Held in mBuildings, so removing it from there also takes the building out of the city's
        // counts.
        mBuildings.push_back(std::make_shared<eEmployingBuilding>(
            mBoard.get(), static_cast<eBuildingType>(type), 2, 2, jobs, c));
    }
    // City 0's population such that its workers number n.
    void workers(int n) {
        // Tries populations from 0 upwards and stops at the first that gives n workers. Each step
        // adds the difference to the present population, so the city really stands at p: from 40
        // people, step 0 changes it by -40.
        for(int p = 0; p < 100000; p++) {
            city->changePopulation(p - city->population());
            if(city->workforce().workers() == n) return;
        }
        // A fatal failure leaves this helper but not the calling test, which is why callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        FAIL() << "no population gives " << n << " workers";
    }
    // A second city of the player on the board.
    eBoardCity* secondCity() {
        // Ownership in the world comes first, then the city on the board, then the sync that
        // brings the board's players in line with it.
        mWorld.setCityPlayer(1, 0);
        eBoardCity* const c = mBoard->addBoardCity(1);
        mBoard->syncPlayers();
        return c;
    }
    // A warehouse of the city holding n of the good.
    eStorageBuilding* store(eCityId c, eResourceType r, int n) {
        auto w = std::make_shared<eStorageBuilding>(mBoard.get(), eBuildingType::warehouse, 3, 3, 12,
                                                    0xfff40, c, 8);
        w->add(r, n);
        mBuildings.push_back(w);
        // The city answers resourceCount from its last count, so goods put straight into a store
        // need a recount before they show.
        mBoard->boardCity(c)->recountResources();
        return w.get();
    }
    template<class T>
    T* event(int type) {
        auto e = std::dynamic_pointer_cast<T>(createGameEvent(0, type, 0, mBoard.get()));
        // mEvents is the owner; the caller and the player's lists work with the plain pointer.
        mEvents.push_back(e);
        return e.get();
    }
    eGodQuestEvent* quest(eGodType god, eHeroType hero) {
        auto* const q = event<eGodQuestEvent>(eGodQuestEvent::sType);
        q->setGod(static_cast<int>(god));
        q->setHero(static_cast<int>(hero));
        // Put into the player's list directly, without notifying the panel, so a test calls
        // rebuildEntries before it looks for the button.
        player->godQuestEvents().push_back(q);
        return q;
    }
    eReceiveRequestEvent* goods(eResourceType r, int count, eCityId from = 1) {
        auto* const e = event<eReceiveRequestEvent>(eReceiveRequestEvent::sType);
        // The world city the request comes from gives the button its caption, as city 1 gives
        // Sparta.
        e->setRequest(r, count, mWorld.city(from));
        player->receivedRequests().push_back(e);
        return e;
    }
    eTroopsRequestEvent* troops(eCityId from = 2) {
        auto* const e = event<eTroopsRequestEvent>(eTroopsRequestEvent::sType);
        e->setCity(mWorld.city(from));
        player->troopsRequests().push_back(e);
        return e;
    }
    eHerosHall* hall(eHeroType hero, int state, eCityId c = 0) {
        auto h = makeSelfRef<eHerosHall>(mBoard.get(), hero, c);
        // The tests use state 1 for a hero still on the way and state 2 for one who has arrived;
        // being away on a quest is a separate flag.
        h->setState(state);
        mBuildings.push_back(h);
        return h.get();
    }
    std::vector<eRequestButton*> buttons() const {
        std::vector<eRequestButton*> out;
        for(eWidget* const w : overview()->requestsWidget()->children()) {
            // A child of another type would appear here as a null pointer, so the list keeps the
            // positions of the children.
            out.push_back(dynamic_cast<eRequestButton*>(w));
        }
        return out;
    }
    std::vector<eQuestionWidget*> questions() const { return findWidgets<eQuestionWidget>(mView); }
    // The title and the text of a question.
    static std::pair<std::string, std::string> texts(eQuestionWidget* q) {
        const auto labels = findWidgets<eLabel>(q);
        // Relies on the search meeting the title label before the text label.
        return {labels.at(0)->text(), labels.at(1)->text()};
    }
    static void accept(eQuestionWidget* q) { clickLeft(findWidgets<eAcceptButton>(q).at(0)); }
    std::vector<std::string> tips() const {
        std::vector<std::string> out;
        for(const eTip& t : mView->tips()) out.push_back(t.text);
        return out;
    }

    eBoardCity* city = nullptr;
    eBoardPlayer* player = nullptr;
    // Owns the events made by the helpers. Resetting an entry destroys its event even if a
    // question about it is still open.
    std::vector<std::shared_ptr<eGameEvent>> mEvents;
    std::vector<std::shared_ptr<eBuilding>> mBuildings;
    std::map<std::string, std::string> mSavedLanguage;
};

using O = eOverviewDataWidget;

TEST_F(Overview, TheRowsAndButtonsStandInTheirOrder) {
    eOverviewDataWidget* const o = overview();
    ASSERT_EQ(o->viewModeButtons().size(), 2u);
    EXPECT_EQ(o->firstViewModeButton()->mode(), 24);
    EXPECT_EQ(o->firstViewModeButton()->textLabel()->text(), "14:18");
    EXPECT_EQ(o->secondViewModeButton()->mode(), 25);
    EXPECT_EQ(o->secondViewModeButton()->textLabel()->text(), "14:19");
    EXPECT_FALSE(o->moreInfoButton()->isVisible());
    const std::vector<eOverviewEntry*> rows = {o->satisfactionEntry(), o->foodEntry(), o->employmentEntry(),
                                               o->hygieneEntry(), o->disgruntledEntry(), o->financesEntry()};
    const char* const captions[6] = {"61:1", "61:4", "61:107", "61:6", "61:7", "61:8"};
    // The rows, the line, the caption and the list a spacing apart.
    const int g = o->spacing();
    // Runs down the column: each row must start where the one before it ended, plus one spacing,
    // and after the loop y is where the line belongs.
    int y = 0;
    for(size_t i = 0; i < 6; i++) {
        EXPECT_EQ(rows[i]->titleLabel()->text(), captions[i]);
        EXPECT_EQ(rows[i]->y(), y);
        EXPECT_EQ(rows[i]->width(), o->innerWidget()->width());
        EXPECT_EQ(rows[i]->valueLabel()->colourStyle(), 2);
        y += rows[i]->height() + g;
    }
    // Under the rows: line, caption, the list.
    const auto& children = o->innerWidget()->children();
    // Six rows, the line, the caption and the scroll area make nine.
    ASSERT_EQ(children.size(), 9u);
    EXPECT_EQ(children[6]->y(), y);
    auto* const caption = dynamic_cast<eLabel*>(children[7]);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "61:195");
    EXPECT_EQ(caption->y(), children[6]->y() + children[6]->height() + g);
    // The list scrolls in the rest of the inner widget.
    EXPECT_EQ(children[8], o->requestsScroll());
    EXPECT_EQ(o->requestsScroll()->content(), o->requestsWidget());
    EXPECT_EQ(o->requestsScroll()->y(), caption->y() + caption->height() + g);
    // The scroll area ends exactly at the bottom of the inner widget, so a longer list scrolls
    // instead of growing past it.
    EXPECT_EQ(o->requestsScroll()->y() + o->requestsScroll()->height(), o->innerWidget()->height());
    EXPECT_EQ(o->requestsWidget()->width(), o->innerWidget()->width());
    // The verdict's right edge is the row's.
    refresh();
    eLabel* const v = o->financesEntry()->valueLabel();
    EXPECT_EQ(v->x() + v->width(), o->financesEntry()->width());
}

TEST_F(Overview, VerdictsByTheirThresholds) {
    struct eCase {
        std::function<void()> set;
        eOverviewEntry* (O::*row)() const;
        const char* expected;
    };
    eBoardPlayer* const p = player;
    eBoardCity* const c = city;
    // The three house statistics feed the disgruntled, satisfaction and hygiene rows in that
    // order, and the cases stand on both sides of a limit: satisfaction 91 gives 61:38 and 90
    // gives 61:37, while 41 gives 61:28 and 40 gives 61:27. The finance cases book under different
    // second arguments, so their sum is what is judged: -100 and 250 share a verdict, -101 and 251
    // leave it.
    const eCase cases[] = {
        {[c]() { c->setHouseStatistics(0, 91, 100); }, &O::satisfactionEntry, "61:38"},
        {[c]() { c->setHouseStatistics(0, 90, 100); }, &O::satisfactionEntry, "61:37"},
        {[c]() { c->setHouseStatistics(0, 41, 100); }, &O::satisfactionEntry, "61:28"},
        {[c]() { c->setHouseStatistics(0, 40, 100); }, &O::satisfactionEntry, "61:27"},
        {[c]() { c->setHouseStatistics(0, 50, 46); }, &O::hygieneEntry, "61:128"},
        {[c]() { c->setHouseStatistics(0, 50, 45); }, &O::hygieneEntry, "61:127"},
        {[c]() { c->setHouseStatistics(0, 50, 91); }, &O::hygieneEntry, "61:137"},
        {[c]() { c->setHouseStatistics(0, 50, 50); }, &O::disgruntledEntry, "61:149"},
        {[c]() { c->setHouseStatistics(5, 50, 50); }, &O::disgruntledEntry, "61:148"},
        {[c]() { c->setHouseStatistics(6, 50, 50); }, &O::disgruntledEntry, "61:146"},
        {[c]() { c->setHouseStatistics(11, 50, 50); }, &O::disgruntledEntry, "61:144"},
        // The balance of the year, step by step: 250, 251, -100, -101.
        {[p]() { p->addDrachmas(250, 0); }, &O::financesEntry, "61:154"},
        {[p]() { p->addDrachmas(1, 3); }, &O::financesEntry, "61:153"},
        {[p]() { p->addDrachmas(-351, 6); }, &O::financesEntry, "61:154"},
        {[p]() { p->addDrachmas(-1, 10); }, &O::financesEntry, "61:155"},
        // Amounts at the int's limit sum without wrapping.
        {[p]() { for(int k = 0; k <= 5; k++) p->addDrachmas(INT_MAX, k); }, &O::financesEntry, "61:153"},
    };
    // The cases share one city and player and are not reset in between. The finance cases build on
    // each other, so their order must be kept.
    for(size_t i = 0; i < std::size(cases); i++) {
        cases[i].set();
        EXPECT_EQ(verdict(cases[i].row), cases[i].expected) << i;
    }
}

TEST_F(Overview, FoodByProducersAgainstThePopulation) {
    EXPECT_EQ(verdict(&O::foodEntry), "61:94") << "nobody lives there";
    building(24);
    building(25);
    building(31);
    EXPECT_EQ(verdict(&O::foodEntry), "61:94") << "three producers, nobody";
    // With 1000 people the number of producers decides: two give 61:94, three 61:95 and four
    // 61:97.
    city->changePopulation(1000);
    EXPECT_EQ(verdict(&O::foodEntry), "61:95");
    building(34);
    EXPECT_EQ(verdict(&O::foodEntry), "61:97");
    // Destroys the two buildings added last, types 34 and 31, which leaves two producers of the
    // four.
    mBuildings.pop_back();
    mBuildings.pop_back();
    EXPECT_EQ(verdict(&O::foodEntry), "61:94");
    // Other buildings count for nothing.
    building(30);
    building(49);
    EXPECT_EQ(verdict(&O::foodEntry), "61:94");
}

TEST_F(Overview, EmploymentNamesVacanciesUnemploymentOrNeither) {
    eOverviewEntry* const row = overview()->employmentEntry();
    ASSERT_NO_FATAL_FAILURE(workers(120));
    city->workforce().setJobs(100);
    // 20 of 120 workers are without a job, 16.67 percent, which is shown as 17 and not cut to 16.
    EXPECT_EQ(verdict(&O::employmentEntry), "17%");
    EXPECT_EQ(row->titleLabel()->text(), "61:107");
    ASSERT_NO_FATAL_FAILURE(workers(100));
    city->workforce().setJobs(120);
    // With more jobs than workers the row changes its caption and shows a plain number: 120 jobs
    // less 100 workers are 20.
    EXPECT_EQ(verdict(&O::employmentEntry), "20");
    EXPECT_EQ(row->titleLabel()->text(), "61:111");
    city->workforce().setJobs(100);
    // An exact match has a caption of its own and clears the number left by the step before.
    EXPECT_EQ(verdict(&O::employmentEntry), "");
    EXPECT_EQ(row->titleLabel()->text(), "61:115");
}

TEST_F(Overview, WithoutTheCityFoodAndEmploymentKeepTheirTexts) {
    // High figures on purpose: once the city is gone, the satisfaction, hygiene and disgruntled
    // rows must show their lowest verdicts, which cannot be left over from these.
    city->setHouseStatistics(3, 95, 95);
    city->changePopulation(1000);
    // Far more jobs than 1000 people can fill, so the employment row carries the vacancies caption
    // before the city goes.
    city->workforce().setJobs(10000);
    refresh();
    eOverviewDataWidget* const o = overview();
    const std::string food = o->foodEntry()->valueLabel()->text();
    const std::string jobs = o->employmentEntry()->valueLabel()->text();
    ASSERT_EQ(food, "61:94");
    // 300 lies above the limit of 250, and the balance belongs to the player, so this verdict
    // outlasts the city.
    player->addDrachmas(300, 0);
    mBoard->removeBoardCity(0);
    refresh();
    EXPECT_EQ(o->satisfactionEntry()->valueLabel()->text(), "61:27");
    EXPECT_EQ(o->foodEntry()->valueLabel()->text(), food);
    EXPECT_EQ(o->employmentEntry()->valueLabel()->text(), jobs);
    EXPECT_EQ(o->employmentEntry()->titleLabel()->text(), "61:111");
    EXPECT_EQ(o->hygieneEntry()->valueLabel()->text(), "61:127");
    EXPECT_EQ(o->disgruntledEntry()->valueLabel()->text(), "61:149");
    // The owner's books still count.
    EXPECT_EQ(o->financesEntry()->valueLabel()->text(), "61:153");
}

TEST_F(Overview, ShowingTheTabShowsThePanelAndRedrawsTheCitiesButKeepsTheCounter) {
    eOverviewDataWidget* const o = overview();
    o->hide();
    // A value other than 0, so that a reset of the count would be noticed.
    o->setPaintCount(7);
    o->resetRefreshCounter();
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->paintCount(), 7);
    // The menu's own tab does the same.
    clickLeft(menu()->tabOfPage(2));
    // Going to another tab and back must leave the count at 7 as well.
    clickLeft(menu()->tabOfPage(11));
    EXPECT_EQ(o->paintCount(), 7);
    EXPECT_EQ(o->miniMap(), menu()->miniMap());
}

TEST_F(Overview, QuestsThenGoodsThenTroopsAndAChangeRebuildsTheList) {
    // The events are added in mixed order on purpose: the list groups them by kind and keeps the
    // order of adding within a kind.
    quest(eGodType::ares, eHeroType::jason);
    troops();
    goods(eResourceType::wheat, 10);
    quest(eGodType::hera, eHeroType::perseus);
    troops(3);
    overview()->rebuildEntries();
    const auto list = buttons();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_NE(dynamic_cast<eGodQuestButton*>(list[0]), nullptr);
    EXPECT_NE(dynamic_cast<eGodQuestButton*>(list[1]), nullptr);
    EXPECT_NE(dynamic_cast<eResourceRequestButton*>(list[2]), nullptr);
    EXPECT_NE(dynamic_cast<eTroopsRequestButton*>(list[3]), nullptr);
    EXPECT_NE(dynamic_cast<eTroopsRequestButton*>(list[4]), nullptr);
    int y = 0;
    for(eRequestButton* const b : list) {
        EXPECT_EQ(b->y(), y);
        EXPECT_EQ(b->width(), overview()->requestsWidget()->width());
        // No spacing here, unlike the rows above the list: each button starts right where the last
        // one ends, and the list is as high as their sum.
        y += b->height();
    }
    EXPECT_EQ(overview()->requestsWidget()->height(), y);
    EXPECT_EQ(list[0]->textLabel()->text(), "157:5");
    EXPECT_EQ(list[1]->textLabel()->text(), "157:12");
    EXPECT_EQ(list[2]->textLabel()->text(), "Sparta");
    EXPECT_EQ(list[3]->textLabel()->text(), "Corinth");
    EXPECT_EQ(list[4]->textLabel()->text(), "Delos");

    // The board reports a change: the old buttons go after the frame.
    player->troopsRequests().pop_back();
    // The first call fetches the board's callback and the second pair of brackets runs it, as the
    // board would on a change.
    mBoard->requestsChanged()();
    EXPECT_EQ(buttons().size(), 4u);
    for(eRequestButton* const b : list) {
        // The old buttons can still be read at this point because their deletion waits for the
        // deferred calls; after those run, the pointers in list must not be used.
        EXPECT_TRUE(b->deletePending());
        EXPECT_EQ(b->parent(), nullptr);
    }
    mWindow.runDeferredCalls();
}

TEST_F(Overview, TheListFollowsTheHumanPlayerOnly) {
    // City 1 goes to player 1, so that a second board player exists whose request can be left out
    // of the list.
    mWorld.setCityPlayer(1, 1);
    mBoard->addBoardCity(1);
    mBoard->syncPlayers();
    auto* const e = event<eReceiveRequestEvent>(eReceiveRequestEvent::sType);
    mBoard->boardPlayer(1)->receivedRequests().push_back(e);
    overview()->rebuildEntries();
    EXPECT_TRUE(buttons().empty());
}

TEST_F(Overview, EachGodHasItsQuestIcon) {
    eInterfaceTextures& ui = eGameTextures::interfaceTextures[1];
    using T = eInterfaceTextures;
    const std::pair<eGodType, std::shared_ptr<eTexture> T::*> icons[] = {
        {eGodType::tesk, &T::teskIcon},          {eGodType::koralith, &T::koralithIcon},
        {eGodType::demeter, &T::demeterIcon},    {eGodType::apollo, &T::apolloIcon},
        {eGodType::artemis, &T::artemisIcon},    {eGodType::ares, &T::aresIcon},
        {eGodType::aphrodite, &T::aphroditeIcon}, {eGodType::hermes, &T::hermesIcon},
        {eGodType::athena, &T::athenaIcon},      {eGodType::hephaestus, &T::hephaestusIcon},
        {eGodType::dionysus, &T::dionysusIcon},  {eGodType::hades, &T::hadesIcon},
        {eGodType::hera, &T::heraIcon},          {eGodType::atlas, &T::atlasIcon}};
    int n = 0;
    // Each member gets a picture of its own, so the comparison by pointer below would notice two
    // icons that were swapped.
    for(const auto& [god, member] : icons) ui.*member = sizedPicture(8, ++n);
    for(const auto& [god, member] : icons) {
        EXPECT_EQ(godQuestIcon(1, static_cast<int>(god)), ui.*member) << static_cast<int>(god);
    }
    // Numbers just outside the table, 14 above and -1 below, must give no icon.
    EXPECT_EQ(godQuestIcon(1, 14), nullptr);
    EXPECT_EQ(godQuestIcon(1, -1), nullptr);
    quest(eGodType::dionysus, eHeroType::jason);
    overview()->rebuildEntries();
    EXPECT_EQ(buttons().at(0)->iconLabel()->texture(), ui.dionysusIcon);
}

TEST_F(Overview, TheRowIsMarkIconAndTextGoldWhileHovered) {
    goods(eResourceType::wheat, 10);
    overview()->rebuildEntries();
    eRequestButton* const b = buttons().at(0);
    const auto& ui = eGameTextures::interfaceTextures[1];
    // Mark, icon and text stand side by side without gaps: each label begins where the one before
    // it ends.
    EXPECT_EQ(b->readyLabel()->x(), 0);
    EXPECT_EQ(b->iconLabel()->x(), b->readyLabel()->width());
    EXPECT_EQ(b->textLabel()->x(), b->iconLabel()->x() + b->iconLabel()->width());
    EXPECT_EQ(b->iconLabel()->texture(), ui.wheatIcon);
    for(eLabel* const l : {b->readyLabel(), b->iconLabel(), b->textLabel()}) {
        EXPECT_EQ(l->y(), (b->height() - l->height()) / 2);
    }
    // The caption lives in the text label, so the button's own text stays empty.
    EXPECT_EQ(b->text(), "");
    b->mouseEnterEvent(mouseAt(1, 1));
    EXPECT_EQ(b->textLabel()->colourStyle(), 2);
    b->mouseLeaveEvent(mouseAt(1, 1));
    EXPECT_EQ(b->textLabel()->colourStyle(), 0);
}

TEST_F(Overview, AGoodsRequestIsReadyWhenOneCityHoldsEnoughAndAsksForThatCityOnce) {
    eBoardCity* const second = secondCity();
    // Together the cities hold 21, but the goods must come from one city: 9 is too few for a
    // request of 10, 12 is enough.
    store(0, eResourceType::wheat, 9);
    eStorageBuilding* const full = store(1, eResourceType::wheat, 12);
    auto* const request = goods(eResourceType::wheat, 10);
    // A request for nothing is met by any stock, and it also shows later that answering the first
    // request leaves others in the list.
    auto* const none = goods(eResourceType::wheat, 0);
    overview()->rebuildEntries();
    const auto& ui = eGameTextures::interfaceTextures[1];
    frame();
    EXPECT_TRUE(buttons()[0]->ready());
    EXPECT_EQ(buttons()[0]->readyLabel()->texture(), ui.panelingButton419.getTexture(0));
    EXPECT_TRUE(buttons()[1]->ready()) << "nothing asked";

    clickLeft(buttons()[0]);
    // One question, not one per city: the city with 9 is passed over.
    ASSERT_EQ(questions().size(), 1u);
    EXPECT_EQ(texts(questions()[0]), std::make_pair(std::string("5:6"), std::string("5:7")));
    EXPECT_TRUE(tips().empty());
    accept(questions()[0]);
    // The 10 come out of the second city's store, 12 less 10, while the first city keeps its 9.
    EXPECT_EQ(full->count(eResourceType::wheat), 2);
    EXPECT_EQ(city->resourceCount(eResourceType::wheat), 9);
    EXPECT_EQ(player->receivedRequests(), std::vector<eGameEvent*>{none});
    // The accept changed the store itself, so the city's own figure is brought up to date before
    // it is compared.
    second->recountResources();
    EXPECT_EQ(second->resourceCount(eResourceType::wheat), 2);
    (void)request;
}

TEST_F(Overview, AGoodsRequestNoCityCanMeetGivesTheTipAndTheNotReadyMark) {
    store(0, eResourceType::wheat, 9);
    goods(eResourceType::wheat, 10);
    overview()->rebuildEntries();
    frame();
    EXPECT_FALSE(buttons()[0]->ready());
    EXPECT_EQ(buttons()[0]->readyLabel()->texture(),
              eGameTextures::interfaceTextures[1].requestButton.getTexture(0));
    // Two clicks on purpose: the tip must appear once, not pile up.
    clickLeft(buttons()[0]);
    clickLeft(buttons()[0]);
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(tips(), std::vector<std::string>{"5:9"});
    // Goods arrive: ready within a frame.
    store(0, eResourceType::wheat, 1);
    frame();
    EXPECT_TRUE(buttons()[0]->ready());
}

TEST_F(Overview, AnAcceptAfterTheRequestWasAnsweredTakesNothing) {
    eStorageBuilding* const w = store(0, eResourceType::wheat, 30);
    auto* const request = goods(eResourceType::wheat, 10);
    overview()->rebuildEntries();
    clickLeft(buttons()[0]);
    ASSERT_EQ(questions().size(), 1u);
    eQuestionWidget* const q = questions()[0];
    // Answered meanwhile, as the world map's dialog would.
    request->dispatchFrom(0);
    EXPECT_EQ(w->count(eResourceType::wheat), 20);
    accept(q);
    EXPECT_EQ(w->count(eResourceType::wheat), 20);
    // A question whose request is gone altogether does nothing either.
    auto* const other = goods(eResourceType::wheat, 5);
    overview()->rebuildEntries();
    // Clears away what the first half left waiting, so that the next click leaves exactly one
    // question to find.
    mWindow.runDeferredCalls();
    clickLeft(buttons()[0]);
    ASSERT_EQ(questions().size(), 1u);
    for(auto& e : mEvents) {
        // Empties the slot that owns the event, which destroys it while its question is open; the
        // accept must notice this and take nothing.
        if(e.get() == other) e.reset();
    }
    accept(questions()[0]);
    EXPECT_EQ(w->count(eResourceType::wheat), 20);
}

TEST_F(Overview, AQuestWaitsForTheHeroThenAsksToSendHim) {
    mTexts.set(163, 2, "Jason");
    // The hero's name stands in the text twice because only the first occurrence is filled in; the
    // second is expected to stay as it is written.
    mTexts.set(185, 122, "Send [hero_name] on [god_quest], says [hero_name].");
    mTexts.set(52, godTextIndex(eGodType::ares), "the Quest");
    auto* const q = quest(eGodType::ares, eHeroType::jason);
    overview()->rebuildEntries();
    frame();
    EXPECT_FALSE(buttons()[0]->ready()) << "no hall";
    // State 1 already makes the hall exist, but the hero has not arrived, so a click gives the tip
    // with his name in place of %1.
    eHerosHall* const h = hall(eHeroType::jason, 1);
    frame();
    EXPECT_FALSE(buttons()[0]->ready()) << "on the way";
    clickLeft(buttons()[0]);
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(tips(), std::vector<std::string>{"Jason is on the way"});
    // A hall of another hero does not count.
    hall(eHeroType::perseus, 2);
    frame();
    EXPECT_FALSE(buttons()[0]->ready());

    h->setState(2);
    frame();
    EXPECT_TRUE(buttons()[0]->ready());
    clickLeft(buttons()[0]);
    ASSERT_EQ(questions().size(), 1u);
    EXPECT_EQ(texts(questions()[0]).first, "185:121");
    EXPECT_EQ(texts(questions()[0]).second, "Send Jason on the Quest, says [hero_name].");
    accept(questions()[0]);
    // Accepting does three things: the hero leaves his hall, the quest leaves the player's list,
    // and the quest gains one event of its own.
    EXPECT_TRUE(h->away());
    EXPECT_TRUE(player->godQuestEvents().empty());
    EXPECT_EQ(q->subEvents().size(), 1u);
}

TEST_F(Overview, AQuestAnsweredMeanwhileIsNotSentAgain) {
    auto* const q = quest(eGodType::ares, eHeroType::jason);
    eHerosHall* const h = hall(eHeroType::jason, 2);
    overview()->rebuildEntries();
    clickLeft(buttons()[0]);
    ASSERT_EQ(questions().size(), 1u);
    // Answers the quest behind the open question's back, which already adds its one event.
    q->fulfil();
    // The hero is put back home and ready, so nothing about the hall can stop a second sending;
    // only the answered quest itself can.
    h->setAway(false);
    h->setState(2);
    accept(questions()[0]);
    EXPECT_EQ(q->subEvents().size(), 1u) << "sent once";
    EXPECT_FALSE(h->away());
}

TEST_F(Overview, TroopsAreReadyWhileABannerIsHomeOrAHeroInAndAClickOffersThem) {
    int offered = 0;
    // Stands in for the dialog: it ignores its arguments and counts how often forces are offered.
    mBoard->setEnlistForcesCallback([&offered](eEnlistedForces&, std::vector<eCityId>&,
                                               std::vector<std::string>&, std::vector<eHeroType>&,
                                               eGameBoard::eEnlistAction&,
                                               std::vector<eResourceType>&) { offered++; });
    troops();
    overview()->rebuildEntries();
    frame();
    EXPECT_FALSE(buttons()[0]->ready()) << "no forces";
    eHerosHall* const h = hall(eHeroType::achilles, 2);
    // The hero is away and the banner abroad, so forces exist but none is at home, which must read
    // the same as having none.
    h->setAway(true);
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, mBoard.get());
    banner->setCityId(0);
    city->registerBanner(banner);
    banner->setAbroad(true);
    frame();
    EXPECT_FALSE(buttons()[0]->ready()) << "all away";
    banner->setAbroad(false);
    frame();
    EXPECT_TRUE(buttons()[0]->ready());
    // The roles are swapped: the banner leaves and the hero returns, to show that either one is
    // enough.
    banner->setAbroad(true);
    h->setAway(false);
    frame();
    EXPECT_TRUE(buttons()[0]->ready());
    EXPECT_EQ(buttons()[0]->iconLabel()->texture(), eGameTextures::interfaceTextures[1].troopsIcon.getTexture(0));

    clickLeft(buttons()[0]);
    EXPECT_EQ(offered, 1);
    // Once out of the list a click offers nothing.
    player->troopsRequests().clear();
    clickLeft(buttons()[0]);
    EXPECT_EQ(offered, 1);
}

} // namespace
