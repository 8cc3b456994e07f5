/*
 * Drives the spin box, switch button, value button, rotate button and small arrows with made-up
 * mouse events and checks the resulting values, texts, pictures and callbacks. The fixture first
 * fills interface size 1 with small textures, because the expected positions and pictures follow
 * from their sizes and order. Some clicks go through eWidget's dispatch from a root, others call a
 * widget's handlers directly; in both, the press must come before the release. Callbacks write to
 * local lists or counters, which tells a silent change from a reported one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "audio/esounds.h"
#include "support/audiorecorder.h"
#include "ui/enumlineedit.h"
#include "ui/evaluewidgets.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace {

// Interface size 1 with arrow buttons of 20 x 30 pictures, OK buttons of
// one pixel and the 32 rotate pictures.
class ValueWidgets : public testing::Test {
protected:
    ValueWidgets() {
        SDL_Renderer* const r = mCanvas.renderer();
        auto& ui = eGameTextures::interfaceTextures[1];
        fillSolid(ui.upButton, r, 20, 30, 3);
        fillSolid(ui.downButton, r, 20, 30, 3);
        fillPieces(ui.okButton, r, 0, 3);
        fillPieces(ui.smallUpArrow, r, 1, 2);
        fillPieces(ui.smallDownArrow, r, 2, 2);
        // The same shared pointer goes into the interface collection and into mRotatePictures, so
        // index i names one picture in both. Eight pictures in a row belong to one orientation:
        // orientation 3 starts at 24.
        for(int i = 0; i < 32; i++) mRotatePictures.push_back(ui.rotateButton.addTexture() =
                                                                pixelTexture(r, pieceColour(3, i)));
    }
    // The rotate picture a button shows, -1 for none of them.
    int rotatePicture(eRotateButton& b) {
        for(int i = 0; i < 32; i++) {
            if(b.texture() == mRotatePictures[static_cast<size_t>(i)]) return i;
        }
        return -1;
    }

    // Members are built top down and destroyed bottom up, so the canvas has its renderer before
    // the constructor body asks for it and outlives the window and the pictures held below.
    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eMainWindow mWindow;
    std::vector<std::shared_ptr<eTexture>> mRotatePictures;
};

TEST_F(ValueWidgets, SpinBoxClampsAndCallsOnEveryPress) {
    eSpinBox spin(&mWindow);
    spin.resize(200, 100);
    int calls = 0;
    spin.initialize([&] { calls++; });
    ASSERT_EQ(spin.children().size(), 3u);
    eWidget* const label = spin.children()[0];
    auto* const up = dynamic_cast<eButton*>(spin.children()[1]);
    auto* const down = dynamic_cast<eButton*>(spin.children()[2]);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(label, spin.label());
    EXPECT_EQ(label->width(), 30);
    // The up button follows the 30 wide label and, being 20 wide, puts the down button at 50. A 30
    // high button in a height of 100 leaves 70, half of it above: y is 35.
    EXPECT_EQ(up->x(), 30);
    EXPECT_EQ(down->x(), 50);
    EXPECT_EQ(up->y(), 35);
    EXPECT_EQ(spin.label()->text(), "0");

    spin.setStep(4);
    spin.setRange(0, 10);
    spin.setValue(8);
    const auto click = [&](eButton* b) {
        eWidget::dispatchMousePress(&spin, mouseAt(b->x() + 1, b->y() + 1, eMouseButton::left));
        eWidget::dispatchMouseRelease(&spin, mouseAt(b->x() + 1, b->y() + 1, eMouseButton::left));
    };
    // 8 + 4 would be 12 and is held at 10. The second click changes nothing yet still raises calls
    // to 2; the click down gives 10 - 4 = 6.
    click(up);
    EXPECT_EQ(spin.value(), 10);
    EXPECT_EQ(calls, 1);
    click(up);
    EXPECT_EQ(spin.value(), 10);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(spin.label()->text(), "10");
    click(down);
    EXPECT_EQ(spin.value(), 6);

    // A step that would overflow stops at the bound.
    spin.setRange(INT_MIN, INT_MAX);
    spin.setStep(INT_MAX);
    // INT_MAX - 1 plus this step does not fit an int, nor does INT_MIN + 1 minus it, so the bound
    // must not depend on a wrapped sum. The second click down starts at INT_MIN and has to stay
    // there.
    spin.setValue(INT_MAX - 1);
    click(up);
    EXPECT_EQ(spin.value(), INT_MAX);
    spin.setValue(INT_MIN + 1);
    click(down);
    click(down);
    EXPECT_EQ(spin.value(), INT_MIN);
}

TEST_F(ValueWidgets, SwitchButtonCyclesAndSetsSilently) {
    eSwitchButton b(&mWindow);
    EXPECT_FALSE(b.renderBackground());
    std::vector<int> calls;
    b.setSwitchAction([&](int i) { calls.push_back(i); });

    // Without values clicks and setValue do nothing.
    eWidget root(&mWindow);
    root.resize(100, 100);
    auto* const sw = new eSwitchButton(&mWindow);
    root.addWidget(sw);
    sw->resize(40, 20);
    // Offset by 100 so that a call from this button could not pass for one from b in the shared
    // list.
    sw->setSwitchAction([&](int i) { calls.push_back(i + 100); });
    eWidget::dispatchMousePress(&root, mouseAt(5, 5, eMouseButton::left));
    eWidget::dispatchMouseRelease(&root, mouseAt(5, 5, eMouseButton::left));
    sw->setValue(4);
    sw->setValue(-1);
    EXPECT_EQ(sw->index(), 0);
    EXPECT_EQ(sw->text(), "");
    EXPECT_TRUE(calls.empty());

    EXPECT_EQ(b.addValue("A"), 1);
    EXPECT_EQ(b.addValue("B"), 2);
    EXPECT_EQ(b.addValue("C"), 3);
    EXPECT_EQ(b.text(), "A");
    std::vector<std::string> shown;
    for(int i = 0; i < 3; i++) {
        b.mousePressEvent(mouseAt(1, 1, eMouseButton::left));
        b.mouseReleaseEvent(mouseAt(1, 1, eMouseButton::left));
        shown.push_back(b.text());
    }
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "C", "A"}));

    // setValue wraps modulo the three values into 0..2: 4 gives 1, -1 gives 2, INT_MIN leaves -2
    // and so gives 1. The calls stay at the three made by the clicks above.
    const std::vector<std::pair<int, std::string>> values = {
        {4, "B"}, {0, "A"}, {-1, "C"}, {INT_MIN, "B"}, {INT_MAX, "B"}};
    for(const auto& [v, text] : values) {
        b.setValue(v);
        EXPECT_EQ(b.text(), text) << v;
        EXPECT_GE(b.index(), 0);
    }
    EXPECT_EQ(calls.size(), 3u);
    // Frames after a negative value: the next click goes on from there.
    b.setValue(-2);
    // -2 has wrapped to index 1, so this click moves on to 2, which is C.
    b.mousePressEvent(mouseAt(1, 1, eMouseButton::left));
    b.mouseReleaseEvent(mouseAt(1, 1, eMouseButton::left));
    EXPECT_EQ(b.text(), "C");
}

TEST_F(ValueWidgets, ValueButtonOpensTheDialogAndTakesTheAcceptedValue) {
    auto* const screen = new eWidget(&mWindow);
    screen->resize(800, 600);
    mWindow.setCurrentWidget(screen);
    auto* const b = new eValueButton(&mWindow);
    screen->addWidget(b);
    b->initialize(0, 9999);
    EXPECT_EQ(b->text(), "9999");
    EXPECT_FALSE(b->underlineOnHover());
    b->setValue(150);
    std::vector<int> changes;
    b->setValueChangeAction([&](int v) { changes.push_back(v); });

    b->mousePressEvent(mouseAt(1, 1, eMouseButton::left));
    b->mouseReleaseEvent(mouseAt(1, 1, eMouseButton::left));
    // The dialog is reached through the keyboard grabber, since opening it gives its line edit the
    // keyboard.
    auto* const edit = dynamic_cast<eNumLineEdit*>(eWidget::sKeyboardGrabber);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "150");
    eWidget* const dialog = edit->parent();
    ASSERT_NE(dialog->parent(), nullptr);
    EXPECT_EQ(dialog->x(), (dialog->parent()->width() - dialog->width()) / 2);

    edit->setValue(200);
    // OK is looked up as the dialog's last child; a child added behind it would break this.
    eWidget* const ok = dialog->children().back();
    ok->mousePressEvent(mouseAt(0, 0, eMouseButton::left));
    ok->mouseReleaseEvent(mouseAt(0, 0, eMouseButton::left));
    EXPECT_EQ(b->value(), 200);
    EXPECT_EQ(b->text(), "200");
    EXPECT_EQ(changes, std::vector<int>{200});
    mWindow.runDeferredCalls();
}

TEST_F(ValueWidgets, RotateButtonTurnsByTheThirdOfTheLastMove) {
    eAudioRecorder rec;
    eSounds sounds;
    struct Case {
        int start;
        int moveX;
        int action; // -1: none
        int picture; // after the click, still hovered
    };
    // At a width of 90 the thirds are 30 wide: x 10 turns by -1, 45 goes to orientation 0 and 80
    // turns by +1, modulo 4, so 80 from 3 gives 0. The picture is 8 * orientation plus 2, 1 or 3
    // for a hovered left, middle or right third.
    const std::vector<Case> cases = {
        {0, 10, 3, 2 + 8 * 3},
        // Unchanged: nothing more happens, the pressed picture stays.
        {0, 45, -1, 4},
        {0, 80, 1, 3 + 8 * 1},
        {2, 45, 0, 1},
        {3, 80, 0, 3},
        {1, 0, 0, 2},
    };
    for(const auto& c : cases) {
        eRotateButton b(&mWindow);
        b.resize(90, 30);
        b.setOrientation(c.start);
        std::vector<int> actions;
        b.setRotateAction([&](int o) { actions.push_back(o); });
        EXPECT_TRUE(b.mouseEnterEvent(mouseAt(c.moveX, 5)));
        EXPECT_TRUE(b.mouseMoveEvent(mouseAt(c.moveX, 5)));
        EXPECT_TRUE(b.mousePressEvent(mouseAt(c.moveX, 5, eMouseButton::left)));
        // Held: the pressed picture of the region.
        static const int pressed[3] = {5, 4, 6};
        EXPECT_EQ(rotatePicture(b), pressed[b.region()] + 8 * c.start);
        // x 200 is outside the button, yet the action still follows the third of the last move.
        EXPECT_TRUE(b.mouseReleaseEvent(mouseAt(200, 5, eMouseButton::left)));
        EXPECT_EQ(actions, c.action < 0 ? std::vector<int>{} : std::vector<int>{c.action})
            << c.start << " at " << c.moveX;
        EXPECT_EQ(rotatePicture(b), c.picture) << c.start << " at " << c.moveX;
    }

    eRotateButton b(&mWindow);
    b.resize(90, 30);
    EXPECT_EQ(rotatePicture(b), 0);
    EXPECT_FALSE(b.mousePressEvent(mouseAt(5, 5, eMouseButton::right)));
    b.setOrientation(2);
    b.setEnabled(false);
    // Offset 7 of the eight is the disabled picture; orientation 2 adds 16.
    EXPECT_EQ(rotatePicture(b), 7 + 16);
    EXPECT_FALSE(b.mouseEnterEvent(mouseAt(5, 5)));
    EXPECT_FALSE(b.mouseMoveEvent(mouseAt(5, 5)));
    EXPECT_FALSE(b.mousePressEvent(mouseAt(5, 5, eMouseButton::left)));
    EXPECT_FALSE(b.mouseReleaseEvent(mouseAt(5, 5, eMouseButton::left)));
    // An orientation out of range is taken modulo 4.
    b.setEnabled(true);
    b.setOrientation(-1);
    EXPECT_EQ(b.orientation(), 3);
}

TEST_F(ValueWidgets, SmallArrowsShowTheirFirstTwoPictures) {
    eSmallUpButton up(&mWindow);
    eSmallDownButton down(&mWindow);
    const auto& ui = eGameTextures::interfaceTextures[1];
    EXPECT_EQ(up.texture(), ui.smallUpArrow.getTexture(0));
    EXPECT_EQ(up.pressedTexture(), ui.smallUpArrow.getTexture(1));
    // The collection holds two pictures, plain and pressed, which leaves none for hovering. With
    // padding 0 the width below is the picture's one pixel.
    EXPECT_EQ(up.hoverTexture(), nullptr);
    EXPECT_EQ(down.texture(), ui.smallDownArrow.getTexture(0));
    EXPECT_EQ(up.padding(), 0);
    EXPECT_EQ(up.width(), 1);
    EXPECT_FALSE(up.underlineOnHover());
}

} // namespace
