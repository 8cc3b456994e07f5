// The settings of a district's ready condition and the list of a
// district's conditions, driven through their widgets' handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "characters/gods/egodtype.h"
#include "ui/ebutton.h"
#include "ui/ebuttonslist.h"
#include "ui/editor/econditionsettingswidget.h"
#include "ui/editor/econditiontypebutton.h"
#include "ui/editor/edistrictconditionswidget.h"
#include "ui/editor/egodbutton.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/enumlineedit.h"
#include "ui/evaluewidgets.h"
#include "editorwidgettestutil.h"

namespace {

using eCondType = eDistrictReadyCondition::eType;

// Builds conditions from four plain numbers, hands them to the widgets and compares what comes
// back as tuples in the order type, resource, id, value. The first fixture records in mChanges
// what a settings dialog reports. The second derives from it and plays the game's part with
// mStore, which the list reads through a getter and alters through an adder, a setter and a
// remover. An edit made from the list thus runs from a click through the row's change action into
// the setter, and shows in both the store and the row's text.
eDistrictReadyCondition conditionSettingsOf(int type, int resource, int id, int value) {
    eDistrictReadyCondition c;
    c.type = static_cast<eCondType>(type);
    c.resource = resource;
    c.id = id;
    c.value = value;
    return c;
}

// Tuples come with comparison and gtest can print them, so a failed check shows all four numbers.
// The casts turn the enum type and the resource into plain ints for that.
std::tuple<int, int, int, int> conditionSettingsFields(const eDistrictReadyCondition& c) {
    return {static_cast<int>(c.type), static_cast<int>(c.resource), c.id, c.value};
}

// The editor's widgets with readable names for the condition kinds and
// texts that show every field of a condition.
class ConditionSettings : public eEditorWidgetTest {
protected:
    // The keys must be filled before a widget asks for its texts, so this is done in the
    // constructor, ahead of the test bodies.
    ConditionSettings() {
        const char* const kinds[] = {"district_resource_count_type", "total_resource_count_type",
                                     "district_population_type", "total_population_type",
                                     "sanctuary_ready_type"};
        // Three more dots for each kind give the names different lengths: kind 0 has none, kind 4
        // has twelve. A button that refitted itself to the chosen name would therefore change its
        // width and be noticed.
        for(int i = 0; i < 5; i++) languageTexts[kinds[i]] = "kind " + std::to_string(i) + std::string(i * 3, '.');
        // %1 takes the resource's name and %2 the count, so 8 wheat in the city reads "city 8 of"
        // and then the name. The population texts have just the number, as %1.
        languageTexts["district_resource_count"] = "district %2 of %1";
        languageTexts["total_resource_count"] = "city %2 of %1";
        languageTexts["district_population"] = "district people %1";
        languageTexts["total_population"] = "city people %1";
        languageTexts["sanctuary_ready"] = "sanctuary of %1";
    }

    // Reports are appended to mChanges in the order they arrive. Calling this again does not clear
    // the vector, so a test that opens several dialogs sees the reports of them all.
    eConditionSettingsWidget* settings(const eDistrictReadyCondition& c) {
        auto* const w = make<eConditionSettingsWidget>();
        w->initialize(c, [this](const eDistrictReadyCondition& d) { mChanges.push_back(conditionSettingsFields(d)); });
        return w;
    }
    // The open widget of type T shown last.
    template <typename T>
    T* shown() {
        // A closed dialog can still be found in the tree while its deletion is pending. Searching
        // from the back and skipping such widgets gives the newest one still open, or null if
        // there is none.
        const auto found = findWidgets<T>(mScreen);
        for(auto it = found.rbegin(); it != found.rend(); ++it) {
            if(!(*it)->deletePending()) return *it;
        }
        return nullptr;
    }
    // A click on the value button and v accepted in its number dialog.
    void enterValue(eValueButton* b, int v) {
        // The ASSERT below leaves just this helper, not the test that called it. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE so that they stop too, instead of going on with a value
        // that was not entered.
        clickLeft(b);
        auto* const dialog = shown<eNumLineEditWidget>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->lineEdit()->minimum(), 0);
        EXPECT_EQ(dialog->lineEdit()->maximum(), 99999);
        dialog->lineEdit()->setValue(v);
        clickLeft(findWidgets<eOkButton>(dialog).at(0));
        endFrame();
    }
    // Measures with a throwaway button on the same window, so the expected width follows the font
    // in use and no pixel count has to be written into the tests.
    int fittedWidth(const std::string& text) {
        eFramedButton b(&mWindow);
        b.setText(text);
        b.fitContent();
        return b.width();
    }

    // Each entry is type, resource, id, value, oldest first.
    std::vector<std::tuple<int, int, int, int>> mChanges;
};

TEST_F(ConditionSettings, ShowsEveryFieldOfTheCondition) {
    struct eCase {
        eDistrictReadyCondition condition;
        std::string type;
    };
    // The values 0 and 99999 are the two ends of the range the number dialog accepts. The kinds
    // are out of order and include one that uses no god and one that uses no resource, because the
    // dialog shows all four fields for each of them.
    const eCase cases[] = {
        {conditionSettingsOf(4, 0xff, 13, 16), "kind 4............"},
        {conditionSettingsOf(0, 0x8000, 3, 0), "kind 0"},
        {conditionSettingsOf(2, 0x800000, 0, 99999), "kind 2......"},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.type);
        eConditionSettingsWidget* const w = settings(c.condition);
        EXPECT_EQ(w->type(), 1);
        EXPECT_EQ(w->typeButton()->text(), c.type);
        EXPECT_EQ(w->typeButton()->type(), static_cast<int>(c.condition.type));
        // Sized for the first kind's name, whatever it shows.
        EXPECT_EQ(w->typeButton()->width(), fittedWidth("kind 0"));
        EXPECT_FALSE(w->typeButton()->underlineOnHover());
        // The id is read as a god whatever the kind is. In the second case the kind counts a
        // resource, yet id 3 must still appear on the god button.
        EXPECT_EQ(w->godButton()->god(), static_cast<eGodType>(c.condition.id));
        EXPECT_EQ(w->godButton()->text(), godName(static_cast<eGodType>(c.condition.id)));
        EXPECT_EQ(w->resourceButton()->resource(), c.condition.resource);
        EXPECT_EQ(w->resourceButton()->text(), eResourceType::name(c.condition.resource));
        EXPECT_EQ(w->valueButton()->value(), c.condition.value);
        EXPECT_EQ(w->valueButton()->text(), std::to_string(c.condition.value));
        // Type, god, resource and value top to bottom, a padding apart,
        // inside the frame.
        const int p = w->padding();
        const eWidget* const column = w->typeButton()->parent();
        EXPECT_EQ(column->x(), p);
        EXPECT_EQ(column->y(), p);
        EXPECT_EQ(w->width(), column->width() + 2 * p);
        EXPECT_EQ(w->height(), column->height() + 2 * p);
        // Each button starts where the one above ends, plus one padding. The heights are read from
        // the widgets, so the check holds for any font.
        const eWidget* order[] = {w->typeButton(), w->godButton(), w->resourceButton(), w->valueButton()};
        for(int i = 1; i < 4; i++) {
            EXPECT_EQ(order[i]->y(), order[i - 1]->y() + order[i - 1]->height() + p) << i;
        }
        // Filling the dialog must not count as an edit, otherwise opening it would already write
        // to the district.
        EXPECT_TRUE(mChanges.empty());
    }
}

TEST_F(ConditionSettings, OffersEveryGoodAndDrachmasWithAnyFoodButNotNone) {
    eConditionSettingsWidget* const w = settings(conditionSettingsOf(0, 0xff, 13, 16));
    // The mask 0x8fffff has bits 0 to 19 and bit 23 set, which makes 21 single resources. Food is
    // a combined value, 0xff, and no single bit of the mask yields it, so it is appended as the
    // 22nd.
    std::vector<eResourceType> expected = eResourceType::fromMask(0x8fffff);
    expected.push_back(eResourceType::food);
    EXPECT_EQ(w->resourceButton()->offered(), expected);
    EXPECT_EQ(expected.size(), 22u);
    clickLeft(w->resourceButton());
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserTexts(chooser()).front(), eResourceType::name(eResourceType::urchin));
    // Entries are counted from 0, so 21 is the last of the 22, food.
    ASSERT_NO_FATAL_FAILURE(pick(21));
    // Food was already the resource, and choosing it again is reported all the same.
    EXPECT_EQ(mChanges, (std::vector<std::tuple<int, int, int, int>>{{0, 0xff, 13, 16}}));
    clickLeft(w->resourceButton());
    const auto marble = std::find(expected.begin(), expected.end(), eResourceType::marble);
    ASSERT_NE(marble, expected.end());
    // The position is looked up in the expected list, which was shown above to match the offered
    // order, so the test does not depend on where marble stands.
    ASSERT_NO_FATAL_FAILURE(pick(static_cast<int>(marble - expected.begin())));
    EXPECT_EQ(w->resourceButton()->resource(), eResourceType::marble);
    ASSERT_FALSE(mChanges.empty());
    EXPECT_EQ(mChanges.back(), std::make_tuple(0, 0x8000, 13, 16));
    // The dialog holds the button at its new width.
    EXPECT_GE(w->width(), w->resourceButton()->width() + 2 * w->padding());
}

TEST_F(ConditionSettings, AChosenTypeIsShownAndReportedWithTheOtherFields) {
    eConditionSettingsWidget* const w = settings(conditionSettingsOf(4, 0xff, 13, 16));
    // Taken before the choice, as the yardstick for the check that the button keeps its width.
    const int width = w->typeButton()->width();
    clickLeft(w->typeButton());
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserTexts(chooser()),
              (std::vector<std::string>{"kind 0", "kind 1...", "kind 2......", "kind 3.........",
                                        "kind 4............"}));
    // Seven rows a column: the five kinds in one.
    EXPECT_EQ(chooserColumns(chooser()), std::vector<int>{5});
    ASSERT_NO_FATAL_FAILURE(pick(2));
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(w->typeButton()->text(), "kind 2......");
    EXPECT_EQ(w->typeButton()->width(), width);
    // Just the first number differs from the initial condition; resource, god and value travel
    // along unchanged.
    EXPECT_EQ(mChanges, (std::vector<std::tuple<int, int, int, int>>{{2, 0xff, 13, 16}}));
}

TEST_F(ConditionSettings, ChangesInARowBuildOnOneAnother) {
    eConditionSettingsWidget* const w = settings(conditionSettingsOf(4, 0xff, 13, 16));
    clickLeft(w->godButton());
    ASSERT_NO_FATAL_FAILURE(pick(5));
    ASSERT_NO_FATAL_FAILURE(enterValue(w->valueButton(), 40));
    // The second report carries god 5 from the first edit, not the initial 13. A dialog that built
    // its reports from the condition it was opened with would give 4, 0xff, 13, 40 here and undo
    // the choice of the god.
    EXPECT_EQ(mChanges, (std::vector<std::tuple<int, int, int, int>>{{4, 0xff, 5, 16}, {4, 0xff, 5, 40}}));
    EXPECT_EQ(conditionSettingsFields(w->condition()), std::make_tuple(4, 0xff, 5, 40));
    EXPECT_EQ(w->valueButton()->text(), "40");
}

TEST_F(ConditionSettings, WithoutAChangeActionTheEditsStayInTheDialog) {
    auto* const w = make<eConditionSettingsWidget>();
    // The empty braces make an empty std::function. Calling one throws std::bad_function_call, so
    // the dialog has to check it before it reports.
    w->initialize(conditionSettingsOf(0, 0xff, 13, 16), {});
    clickLeft(w->typeButton());
    ASSERT_NO_FATAL_FAILURE(pick(3));
    ASSERT_NO_FATAL_FAILURE(enterValue(w->valueButton(), 99999));
    EXPECT_EQ(conditionSettingsFields(w->condition()), std::make_tuple(3, 0xff, 13, 99999));
}

// A district's conditions held by the test, behind the four actions the
// game view gives the list.
class DistrictConditions : public ConditionSettings {
protected:
    // Replaces the store but leaves mAdded, mSet and mRemoved as they are; a test that builds
    // several lists has to clear the ones it counts. The actions capture the fixture, so the list
    // works on the store as it is at the time of each call.
    eDistrictConditionsWidget* list(const std::vector<eDistrictReadyCondition>& initial) {
        mStore = initial;
        auto* const w = make<eDistrictConditionsWidget>();
        w->resize(640, 480);
        w->initialize([this]() { return mStore; },
                      [this](const eDistrictReadyCondition& c) {
                          mAdded.push_back(conditionSettingsFields(c));
                          // The request is recorded even when the store refuses it, so a test can
                          // tell a call that had no effect from a call that was not made.
                          if(mAdderWorks) mStore.push_back(c);
                      },
                      [this](int i, const eDistrictReadyCondition& c) {
                          mSet.emplace_back(i, conditionSettingsFields(c));
                          // An index outside the store is still recorded in mSet but changes
                          // nothing, which lets a test send an edit for a row that is gone.
                          if(i >= 0 && i < static_cast<int>(mStore.size())) mStore[static_cast<size_t>(i)] = c;
                      },
                      [this](int i) {
                          mRemoved.push_back(i);
                          // There is no range check here: an index outside the store would be
                          // undefined behaviour, so tests must remove existing rows.
                          mStore.erase(mStore.begin() + i);
                      });
        return w;
    }
    static std::vector<std::string> texts(const eScrollButtonsList* w) {
        std::vector<std::string> out;
        for(const eListButton* r : w->list()->rows()) out.push_back(r->textButton()->text());
        return out;
    }
    // One condition each for people, a resource and a sanctuary, so the three rows use differently
    // built texts. In the last one id 7 is the god, Dionysus; in the others the god 13 does not
    // show in the text.
    static std::vector<eDistrictReadyCondition> three() {
        return {conditionSettingsOf(2, 0, 13, 100), conditionSettingsOf(1, 0x40, 13, 8),
                conditionSettingsOf(4, 0, 7, 0)};
    }

    std::vector<eDistrictReadyCondition> mStore;
    bool mAdderWorks = true;
    std::vector<std::tuple<int, int, int, int>> mAdded;
    std::vector<std::pair<int, std::tuple<int, int, int, int>>> mSet;
    std::vector<int> mRemoved;
};

TEST_F(DistrictConditions, RowsShowTheTextsAndARowOpensItsSettings) {
    eDistrictConditionsWidget* const w = list(three());
    EXPECT_EQ(texts(w), (std::vector<std::string>{"district people 100",
                                                  "city 8 of " + eResourceType::name(eResourceType::wheat),
                                                  "sanctuary of " + godName(eGodType::dionysus)}));
    // Row 1 is the middle one, so settings opened for the first or the last row by mistake would
    // show other fields.
    clickLeft(w->list()->rows()[1]->textButton());
    auto* const s = shown<eConditionSettingsWidget>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(conditionSettingsFields(s->condition()), std::make_tuple(1, 0x40, 13, 8));
    // Indices outside the list open nothing.
    for(const int index : {3, 4, -1}) {
        EXPECT_EQ(w->editCondition(index), nullptr) << index;
    }
    // Still the one dialog from the click above; the refused indices left no hidden widget behind.
    EXPECT_EQ(findWidgets<eConditionSettingsWidget>(mScreen).size(), 1u);
}

TEST_F(DistrictConditions, AddingAppendsTheDefaultAndOpensItsSettings) {
    eDistrictConditionsWidget* const w = list({});
    EXPECT_TRUE(texts(w).empty());
    ASSERT_NE(w->addRowButton(), nullptr);
    clickLeft(w->addRowButton());
    // The default is 16 of any food in the district. Its god, 13, is set although this kind does
    // not show it.
    EXPECT_EQ(mAdded, (std::vector<std::tuple<int, int, int, int>>{{0, 0xff, 13, 16}}));
    EXPECT_EQ(texts(w), std::vector<std::string>{"district 16 of " + eResourceType::name(eResourceType::food)});
    auto* const s = shown<eConditionSettingsWidget>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(conditionSettingsFields(s->condition()), std::make_tuple(0, 0xff, 13, 16));
    // Its edits reach the new last row.
    ASSERT_NO_FATAL_FAILURE(enterValue(s->valueButton(), 7));
    // The store is read directly here and the row's text after it, since an edit has to arrive in
    // both.
    EXPECT_EQ(mStore.at(0).value, 7);
    EXPECT_EQ(texts(w), std::vector<std::string>{"district 7 of " + eResourceType::name(eResourceType::food)});
}

TEST_F(DistrictConditions, AnAdderThatAddsNothingGetsNoRowAndNoSettings) {
    eDistrictConditionsWidget* const w = list(three());
    // From now on the adder notes the request but stores nothing, so the count stays at three.
    // Opening settings for the last row regardless would let the player edit a condition they did
    // not add.
    mAdderWorks = false;
    clickLeft(w->addRowButton());
    EXPECT_EQ(mAdded.size(), 1u);
    EXPECT_EQ(texts(w).size(), 3u);
    EXPECT_EQ(shown<eConditionSettingsWidget>(), nullptr);
}

TEST_F(DistrictConditions, AValueSetInTheSettingsChangesItsRowAtOnce) {
    eDistrictConditionsWidget* const w = list(three());
    const std::vector<std::string> before = texts(w);
    clickLeft(w->list()->rows()[2]->textButton());
    auto* const s = shown<eConditionSettingsWidget>();
    ASSERT_NE(s, nullptr);
    clickLeft(s->typeButton());
    ASSERT_NO_FATAL_FAILURE(pick(2));
    // The kind changes from 4 to 2 and the value is still 0, so the row reads 0 people before a
    // number has been entered.
    EXPECT_EQ(texts(w)[2], "district people 0");
    ASSERT_NO_FATAL_FAILURE(enterValue(s->valueButton(), 40));
    EXPECT_EQ(texts(w)[2], "district people 40");
    // God 7 from the sanctuary survives the change of kind, although the row no longer shows it.
    EXPECT_EQ(conditionSettingsFields(mStore[2]), std::make_tuple(2, 0, 7, 40));
    EXPECT_EQ(texts(w)[0], before[0]);
    EXPECT_EQ(texts(w)[1], before[1]);
    EXPECT_EQ(mSet.back().first, 2);
}

TEST_F(DistrictConditions, RemovingARowRemovesItsCondition) {
    eDistrictConditionsWidget* const w = list(three());
    clickLeft(w->list()->rows()[1]->removeButton());
    endFrame();
    // The remover gets the row's position, once.
    EXPECT_EQ(mRemoved, std::vector<int>{1});
    EXPECT_EQ(texts(w).size(), 2u);
    ASSERT_EQ(mStore.size(), 2u);
    // The condition that was at 2 has moved up to 1, which proves that the middle one went and not
    // a neighbour.
    EXPECT_EQ(conditionSettingsFields(mStore[1]), std::make_tuple(4, 0, 7, 0));
}

// The action a row's settings report to, on a list of three.
TEST_F(DistrictConditions, TheChangeActionSetsTheConditionAndOnlyItsRow) {
    struct eCase {
        int index;
        eDistrictReadyCondition condition;
        std::string text;
    };
    // First, last and middle row, each given another kind than it had, so the whole text of the
    // row has to be rebuilt.
    const eCase cases[] = {
        {0, conditionSettingsOf(3, 0, 13, 500), "city people 500"},
        {2, conditionSettingsOf(0, 0x2000, 13, 9), "district 9 of " + eResourceType::name(eResourceType::wood)},
        {1, conditionSettingsOf(4, 0, 2, 0), "sanctuary of " + godName(eGodType::ares)},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.index);
        eDistrictConditionsWidget* const w = list(three());
        std::vector<std::string> expected = texts(w);
        // The recorder keeps entries from the round before, and the check below expects exactly
        // one.
        mSet.clear();
        // The action is built directly from list, setter and index, so no settings dialog has to
        // be opened.
        const auto action = eDistrictConditionsWidget::changeAction(w, w->setter(), c.index);
        action(c.condition);
        // The other texts stay as read before the action, so the comparison also catches a change
        // to a wrong row.
        expected[static_cast<size_t>(c.index)] = c.text;
        EXPECT_EQ(texts(w), expected);
        ASSERT_EQ(mSet.size(), 1u);
        EXPECT_EQ(mSet[0].first, c.index);
        EXPECT_EQ(mSet[0].second, conditionSettingsFields(c.condition));
        // Rows must keep their index equal to their position after one of them changes, because
        // opening and removing go by that index.
        for(size_t i = 0; i < w->list()->rows().size(); i++) {
            EXPECT_EQ(w->list()->rows()[i]->index(), static_cast<int>(i));
        }
    }
    // A row the list no longer has: the setter alone hears of it.
    eDistrictConditionsWidget* const w = list(three());
    const std::vector<std::string> before = texts(w);
    mSet.clear();
    // Index 5 lies beyond the three rows.
    eDistrictConditionsWidget::changeAction(w, w->setter(), 5)(conditionSettingsOf(2, 0, 13, 1));
    EXPECT_EQ(texts(w), before);
    EXPECT_EQ(mSet.size(), 1u);
}

} // namespace
