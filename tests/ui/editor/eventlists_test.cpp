// The editor's event lists: a city's root events of an episode and a
// trigger's templates, the chooser of a new event's kind and the editor's
// defaults of a new event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/eeventtrigger.h"
#include "events/egameevent.h"
#include "events/egodquestevents.h"
#include "events/einvasionevent.h"
#include "events/ewarning.h"
#include "ui/ebuttonslist.h"
#include "ui/editor/eeventselectionwidget.h"
#include "ui/editor/eeventwidgetbase.h"
#include "ui/editor/etriggerselectionwidget.h"
#include "episodeeditortestutil.h"

namespace {

// Fixture that works the lists as a player does, through clicks and choosers. The window, the
// episode and the board come from the base class.
class EventListTest : public eEpisodeEditorTest {
protected:
    eEventSelectionWidget* openCity(eCityId id) {
        return showCityEventList(&mWindow, &mEpisode, id, 600, 400);
    }
    // The player adds an event of chooser entry i to the list.
    void addEvent(eEventSelectionWidget* list, int i) {
        // The click opens the chooser that pick then answers. A fatal gtest failure leaves only
        // the function it happens in, so callers wrap addEvent in ASSERT_NO_FATAL_FAILURE to stop
        // as well.
        clickLeft(list->addRowButton());
        ASSERT_NO_FATAL_FAILURE(pick(i));
    }
    // A root event of the type on the episode's city 1, as a file gives it.
    std::shared_ptr<eGameEvent> cityEvent(int type) {
        // The event goes straight into the episode, without the editor's defaults. Call this
        // before openCity, because the rows are made from the episode's events when the list
        // opens.
        auto e = createGameEvent(1, type, 0, mBoard.get());
        mEpisode.events[1].push_back(e);
        return e;
    }
};

TEST_F(EventListTest, TheChooserOffersTheTwentyFourKindsInColumnsOfTen) {
    // The position in this vector is the chooser entry the other tests pick by: entry 4 makes type
    // 5, entry 13 type 27 and entry 15 type 36.
    const std::vector<int> types{1,  2,  3,  35, 5,  8,  11, 12, 18, 19, 20, 22,
                                 26, 27, 37, 36, 38, 28, 29, 30, 31, 32, 33, 34};
    // A name made of two numbers is a game text the fixture has not set; it reads as its group and
    // its number.
    const std::vector<std::string> names{
            "156:27", "182:1", "182:2", "182:0", "156:2", "156:1", "156:23", "156:4",
            "military_change_long_name", "economic_change_long_name", "290:6", "35:13",
            "156:20", "156:3", "156:24", "156:25", "156:28", "290:35", "35:2", "35:3",
            "supply_change_short_name", "demand_change_short_name", "price_change_short_name",
            "wage_change"};
    std::vector<int> kindTypes;
    std::vector<std::string> kindNames;
    for(const auto& k : eEventSelectionWidget::kinds()) {
        kindTypes.push_back(k.type);
        kindNames.push_back(k.name);
        // Each makes its event, and the event is of that type.
        const auto e = createGameEvent(0, k.type, 0, mBoard.get());
        // Fatal, since the next check goes through the pointer.
        ASSERT_NE(e, nullptr) << k.type;
        EXPECT_EQ(e->type(), k.type);
    }
    EXPECT_EQ(kindTypes, types);
    EXPECT_EQ(kindNames, names);

    auto* const list = openCity(0);
    ASSERT_NE(list, nullptr);
    clickLeft(list->addRowButton());
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserTexts(chooser()), names);
    EXPECT_EQ(chooserColumns(chooser()), (std::vector<int>{10, 10, 4}));
}

TEST_F(EventListTest, ACityWithoutEventsOpensWithTheAddButtonAndGetsItsEntry) {
    // count looks without inserting, while operator[] would create the very entry whose absence is
    // checked.
    ASSERT_EQ(mEpisode.events.count(2), 0u);
    auto* const list = openCity(2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(top<eEventSelectionWidget>(), list);
    EXPECT_EQ(list->branch(), 0);
    EXPECT_EQ(list->width(), 600);
    EXPECT_EQ(list->height(), 400);
    EXPECT_EQ(list->type(), 1);
    EXPECT_TRUE(list->list()->rows().empty());
    EXPECT_NE(list->addRowButton(), nullptr);
    // This has to come before the next check, whose operator[] would itself add a missing entry.
    EXPECT_EQ(mEpisode.events.count(2), 1u);
    EXPECT_TRUE(mEpisode.events[2].empty());
}

TEST_F(EventListTest, ANewEventHasTheEditorsDefaultsAndIsListedBeforeItsPanelOpens) {
    auto* const list = openCity(1);
    // The invasion: entry 4.
    ASSERT_NO_FATAL_FAILURE(addEvent(list, 4));
    ASSERT_EQ(mEpisode.events[1].size(), 1u);
    const auto event = mEpisode.events[1][0];
    ASSERT_NE(dynamic_cast<eInvasionEvent*>(event.get()), nullptr);
    EXPECT_EQ(event->branch(), 0);
    EXPECT_EQ(event->cityId(), 1);
    EXPECT_EQ(event->board(), mBoard.get());
    EXPECT_TRUE(event->episodeBound());
    // The arguments are day, month and year. Templates made in a trigger's list get the same date.
    EXPECT_EQ(event->date(), eDate(31, 4, -1500));
    EXPECT_EQ(event->periodMin(), 150);
    EXPECT_EQ(event->periodMax(), 150);
    EXPECT_EQ(event->repeats(), 1);

    // Its panel, as large as the list, over it; the row under it.
    auto* const panel = top<eEventWidgetBase>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width(), list->width());
    EXPECT_EQ(panel->height(), list->height());
    EXPECT_EQ(panel->x(), (mScreen->width() - 600) / 2);
    EXPECT_EQ(panel->y(), (mScreen->height() - 400) / 2);
    // A row gives the delay, first the range of years, then the event's name, here the same text
    // as the chooser's entry 4.
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"+0-0  +0  +0  |  156:2"}));

    // Closed without a change, it stays.
    closeTop();
    EXPECT_EQ(top<eEventSelectionWidget>(), list);
    EXPECT_EQ(mEpisode.events[1].size(), 1u);
}

TEST_F(EventListTest, RowsKeepTheirTextAndOpenTheirEventsPanel) {
    const auto first = cityEvent(27);
    // The row shows the third and fourth arguments as the range of years, then the second, then
    // the first, so 3, 2, 1, 4 reads "+1-4  +2  +3". It is set before the list opens because the
    // text is made then.
    first->setDelay(3, 2, 1, 4);
    const auto second = cityEvent(29);
    auto* const list = openCity(1);
    EXPECT_EQ(rowTexts(list),
              (std::vector<std::string>{"+1-4  +2  +3  |  " + first->longName(),
                                        "+0-0  +0  +0  |  35:2"}));
    clickLeft(list->list()->rows()[1]->textButton());
    ASSERT_NE(top<eEventWidgetBase>(), nullptr);
    // A change in the panel: the row keeps its text until the list opens
    // again.
    second->setDelay(0, 0, 7, 7);
    closeTop();
    EXPECT_EQ(rowTexts(list)[1], "+0-0  +0  +0  |  35:2");
    // This closes the list itself, so that the next line builds its rows anew from the changed
    // event.
    closeTop();
    EXPECT_EQ(rowTexts(openCity(1))[1], "+7-7  +0  +0  |  35:2");
}

TEST_F(EventListTest, RemovingARowRemovesThatEventAndKeepsTheOthersInOrder) {
    const auto a = cityEvent(26);
    const auto b = cityEvent(29);
    const auto c = cityEvent(30);
    auto* const list = openCity(1);
    // Row 1 stands for b. The results are looked at after endFrame, as with each removal in these
    // tests.
    clickLeft(list->list()->rows()[1]->removeButton());
    endFrame();
    EXPECT_EQ(mEpisode.events[1], (std::vector<std::shared_ptr<eGameEvent>>{a, c}));
    ASSERT_EQ(list->list()->rows().size(), 2u);
    // The rows after it address the events after it.
    clickLeft(list->list()->rows()[1]->textButton());
    auto* const panel = top<eEventWidgetBase>();
    ASSERT_NE(panel, nullptr);
    closeTop();
    // Row 1 now stands for c. A row that had kept its old index 2 would point past the end of the
    // two events left.
    clickLeft(list->list()->rows()[1]->removeButton());
    endFrame();
    EXPECT_EQ(mEpisode.events[1], (std::vector<std::shared_ptr<eGameEvent>>{a}));
}

TEST_F(EventListTest, TheListOfATriggerMakesTemplatesOfThatTriggerOnly) {
    const auto quest = cityEvent(12);
    auto* const q = dynamic_cast<eGodQuestEvent*>(quest.get());
    ASSERT_NE(q, nullptr);
    // Fatal, because the test indexes the second trigger below.
    ASSERT_EQ(quest->triggers().size(), 2u);
    auto* const list = openCity(1);
    clickLeft(list->list()->rows()[0]->textButton());
    auto* const panel = top<eEventWidgetBase>();
    ASSERT_NE(panel, nullptr);
    // The number counts templates, not triggers: the event has two triggers and the button still
    // says 0.
    eFramedButton* const triggers = findWithText<eFramedButton>(panel, "triggers (0)");
    ASSERT_NE(triggers, nullptr);
    clickLeft(triggers);
    auto* const triggerList = top<eTriggerSelectionWidget>();
    ASSERT_NE(triggerList, nullptr);
    EXPECT_EQ(triggerList->width(), panel->width());
    EXPECT_EQ(triggerList->height(), panel->height());
    EXPECT_EQ(triggerList->type(), 1);
    auto* const rows = findWidgets<eButtonsListWidget>(triggerList).at(0);
    const int p = triggerList->padding();
    // The rows are inset by two paddings on each side, which takes four off the width.
    EXPECT_EQ(rows->x(), 2 * p);
    EXPECT_EQ(rows->y(), 2 * p);
    EXPECT_EQ(rows->width(), triggerList->width() - 4 * p);
    // A kind's triggers are fixed, so this list can neither add a row nor remove one.
    EXPECT_EQ(rows->addRowButton(), nullptr);
    ASSERT_EQ(rows->rows().size(), 2u);
    EXPECT_EQ(rows->rows()[0]->removeButton(), nullptr);
    EXPECT_EQ(rows->rows()[1]->textButton()->text(), "(0) " + quest->triggers()[1]->name());

    // The second trigger's list: an earthquake and a tidal wave, then the
    // first removed.
    clickLeft(rows->rows()[1]->textButton());
    auto* const templates = top<eEventSelectionWidget>();
    ASSERT_NE(templates, nullptr);
    // Branch 0 belongs to a city's root events, so the trigger at index 1 has branch 2.
    EXPECT_EQ(templates->branch(), 2);
    EXPECT_EQ(templates->width(), panel->width());
    ASSERT_NO_FATAL_FAILURE(addEvent(templates, 13));
    closeTop();
    ASSERT_NO_FATAL_FAILURE(addEvent(templates, 15));
    closeTop();
    const auto& made = quest->triggers()[1]->events();
    ASSERT_EQ(made.size(), 2u);
    for(const auto& e : made) {
        EXPECT_EQ(e->branch(), 2);
        // Templates take the city of the event that owns the trigger.
        EXPECT_EQ(e->cityId(), 1);
        EXPECT_EQ(e->date(), eDate(31, 4, -1500));
    }
    EXPECT_EQ(made[0]->type(), 27);
    EXPECT_EQ(made[1]->type(), 36);
    EXPECT_TRUE(quest->triggers()[0]->events().empty());
    EXPECT_EQ(mEpisode.events[1].size(), 1u);
    // Holds the second template by its own pointer, since removing the first moves it from index 1
    // to index 0.
    const auto kept = made[1];
    clickLeft(templates->list()->rows()[0]->removeButton());
    endFrame();
    EXPECT_EQ(quest->triggers()[1]->events(), (std::vector<std::shared_ptr<eGameEvent>>{kept}));

    // Counts are taken when the lists are built.
    EXPECT_EQ(rows->rows()[1]->textButton()->text(), "(0) " + quest->triggers()[1]->name());
    // Closes the template list, then the trigger list, which leaves the event's panel on top.
    closeTop();
    closeTop();
    EXPECT_EQ(top<eEventWidgetBase>(), panel);
    EXPECT_NE(findWithText<eFramedButton>(panel, "triggers (0)"), nullptr);
    // The panel's button also keeps the count it was built with. Opening the panel again from the
    // city's list counts the one template left.
    closeTop();
    clickLeft(list->list()->rows()[0]->textButton());
    EXPECT_NE(findWithText<eFramedButton>(top<eEventWidgetBase>(), "triggers (1)"), nullptr);
}

TEST_F(EventListTest, AChooserIndexOutsideTheKindsMakesNothing) {
    auto* const list = openCity(1);
    // Called directly because no chooser entry has these numbers. The valid ones are 0 to 23, so
    // -1 and 24 are the nearest outside on either side.
    list->addChosenEvent(-1);
    list->addChosenEvent(24);
    EXPECT_TRUE(mEpisode.events[1].empty());
    EXPECT_TRUE(list->list()->rows().empty());
    EXPECT_EQ(top<eEventSelectionWidget>(), list);
}

TEST_F(EventListTest, NothingIsShownWithoutAnEpisodeOrATrigger) {
    // A missing owner gives a null list, and the last check makes sure that no empty dialog was
    // left open.
    EXPECT_EQ(showCityEventList(&mWindow, nullptr, 0, 600, 400), nullptr);
    EXPECT_EQ(showTriggerEventList(&mWindow, nullptr, 600, 400), nullptr);
    EXPECT_TRUE(dialogs().empty());
}

} // namespace
