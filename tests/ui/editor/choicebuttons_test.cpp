/*
 * Opens the choosers of the god, hero, monster, pyramid and type buttons with synthetic clicks and
 * checks entries, layout, labels and stored values. Each helper makes a button whose action
 * records the chosen value together with the label at that moment, so the record also shows
 * whether the label changed before or after the call. A test makes a button, opens its chooser,
 * then picks an entry or closes it, and compares the button with the record. The last test checks
 * the pyramid list directly, without a button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/editor/egodbutton.h"
#include "ui/editor/eherobutton.h"
#include "ui/editor/emonsterbutton.h"
#include "ui/editor/epyramidbutton.h"
#include "ui/editor/etypebutton.h"
#include "editorwidgettestutil.h"

namespace {

class ChoiceButtons : public eEditorWidgetTest {
protected:
    // Each button is made with an action noting "value|label seen by the
    // action" in mCalls.
    eGodButton* god(bool withAction = true) {
        auto* const b = make<eGodButton>();
        // The empty std::function is the case of a button without an action. It also gives both
        // branches of the conditional a common type.
        b->initialize(withAction ? [this, b](eGodType g) { note(static_cast<int>(g), b); }
                                 : std::function<void(eGodType)>());
        return b;
    }
    eHeroButton* hero() {
        auto* const b = make<eHeroButton>();
        b->initialize([this, b](eHeroType h) { note(static_cast<int>(h), b); });
        return b;
    }
    // The first flag shortens the list from 16 entries to 14; the second puts the god's name
    // before the hero's in the brackets of an entry.
    eMonsterButton* monster(bool excludeGodless, bool withGod) {
        auto* const b = make<eMonsterButton>();
        b->initialize([this, b](eMonsterType m) { note(static_cast<int>(m), b); },
                      excludeGodless, withGod);
        return b;
    }
    ePyramidButton* pyramid() {
        auto* const b = make<ePyramidButton>();
        b->initialize([this, b](eBuildingType t) { note(static_cast<int>(t), b); });
        return b;
    }
    // The first argument is an index into the texts, not a value of its own; the action receives
    // such an index too.
    eTypeButton* type(int current, const std::vector<std::string>& texts, bool withAction = true) {
        auto* const b = make<eTypeButton>();
        b->initialize(current, texts,
                      withAction ? [this, b](int i) { note(i, b); } : std::function<void(int)>());
        return b;
    }
    // Reads the label at the time of the call, which is what reveals the order of relabelling and
    // calling.
    void note(int value, const eButtonBase* b) {
        mCalls.push_back(std::to_string(value) + "|" + b->text());
    }
    // Opens the button's chooser with a click.
    eChooseButton* open(eButtonBase* b) {
        // The result is null when the click opened nothing, so callers that use it check it first.
        clickLeft(b);
        return chooser();
    }

    std::vector<std::string> mCalls;
};

TEST_F(ChoiceButtons, ChoosersOfferTheirListsCentredInColumns) {
    const std::vector<std::string> two{"a", "b"};
    std::vector<std::string> nine;
    for(int i = 0; i < 9; i++) nine.push_back(std::string(1, static_cast<char>('a' + i)));
    // The buttons are made through functions so that each one comes into being inside its own
    // traced round. The columns hold entry counts, filled from the left: 16 pyramid entries give
    // 7, 7 and 2.
    const struct {
        const char* name;
        std::function<eButtonBase*()> make;
        std::vector<int> columns;
        std::vector<std::string> firstAndLast;
    } cases[] = {
            {"god", [&] { return god(); }, {7, 7}, {textRef(157, 6), textRef(157, 0)}},
            {"hero", [&] { return hero(); }, {8}, {textRef(163, 0), textRef(163, 5)}},
            {"monster, no godless",
             [&] { return monster(true, false); },
             {8, 6},
             {textRef(190, 6) + " (" + textRef(163, 5) + ")",
              textRef(190, 8) + " (" + textRef(163, 2) + ")"}},
            {"monster, all with god",
             [&] { return monster(false, true); },
             {8, 8},
             {textRef(190, 6) + " (" + textRef(157, 4) + ", " + textRef(163, 5) + ")",
              textRef(190, 8) + " (" + textRef(157, 9) + ", " + textRef(163, 2) + ")"}},
            {"pyramid", [&] { return pyramid(); }, {7, 7, 2}, {textRef(194, 39), textRef(28, 114)}},
            {"two types", [&] { return type(0, two); }, {1, 1}, {"a", "b"}},
            {"nine types", [&] { return type(0, nine); }, {3, 3, 3}, {"a", "i"}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eButtonBase* const b = c.make();
        EXPECT_FALSE(dynamic_cast<eButton*>(b)->underlineOnHover());
        eChooseButton* const first = open(b);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(chooserColumns(first), c.columns);
        const auto texts = chooserTexts(first);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), c.firstAndLast[0]);
        EXPECT_EQ(texts.back(), c.firstAndLast[1]);
        // Centred in the dialog background, which covers the screen.
        ASSERT_NE(first->parent(), nullptr);
        EXPECT_EQ(first->parent()->width(), 1280);
        // Whole-number division, so an odd remainder leaves the chooser half a pixel left of the
        // true centre.
        EXPECT_EQ(first->x(), (1280 - first->width()) / 2);
        EXPECT_EQ(first->y(), (720 - first->height()) / 2);
        // Closes the chooser before the next round, whose click would otherwise meet the dialog
        // background covering the screen.
        escape();
        EXPECT_EQ(chooser(), nullptr);
    }
    // Opening and closing alone must not run an action.
    EXPECT_TRUE(mCalls.empty());
}

// The type button runs its action while the old label still stands, hence "2|a" for a change from
// a to c. The other buttons relabel first, so their actions already see the new text.
TEST_F(ChoiceButtons, AChoiceSetsRelabelsAndCallsTheTypeButtonCallsFirst) {
    // An entry's place is not its value: pyramid entry 0 is none (-1), entries 1 to 8 are types
    // 127 to 134, and entry 9 is therefore 148.
    const struct {
        const char* name;
        std::function<eButtonBase*()> make;
        int entry;
        std::string call;   // value|label the action saw
        std::string label;  // afterwards
    } cases[] = {
            {"god Hermes", [&] { return god(); }, 11, "11|" + textRef(157, 7), textRef(157, 7)},
            {"hero Jason", [&] { return hero(); }, 4, "4|" + textRef(163, 2), textRef(163, 2)},
            // Entry 5 without Echidna and the Harpies is Hector; the label is
            // his bare name.
            {"monster Hector", [&] { return monster(true, true); }, 5, "7|" + textRef(190, 9),
             textRef(190, 9)},
            {"pyramid none", [&] { return pyramid(); }, 0, "-1|" + textRef(194, 39),
             textRef(194, 39)},
            {"pyramid family", [&] { return pyramid(); }, 9,
             "148|" + textRef(157, 6) + " " + textRef(28, 108),
             textRef(157, 6) + " " + textRef(28, 108)},
            {"type", [&] { return type(0, {"a", "b", "c"}); }, 2, "2|a", "c"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the comparison below also proves that one choice makes exactly
        // one call.
        mCalls.clear();
        eButtonBase* const b = c.make();
        // Taken before the choice: a longer or shorter label must not change the width the button
        // was built with.
        const int width = b->width();
        open(b);
        // A fatal failure inside pick would only leave pick itself; the wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(pick(c.entry));
        EXPECT_EQ(mCalls, std::vector<std::string>{c.call});
        EXPECT_EQ(b->text(), c.label);
        EXPECT_EQ(chooser(), nullptr);
        EXPECT_EQ(b->width(), width);
    }
}

TEST_F(ChoiceButtons, ValuesAreKeptAndTheSizingValueShownUntilSet) {
    eGodButton* const g = god();
    // Nothing has been set yet, so these are the texts and values the buttons hold straight after
    // initialisation.
    EXPECT_EQ(g->text(), textRef(157, 9));
    EXPECT_EQ(g->god(), eGodType::hephaestus);
    eHeroButton* const h = hero();
    EXPECT_EQ(h->text(), textRef(163, 7));
    eMonsterButton* const m = monster(false, false);
    EXPECT_EQ(m->text(), textRef(190, 6));
    ePyramidButton* const p = pyramid();
    EXPECT_EQ(p->text(), textRef(28, 106));
    EXPECT_EQ(p->type(), static_cast<eBuildingType>(133));

    // Setting a value from code must not run the action; the single record expected at the end
    // proves it.
    g->setGod(eGodType::atlas);
    open(g);
    ASSERT_NO_FATAL_FAILURE(pick(2));
    EXPECT_EQ(g->god(), eGodType::ares);
    // An empty action is skipped; the label still changes.
    eGodButton* const silent = god(false);
    open(silent);
    // Entry 13 is the last of the fourteen gods.
    ASSERT_NO_FATAL_FAILURE(pick(13));
    EXPECT_EQ(silent->god(), eGodType::tesk);
    EXPECT_EQ(silent->text(), textRef(157, 0));
    eTypeButton* const quiet = type(1, {"x", "y"}, false);
    open(quiet);
    ASSERT_NO_FATAL_FAILURE(pick(0));
    EXPECT_EQ(quiet->text(), "x");
    // Only the pick of Ares is recorded, as the two later picks were on buttons without an action.
    EXPECT_EQ(mCalls, std::vector<std::string>{"2|" + textRef(157, 5)});
}

TEST_F(ChoiceButtons, EscapeOrARightPressClosesTheChooserWithoutAChoice) {
    eGodButton* const g = god();
    g->setGod(eGodType::hera);
    eTypeButton* const t = type(1, {"x", "y", "z"});
    // Each button is opened twice, which also shows that a cancelled chooser leaves its button
    // usable.
    for(eButtonBase* const b : std::vector<eButtonBase*>{g, t}) {
        for(const bool useEscape : {true, false}) {
            ASSERT_NE(open(b), nullptr);
            if(useEscape) escape();
            else rightPress();
            EXPECT_EQ(chooser(), nullptr);
        }
    }
    EXPECT_EQ(g->god(), eGodType::hera);
    EXPECT_EQ(g->text(), textRef(157, 12));
    EXPECT_EQ(t->text(), "y");
    EXPECT_TRUE(mCalls.empty());
    // Nothing is left over the screen.
    EXPECT_EQ(mScreen->children().size(), 2u);
}

TEST_F(ChoiceButtons, ValuesOutsideTheListsShowTheirTextOrNothingAndAreKept) {
    eGodButton* const g = god();
    // Fourteen gods are offered, and 14 lies outside them: the button shows text 0 of the group
    // and keeps the number unchanged.
    g->setGod(static_cast<eGodType>(14));
    EXPECT_EQ(g->text(), textRef(157, 0));
    EXPECT_EQ(static_cast<int>(g->god()), 14);
    eHeroButton* const h = hero();
    h->setHero(static_cast<eHeroType>(9));
    EXPECT_EQ(h->text(), "");
    EXPECT_EQ(static_cast<int>(h->hero()), 9);
    eMonsterButton* const m = monster(false, false);
    m->setMonster(static_cast<eMonsterType>(17));
    EXPECT_EQ(m->text(), "");
    EXPECT_EQ(static_cast<int>(m->monster()), 17);
    ePyramidButton* const p = pyramid();
    // Type 200 is not among the sixteen pyramid entries, so there is no name to show.
    p->setType(static_cast<eBuildingType>(200));
    EXPECT_EQ(p->text(), "");
    EXPECT_EQ(static_cast<int>(p->type()), 200);

    // A type index outside the texts (a request kind read from a file)
    // shows nothing; every text is still offered and a choice shows it.
    for(const int current : {-1, 3, 5}) {
        eTypeButton* const t = type(current, {"x", "y", "z"});
        EXPECT_EQ(t->text(), "");
        open(t);
        EXPECT_EQ(chooserTexts(chooser()), (std::vector<std::string>{"x", "y", "z"}));
        ASSERT_NO_FATAL_FAILURE(pick(1));
        EXPECT_EQ(t->text(), "y");
    }
    // The label is still empty in each record because this button calls its action before it shows
    // the new text.
    EXPECT_EQ(mCalls, (std::vector<std::string>{"1|", "1|", "1|"}));
}

TEST_F(ChoiceButtons, TheSixteenPyramidEntries) {
    // Type -> name; 134, 148 and 162 name their family under Aphrodite,
    // the first god.
    const auto family = [](int word) { return textRef(157, 6) + " " + textRef(28, word); };
    // The order counts as well as the pairs, since a chooser entry is turned into a type by its
    // position.
    const std::vector<std::pair<int, std::string>> expected = {
            {-1, textRef(194, 39)}, {127, textRef(28, 100)}, {128, textRef(28, 101)},
            {129, textRef(28, 102)}, {130, textRef(28, 103)}, {131, textRef(28, 104)},
            {132, textRef(28, 105)}, {133, textRef(28, 106)}, {134, family(107)},
            {148, family(108)},      {162, family(109)},      {176, textRef(28, 110)},
            {177, textRef(28, 111)}, {178, textRef(28, 112)}, {179, textRef(28, 113)},
            {180, textRef(28, 114)}};
    std::vector<eBuildingType> types;
    std::vector<std::string> names;
    pyramidTypesAndNames(types, names, true);
    // Both sizes are checked fatally, because the loop indexes the two lists in step.
    ASSERT_EQ(types.size(), expected.size());
    ASSERT_EQ(names.size(), expected.size());
    for(size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(static_cast<int>(types[i]), expected[i].first) << i;
        EXPECT_EQ(names[i], expected[i].second) << i;
    }
    // Without none: the same fifteen types.
    std::vector<eBuildingType> offered;
    // The names are emptied and the types go into a new list, so nothing from the first call can
    // hide in the second result.
    names.clear();
    pyramidTypesAndNames(offered, names, false);
    // Skips the leading none; the remaining types must keep their order.
    EXPECT_EQ(offered, std::vector<eBuildingType>(types.begin() + 1, types.end()));
}

} // namespace
