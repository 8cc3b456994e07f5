// The editor's goal list and the editor of one goal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/eepisodegoal.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/ecitybutton.h"
#include "ui/editor/edatebutton.h"
#include "ui/editor/edatewidget.h"
#include "ui/editor/eepisodegoalselectionwidget.h"
#include "ui/editor/eepisodegoalwidget.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/emonsterbutton.h"
#include "ui/editor/epyramidbutton.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "episodeeditortestutil.h"

namespace {

using eGoalPtr = std::shared_ptr<eEpisodeGoal>;

// Fixture for both dialogs: the list is opened on the episode's goals, the editor on a goal that
// need not belong to the episode.
class GoalListTest : public eEpisodeEditorTest {
protected:
    // The texts are set before any widget is built. Filled-in placeholders make a changed goal
    // visible: 100 required reads "population 100". Kinds without a text here, such as 1 and 13,
    // read as "194:18" and "194:32".
    GoalListTest() {
        // Descriptions that show the goals' values.
        mTexts.set(194, 17, "population [amount]")
                .set(194, 19, "sanctuary of [god]")
                .set(194, 24, "[amount] banners of [military_or_better]")
                .set(194, 28, "slay [monster]")
                .set(194, 31, "win [city]")
                .set(194, 33, "[amount] in [house_level]")
                .set(194, 36, "set aside [amount] [item]")
                .set(194, 30, "produce [amount] [item]")
                .set(194, 37, "survive until [finish_date]")
                .set(194, 38, "all before [finish_date]")
                .set(194, 40, "[amount] monuments");
    }

    eEpisodeGoalSelectionWidget* openList() {
        return showEpisodeGoalList(&mWindow, &mEpisode, 600, 450);
    }
    // The editor gets its size before initialize, because its column is centred in it, and 400 by
    // 300 is what a list of 600 by 450 would give it.
    eEpisodeGoalWidget* openEditor(const eGoalPtr& goal) {
        auto* const editor = new eEpisodeGoalWidget(&mWindow);
        editor->resize(400, 300);
        editor->initialize(goal, mBoard.get());
        EXPECT_TRUE(showCentredDialog(&mWindow, editor));
        return editor;
    }
    // What the three numbers mean depends on the kind. For a housing goal they are elite or not,
    // the level and the number of people; for a date goal they are day, month and year.
    eGoalPtr goal(int type, int target = 0, int secondary = 0, int required = 0) {
        auto g = std::make_shared<eEpisodeGoal>();
        g->type = type;
        g->target = target;
        g->secondary = secondary;
        g->required = required;
        return g;
    }
    static eWidget* column(eEpisodeGoalWidget* editor) { return editor->children().at(0); }
    static eLabel* description(eEpisodeGoalWidget* editor) {
        return dynamic_cast<eLabel*>(column(editor)->children().at(0));
    }
    // The buttons under the description; empty when there are none.
    static std::vector<eWidget*> buttons(eEpisodeGoalWidget* editor) {
        const auto& c = column(editor)->children();
        return c.size() < 2 ? std::vector<eWidget*>{} : c[1]->children();
    }
    template <typename T>
    static T* button(eEpisodeGoalWidget* editor, size_t i) {
        // Null for an index past the end and also for a button of another type, so a test on the
        // result checks both.
        const auto b = buttons(editor);
        return i < b.size() ? dynamic_cast<T*>(b[i]) : nullptr;
    }
    std::string describe(const eGoalPtr& g) { return goalDescription(g.get(), mBoard.get()); }
};

// The order is not that of the texts: "194:6" stands before "194:5". Fourteen entries in columns
// of eight give 8 and 6.
TEST_F(GoalListTest, TheKindChooserOffersFourteenKindsInColumnsOfEight) {
    auto* const list = openList();
    ASSERT_NE(list, nullptr);
    clickLeft(list->addRowButton());
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserTexts(chooser()),
              (std::vector<std::string>{"194:0", "194:1", "194:2", "194:3", "194:4", "194:6",
                                        "194:5", "194:8", "194:7", "194:9", "194:14", "194:13",
                                        "194:12", "194:10"}));
    EXPECT_EQ(chooserColumns(chooser()), (std::vector<int>{8, 6}));
}

TEST_F(GoalListTest, ANewGoalHasItsKindsDefaultsAndItsRowAfterItsEditor) {
    // A date unlike the expected one, so that a goal which took over the board's date would show
    // it in the cases for kinds 9 and 10.
    mBoard->setDate(eDate(5, 3, -1200));
    // In the order of the chooser, since the index of a case is also the entry picked: entry 5
    // makes kind 12.
    const struct {
        int kind;
        int target;
        int secondary;
        int required;
    } cases[] = {
            {0, 0, 0, 0},      {1, 0, 0, 0},          {2, 0, 0, 100},     {3, 0, 0, 0},
            {4, 0, 0, 1},      {12, 0x8000, 0, 0},    {5, 0, 0, 1},       {13, 0, 0, 0},
            {6, 0, 0, 1},      {7, 0, 0, 0},          {8, 0x8000, 0, 0},  {9, 0, 0, 0},
            {10, 0, 0, 0},     {11, 0, 0, 0},
    };
    auto* const list = openList();
    for(size_t i = 0; i < std::size(cases); i++) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.kind);
        clickLeft(list->addRowButton());
        ASSERT_NO_FATAL_FAILURE(pick(static_cast<int>(i)));
        // The goals pile up in the one open list, so after case i there are i + 1 of them and the
        // newest is last.
        ASSERT_EQ(mEpisode.goals.size(), i + 1);
        const eGoalPtr g = mEpisode.goals.back();
        EXPECT_EQ(g->type, c.kind);
        EXPECT_EQ(g->target, c.target);
        EXPECT_EQ(g->secondary, c.secondary);
        EXPECT_EQ(g->required, c.required);
        EXPECT_EQ(g->value, 0);
        // The editor over the list, two thirds of its size; the row,
        // made after it, describes the goal as the editor left it.
        auto* const editor = top<eEpisodeGoalWidget>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->width(), 400);
        EXPECT_EQ(editor->height(), 300);
        ASSERT_EQ(list->list()->rows().size(), i + 1);
        EXPECT_EQ(rowTexts(list).back(), describe(g));
        closeTop();
    }
    // A date goal holds a span from the episode's start, not the board's
    // date: nothing until a date is chosen.
    EXPECT_EQ(rowTexts(list)[11], "survive until " + eDate(0, 0, 0).toString());
}

TEST_F(GoalListTest, RowsKeepTheirTextAndRemovingTheSecondRemovesTheSecondGoal) {
    const auto a = goal(0, 0, 0, 100);
    const auto b = goal(1, 0, 0, 200);
    const auto c = goal(13, 0, 0, 300);
    // Set before the list opens, which makes its rows from the goals it finds.
    mEpisode.goals = {a, b, c};
    auto* const list = openList();
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"population 100", "194:18", "194:32"}));
    clickLeft(list->list()->rows()[0]->textButton());
    auto* const editor = top<eEpisodeGoalWidget>();
    ASSERT_NE(editor, nullptr);
    // Two thirds of 600 and of 450, so 400 by 300.
    EXPECT_EQ(editor->width(), 2 * 600 / 3);
    EXPECT_EQ(editor->height(), 2 * 450 / 3);
    // The entry goes into the goal at once and refreshes the description in the editor, but not
    // the row in the list under it.
    ASSERT_NO_FATAL_FAILURE(enter(button<eValueButton>(editor, 0), 250));
    EXPECT_EQ(a->required, 250);
    EXPECT_EQ(description(editor)->text(), "population 250");
    closeTop();
    EXPECT_EQ(rowTexts(list)[0], "population 100");

    clickLeft(list->list()->rows()[1]->removeButton());
    endFrame();
    EXPECT_EQ(mEpisode.goals, (std::vector<eGoalPtr>{a, c}));
    // Row 1 is now c, told by its amount of 300. An index kept from before the removal would be 2,
    // past the end.
    clickLeft(list->list()->rows()[1]->textButton());
    EXPECT_EQ(button<eValueButton>(top<eEpisodeGoalWidget>(), 0)->value(), 300);
    closeTop();
    // The second call closes the list. The one opened next reads the new amount of 250 into its
    // first row.
    closeTop();
    EXPECT_EQ(rowTexts(openList()), (std::vector<std::string>{"population 250", "194:32"}));
}

TEST_F(GoalListTest, EachKindGetsItsButtonsWithTheirRanges) {
    // Names each button by its type. The plain framed button comes last, because a more specific
    // button that also passes as one would otherwise be called a choice.
    const auto kinds = [](eEpisodeGoalWidget* editor) {
        std::vector<std::string> names;
        for(eWidget* const b : buttons(editor)) {
            if(dynamic_cast<eGodButton*>(b)) names.push_back("god");
            else if(dynamic_cast<eMonsterButton*>(b)) names.push_back("monster");
            else if(dynamic_cast<eResourceButton*>(b)) names.push_back("resource");
            else if(dynamic_cast<ePyramidButton*>(b)) names.push_back("pyramid");
            else if(dynamic_cast<eCityButton*>(b)) names.push_back("city");
            else if(dynamic_cast<eDateButton*>(b)) names.push_back("date");
            else if(dynamic_cast<eSwitchButton*>(b)) names.push_back("switch");
            else if(auto* const v = dynamic_cast<eValueButton*>(b)) {
                names.push_back("value");
                (void)v;
            } else if(dynamic_cast<eFramedButton*>(b)) names.push_back("choice");
            else names.push_back("?");
        }
        return names;
    };
    // A maximum of 0 marks kinds whose number button is not tested for its range. Kinds 16 and -1
    // have no buttons at all but still get a description.
    const struct {
        int kind;
        std::vector<std::string> buttons;
        int maximum;
    } cases[] = {
            {0, {"value"}, 99999},
            {1, {"value"}, 99999},
            {2, {"god"}, 0},
            {3, {"choice", "value"}, 99999},
            {4, {"god", "switch"}, 0},
            {5, {"monster"}, 0},
            {6, {"city"}, 0},
            {7, {"choice", "value"}, 99999},
            {8, {"resource", "value"}, 99999},
            {9, {"date"}, 0},
            {10, {"date"}, 0},
            {11, {"value"}, 99},
            {12, {"resource", "value"}, 999},
            {13, {"value"}, 99999},
            {14, {"pyramid", "god", "value"}, 9},
            {15, {"value"}, 99999},
            {16, {}, 0},
            {-1, {}, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A target of -1 matters for kind 14, where it stands for any monument: in that state the
        // amount button is visible, and its range of 0 to 9 can be read.
        const auto g = goal(c.kind, -1, 0, 1);
        auto* const editor = openEditor(g);
        EXPECT_EQ(editor->type(), 1);
        EXPECT_EQ(kinds(editor), c.buttons);
        if(c.maximum > 0) {
            const auto found = findWidgets<eValueButton>(editor);
            // Exactly one number button for each of these kinds, so no index is needed to find it.
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(bounds(found[0]), std::make_pair(0, c.maximum));
        }
        // Every editor describes its goal.
        EXPECT_EQ(description(editor)->text(), describe(g));
        closeTop();
    }
}

TEST_F(GoalListTest, TheDescriptionIsCentredOverTheButtonsInTheMiddle) {
    // Target 1 picks the elite levels, which begin at "28:10". Secondary 2 is the third of them,
    // "28:12".
    const auto g = goal(7, 1, 2, 40);
    auto* const editor = openEditor(g);
    const int p = editor->padding();
    eWidget* const col = column(editor);
    ASSERT_EQ(col->children().size(), 2u);
    eLabel* const label = description(editor);
    eWidget* const block = col->children()[1];
    EXPECT_EQ(label->text(), "40 in 28:12");
    EXPECT_EQ(label->y(), 0);
    EXPECT_EQ(label->x(), (col->width() - label->width()) / 2);
    // The buttons start right below the label. The padding stands between one button and the next.
    EXPECT_EQ(block->y(), label->height());
    EXPECT_EQ(col->x(), (400 - col->width()) / 2);
    EXPECT_EQ(col->y(), (300 - col->height()) / 2);
    int y = 0;
    for(const eWidget* b : block->children()) {
        EXPECT_EQ(b->x(), 0);
        EXPECT_EQ(b->y(), y);
        y += b->height() + p;
    }
    // The small padding of the description.
    EXPECT_EQ(label->padding(), p * 3 / 4);
}

TEST_F(GoalListTest, StrengthAndHouseLevelChoicesKeepTheButtonsSize) {
    // Strengths 2, 0, 1 and 6, a target outside them shown as nothing.
    const auto army = goal(3, 3, 0, 5);
    // Strength 3 is not among the four offered, so the button is empty, and opening the chooser
    // alone must not change the goal.
    auto* editor = openEditor(army);
    auto* strength = button<eFramedButton>(editor, 0);
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->text(), "");
    EXPECT_FALSE(strength->underlineOnHover());
    // Taken while the button is empty, so the later comparison shows that a longer text does not
    // widen it.
    const int width = strength->width();
    clickLeft(strength);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserTexts(chooser()),
              (std::vector<std::string>{"138:74", "138:72", "138:71", "138:73"}));
    EXPECT_EQ(army->target, 3);
    // The entry is not the strength: entry 3 writes 6, and strength 1 belongs to entry 2.
    ASSERT_NO_FATAL_FAILURE(pick(3));
    EXPECT_EQ(army->target, 6);
    EXPECT_EQ(strength->text(), "138:73");
    EXPECT_EQ(strength->width(), width);
    EXPECT_EQ(description(editor)->text(), "5 banners of 138:73");
    closeTop();
    editor = openEditor(goal(3, 1, 0, 5));
    EXPECT_EQ(button<eFramedButton>(editor, 0)->text(), "138:71");
    closeTop();

    // Twelve house levels, seven to a column; the eighth is the first elite.
    const auto housing = goal(7, 0, 3, 10);
    editor = openEditor(housing);
    auto* const level = button<eFramedButton>(editor, 0);
    EXPECT_EQ(level->text(), "28:5");
    const int levelWidth = level->width();
    clickLeft(level);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserColumns(chooser()), (std::vector<int>{7, 5}));
    EXPECT_EQ(chooserTexts(chooser()),
              (std::vector<std::string>{"28:2", "28:3", "28:4", "28:5", "28:6", "28:7", "28:8",
                                        "28:10", "28:11", "28:12", "28:13", "28:14"}));
    ASSERT_NO_FATAL_FAILURE(pick(7));
    // Entry 7 is split into elite and level 0. Entry 6, picked below, is still common and gives
    // target 0 and secondary 6.
    EXPECT_EQ(housing->target, 1);
    EXPECT_EQ(housing->secondary, 0);
    EXPECT_EQ(level->text(), "28:10");
    EXPECT_EQ(level->width(), levelWidth);
    EXPECT_EQ(description(editor)->text(), "10 in 28:10");
    clickLeft(level);
    ASSERT_NO_FATAL_FAILURE(pick(6));
    EXPECT_EQ(housing->target, 0);
    EXPECT_EQ(housing->secondary, 6);
    closeTop();
    // Levels past the list: nothing shown, the values kept.
    for(const auto& [elite, sec] : {std::pair{0, 7}, std::pair{1, 5}, std::pair{0, -1}}) {
        const auto g = goal(7, elite, sec, 1);
        EXPECT_EQ(button<eFramedButton>(openEditor(g), 0)->text(), "");
        EXPECT_EQ(g->secondary, sec);
        closeTop();
    }
}

TEST_F(GoalListTest, AMonumentGoalsGodAndAmountFollowThePyramidType) {
    // Target 150 is a building type that belongs to one god. The god button and the amount button
    // take turns, and a god's monument shows the god.
    const auto g = goal(14, 150, 0, 100);
    auto* const editor = openEditor(g);
    auto* const pyramid = button<ePyramidButton>(editor, 0);
    auto* const god = button<eGodButton>(editor, 1);
    auto* const amount = button<eValueButton>(editor, 2);
    ASSERT_NE(pyramid, nullptr);
    ASSERT_NE(god, nullptr);
    ASSERT_NE(amount, nullptr);
    const std::string before = description(editor)->text();
    EXPECT_TRUE(god->isVisible());
    EXPECT_EQ(god->god(), eGodType::ares);
    EXPECT_FALSE(amount->isVisible());
    // Hidden buttons keep their place.
    EXPECT_EQ(amount->y(), god->y() + god->height() + editor->padding());

    // Another god: the same family's member, and the description follows.
    clickLeft(god);
    ASSERT_NO_FATAL_FAILURE(pick(10));
    // The god is not stored by itself. It is part of the building type, so choosing another one
    // changes the target from 150 to 158.
    EXPECT_EQ(g->target, 158);
    EXPECT_EQ(description(editor)->text(), describe(g));
    const std::string afterGod = description(editor)->text();
    EXPECT_NE(afterGod, before);

    // Any monument: no god, an amount of 1; the description stays.
    clickLeft(pyramid);
    ASSERT_NO_FATAL_FAILURE(pick(0));
    EXPECT_EQ(g->target, -1);
    // Changing the type also resets the amount, to 1 for any monument and to 100 for a god's.
    EXPECT_EQ(g->required, 1);
    EXPECT_FALSE(god->isVisible());
    EXPECT_TRUE(amount->isVisible());
    EXPECT_EQ(amount->text(), "1");
    // Choosing a type does not refresh the text, so it still tells of the god's monument until the
    // amount is entered.
    EXPECT_EQ(description(editor)->text(), afterGod);
    ASSERT_NO_FATAL_FAILURE(enter(amount, 7));
    EXPECT_EQ(g->required, 7);
    EXPECT_EQ(description(editor)->text(), "7 monuments");

    // A god's pyramid: its god shown, an amount of 100.
    std::vector<eBuildingType> types;
    std::vector<std::string> names;
    // The entry is looked up in the list of types instead of written as a number. The check for
    // end comes first, because the distance would otherwise be no valid entry.
    pyramidTypesAndNames(types, names, true);
    const auto at = std::find(types.begin(), types.end(), static_cast<eBuildingType>(162));
    ASSERT_NE(at, types.end());
    clickLeft(pyramid);
    ASSERT_NO_FATAL_FAILURE(pick(static_cast<int>(at - types.begin())));
    EXPECT_EQ(g->target, 162);
    // The 7 entered for any monument is replaced by 100, while the description goes on showing 7.
    EXPECT_EQ(g->required, 100);
    EXPECT_TRUE(god->isVisible());
    EXPECT_EQ(god->god(), eGodType::aphrodite);
    EXPECT_FALSE(amount->isVisible());
    EXPECT_EQ(description(editor)->text(), "7 monuments");
}

TEST_F(GoalListTest, WhichChangesRefreshTheDescription) {
    // A god, a monster, a city, a good, a value: refreshed.
    const auto sanctuary = goal(2, 4, 0, 100);
    auto* editor = openEditor(sanctuary);
    EXPECT_EQ(description(editor)->text(), "sanctuary of 157:8");
    clickLeft(button<eGodButton>(editor, 0));
    ASSERT_NO_FATAL_FAILURE(pick(9));
    EXPECT_EQ(sanctuary->target, 9);
    EXPECT_EQ(description(editor)->text(), "sanctuary of 157:9");
    closeTop();

    const auto slay = goal(5, 2, 0, 1);
    editor = openEditor(slay);
    clickLeft(button<eMonsterButton>(editor, 0));
    // A goal offers all 16 monsters, as a troops request does, and not the 14 of event type 2.
    EXPECT_EQ(chooser()->children().size(), 16u);
    ASSERT_NO_FATAL_FAILURE(pick(4));
    EXPECT_EQ(slay->target, 4);
    EXPECT_EQ(description(editor)->text(), "slay 190:7");
    closeTop();

    // No city has number 7. This button then says "none", unlike the city range of an event, which
    // shows the bare number.
    const auto ally = goal(6, 7, 0, 1);
    editor = openEditor(ally);
    auto* const city = button<eCityButton>(editor, 0);
    EXPECT_EQ(city->text(), "none");
    clickLeft(city);
    EXPECT_EQ(chooserTexts(chooser()), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    ASSERT_NO_FATAL_FAILURE(pick(2));
    EXPECT_EQ(ally->target, 2);
    EXPECT_EQ(description(editor)->text(), "win Gamma");
    closeTop();
    EXPECT_EQ(button<eCityButton>(openEditor(ally), 0)->text(), "Gamma");
    closeTop();

    // The target of a goods goal holds the resource itself, here 0x1. The two false arguments
    // leave out the extra entries that a request event offers.
    const auto produce = goal(12, 0x1, 0, 30);
    editor = openEditor(produce);
    auto* const good = button<eResourceButton>(editor, 0);
    EXPECT_EQ(good->offered(), eResourceButton::offeredTypes(eResourceType(0xfffff), false, false));
    EXPECT_EQ(good->resource(), eResourceType(0x1));
    clickLeft(good);
    ASSERT_NO_FATAL_FAILURE(pick(3));
    // What is stored is the value of the fourth offered type, not the entry 3.
    EXPECT_EQ(produce->target, good->offered()[3].value());
    EXPECT_EQ(description(editor)->text(), describe(produce));
    closeTop();

    // The quest switch, the date: not refreshed.
    const auto quest = goal(4, 3, 1, 1);
    editor = openEditor(quest);
    // The switch shows 1 and 2 for the stored numbers 0 and 1, so a secondary of 1 reads "2" and a
    // click wraps to 0.
    auto* const which = button<eSwitchButton>(editor, 1);
    EXPECT_EQ(which->text(), "2");
    EXPECT_EQ(which->values(), (std::vector<std::string>{"1", "2"}));
    clickLeft(which);
    EXPECT_EQ(quest->secondary, 0);
    closeTop();

    // Day 10, month 2 and year -1400 are kept in target, secondary and required.
    const auto until = goal(9, 10, 2, -1400);
    editor = openEditor(until);
    const std::string shown = description(editor)->text();
    EXPECT_EQ(shown, "survive until " + eDate(10, 2, -1400).toString());
    auto* const date = button<eDateButton>(editor, 0);
    EXPECT_EQ(date->date(), eDate(10, 2, -1400));
    clickLeft(date);
    auto* const dialog = top<eDateWidget>();
    ASSERT_NE(dialog, nullptr);
    // The month is left alone to show that it survives: after OK the goal holds 3, 2 and -1300.
    // The fields are read once the frame has ended.
    dialog->dayEdit()->setValue(3);
    dialog->yearEdit()->setValue(-1300);
    clickLeft(dialog->okButton());
    endFrame();
    EXPECT_EQ(until->target, 3);
    EXPECT_EQ(until->secondary, 2);
    EXPECT_EQ(until->required, -1300);
    // Compared with the text from before the change, since a new date does not refresh the
    // description.
    EXPECT_EQ(description(editor)->text(), shown);
}

TEST_F(GoalListTest, ValuesNoButtonOffersAreShownEmptyAndKept) {
    // A sanctuary of any god, an unknown monster.
    const auto any = goal(2, -1, 0, 3);
    EXPECT_EQ(button<eGodButton>(openEditor(any), 0)->text(), "");
    EXPECT_EQ(any->target, -1);
    closeTop();
    const auto monster = goal(5, -1, 0, 1);
    EXPECT_EQ(button<eMonsterButton>(openEditor(monster), 0)->text(), "");
    EXPECT_EQ(monster->target, -1);
}

} // namespace
