/*
 * Drives the name dialog with key presses and clicks and compares the names it reports with the
 * expected ones. The fixture puts a screen into a window, `make` adds a dialog that records its
 * reports in mReported, and `openSuggestions` clicks through to the chooser. Keys are sent to the
 * screen and still reach the line edit, because the field holds the keyboard grab. Without a
 * proceed button each edit reports at once; with one, typing stays unreported until it is pressed.
 * A picked suggestion reports in both forms.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_scancode.h>

#include <memory>
#include <string>
#include <vector>

#include "support/gametextsfill.h"
#include "ui/echoosebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elineedit.h"
#include "ui/enamewidget.h"
#include "uitestutil.h"
#include "widgetsearch.h"
#include "widgettestutil.h"

namespace {

// A name dialog shown on a screen of the main window, with every report of
// the name recorded.
class NameWidget : public testing::Test {
protected:
    NameWidget() {
        mTexts.set(13, 8, "Suggestions").set(13, 5, "Proceed").set(21, 76, "Sample name");
        fillSolid(eGameTextures::interfaceTextures[1].proceedButton, mCanvas.renderer(), 30, 20, 3);
        mScreen->resize(1280, 720);
        mWindow.setCurrentWidget(mScreen);
    }
    // Runs what is still put off while the window, texts and canvas exist, since members are
    // destroyed only after this body.
    ~NameWidget() override { mWindow.runDeferredCalls(); }

    eNameWidget* make(const std::string& name, const std::vector<std::string>& suggestions,
                      const std::string& title, bool withProceed) {
        auto* const w = new eNameWidget(&mWindow);
        w->initialize(name, suggestions,
                      [this](const std::string& n) { mReported.push_back(n); }, title,
                      withProceed);
        mScreen->addWidget(w);
        return w;
    }
    // Opens the suggestions and returns the chooser.
    eChooseButton* openSuggestions(eNameWidget* w) {
        clickLeft(findWithText<eFramedButton>(w, "Suggestions"));
        // Searches the whole screen, as the chooser is centred on that and not on the dialog. The
        // last one found is taken, because a test may open the suggestions twice without running
        // the deferred calls, and the first chooser may still be there.
        const auto choosers = findWidgets<eChooseButton>(mScreen);
        return choosers.empty() ? nullptr : choosers.back();
    }

    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eGameTextsFill mTexts;
    eMainWindow mWindow;
    // Must follow mWindow, whose address it takes. It is not deleted here, as the constructor
    // hands it to the window.
    eWidget* mScreen = new eWidget(&mWindow);
    std::vector<std::string> mReported;
};

TEST_F(NameWidget, WithoutProceedEveryEditAndPickReports) {
    eNameWidget* const w = make("ab", {"Zeno", "Ann"}, "", false);
    EXPECT_EQ(w->type(), 1);
    eWidget* const column = w->children().at(0);
    const int p = w->padding();
    EXPECT_EQ(column->x(), 2 * p);
    // No title: the line edit is the column's first child.
    auto* const edit = dynamic_cast<eLineEdit*>(column->children().at(0));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->y(), 0);
    EXPECT_EQ(edit->text(), "ab");
    EXPECT_EQ(eWidget::sKeyboardGrabber, edit);
    EXPECT_TRUE(findWidgets<eProceedButton>(w).empty());
    EXPECT_EQ(w->width(), column->x() + column->width() + 2 * p);
    EXPECT_EQ(w->height(), column->y() + column->height() + 2 * p);

    // Starting from "ab", the keys give "abc", "abcd" and, after the backspace, "abc" again: a
    // removal is an edit and reports like one.
    for(const int key : {SDL_SCANCODE_C, SDL_SCANCODE_D, SDL_SCANCODE_BACKSPACE}) {
        eWidget::dispatchKeyPress(mScreen, keyAt(0, 0, key));
    }
    EXPECT_EQ(mReported, (std::vector<std::string>{"abc", "abcd", "abc"}));

    eChooseButton* const chooser = openSuggestions(w);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->x(), (1280 - chooser->width()) / 2);
    clickLeft(findWithText<eFramedButton>(chooser, "Ann"));
    EXPECT_EQ(edit->text(), "Ann");
    // Picking the name it already holds still reports it.
    clickLeft(findWithText<eFramedButton>(openSuggestions(w), "Ann"));
    EXPECT_EQ(mReported, (std::vector<std::string>{"abc", "abcd", "abc", "Ann", "Ann"}));
}

TEST_F(NameWidget, WithProceedOnlyProceedAndPicksReport) {
    eNameWidget* const w = make("", {"Zeno"}, "Your name", true);
    eWidget* const column = w->children().at(0);
    ASSERT_EQ(column->children().size(), 3u);
    auto* const title = dynamic_cast<eLabel*>(column->children()[0]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Your name");
    auto* const edit = dynamic_cast<eLineEdit*>(column->children()[1]);
    ASSERT_NE(edit, nullptr);

    // The row spans the column: suggestions at the left, proceed flush right.
    eWidget* const row = column->children()[2];
    EXPECT_EQ(row->width(), column->width());
    ASSERT_EQ(row->children().size(), 2u);
    EXPECT_EQ(row->children()[0]->x(), 0);
    EXPECT_EQ(row->children()[1]->x() + row->children()[1]->width(), row->width());

    eWidget::dispatchKeyPress(mScreen, keyAt(0, 0, SDL_SCANCODE_A));
    // The letter is in the field by now but unreported; the click on proceed then hands over "a".
    EXPECT_TRUE(mReported.empty());
    clickLeft(findWidgets<eProceedButton>(w).at(0));
    EXPECT_EQ(mReported, (std::vector<std::string>{"a"}));
    clickLeft(findWithText<eFramedButton>(openSuggestions(w), "Zeno"));
    EXPECT_EQ(mReported, (std::vector<std::string>{"a", "Zeno"}));
}

TEST_F(NameWidget, FieldWidthIgnoresTheStartName) {
    // The two dialogs differ only in their start name, so equal widths show that the field is not
    // sized by it.
    const int shortWidth = findWidgets<eLineEdit>(make("", {}, "", false)).at(0)->width();
    const int longWidth =
        findWidgets<eLineEdit>(make("A much longer start name", {}, "", false)).at(0)->width();
    EXPECT_EQ(shortWidth, longWidth);
}

TEST_F(NameWidget, EightyTwoSuggestionsMakeSixColumns) {
    std::vector<std::string> names;
    for(int i = 0; i < 82; i++) names.push_back("City " + std::to_string(i));
    eChooseButton* const chooser = openSuggestions(make("", names, "", false));
    ASSERT_NE(chooser, nullptr);
    std::vector<int> xs;
    for(eWidget* b : chooser->children()) {
        // Counts columns by changes of x, which works because the names are added column after
        // column. With 16 to a column, 82 = 5 * 16 + 2, so index 79 ends the fifth column and 80
        // begins the sixth.
        if(xs.empty() || xs.back() != b->x()) xs.push_back(b->x());
    }
    ASSERT_EQ(xs.size(), 6u);
    EXPECT_EQ(chooser->children()[79]->x(), xs[4]);
    EXPECT_EQ(chooser->children()[80]->x(), xs[5]);
}

TEST_F(NameWidget, EmptyActionIsNeverCalled) {
    auto* const w = new eNameWidget(&mWindow);
    // With a null action, typing and picking must still change the field, without trying to call
    // anything.
    w->initialize("x", {"Ann"}, nullptr, "", false);
    mScreen->addWidget(w);
    eWidget::dispatchKeyPress(mScreen, keyAt(0, 0, SDL_SCANCODE_B));
    EXPECT_EQ(findWidgets<eLineEdit>(w).at(0)->text(), "xb");
    clickLeft(findWithText<eFramedButton>(openSuggestions(w), "Ann"));
    EXPECT_EQ(findWidgets<eLineEdit>(w).at(0)->text(), "Ann");
}

} // namespace
