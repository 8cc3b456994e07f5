#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/echoosebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elineedit.h"
#include "ui/enamewidget.h"
#include "uitestutil.h"
#include "widgetsearch.h"
#include "widgettestutil.h"

namespace {

// The name dialog of a world city shown on a screen of the window and
// typed into through the window system, with the shipped texts.
class NameDialogOnDisplay : public ePlayedOnDisplayTest {
protected:
    eShippedTexts mShipped;
    eWidgetPointersReset mReset;
};

TEST_F(NameDialogOnDisplay, ThreeLettersTypedThreeReportsAndTheCitiesInSixColumns) {
    eMainWindow& window = mDisplay.window();
    auto* const screen = new eWidget(&window);
    screen->resize(1280, 720);
    window.setCurrentWidget(screen);

    // The world city editor's form: the 82 city names, no title, no
    // proceed button, every key a report.
    std::vector<std::string> cities;
    for(int i = 0; i < 82; i++) cities.push_back(gameText(21, i));
    std::vector<std::string> reports;
    auto* const dialog = new eNameWidget(&window);
    dialog->initialize("", cities, [&reports](const std::string& n) { reports.push_back(n); }, "",
                       false);
    window.showEventDialog(dialog, true);
    ASSERT_NE(dialog->parent(), nullptr);
    dialog->move((dialog->parent()->width() - dialog->width()) / 2,
                 (dialog->parent()->height() - dialog->height()) / 2);
    mInput->frames(1);

    for(const SDL_Scancode key : {SDL_SCANCODE_K, SDL_SCANCODE_O, SDL_SCANCODE_S}) mInput->key(key);
    EXPECT_EQ(reports, (std::vector<std::string>{"k", "ko", "kos"}));
    auto* const edit = findWidgets<eLineEdit>(dialog).at(0);
    EXPECT_EQ(edit->text(), "kos");
    const std::vector<uint32_t> typed = screenshot("name_dialog_typed");
    // The letters stand a padding inside the field's frame, off its border:
    // the leftmost white pixel of the field's rows.
    const SDL_Point at = positionIn(edit, nullptr);
    int leftmost = -1;
    for(int x = at.x; x < at.x + edit->width() && leftmost < 0; x++) {
        for(int y = at.y; y < at.y + edit->height(); y++) {
            if(typed[static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)] == 0xffffffffu) {
                leftmost = x;
                break;
            }
        }
    }
    ASSERT_GE(leftmost, 0) << "no letter drawn";
    EXPECT_GE(leftmost, at.x + edit->padding());
    // Its frame and the suggestions button are drawn from the packs.
    EXPECT_FALSE(panelingMarks(140, 283).empty());
    EXPECT_FALSE(panelingMarks(348, 355).empty());

    // The suggestions: 82 names in six columns, five of 16 and one of 2.
    auto* const names = findWithText<eFramedButton>(dialog, gameText(13, 8));
    ASSERT_NE(names, nullptr);
    mInput->click(names);
    const auto choosers = findWidgets<eChooseButton>(window.currentWidget());
    ASSERT_EQ(choosers.size(), 1u);
    eChooseButton* const chooser = choosers[0];
    ASSERT_EQ(chooser->children().size(), 82u);
    std::vector<int> columns;
    std::vector<int> perColumn;
    for(eWidget* const b : chooser->children()) {
        if(columns.empty() || columns.back() != b->x()) {
            columns.push_back(b->x());
            perColumn.push_back(0);
        }
        perColumn.back()++;
    }
    EXPECT_EQ(perColumn, (std::vector<int>{16, 16, 16, 16, 16, 2}));
    screenshot("name_dialog_suggestions");

    // A pick shows the name and reports it once more.
    auto* const pick = findWithText<eFramedButton>(chooser, gameText(21, 40));
    ASSERT_NE(pick, nullptr);
    mInput->click(pick);
    mInput->frames(1);
    EXPECT_EQ(edit->text(), gameText(21, 40));
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports.back(), gameText(21, 40));
    EXPECT_TRUE(findWidgets<eChooseButton>(window.currentWidget()).empty());
    screenshot("name_dialog_picked");

    // A right press beside it closes the dialog without another report.
    mInput->click(20, 20, SDL_BUTTON_RIGHT);
    mInput->frames(1);
    EXPECT_TRUE(findWidgets<eNameWidget>(window.currentWidget()).empty());
    EXPECT_EQ(reports.size(), 4u);
}

} // namespace
