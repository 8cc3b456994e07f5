/*
 * Feeds key, wheel and mouse events to text and number fields and checks their text, value, change
 * calls and painted pixels. Key events go either straight to a field or through a root widget,
 * where eWidget::sKeyboardGrabber decides who receives them; the same pointer makes a field draw
 * its caret. Number fields keep their value within int at each step, and the number dialog brings
 * it into its own limits when OK is pressed. The last tests cover the text's inset in a framed
 * field, a captioned widget and the separator line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <SDL2/SDL_scancode.h>
#include <SDL2/SDL_ttf.h>

#include "ui/elabeledwidget.h"
#include "ui/elabel.h"
#include "ui/elineedit.h"
#include "ui/enumlineedit.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace {

eKeyPressEvent key(int scancode, bool shift = false) {
    eKeyPressEvent e = keyAt(0, 0, scancode);
    e.shift = shift;
    return e;
}

// A registry whose OK button has three one-pixel looks.
class LineEdits : public testing::Test {
protected:
    LineEdits() {
        fillPieces(eGameTextures::interfaceTextures[1].okButton, mCanvas.renderer(), 0, 3);
    }
    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eMainWindow mWindow;
};

TEST_F(LineEdits, KeysAppendRemoveOrAreNotTaken) {
    eLineEdit edit(&mWindow);
    int changes = 0;
    edit.setChangeAction([&] { changes++; });
    EXPECT_EQ(edit.type(), 2);
    EXPECT_EQ(edit.alignment(), eAlignment::left | eAlignment::vcenter);
    EXPECT_FALSE(edit.framed());

    // Backspace on an empty edit takes the key and calls nothing.
    EXPECT_TRUE(edit.keyPressEvent(key(SDL_SCANCODE_BACKSPACE)));
    EXPECT_EQ(changes, 0);

    // The text is what the field holds after this and all earlier steps. Shift turns q into Q but
    // leaves 1 and minus as they are.
    struct Step {
        int scancode;
        bool shift;
        std::string text;
    };
    const std::vector<Step> steps = {
        {SDL_SCANCODE_Q, true, "Q"},        {SDL_SCANCODE_1, true, "Q1"},
        {SDL_SCANCODE_SPACE, false, "Q1 "}, {SDL_SCANCODE_MINUS, true, "Q1 -"},
    };
    for(const auto& s : steps) {
        EXPECT_TRUE(edit.keyPressEvent(key(s.scancode, s.shift)));
        EXPECT_EQ(edit.text(), s.text);
    }
    EXPECT_EQ(changes, 4);

    // The ends of the letter and digit ranges.
    const std::vector<std::pair<int, std::string>> ends = {
        {SDL_SCANCODE_A, "a"}, {SDL_SCANCODE_Z, "z"}, {SDL_SCANCODE_9, "9"}, {SDL_SCANCODE_0, "0"}};
    for(const auto& [code, c] : ends) {
        edit.setText("");
        EXPECT_TRUE(edit.keyPressEvent(key(code)));
        EXPECT_EQ(edit.text(), c) << code;
    }

    // Keys that are not taken change nothing.
    edit.setText("ab");
    // Back to zero, so that the one backspace below is the only change counted.
    changes = 0;
    for(int code : {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_UP, SDL_SCANCODE_TAB,
                    SDL_SCANCODE_KP_1, SDL_SCANCODE_PERIOD, SDL_SCANCODE_F1}) {
        EXPECT_FALSE(edit.keyPressEvent(key(code))) << code;
    }
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_TRUE(edit.keyPressEvent(key(SDL_SCANCODE_BACKSPACE)));
    EXPECT_EQ(edit.text(), "a");
    EXPECT_EQ(changes, 1);
}

TEST_F(LineEdits, NumberEditKeysAndWheel) {
    eNumLineEdit edit(&mWindow);
    EXPECT_EQ(edit.text(), "0");
    int changes = 0;
    edit.setChangeAction([&] { changes++; });
    struct Step {
        int scancode;
        bool taken;
        std::string text;
    };
    // The first digit replaces the 0 instead of following it. Minus flips the sign wherever it is
    // typed, 72 to -72, and leaves 0 alone. Backspace drops the last digit: -72 gives -7, and -7
    // gives 0, never a lone minus sign.
    const std::vector<Step> steps = {
        {SDL_SCANCODE_7, true, "7"},          {SDL_SCANCODE_2, true, "72"},
        {SDL_SCANCODE_MINUS, true, "-72"},    {SDL_SCANCODE_BACKSPACE, true, "-7"},
        {SDL_SCANCODE_BACKSPACE, true, "0"},  {SDL_SCANCODE_MINUS, true, "0"},
        {SDL_SCANCODE_A, false, "0"},         {SDL_SCANCODE_SPACE, false, "0"},
        {SDL_SCANCODE_5, true, "5"},          {SDL_SCANCODE_BACKSPACE, true, "0"},
    };
    for(const auto& s : steps) {
        EXPECT_EQ(edit.keyPressEvent(key(s.scancode)), s.taken) << s.text;
        EXPECT_EQ(edit.text(), s.text);
    }
    // Digits and backspace call the change action; minus does not.
    EXPECT_EQ(changes, 6);

    edit.setValue(9);
    EXPECT_TRUE(edit.mouseWheelEvent(wheelAt(0, 0, 1)));
    EXPECT_EQ(edit.value(), 10);
    // Just the sign of the wheel's movement counts, and anything not above zero is a step down: 0
    // takes 10 to 9, and -3 takes 9 to 8, not to 6.
    EXPECT_TRUE(edit.mouseWheelEvent(wheelAt(0, 0, 0)));
    EXPECT_EQ(edit.value(), 9);
    EXPECT_TRUE(edit.mouseWheelEvent(wheelAt(0, 0, -3)));
    EXPECT_EQ(edit.value(), 8);
}

TEST_F(LineEdits, NumberEditStaysWithinTheIntRange) {
    // Texts as set from code or typed, and what they read as.
    const std::vector<std::pair<std::string, int>> reads = {
        {"", 0},           {"-", 0},         {"  42x7", 42},     {"+5", 5},
        {"abc", 0},        {"-2147483648", INT_MIN},             {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},             {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX}, {"--5", 0},
    };
    eNumLineEdit edit(&mWindow);
    for(const auto& [text, value] : reads) {
        edit.setText(text);
        EXPECT_EQ(edit.value(), value) << text;
    }

    // A typed digit beyond the range, minus on the lowest value and the
    // wheel at both ends saturate.
    edit.setValue(INT_MAX);
    // Appending the 9 would make 21474836479, which is beyond int, so the value stays at the
    // maximum and the text with it.
    EXPECT_TRUE(edit.keyPressEvent(key(SDL_SCANCODE_9)));
    EXPECT_EQ(edit.value(), INT_MAX);
    EXPECT_EQ(edit.text(), "2147483647");
    edit.mouseWheelEvent(wheelAt(0, 0, 1));
    EXPECT_EQ(edit.value(), INT_MAX);
    edit.setValue(INT_MIN);
    EXPECT_TRUE(edit.keyPressEvent(key(SDL_SCANCODE_1)));
    EXPECT_EQ(edit.value(), INT_MIN);
    edit.mouseWheelEvent(wheelAt(0, 0, -1));
    EXPECT_EQ(edit.value(), INT_MIN);
    // The lowest int has no positive counterpart: 2147483648 is one too many, so the result is
    // INT_MAX.
    EXPECT_TRUE(edit.keyPressEvent(key(SDL_SCANCODE_MINUS)));
    EXPECT_EQ(edit.value(), INT_MAX);

    // A few frames of painting afterwards.
    eSoftwareCanvas canvas(64, 16);
    ePainter painter(canvas.renderer());
    edit.resize(64, 16);
    // Holding the keyboard, the field paints its caret as well; painting must not alter the value.
    eWidget::sKeyboardGrabber = &edit;
    for(int i = 0; i < 3; i++) edit.paintEvent(painter);
    EXPECT_EQ(edit.value(), INT_MAX);
}

TEST_F(LineEdits, NumberDialogClampsOnOk) {
    // Keys are typed after 150: three nines make 150999, delivered as the maximum 9999; minus
    // makes -150, delivered as 0; backspace makes 15, which is within the limits and delivered as
    // it is.
    struct Case {
        std::vector<int> keys;
        int delivered;
    };
    const std::vector<Case> cases = {
        {{SDL_SCANCODE_9, SDL_SCANCODE_9, SDL_SCANCODE_9}, 9999},
        {{SDL_SCANCODE_MINUS}, 0},
        {{SDL_SCANCODE_BACKSPACE}, 15},
    };
    for(const auto& c : cases) {
        eWidget root(&mWindow);
        root.resize(400, 400);
        auto* const dialog = new eNumLineEditWidget(&mWindow);
        EXPECT_EQ(dialog->type(), 0);
        std::vector<int> accepted;
        dialog->initialize([&](int v) { accepted.push_back(v); }, 0, 9999);
        root.addWidget(dialog);
        EXPECT_EQ(dialog->type(), 1);
        eNumLineEdit* const edit = dialog->lineEdit();
        // The field starts at the upper limit given to initialize.
        EXPECT_EQ(edit->text(), "9999");
        EXPECT_TRUE(edit->framed());
        EXPECT_EQ(eWidget::sKeyboardGrabber, edit);
        const int p = dialog->padding();
        EXPECT_EQ(edit->x(), 2 * p);
        EXPECT_EQ(dialog->width(), edit->width() + 6 * p);
        EXPECT_EQ(dialog->height(), edit->height() + 6 * p);
        edit->setValue(150);

        // The keys go to the root at position 0, 0 and reach the field because it holds the
        // keyboard.
        for(int k : c.keys) eWidget::dispatchKeyPress(&root, key(k));
        // The OK button is the dialog's last child: press and release on it.
        const eWidget* const ok = dialog->children().back();
        // 1.5 * p may end in a half, so the cast applies to the whole difference: with widths 100
        // and 20 and p = 5, 71.5 gives 71, while cutting 7.5 to 7 first would give 72.
        EXPECT_EQ(ok->x(), static_cast<int>(dialog->width() - ok->width() - 1.5 * p));
        const int x = dialog->x() + ok->x();
        const int y = dialog->y() + ok->y();
        eWidget::dispatchMousePress(&root, mouseAt(x, y, eMouseButton::left));
        eWidget::dispatchMouseRelease(&root, mouseAt(x, y, eMouseButton::left));
        // One click delivers exactly one value.
        EXPECT_EQ(accepted, std::vector<int>{c.delivered});
        EXPECT_TRUE(dialog->deletePending());
        mWindow.runDeferredCalls();
        // Once the dialog is gone the pointer must be null, or the next key would go to a deleted
        // field.
        EXPECT_EQ(eWidget::sKeyboardGrabber, nullptr);
    }
}

TEST_F(LineEdits, CaretBlinksTenPaintsOnElevenOffWhileFocused) {
    eSoftwareCanvas canvas(64, 20);
    ePainter painter(canvas.renderer());
    eLineEdit edit(&mWindow);
    edit.resize(64, 20);

    // Neither hovered nor holding the keyboard: no caret, the counter stays.
    edit.paintEvent(painter);
    EXPECT_FALSE(edit.caretDrawn());
    EXPECT_EQ(edit.caretCounter(), 0);

    eWidget::sKeyboardGrabber = &edit;
    std::string seen;
    // A cycle has 10 paints with the caret and 11 without, 21 in all, so 42 paints show two whole
    // cycles and end where a new one begins.
    for(int i = 0; i < 42; i++) {
        edit.paintEvent(painter);
        seen += edit.caretDrawn() ? '#' : '.';
    }
    const std::string cycle = std::string(10, '#') + std::string(11, '.');
    EXPECT_EQ(seen, cycle + cycle);

    // With an empty text the caret is a 4t x 2t bar at x = F / 4, y = (2F / 3
    // + height) / 2 (without a font a 4 x 2 bar at x 0, y = height / 2), in
    // the style's text colour: white for style 0, gold for style 2.
    const int f = edit.font() ? TTF_FontHeight(edit.font()) : 0;
    // For a font 11 pixels high t is 1, since 11 / 15 is 0, and the bar starts at x = 11 / 4 = 2
    // and y = (7 + 20) / 2 = 13.
    const int t = std::max(1, f / 15);
    const int cx = f / 4;
    const int cy = (2 * f / 3 + 20) / 2;
    for(const auto& [style, colour] : std::vector<std::pair<int, uint32_t>>{
            {0, 0xffffffffu}, {2, 0xffffcf00u}}) {
        edit.setColourStyle(style);
        // Cleared before each style, so no pixel of the previous bar remains. The two paints are
        // the first of a new cycle, where the caret is on.
        canvas.clear();
        edit.paintEvent(painter);
        ASSERT_TRUE(edit.caretDrawn());
        EXPECT_EQ(canvas.pixel(cx, cy), colour);
        // The bar's last pixel, bottom right. The next two checks take the first column and the
        // first row outside it.
        EXPECT_EQ(canvas.pixel(cx + 4 * t - 1, cy + 2 * t - 1), colour);
        EXPECT_EQ(canvas.pixel(cx + 4 * t, cy), 0xff000000u);
        EXPECT_EQ(canvas.pixel(cx, cy + 2 * t), 0xff000000u);
    }

    // Hover alone shows it too, and the counter resumes where it stopped.
    eWidget::sKeyboardGrabber = nullptr;
    const int counter = edit.caretCounter();
    // A paint with neither hover nor keyboard leaves the counter as it is; the first hovered one
    // then adds 1.
    edit.paintEvent(painter);
    EXPECT_EQ(edit.caretCounter(), counter);
    EXPECT_TRUE(edit.mouseEnterEvent(mouseAt(1, 1)));
    edit.paintEvent(painter);
    EXPECT_EQ(edit.caretCounter(), counter + 1);
    EXPECT_TRUE(edit.mouseLeaveEvent(mouseAt(1, 1)));
    EXPECT_FALSE(edit.hovered());
}

// A field that paints its own frame keeps left-held text and its caret a
// padding off the frame's left border; a field without its frame (in a
// box of its own) and centred text stand where the rectangle puts them.
TEST_F(LineEdits, AFramedFieldHoldsItsLeftTextAPaddingInside) {
    struct eCase {
        const char* name;
        bool framed;
        eAlignment alignment;
        bool inset;
    };
    // The inset needs both a frame and left alignment; each of the other two cases lacks one of
    // them.
    const eCase cases[] = {{"framed, left", true, eAlignment::left | eAlignment::vcenter, true},
                           {"unframed, left", false, eAlignment::left | eAlignment::vcenter, false},
                           {"framed, centred", true, eAlignment::center, false}};
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        eSoftwareCanvas canvas(80, 20);
        ePainter painter(canvas.renderer());
        eLineEdit edit(&mWindow);
        edit.resize(80, 20);
        edit.setFramed(c.framed);
        edit.setAlignment(c.alignment);
        // With a padding of 0 the inset and its absence would look the same.
        ASSERT_GT(edit.padding(), 0);
        EXPECT_EQ(edit.textInset(), c.inset ? edit.padding() : 0);
        if(!c.inset) continue;
        // The caret of the empty text, then the text itself.
        const int f = edit.font() ? TTF_FontHeight(edit.font()) : 0;
        const int cy = (2 * f / 3 + 20) / 2;
        eWidget::sKeyboardGrabber = &edit;
        edit.paintEvent(painter);
        ASSERT_TRUE(edit.caretDrawn());
        EXPECT_EQ(canvas.pixel(edit.padding() + f / 4, cy), 0xffffffffu);
        // The caret's place without the inset has to stay black.
        EXPECT_EQ(canvas.pixel(f / 4, cy), 0xff000000u);
        // The keyboard is given up so that the next paint shows the text without a caret, and the
        // canvas is cleared of the one drawn before.
        eWidget::sKeyboardGrabber = nullptr;
        edit.setText("W");
        canvas.clear();
        edit.paintEvent(painter);
        for(int x = 0; x < edit.padding(); x++) {
            for(int y = 0; y < 20; y++) EXPECT_EQ(canvas.pixel(x, y), 0xff000000u) << x << "," << y;
        }
    }
}

TEST_F(LineEdits, CaptionAndSeparator) {
    eLabeledWidget labeled(&mWindow);
    EXPECT_EQ(labeled.padding(), 0);
    auto* const inner = new eWidget(&mWindow);
    inner->resize(30, 50);
    labeled.initialize("Caption", inner);
    ASSERT_EQ(labeled.children().size(), 2u);
    const eWidget* const caption = labeled.children()[0];
    EXPECT_EQ(labeled.children()[1], inner);
    // The inner widget starts where the caption ends. It also sets the height of 50, in which the
    // caption is centred.
    EXPECT_EQ(inner->x(), caption->x() + caption->width());
    EXPECT_EQ(labeled.height(), 50);
    EXPECT_EQ(caption->y(), (50 - caption->height()) / 2);

    const std::vector<std::pair<eResolution, int>> sizes = {
        {eResolution(1280, 720), 2}, {eResolution(1600, 1000), 3}, {eResolution(2560, 1440), 4}};
    for(const auto& [res, side] : sizes) {
        // The separator is made after the resolution is applied, so its size hint follows the new
        // one: a square whose side grows from 2 to 4 pixels.
        mWindow.applyResolution(res);
        eLineWidget line(&mWindow);
        int w = 0;
        int h = 0;
        line.sizeHint(w, h);
        EXPECT_EQ(w, side);
        EXPECT_EQ(h, side);
    }

    // Light above, dark below; an odd height leaves the larger part light.
    eSoftwareCanvas canvas(10, 5);
    ePainter painter(canvas.renderer());
    eLineWidget line(&mWindow);
    line.resize(10, 5);
    line.paintEvent(painter);
    // Half of 5 is 2 in whole numbers, so the dark part fills rows 2 and 3. Row 4, the odd one
    // left over, is light again like row 1.
    EXPECT_EQ(canvas.pixel(0, 1), 0xff84aac5u);
    EXPECT_EQ(canvas.pixel(0, 2), 0xff004163u);
    EXPECT_EQ(canvas.pixel(9, 3), 0xff004163u);
    EXPECT_EQ(canvas.pixel(9, 4), 0xff84aac5u);
}

} // namespace
