// The editor's settings panel of one event: its rows by the event's kind,
// their controls, their ranges and what they write.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/eeventactions.h"
#include "events/eeventtrigger.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"
#include "events/egodevents.h"
#include "events/einvasionevent.h"
#include "events/emonsterinvasioneventbase.h"
#include "events/enaturaldisasterevents.h"
#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"
#include "events/ewarning.h"
#include "events/eworldchangeevents.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/ecitybutton.h"
#include "ui/editor/eeventselectionwidget.h"
#include "ui/editor/eeventwidgetbase.h"
#include "ui/editor/egodattackeventwidget.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/egoddisastereventwidget.h"
#include "ui/editor/egodquesteventwidget.h"
#include "ui/editor/einvasioneventwidget.h"
#include "ui/editor/emonsterbutton.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/editor/etypebutton.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "episodeeditortestutil.h"

namespace {

using ePtr = std::shared_ptr<eGameEvent>;

// Fixture that opens the panel directly on an event, without a list under it and without adding
// the event to the episode. Its helpers find rows by caption, so most checks do not depend on a
// row's position.
class EventPanelTest : public eEpisodeEditorTest {
protected:
    // An event of the type as the editor makes it, for city 1.
    ePtr make(int type) {
        // Creating an event does not give it the editor's values; the second call adds them, as
        // the expected period of 150 and single repeat rely on.
        auto e = createGameEvent(1, type, 0, mBoard.get());
        setEditorEventDefaults(*e);
        return e;
    }
    eEventWidgetBase* open(const ePtr& e) {
        // The size is set before initialize because the columns are placed against it. The check
        // on showing is not fatal, since gtest's fatal assertions cannot be used in a function
        // that returns a value.
        auto* const panel = new eEventWidgetBase(&mWindow);
        panel->resize(700, 500);
        panel->initialize(e);
        EXPECT_TRUE(showCentredDialog(&mWindow, panel));
        return panel;
    }
    // The panel has a single inner widget that holds the columns: 0 is the left one with the
    // kind's values, 1 the right one with the timing rows. A missing child throws instead of
    // giving null.
    static eWidget* column(eEventWidgetBase* panel, size_t i) {
        return panel->children().at(0)->children().at(i);
    }
    // What each row of a column is: a captioned row by its caption, the
    // kind editors by their kind, the state switch as "state", the
    // triggers button by its text.
    static std::vector<std::string> rowNames(eWidget* column) {
        // The tests go from the specific to the general. The switch is asked for before the plain
        // framed button, or a switch that also passes as one would be named by its current text.
        std::vector<std::string> names;
        for(eWidget* const c : column->children()) {
            if(dynamic_cast<eLabeledWidget*>(c)) {
                names.push_back(dynamic_cast<eLabel*>(c->children().at(0))->text());
            } else if(dynamic_cast<eGodAttackEventWidget*>(c)) {
                names.push_back("god attack");
            } else if(dynamic_cast<eInvasionEventWidget*>(c)) {
                names.push_back("invasion");
            } else if(dynamic_cast<eGodQuestEventWidget*>(c)) {
                names.push_back("god quest");
            } else if(dynamic_cast<eGodDisasterEventWidget*>(c)) {
                names.push_back("god disaster");
            } else if(dynamic_cast<eSwitchButton*>(c)) {
                names.push_back("state");
            } else if(auto* const b = dynamic_cast<eFramedButton*>(c)) {
                names.push_back(b->text());
            } else {
                // An unknown widget is listed, not skipped, so that it makes the comparison fail.
                names.push_back("?");
            }
        }
        return names;
    }
    template <typename T>
    static std::vector<T*> rowControls(eEventWidgetBase* panel, const std::string& caption) {
        return captionedRowControls<T>(panel, caption);
    }
    // The index counts controls of type T, and the result is null when there are too few. The type
    // also tells apart rows with the same caption: under "44:215" a tidal wave has both a god
    // button and a switch.
    template <typename T>
    static T* rowControl(eEventWidgetBase* panel, const std::string& caption, size_t i = 0) {
        const auto all = rowControls<T>(panel, caption);
        return i < all.size() ? all[i] : nullptr;
    }
};

TEST_F(EventPanelTest, EachKindShowsItsValueRowsAndTheTimingRows) {
    // The order matters beyond this test: the state switch is looked up elsewhere as child 5 of
    // the right column.
    const std::vector<std::string> timing{"8:9", "8:5", "8:45", "period:", "repeat:", "state"};
    const std::vector<std::string> points{"44:362", "44:360", "44:177"};
    const std::vector<std::string> market{"44:361", "44:360", "44:359"};
    const std::vector<std::string> change{"44:361", "44:359"};
    // Captions of the left column by event type, from top to bottom. A kind editor stands as one
    // row, alone as for type 1 or after the value rows as for type 5.
    const std::map<int, std::vector<std::string>> left{
            {1, {"god attack"}},
            {2, points},
            {3, points},
            {35, points},
            {5, {"44:362", "44:361", "44:359", "invasion"}},
            {8, {"44:358", "44:361", "44:360", "44:359", "44:215"}},
            {11, market},
            {12, {"god quest"}},
            {18, change},
            {19, change},
            {20, {"44:358", "44:286", "44:359", "44:271", "44:175"}},
            {22, {"44:359", "44:215", "god disaster"}},
            {26, {"44:359"}},
            {27, {"44:362", "44:361", "44:215", "44:215"}},
            {37, {"44:362", "44:215", "44:215"}},
            {36, {"44:362", "44:394", "44:215", "44:215"}},
            {38, {"44:361", "44:215", "44:215"}},
            {28, {"44:358", "44:359", "44:271"}},
            {29, {"44:359"}},
            {30, {"44:359"}},
            {31, market},
            {32, market},
            {33, {"44:361", "44:360"}},
            {34, {"44:361"}},
    };
    // Equal sizes, together with at() finding each kind in the loop, prove that the table and the
    // chooser hold the same types.
    ASSERT_EQ(left.size(), eEventSelectionWidget::kinds().size());
    for(const auto& k : eEventSelectionWidget::kinds()) {
        SCOPED_TRACE(k.type);
        const auto e = make(k.type);
        auto* const panel = open(e);
        EXPECT_EQ(rowNames(column(panel, 0)), left.at(k.type));
        std::vector<std::string> right = timing;
        // The warning row: kinds with warnings and the two requests.
        if(k.type == 3 || k.type == 5 || k.type == 8 || k.type == 20) right.push_back("44:368");
        // The triggers button closes the column, below the warning row where there is one: child 7
        // for type 5, child 6 for type 26.
        right.push_back("triggers (0)");
        EXPECT_EQ(rowNames(column(panel, 1)), right);
        closeTop();
    }
}

TEST_F(EventPanelTest, ThePanelKeepsItsSizeWithItsColumnsSpreadInside) {
    const auto e = make(8);
    auto* const panel = open(e);
    const int p = panel->padding();
    EXPECT_EQ(panel->type(), 1);
    EXPECT_EQ(panel->width(), 700);
    EXPECT_EQ(panel->height(), 500);
    ASSERT_EQ(panel->children().size(), 1u);
    eWidget* const inner = panel->children()[0];
    // Two paddings on each side, so the inner widget is four smaller than the panel both ways.
    EXPECT_EQ(inner->x(), 2 * p);
    EXPECT_EQ(inner->y(), 2 * p);
    EXPECT_EQ(inner->width(), 700 - 4 * p);
    EXPECT_EQ(inner->height(), 500 - 4 * p);
    eWidget* const left = column(panel, 0);
    eWidget* const right = column(panel, 1);
    EXPECT_EQ(left->x(), 0);
    // The left column starts at the inner widget's left edge and the right one ends at its right
    // edge; any spare width lies between them.
    EXPECT_EQ(right->x() + right->width(), inner->width());
    for(eWidget* const c : {left, right}) {
        // y runs down the column by each row's height and a padding. With rows 20 and 30 high and
        // a padding of 10 it goes 0, 30, 70, so one padding is taken off at the end for a height
        // of 60.
        int y = 0;
        for(const eWidget* row : c->children()) {
            EXPECT_EQ(row->y(), y);
            y += row->height() + p;
        }
        EXPECT_EQ(c->height(), y - p);
    }
    // Two buttons side by side, three stacked.
    const auto points = rowControls<eValueButton>(panel, "44:361");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1]->x(), points[0]->width() + p);
    EXPECT_EQ(points[0]->y(), points[1]->y());
    const auto resources = rowControls<eResourceButton>(panel, "44:360");
    ASSERT_EQ(resources.size(), 3u);
    // Stacked controls are told by y growing while x stays 0. The pair above shares its y and
    // grows in x.
    EXPECT_EQ(resources[1]->y(), resources[0]->height() + p);
    EXPECT_EQ(resources[2]->x(), 0);
}

TEST_F(EventPanelTest, ValueButtonsAreBoundedByTheirRanges) {
    const auto e = make(5);
    auto* const panel = open(e);
    // Each case names a button by its row's caption and its place in the row, where 0 is the
    // minimum and 1 the maximum of a pair.
    const struct {
        const char* caption;
        size_t index;
        std::pair<int, int> range;
    } cases[] = {
            {"8:9", 0, {0, 99999}},     {"8:9", 1, {0, 99999}},
            {"8:5", 0, {0, 99999}},     {"8:45", 0, {0, 99999}},
            {"period:", 0, {31, 99999}}, {"period:", 1, {31, 99999}},
            {"repeat:", 0, {0, 99999}}, {"44:368", 0, {0, 99999}},
            {"44:362", 0, {1, 999}},    {"44:362", 1, {1, 999}},
            // An invasion's count ends at the largest army its save takes.
            {"44:361", 0, {0, sMaxInvasionArmy}},  {"44:361", 1, {0, sMaxInvasionArmy}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.index));
        eValueButton* const b = rowControl<eValueButton>(panel, c.caption, c.index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(bounds(b), c.range);
        // Reading the bounds must leave the panel on top, or the next case would not act on it.
        EXPECT_EQ(top<eEventWidgetBase>(), panel);
    }
    // A period below its minimum is raised to it.
    ASSERT_NO_FATAL_FAILURE(enter(rowControl<eValueButton>(panel, "period:"), 5));
    EXPECT_EQ(e->periodMin(), 31);
    closeTop();

    // Counts go as low as the kind's saved form takes.
    const struct {
        // The event type and the lowest count its buttons accept, which differs by kind: 0 for an
        // invasion, -100 for type 34, -99999 for type 18.
        int type;
        int lowest;
    } counts[] = {{5, 0},  {8, 0},       {11, 0},      {27, 0},      {38, 0},     {34, -100},
                  {18, -99999}, {19, -99999}, {31, -99999}, {32, -99999}, {33, -99999}};
    for(const auto& c : counts) {
        SCOPED_TRACE(c.type);
        auto* const p = open(make(c.type));
        // The minimum and the maximum button have the same bounds; neither is limited by the
        // other's value.
        for(size_t i = 0; i < 2; i++) {
            EXPECT_EQ(bounds(rowControl<eValueButton>(p, "44:361", i)),
                      std::make_pair(c.lowest, c.type == 5 ? sMaxInvasionArmy : 99999));
        }
        closeTop();
    }
}

TEST_F(EventPanelTest, DelaysShowAPlusAndEveryTimingRowWritesItsField) {
    const auto e = make(5);
    auto* const panel = open(e);
    const auto years = rowControls<eValueButton>(panel, "8:9");
    ASSERT_EQ(years.size(), 2u);
    eValueButton* const months = rowControl<eValueButton>(panel, "8:5");
    eValueButton* const days = rowControl<eValueButton>(panel, "8:45");
    // The plus belongs to the delays alone. Period, repeat and warning show bare numbers below.
    for(eValueButton* const b : {years[0], years[1], months, days}) EXPECT_EQ(b->text(), "+0");
    EXPECT_EQ(rowControl<eValueButton>(panel, "period:")->text(), "150");
    EXPECT_EQ(rowControl<eValueButton>(panel, "repeat:")->text(), "1");
    EXPECT_EQ(rowControl<eValueButton>(panel, "44:368")->text(), "2");

    // A minimum above its maximum is kept as typed.
    ASSERT_NO_FATAL_FAILURE(enter(years[0], 9));
    ASSERT_NO_FATAL_FAILURE(enter(years[1], 2));
    ASSERT_NO_FATAL_FAILURE(enter(months, 11));
    // The delay is not held to a calendar month, so 40 days are stored as 40.
    ASSERT_NO_FATAL_FAILURE(enter(days, 40));
    EXPECT_EQ(years[0]->text(), "+9");
    EXPECT_EQ(years[1]->text(), "+2");
    EXPECT_EQ(days->text(), "+40");
    EXPECT_EQ(e->delayYearsMin(), 9);
    EXPECT_EQ(e->delayYearsMax(), 2);
    EXPECT_EQ(e->delayMonths(), 11);
    EXPECT_EQ(e->delayDays(), 40);
    ASSERT_NO_FATAL_FAILURE(enter(rowControl<eValueButton>(panel, "period:", 0), 500));
    ASSERT_NO_FATAL_FAILURE(enter(rowControl<eValueButton>(panel, "period:", 1), 200));
    EXPECT_EQ(e->periodMin(), 500);
    EXPECT_EQ(e->periodMax(), 200);
    // Zero is inside the range of repeats and is stored as it is.
    ASSERT_NO_FATAL_FAILURE(enter(rowControl<eValueButton>(panel, "repeat:"), 0));
    EXPECT_EQ(e->repeats(), 0);

    // The warning lead time goes through the kind's own setter: the
    // invasion's first warning follows.
    ASSERT_NO_FATAL_FAILURE(enter(rowControl<eValueButton>(panel, "44:368"), 4));
    EXPECT_EQ(e->warningMonths(), 4);
    // Counting the first warnings keeps the loop from passing on an event that has none, and shows
    // that there is exactly one.
    int firstWarnings = 0;
    for(const auto& w : e->warnings()) {
        if(!w->first()) continue;
        firstWarnings++;
        EXPECT_EQ(w->months(), 4);
    }
    EXPECT_EQ(firstWarnings, 1);
}

TEST_F(EventPanelTest, TheStateSwitchDisablesOnlyOnItsLastText) {
    const auto e = make(26);
    // Set before the panel opens, so that the switch starts on its last text and the first click
    // wraps round to "44:157".
    e->setDisabled(true);
    auto* const panel = open(e);
    // Found by position because the switch has no caption: five timing rows come before it.
    auto* const state = dynamic_cast<eSwitchButton*>(column(panel, 1)->children().at(5));
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->underlineOnHover());
    EXPECT_EQ(state->text(), "44:160");
    // One full round and one step more. The fourth click alone disables the event, and the fifth
    // enables it again.
    const struct {
        const char* text;
        bool disabled;
    } steps[] = {{"44:157", false}, {"44:158", false}, {"44:159", false}, {"44:160", true},
                 {"44:157", false}};
    for(const auto& s : steps) {
        clickLeft(state);
        EXPECT_EQ(state->text(), s.text);
        EXPECT_EQ(e->disabled(), s.disabled) << s.text;
    }
    closeTop();
    // The new panel takes its text from the event's flag, which the last click left false.
    EXPECT_EQ(dynamic_cast<eSwitchButton*>(column(open(e), 1)->children().at(5))->text(),
              "44:157");
}

TEST_F(EventPanelTest, TypeRowsShowAValueTheyDoNotOfferAsEmptyAndKeepItUntilAChoice) {
    // A stored number and the text shown for it, then the chooser entry picked, the number it
    // writes and the text after. An empty text means that the row does not offer the stored
    // number.
    struct eCase {
        int type;
        int stored;
        std::string shown;
        int pick;
        int written;
        std::string shownAfter;
    };
    // The three event classes name the same setting differently. The last cast is not tested, so
    // the lambda takes events of types 8, 20 and 28 and no others.
    const auto kindOf = [](const ePtr& e) {
        if(auto* const v = dynamic_cast<eReceiveRequestEvent*>(e.get())) return v->requestKind();
        if(auto* const v = dynamic_cast<eTroopsRequestEvent*>(e.get())) return v->kind();
        return dynamic_cast<eCityBecomesEvent*>(e.get())->becomesType();
    };
    const auto setKind = [](const ePtr& e, int k) {
        if(auto* const v = dynamic_cast<eReceiveRequestEvent*>(e.get())) v->setRequestKind(k);
        else if(auto* const v = dynamic_cast<eTroopsRequestEvent*>(e.get())) v->setKind(k);
        else dynamic_cast<eCityBecomesEvent*>(e.get())->setBecomesType(k);
    };
    // For type 8 the entry is not the stored number: entries 1, 2 and 4 write 4, 3 and 5. For
    // types 20 and 28 the two agree, and 3 and 9 are the first numbers past their choosers.
    const eCase cases[] = {
            {8, 2, "290:1", 1, 4, "290:2"},   {8, 1, "290:4", 4, 5, "290:5"},
            {8, 0, "", 2, 3, "290:3"},        {20, 1, "290:8", 0, 0, "290:7"},
            {20, 3, "", 2, 2, "290:9"},       {28, 3, "44:248", 8, 8, "35:24"},
            {28, 9, "", 0, 0, "253:0"},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.stored));
        const auto e = make(c.type);
        setKind(e, c.stored);
        auto* const panel = open(e);
        eTypeButton* const row = rowControl<eTypeButton>(panel, "44:358");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(), c.shown);
        // Opening the panel must not replace a number that the row cannot show.
        EXPECT_EQ(kindOf(e), c.stored);
        clickLeft(row);
        ASSERT_NE(chooser(), nullptr);
        EXPECT_EQ(chooser()->children().size(), c.type == 8 ? 5u : c.type == 20 ? 3u : 9u);
        ASSERT_NO_FATAL_FAILURE(pick(c.pick));
        EXPECT_EQ(kindOf(e), c.written);
        EXPECT_EQ(row->text(), c.shownAfter);
        closeTop();
    }
}

TEST_F(EventPanelTest, TheTroopsRequestEffectSwitchWritesItsIndex) {
    const auto e = make(20);
    auto* const t = dynamic_cast<eTroopsRequestEvent*>(e.get());
    // Starts on the last of the three texts, so the first click also tests the wrap from index 2
    // to 0.
    t->setEffect(2);
    auto* const panel = open(e);
    auto* const effect = rowControl<eSwitchButton>(panel, "44:286");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->text(), "44:289");
    EXPECT_EQ(effect->values(), (std::vector<std::string>{"44:287", "44:288", "44:289"}));
    clickLeft(effect);
    EXPECT_EQ(t->effect(), 0);
    clickLeft(effect);
    EXPECT_EQ(t->effect(), 1);
}

TEST_F(EventPanelTest, CityButtonsShowNameAndIdOrTheBareNumber) {
    const auto e = make(26);
    auto* const v = dynamic_cast<eCityEventValue*>(e.get());
    // The fixture's world has cities 0 to 2, so 7 names no city and the button falls back to the
    // number.
    v->setCityRange(1, 7);
    auto* const panel = open(e);
    const auto cities = rowControls<eCityButton>(panel, "44:359");
    ASSERT_EQ(cities.size(), 2u);
    EXPECT_EQ(cities[0]->text(), "Beta [1]");
    EXPECT_EQ(cities[1]->text(), "7");
    EXPECT_EQ(v->maxCityId(), 7);
    clickLeft(cities[1]);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserTexts(chooser()),
              (std::vector<std::string>{"Alpha [0]", "Beta [1]", "Gamma [2]"}));
    ASSERT_NO_FATAL_FAILURE(pick(2));
    EXPECT_EQ(cities[1]->text(), "Gamma [2]");
    EXPECT_EQ(v->maxCityId(), 2);
    // A minimum above the maximum is kept.
    clickLeft(cities[0]);
    ASSERT_NO_FATAL_FAILURE(pick(2));
    clickLeft(cities[1]);
    ASSERT_NO_FATAL_FAILURE(pick(0));
    EXPECT_EQ(v->minCityId(), 2);
    EXPECT_EQ(v->maxCityId(), 0);
}

TEST_F(EventPanelTest, NumbersOutsideTheirRangesAreShownAndKeptUntilChanged) {
    // As a file may hold them: point 0, a count past the buttons' range, a
    // delay and a period past theirs.
    const auto e = make(27);
    auto* const points = dynamic_cast<ePointEventValue*>(e.get());
    auto* const count = dynamic_cast<eCountEventValue*>(e.get());
    // Both ends lie outside the buttons' range of 1 to 999, one below and one above.
    points->setPointRange(0, 1200);
    count->setCountRange(500000, 3);
    // The third argument is the minimum of years, the value the first button under "8:9" shows.
    e->setDelay(0, 0, 150000, 0);
    e->setPeriod(7, 150);
    auto* panel = open(e);
    EXPECT_EQ(rowControl<eValueButton>(panel, "44:362", 0)->text(), "0");
    EXPECT_EQ(rowControl<eValueButton>(panel, "44:362", 1)->text(), "1200");
    EXPECT_EQ(rowControl<eValueButton>(panel, "44:361", 0)->text(), "500000");
    EXPECT_EQ(rowControl<eValueButton>(panel, "8:9", 0)->text(), "+150000");
    EXPECT_EQ(rowControl<eValueButton>(panel, "period:", 0)->text(), "7");
    // Closing without an entry must write nothing back, which the checks after it read from the
    // event itself.
    closeTop();
    EXPECT_EQ(points->minPointId(), 0);
    EXPECT_EQ(points->maxPointId(), 1200);
    EXPECT_EQ(count->minCount(), 500000);
    EXPECT_EQ(e->delayYearsMin(), 150000);
    EXPECT_EQ(e->periodMin(), 7);
    // A change writes only its own field.
    panel = open(e);
    // Entering 9 for the maximum leaves the minimum at 0, although 0 is below what its button
    // would accept.
    ASSERT_NO_FATAL_FAILURE(enter(rowControl<eValueButton>(panel, "44:362", 1), 9));
    EXPECT_EQ(points->minPointId(), 0);
    EXPECT_EQ(points->maxPointId(), 9);
}

TEST_F(EventPanelTest, TheAttackingCityShowsPlainNamesAndStoresTheCity) {
    const auto e = make(28);
    auto* const v = dynamic_cast<eAttackingCityEventValue*>(e.get());
    auto* const panel = open(e);
    eCityButton* const b = rowControl<eCityButton>(panel, "44:271");
    ASSERT_NE(b, nullptr);
    // With no city stored the button says "none". It leaves out the id in brackets that the city
    // range buttons show.
    EXPECT_EQ(b->text(), "none");
    clickLeft(b);
    EXPECT_EQ(chooserTexts(chooser()), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    ASSERT_NO_FATAL_FAILURE(pick(1));
    // What is stored is the world's city itself, not its number, so the comparison is between
    // cities.
    EXPECT_EQ(v->attackingCity(), mWorld.city(1));
    EXPECT_EQ(b->text(), "Beta");
}

TEST_F(EventPanelTest, MonsterChoicesStartEmptyAndLeaveTheGodlessOutOnlyWhenUnleashed) {
    // The chooser for type 2 has two monsters fewer than the one for type 3; everything else in
    // the loop holds for both.
    for(const int type : {2, 3}) {
        SCOPED_TRACE(type);
        const auto e = make(type);
        auto* const v = dynamic_cast<eMonstersEventValue*>(e.get());
        // Fills the middle one of three slots, so that an empty slot on either side shows a mix-up
        // of indices.
        v->setChoice(1, 11, true);
        auto* const panel = open(e);
        const auto buttons = rowControls<eMonsterButton>(panel, "44:360");
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_EQ(buttons[0]->text(), "");
        EXPECT_EQ(buttons[1]->text(), "190:5");
        EXPECT_EQ(buttons[2]->text(), "");
        clickLeft(buttons[2]);
        ASSERT_NE(chooser(), nullptr);
        const auto texts = chooserTexts(chooser());
        ASSERT_EQ(texts.size(), type == 2 ? 14u : 16u);
        // Each monster with its god and hero.
        EXPECT_EQ(texts[0], "190:6 (157:4, 163:5)");
        ASSERT_NO_FATAL_FAILURE(pick(1));
        // The pick fills and enables its own slot. Slot 0, still unused, stays disabled.
        EXPECT_EQ(v->choice(2).type, 1);
        EXPECT_TRUE(v->choice(2).enabled);
        EXPECT_EQ(v->choice(0).enabled, false);
        // The button shows the bare name, while the chooser adds the god and the hero in brackets.
        EXPECT_EQ(buttons[2]->text(), "190:2");
        closeTop();
    }
}

TEST_F(EventPanelTest, SwitchesAndChoicesOfTheValuesWriteTheirFields) {
    // Resources: the goods of mask 0x8fffff with none and any food.
    const auto request = make(8);
    auto* const r = dynamic_cast<eReceiveRequestEvent*>(request.get());
    auto* panel = open(request);
    const auto resources = rowControls<eResourceButton>(panel, "44:360");
    ASSERT_EQ(resources.size(), 3u);
    EXPECT_EQ(resources[0]->offered(),
              eResourceButton::offeredTypes(eResourceType(0x8fffff), true, true));
    EXPECT_EQ(resources[0]->resource(), r->resources()[0]);
    // The second slot starts with no resource, stored as 0.
    EXPECT_EQ(resources[1]->resource(), eResourceType(0));
    clickLeft(resources[1]);
    // The last entry is found through the offered types, so the test need not know how many there
    // are. It writes the mask 0xff.
    ASSERT_NO_FATAL_FAILURE(pick(static_cast<int>(resources[1]->offered().size()) - 1));
    EXPECT_EQ(r->resources()[1], eResourceType(0xff));
    // The god, and a god number no god has shows nothing.
    eGodButton* const god = rowControl<eGodButton>(panel, "44:215");
    ASSERT_NE(god, nullptr);
    clickLeft(god);
    ASSERT_NO_FATAL_FAILURE(pick(3));
    EXPECT_EQ(r->god(), 3);
    closeTop();
    // The button reads the god when the panel is built, so the panel is closed before the change
    // and opened again after it.
    r->setGod(20);
    panel = open(request);
    EXPECT_EQ(rowControl<eGodButton>(panel, "44:215")->text(), "");
    EXPECT_EQ(r->god(), 20);
    closeTop();

    // Aggressiveness.
    const auto monster = make(35);
    auto* const m = dynamic_cast<eMonsterInvasionEventBase*>(monster.get());
    // Starts on the highest of the four levels, so that one click tests the wrap from 3 to 0.
    m->setAggressiveness(3);
    panel = open(monster);
    auto* const aggressiveness = rowControl<eSwitchButton>(panel, "44:177");
    EXPECT_EQ(aggressiveness->text(), "94:3");
    clickLeft(aggressiveness);
    EXPECT_EQ(m->aggressiveness(), 0);
    EXPECT_EQ(aggressiveness->text(), "94:0");
    closeTop();

    // The tidal wave's flag, and the god as the cause.
    const auto wave = make(36);
    auto* const w = dynamic_cast<eTidalWaveEvent*>(wave.get());
    panel = open(wave);
    // A tidal wave has two rows captioned "44:215". Asking for a switch finds the one that sets
    // the cause and passes over the god button.
    auto* const permanent = rowControl<eSwitchButton>(panel, "44:394");
    auto* const reason = rowControl<eSwitchButton>(panel, "44:215");
    ASSERT_NE(permanent, nullptr);
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(permanent->text(), "18:0");
    clickLeft(permanent);
    EXPECT_TRUE(w->permanent());
    // Clicked twice, to see the flag set and cleared again by the same switch.
    clickLeft(reason);
    EXPECT_TRUE(w->reason());
    clickLeft(reason);
    EXPECT_FALSE(w->reason());
    closeTop();

    // The troops request's monster.
    const auto troops = make(20);
    auto* const t = dynamic_cast<eTroopsRequestEvent*>(troops.get());
    panel = open(troops);
    eMonsterButton* const beast = rowControl<eMonsterButton>(panel, "44:175");
    ASSERT_NE(beast, nullptr);
    clickLeft(beast);
    EXPECT_EQ(chooser()->children().size(), 16u);
    // Here the chooser's entry is the stored number, so entry 9 writes monster 9.
    ASSERT_NO_FATAL_FAILURE(pick(9));
    EXPECT_EQ(t->monster(), 9);
}

} // namespace
