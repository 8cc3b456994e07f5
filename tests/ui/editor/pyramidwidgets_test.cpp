/*
 * Drives a pyramid list and the editor it opens by simulated clicks, and checks that the owner's
 * records, the rows and the editor agree afterwards. The fixture plays the owner: fill() gives the
 * list callbacks that read, extend and shrink mPyramids and log to mNotes, while the tests compare
 * that log with the widget texts. Records are shared pointers, so a god or level changed in an
 * editor shows up in the owner's own entry. Rows reach their record by index through the owner,
 * which matters once the owner's list has changed behind them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/editor/egodbutton.h"
#include "ui/editor/epyramidselectionwidget.h"
#include "ui/editor/epyramidwidget.h"
#include "ui/evaluewidgets.h"
#include "ui/elabel.h"
#include "editorwidgettestutil.h"

namespace {

using ePyramids = std::vector<std::shared_ptr<ePyramidSettings>>;

// One bool per level, starting at level 0: true is shown as "Black" and false as "White".
std::shared_ptr<ePyramidSettings> pyramid(int type, std::vector<bool> levels) {
    auto p = std::make_shared<ePyramidSettings>();
    p->type = type;
    p->levels = std::move(levels);
    return p;
}

// The owner's list of pyramids behind a 600 x 450 pyramid list; every call
// of its callbacks is noted.
class PyramidWidgets : public eEditorWidgetTest {
protected:
    // Rows are built from what mPyramids holds at this point, so a test that wants initial rows
    // fills the vector before calling this.
    ePyramidSelectionWidget* fill() {
        auto* const list = make<ePyramidSelectionWidget>();
        list->resize(600, 450);
        // The reading callback returns a copy of the vector, but its pointers still lead to the
        // owner's records. Edits through them therefore reach mPyramids, while adding or removing
        // an entry has to go through the other callbacks.
        fillPyramidButtonsList(
                list, [this]() { return mPyramids; },
                [this](const std::shared_ptr<ePyramidSettings>& p) {
                    // The editor and the row come after.
                    mNotes.push_back("add " + std::to_string(p->type) + " editors " +
                                     std::to_string(editors().size()));
                    mPyramids.push_back(p);
                },
                [this](const std::shared_ptr<ePyramidSettings>& p) {
                    mNotes.push_back("remove " + std::to_string(p->type));
                    // Compares pointers, not contents, so a second record with the same type and
                    // levels would stay.
                    std::erase(mPyramids, p);
                },
                [this]() { mNotes.push_back("changed"); });
        return list;
    }
    std::vector<ePyramidWidget*> editors() {
        std::vector<ePyramidWidget*> open;
        for(ePyramidWidget* const e : findWidgets<ePyramidWidget>(mScreen)) {
            // A closed editor can still be found in the widget tree while its deletion is pending;
            // counting it would make the checks after escape() fail.
            if(!e->deletePending()) open.push_back(e);
        }
        return open;
    }
    static std::vector<std::string> rowTexts(ePyramidSelectionWidget* list) {
        std::vector<std::string> out;
        for(const eListButton* r : list->list()->rows()) out.push_back(r->textButton()->text());
        return out;
    }
    static std::vector<std::string> switchTexts(ePyramidWidget* editor) {
        std::vector<std::string> out;
        for(const eSwitchButton* s : findWidgets<eSwitchButton>(editor)) out.push_back(s->text());
        return out;
    }

    ePyramids mPyramids;
    std::vector<std::string> mNotes;
};

TEST_F(PyramidWidgets, AddingAPyramidOffersFifteenTypesAndOpensItsEditor) {
    ePyramidSelectionWidget* const list = fill();
    EXPECT_TRUE(rowTexts(list).empty());
    clickLeft(list->addRowButton());
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooserColumns(chooser()), (std::vector<int>{8, 7}));
    EXPECT_EQ(chooserTexts(chooser()).at(8), textRef(157, 6) + " " + textRef(28, 108));
    // A fatal failure inside pick() would return from the helper alone; the macro ends the test
    // too, before mPyramids[0] is read.
    ASSERT_NO_FATAL_FAILURE(pick(3));

    // The whole log is compared: the add callback ran once, with no editor open yet, and no
    // "changed" note came with it.
    EXPECT_EQ(mNotes, std::vector<std::string>{"add 130 editors 0"});
    ASSERT_EQ(mPyramids.size(), 1u);
    // A new pyramid starts with alternating levels, white at the bottom index: five levels give
    // white, black, white, black, white.
    EXPECT_EQ(mPyramids[0]->levels, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(rowTexts(list), std::vector<std::string>{textRef(28, 103)});

    const auto open = editors();
    ASSERT_EQ(open.size(), 1u);
    ePyramidWidget* const editor = open[0];
    EXPECT_EQ(editor->type(), 1);
    EXPECT_EQ(editor->width(), 400);
    EXPECT_EQ(editor->height(), 300);
    // Centred on a 1280 x 720 screen: x is 440 and y is 210.
    EXPECT_EQ(editor->x(), (1280 - 400) / 2);
    EXPECT_EQ(editor->y(), (720 - 300) / 2);
    EXPECT_TRUE(findWidgets<eGodButton>(editor).empty());
    EXPECT_EQ(switchTexts(editor),
              (std::vector<std::string>{"Level 0 White", "Level 1 Black", "Level 2 White",
                                        "Level 3 Black", "Level 4 White"}));
    // A column centred in the editor, its switches centred in it, a
    // padding apart.
    eWidget* const column = editor->children().at(0);
    EXPECT_EQ(column->x(), (400 - column->width()) / 2);
    EXPECT_EQ(column->y(), (300 - column->height()) / 2);
    const auto& items = column->children();
    EXPECT_EQ(items[0]->y(), 0);
    EXPECT_EQ(items[1]->y(), items[0]->height() + editor->padding());
    EXPECT_EQ(items[1]->x(), (column->width() - items[1]->width()) / 2);
}

TEST_F(PyramidWidgets, AFamilyEditorChoosesTheGodAndLevelsSwitchBack) {
    ePyramidSelectionWidget* const list = fill();
    clickLeft(list->addRowButton());
    ASSERT_NO_FATAL_FAILURE(pick(8));
    ASSERT_EQ(mPyramids.size(), 1u);
    // Holds the same record the editor works on, so the later checks see its changes without
    // asking the list again.
    const auto settings = mPyramids[0];
    EXPECT_EQ(settings->type, 148);
    ePyramidWidget* const editor = editors().at(0);
    const auto gods = findWidgets<eGodButton>(editor);
    ASSERT_EQ(gods.size(), 1u);
    EXPECT_EQ(gods[0]->text(), textRef(157, 6));
    EXPECT_EQ(switchTexts(editor), (std::vector<std::string>{"Level 0 White", "Level 1 Black"}));

    // Drops the note of the add, so that the counts below cover edits alone.
    mNotes.clear();
    clickLeft(gods[0]);
    ASSERT_NO_FATAL_FAILURE(pick(11));
    // The type moves within the family by the chooser's index: 148 + 11 = 159, written into the
    // existing record.
    EXPECT_EQ(settings->type, 159);
    EXPECT_EQ(mNotes, std::vector<std::string>{"changed"});

    eSwitchButton* const level0 = findWidgets<eSwitchButton>(editor).at(0);
    clickLeft(level0);
    EXPECT_EQ(settings->levels, (std::vector<bool>{true, true}));
    EXPECT_EQ(level0->text(), "Level 0 Black");
    clickLeft(level0);
    EXPECT_EQ(settings->levels, (std::vector<bool>{false, true}));
    EXPECT_EQ(level0->text(), "Level 0 White");
    // One note for the god and one for each of the two level clicks.
    EXPECT_EQ(mNotes.size(), 3u);
    // Escape closes only the editor; the list stays.
    escape();
    EXPECT_TRUE(editors().empty());
    EXPECT_EQ(rowTexts(list).size(), 1u);
}

TEST_F(PyramidWidgets, RowsEditAndRemoveTheOwnersEntryOfTheirIndex) {
    mPyramids = {pyramid(127, {false, true}), pyramid(140, {true}), pyramid(177, {false, true, false})};
    ePyramidSelectionWidget* const list = fill();
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{textRef(28, 100),
                                                         textRef(157, 2) + " " + textRef(28, 107),
                                                         textRef(28, 111)}));
    // Row 2 opens the editor of the second record: Demeter, one level.
    clickLeft(list->list()->rows()[1]->textButton());
    ASSERT_EQ(editors().size(), 1u);
    EXPECT_EQ(findWidgets<eGodButton>(editors()[0]).at(0)->text(), textRef(157, 2));
    EXPECT_EQ(switchTexts(editors()[0]), std::vector<std::string>{"Level 0 Black"});
    escape();

    clickLeft(list->list()->rows()[1]->removeButton());
    // Runs the calls the window has deferred before the notes and rows are compared.
    mWindow.runDeferredCalls();
    EXPECT_EQ(mNotes, std::vector<std::string>{"remove 140"});
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{textRef(28, 100), textRef(28, 111)}));

    // A row the owner no longer has opens and removes nothing.
    mPyramids.clear();
    // Index 1 is now the row of type 177, which moved up after the removal. The row is still on
    // screen because the list was not told of the clear, but the owner has no entry at that index.
    clickLeft(list->list()->rows()[1]->textButton());
    EXPECT_TRUE(editors().empty());
    clickLeft(list->list()->rows()[1]->removeButton());
    // The single note is still "remove 140" from before.
    EXPECT_EQ(mNotes.size(), 1u);
}

} // namespace
