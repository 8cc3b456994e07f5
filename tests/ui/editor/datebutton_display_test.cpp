// The date button and the date editor it opens, on a real window.
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include "support/gametextsfill.h"
#include "ui/ebutton.h"
#include "ui/editor/edatebutton.h"
#include "ui/editor/edatewidget.h"
#include "ui/elabel.h"
#include "ui/enumlineedit.h"
#include "editordialogdisplay.h"

namespace {

// Checks first the date editor's rule for valid dates on its own, then the button and its dialog
// with played clicks and keys. Months count from 0, so month 1 is February, and years run from
// -9999 to 9999 without 0. A click on the button opens the editor on the button's date; the edits
// stay in the editor until OK, which either hands the date to the button and its change action or
// shows a message and stays open. The fixture collects the reported dates in mChanges, so an early
// or doubled report shows up.
TEST(DateEditor, RefusesWhatTheCalendarDoesNotHold) {
    eGameTextsFill texts;
    // %1 becomes the last day of the month, so a refused day in February reads "day 1-28". Short
    // texts keep the table below readable.
    languageTexts["date_day_outside"] = "day 1-%1";
    languageTexts["date_year_outside"] = "year";
    struct eCase {
        eDate date;
        std::string refusal;
    };
    // An empty refusal means that the date is accepted. The accepted rows sit on the limits: the
    // last day of months with 31, 28 and 30 days, and the years 1, -9999 and 9999.
    const eCase cases[] = {
        {eDate(1, 0, -1500), ""},
        {eDate(31, 0, -1500), ""},
        {eDate(28, 1, 1), ""},
        {eDate(30, 3, -9999), ""},
        {eDate(31, 11, 9999), ""},
        // An empty day field reads 0.
        {eDate(0, 4, -1500), "day 1-31"},
        {eDate(-3, 4, -1500), "day 1-31"},
        {eDate(29, 1, -1500), "day 1-28"},
        {eDate(31, 10, -1500), "day 1-30"},
        {eDate(1, 0, 0), "year"},
        {eDate(1, 0, 10000), "year"},
        {eDate(1, 0, -10000), "year"},
        // A month the calendar does not have (set from outside).
        {eDate(1, 12, -1500), "day 1-31"},
        // The day is named first.
        {eDate(0, 0, 0), "day 1-31"},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.date.day);
        SCOPED_TRACE(c.date.year);
        EXPECT_EQ(eDateWidget::refusal(c.date), c.refusal);
        // Both functions must agree: a date is taken exactly when there is nothing to say against
        // it.
        EXPECT_EQ(eDateWidget::takes(c.date), c.refusal.empty());
    }
    // languageTexts outlives this test, so its two short texts are taken out again.
    languageTexts.erase("date_day_outside");
    languageTexts.erase("date_year_outside");
}

class DateButtonOnDisplay : public eEditorDialogOnDisplayTest {
protected:
    // The change action notes each report, so a test can tell a date set by code from one
    // confirmed by the player.
    eDateButton* addButton() {
        auto* const b = new eDateButton(&window());
        b->initialize();
        b->setDateChangeAction([this](const eDate& d) { mChanges.push_back(d); });
        mScreen->addWidget(b);
        b->move(300, 100);
        return b;
    }
    // The player replaces a number field's text by typing.
    void type(eNumLineEdit* field, const std::vector<SDL_Scancode>& keys) {
        mInput->moveOnto(field);
        // One backspace more than there are characters, six for "-1500". The count is fixed before
        // the first key because the text shrinks while the loop runs.
        const size_t n = field->text().size() + 1;
        for(size_t i = 0; i < n; i++) mInput->key(SDL_SCANCODE_BACKSPACE);
        for(const SDL_Scancode k : keys) mInput->key(k);
    }

    std::vector<eDate> mChanges;
};

TEST_F(DateButtonOnDisplay, ANewButtonShowsItsDateAndOpensTheEditorOnIt) {
    eDateButton* const b = addButton();
    // A button that was given no date starts at 20 June of the year -2000.
    EXPECT_EQ(b->date(), eDate(20, 5, -2000));
    EXPECT_EQ(b->text(), eDate(20, 5, -2000).toString());
    EXPECT_FALSE(b->underlineOnHover());
    EXPECT_EQ(b->width(), fittedSize(b->text()).x);
    EXPECT_EQ(b->height(), fittedSize(b->text()).y);

    mInput->click(b);
    auto* const editor = top<eDateWidget>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(centredInParent(editor));
    EXPECT_EQ(editor->date(), eDate(20, 5, -2000));
    // At interface size 1: the day field at (20, 20), the month button 10
    // to its right, as wide as the widest month name.
    EXPECT_EQ(editor->dayEdit()->x(), 20);
    EXPECT_EQ(editor->dayEdit()->y(), 20);
    EXPECT_EQ(editor->monthButton()->x(), 20 + editor->dayEdit()->width() + 10);
    // Measuring all twelve names finds the width at which any month fits, so choosing another one
    // need not move the fields beside it.
    int widest = 0;
    for(int m = 0; m < 12; m++) {
        widest = std::max(widest, fittedSize(gameText(160, m)).x);
    }
    EXPECT_EQ(editor->monthButton()->width(), widest);
    paintScreen("date_editor_button");

    // Escape closes it; the button keeps its date.
    mInput->key(SDL_SCANCODE_ESCAPE);
    // The dialog is looked for after one more frame.
    mInput->frames(1);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(b->date(), eDate(20, 5, -2000));
    EXPECT_TRUE(mChanges.empty());
}

TEST_F(DateButtonOnDisplay, MonthsClampTheDayOnlyWhenChosenAndOkReportsTheDate) {
    eDateButton* const b = addButton();
    b->setDate(eDate(31, 0, -1500));
    // Setting the date by code is not reported; the change action is for what the player confirms.
    EXPECT_TRUE(mChanges.empty());
    mInput->click(b);
    auto* const editor = top<eDateWidget>();
    ASSERT_NE(editor, nullptr);

    // The month chooser: twelve names in three columns of four.
    mInput->click(editor->monthButton());
    ASSERT_NE(top<eChooseButton>(), nullptr);
    EXPECT_EQ(entries(top<eChooseButton>()).size(), 12u);
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(160, 1)));
    EXPECT_EQ(top<eDateWidget>(), editor);
    // 31 January becomes 28 February, the last day that month has.
    EXPECT_EQ(editor->date(), eDate(28, 1, -1500));
    EXPECT_EQ(editor->monthButton()->text(), gameText(160, 1));
    mInput->click(editor->monthButton());
    ASSERT_NO_FATAL_FAILURE(clickText(gameText(160, 3)));
    // April has 30 days, but the day stays at 28: the clamped day replaced the 31, which is not
    // remembered.
    EXPECT_EQ(editor->date(), eDate(28, 3, -1500));
    // Choosing months changed nothing on the button.
    EXPECT_EQ(b->date(), eDate(31, 0, -1500));

    type(editor->dayEdit(), {SDL_SCANCODE_7});
    // The minus is typed after the digits and still turns 20 into -20.
    type(editor->yearEdit(), {SDL_SCANCODE_2, SDL_SCANCODE_0, SDL_SCANCODE_MINUS});
    EXPECT_EQ(editor->date(), eDate(7, 3, -20));
    mInput->click(editor->okButton());
    mInput->frames(1);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(b->date(), eDate(7, 3, -20));
    EXPECT_EQ(b->text(), eDate(7, 3, -20).toString());
    // The button fits the date it shows.
    EXPECT_EQ(b->width(), fittedSize(b->text()).x);
    // Exactly one report, although two months were chosen and two fields typed on the way.
    EXPECT_EQ(mChanges, std::vector<eDate>{eDate(7, 3, -20)});
}

TEST_F(DateButtonOnDisplay, OkRefusesADayOutsideTheMonthAndKeepsTheDialog) {
    eDateButton* const b = addButton();
    b->setDate(eDate(10, 1, -500));
    mInput->click(b);
    auto* const editor = top<eDateWidget>();
    ASSERT_NE(editor, nullptr);
    // Kept from before the refusal, to show that the dialog grows for the message.
    const int height = editor->height();
    EXPECT_EQ(editor->message(), nullptr);

    // 31 in February.
    type(editor->dayEdit(), {SDL_SCANCODE_3, SDL_SCANCODE_1});
    mInput->click(editor->okButton());
    mInput->frames(1);
    ASSERT_EQ(top<eDateWidget>(), editor);
    ASSERT_NE(editor->message(), nullptr);
    EXPECT_EQ(editor->message()->text(), "Choose a day from 1 to 28.");
    // A typed day is not clamped as it is on choosing a month; the player's 31 stays in the field
    // to be corrected.
    EXPECT_EQ(editor->dayEdit()->text(), "31");
    EXPECT_TRUE(mChanges.empty());
    EXPECT_EQ(b->date(), eDate(10, 1, -500));
    // The message lies under the fields and above the OK button, inside the
    // grown dialog.
    EXPECT_GT(editor->height(), height);
    EXPECT_GE(editor->message()->y(), editor->dayEdit()->y() + editor->dayEdit()->height());
    EXPECT_LE(editor->message()->y() + editor->message()->height(), editor->okButton()->y());
    EXPECT_LE(editor->message()->x() + editor->message()->width(), editor->width());
    paintScreen("date_editor_refused");

    // Year 0.
    type(editor->dayEdit(), {SDL_SCANCODE_5});
    // With no keys to type, this just empties the field, which then shows 0. The day was made
    // valid first, because a wrong day would be named before the year.
    type(editor->yearEdit(), {});
    EXPECT_EQ(editor->yearEdit()->text(), "0");
    mInput->click(editor->okButton());
    // The message is fetched again and now speaks of the year, so the text about the day has been
    // replaced.
    EXPECT_EQ(editor->message()->text(), "Choose a year from -9999 to 9999, other than 0.");
    EXPECT_TRUE(mChanges.empty());

    // Mended, it is taken.
    type(editor->yearEdit(), {SDL_SCANCODE_9});
    mInput->click(editor->okButton());
    mInput->frames(1);
    EXPECT_TRUE(dialogs().empty());
    // The two refused clicks on OK left no report; just the accepted date, 5 February of the year
    // 9, arrives.
    EXPECT_EQ(mChanges, std::vector<eDate>{eDate(5, 1, 9)});
}

} // namespace
