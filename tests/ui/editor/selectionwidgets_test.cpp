/*
 * Checks the list widgets that let a user build a selection of gods or of plain texts, by clicking
 * rows, add and remove buttons and chooser entries. The fixture creates each widget with a
 * callback that stores every reported selection, so a test can compare the rows on screen,
 * selection() and the history of reports. Selections are lists of indices in row order; duplicates
 * and indices without a text are kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ebuttonslist.h"
#include "ui/editor/egodselectionwidget.h"
#include "ui/elabel.h"
#include "editorwidgettestutil.h"

namespace {

class SelectionWidgets : public eEditorWidgetTest {
protected:
    // The initial gods are shown without a report, so mGodCalls stays empty until the first
    // change.
    eGodSelectionWidget* gods(const std::vector<eGodType>& initial) {
        auto* const w = make<eGodSelectionWidget>();
        w->resize(600, 400);
        w->initialize([this](const std::vector<eGodType>& g) { mGodCalls.push_back(g); }, initial);
        return w;
    }
    eMultipleSelectionWidget* entries(const std::vector<std::string>& texts,
                                      const std::vector<int>& initial) {
        auto* const w = make<eMultipleSelectionWidget>();
        w->resize(600, 400);
        w->initialize(texts, [this](const std::vector<int>& s) { mCalls.push_back(s); }, initial);
        return w;
    }
    // The list is the widget's first child; the cast gives null if that child is of another type.
    static eButtonsListWidget* listOf(eWidget* w) {
        return dynamic_cast<eButtonsListWidget*>(w->children().at(0));
    }
    // Each row as "number text".
    static std::vector<std::string> rows(eWidget* w) {
        std::vector<std::string> out;
        for(const eListButton* r : listOf(w)->rows()) {
            out.push_back(r->numberLabel()->text() + " " + r->textButton()->text());
        }
        return out;
    }

    // One inner vector per report, holding the full selection after that change.
    std::vector<std::vector<eGodType>> mGodCalls;
    std::vector<std::vector<int>> mCalls;
};

TEST_F(SelectionWidgets, GodsShowAsNumberedRowsAndARemovalReportsTheRest) {
    eGodSelectionWidget* const w = gods({eGodType::tesk, eGodType::ares});
    EXPECT_EQ(w->type(), 1);
    const int p = w->padding();
    eButtonsListWidget* const list = listOf(w);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(w->children().size(), 1u);
    EXPECT_EQ(list->x(), 2 * p);
    EXPECT_EQ(list->y(), 2 * p);
    // The list is inset by two paddings on each side, hence four off the width and the height.
    EXPECT_EQ(list->width(), 600 - 4 * p);
    EXPECT_EQ(list->height(), 400 - 4 * p);
    ASSERT_NE(list->addRowButton(), nullptr);
    EXPECT_EQ(rows(w), (std::vector<std::string>{"1 " + textRef(157, 0), "2 " + textRef(157, 5)}));
    // A god's index is not its text number: tesk is index 13 but text 0, ares is index 2 but text
    // 5.
    EXPECT_EQ(w->selection(), (std::vector<int>{13, 2}));
    EXPECT_TRUE(mGodCalls.empty());

    clickLeft(list->rows()[0]->removeButton());
    mWindow.runDeferredCalls();
    // The remaining row is renumbered from 2 to 1.
    EXPECT_EQ(rows(w), std::vector<std::string>{"1 " + textRef(157, 5)});
    EXPECT_EQ(mGodCalls, std::vector<std::vector<eGodType>>{{eGodType::ares}});
}

TEST_F(SelectionWidgets, AddingAndReplacingReportTheWholeSelectionOnce) {
    eGodSelectionWidget* const w = gods({eGodType::hera});
    // Hera again: two Hera rows.
    clickLeft(listOf(w)->addRowButton());
    ASSERT_NE(chooser(), nullptr);
    // Fourteen gods in columns of eight and six, so valid indices run from 0 to 13.
    EXPECT_EQ(chooserColumns(chooser()), (std::vector<int>{8, 6}));
    ASSERT_NO_FATAL_FAILURE(pick(10));
    EXPECT_EQ(w->selection(), (std::vector<int>{10, 10}));
    EXPECT_EQ(rows(w), (std::vector<std::string>{"1 " + textRef(157, 12), "2 " + textRef(157, 12)}));

    // Row 2 becomes Apollo; row 1 is untouched.
    clickLeft(listOf(w)->rows()[1]->textButton());
    ASSERT_NO_FATAL_FAILURE(pick(1));
    EXPECT_EQ(rows(w), (std::vector<std::string>{"1 " + textRef(157, 12), "2 " + textRef(157, 3)}));
    using G = eGodType;
    // Two changes, two reports: the add gives both Heras, the replacement gives the list with row
    // 2 changed.
    EXPECT_EQ(mGodCalls, (std::vector<std::vector<G>>{{G::hera, G::hera}, {G::hera, G::apollo}}));

    // A closed chooser changes nothing.
    clickLeft(listOf(w)->rows()[0]->textButton());
    escape();
    clickLeft(listOf(w)->addRowButton());
    rightPress();
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(w->selection(), (std::vector<int>{10, 1}));
    EXPECT_EQ(mGodCalls.size(), 2u);
}

TEST_F(SelectionWidgets, IndicesOutsideTheTextsShowTheirNumberAndStay) {
    // With two texts, just 0 and 1 have a name; 5 and -1 appear as numbers, and "1 5" reads as row
    // 1, value 5.
    eMultipleSelectionWidget* const w = entries({"a", "b"}, {5, -1, 1});
    EXPECT_EQ(rows(w), (std::vector<std::string>{"1 5", "2 -1", "3 b"}));
    EXPECT_EQ(w->selection(), (std::vector<int>{5, -1, 1}));
    // Removing the valid entry reports the other two unchanged, in their order.
    clickLeft(listOf(w)->rows()[2]->removeButton());
    mWindow.runDeferredCalls();
    EXPECT_EQ(mCalls, (std::vector<std::vector<int>>{{5, -1}}));

    // A god from a damaged list stays as it was beside a new one.
    eGodSelectionWidget* const g = gods({static_cast<eGodType>(14)});
    EXPECT_EQ(rows(g), std::vector<std::string>{"1 14"});
    clickLeft(listOf(g)->addRowButton());
    ASSERT_NO_FATAL_FAILURE(pick(0));
    // Reports of the text widget above go to mCalls, so this count covers the god widget alone.
    ASSERT_EQ(mGodCalls.size(), 1u);
    EXPECT_EQ(mGodCalls[0], (std::vector<eGodType>{static_cast<eGodType>(14), eGodType::aphrodite}));
}

} // namespace
