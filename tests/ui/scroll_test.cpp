/*
 * Checks the scrolling widgets from the inside out: eScrollWidget with its clamped offset,
 * eScrollWidgetComplete with its bar, the button lists that renumber and grow with their rows, and
 * eTextScroller. Clicks, keys and wheel steps are sent to the widgets, and offsets, positions and
 * visibility are read back. The button pictures have fixed sizes, from which many of the expected
 * coordinates follow. A removed row is only marked at first and goes when the window runs its
 * deferred calls.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <SDL2/SDL_scancode.h>

#include "ui/ebutton.h"
#include "ui/ebuttonslist.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"
#include "ui/escrollwidget.h"
#include "ui/evaluewidgets.h"
#include "uitestutil.h"
#include "widgettestutil.h"

namespace {

// Arrow, scroll bar and cancel buttons with pictures of known sizes.
class Scrolling : public testing::Test {
protected:
    // The sizes reappear in the tests: arrows of 12 put the up arrow at x = 100 - 12 = 88, bar
    // buttons of 16 x 20 put the bar at 300 - 16 = 284, and a cancel button of 10 starts at 190 in
    // a row of 200.
    Scrolling() {
        SDL_Renderer* const r = mCanvas.renderer();
        auto& ui = eGameTextures::interfaceTextures[1];
        fillSolid(ui.smallUpArrow, r, 12, 12, 2);
        fillSolid(ui.smallDownArrow, r, 12, 12, 2);
        fillSolid(ui.scrollUpButton, r, 16, 20, 3);
        fillSolid(ui.scrollDownButton, r, 16, 20, 3);
        fillSolid(ui.cancelButton, r, 10, 10, 3);
    }

    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eMainWindow mWindow;
    // Recording widgets append name:event@x,y here, with the position as the widget received it.
    std::vector<std::string> mLog;
};

TEST_F(Scrolling, OffsetIsClampedToTheContentAndTheArrowsFollow) {
    eScrollWidget view(&mWindow);
    view.resize(100, 200);
    view.addScrollButtons();
    // No content: arrows hidden, keys other than the arrows not taken.
    EXPECT_FALSE(view.upButton()->isVisible());
    EXPECT_FALSE(view.downButton()->isVisible());
    EXPECT_FALSE(view.keyPressEvent(keyAt(0, 0, SDL_SCANCODE_A)));
    EXPECT_TRUE(view.keyPressEvent(keyAt(0, 0, SDL_SCANCODE_DOWN)));
    EXPECT_EQ(view.scrollOffset(), 0);
    EXPECT_EQ(view.upButton()->x(), 88);
    EXPECT_EQ(view.downButton()->y(), 188);

    auto* const content = new eRecordingWidget(&mWindow, mLog, "content");
    content->resize(100, 500);
    view.setScrollArea(content);
    EXPECT_FALSE(view.upButton()->isVisible());
    EXPECT_TRUE(view.downButton()->isVisible());

    // A wheel step moves by 10 and a negative one scrolls down; an arrow click or key moves by 35.
    EXPECT_TRUE(view.mouseWheelEvent(wheelAt(0, 0, -1)));
    EXPECT_EQ(view.scrollOffset(), 10);
    EXPECT_TRUE(view.upButton()->isVisible());
    view.mouseWheelEvent(wheelAt(0, 0, 1));
    EXPECT_EQ(view.scrollOffset(), 0);

    // The offset can reach 500 - 200 = 300. Eight clicks give 8 * 35 = 280; the ninth would give
    // 315 and stops at 300, where the down arrow disappears.
    for(int i = 0; i < 8; i++) clickLeft(view.downButton());
    EXPECT_EQ(view.scrollOffset(), 280);
    EXPECT_TRUE(view.downButton()->isVisible());
    clickLeft(view.downButton());
    EXPECT_EQ(view.scrollOffset(), 300);
    EXPECT_FALSE(view.downButton()->isVisible());
    EXPECT_TRUE(view.upButton()->isVisible());
    view.keyPressEvent(keyAt(0, 0, SDL_SCANCODE_UP));
    EXPECT_EQ(view.scrollOffset(), 265);

    // The wheel at its extremes saturates, then clamps.
    view.mouseWheelEvent(wheelAt(0, 0, INT_MIN));
    EXPECT_EQ(view.scrollOffset(), 300);
    // Ten times either extreme does not fit an int, yet the offset has to stop at the ends, 300
    // and 0, and not wrap round.
    view.mouseWheelEvent(wheelAt(0, 0, INT_MAX));
    EXPECT_EQ(view.scrollOffset(), 0);
    // Leaves the offset at 30, which is added to the y of the events below (5 becomes 35, 50
    // becomes 80) and subtracted from the painter's origin.
    view.mouseWheelEvent(wheelAt(0, 0, -3));

    // Other keys, presses and the painting reach the content at the scrolled
    // position.
    mLog.clear();
    EXPECT_TRUE(view.keyPressEvent(keyAt(5, 5, SDL_SCANCODE_A)));
    eWidget::dispatchMousePress(&view, mouseAt(5, 50, eMouseButton::left));
    ePainter painter(mCanvas.renderer());
    view.paintEvent(painter);
    EXPECT_EQ(mLog, (std::vector<std::string>{"content:key@5,35", "content:press@5,80",
                                              "content:paint@0,-30"}));

    // A content shorter than the view: offset 0, both arrows hidden.
    content->resize(100, 150);
    // Called by hand after the resize; it brings the offset from 30 back into a range that is now
    // only 0.
    view.updateScroll();
    EXPECT_EQ(view.scrollOffset(), 0);
    EXPECT_FALSE(view.upButton()->isVisible());
    EXPECT_FALSE(view.downButton()->isVisible());
}

TEST_F(Scrolling, CompleteViewAndItsBar) {
    const std::vector<std::pair<int, int>> insets = {{0, 2}, {1, 5}, {2, 7}, {3, 10}};
    for(const auto& [uiSize, inset] : insets) {
        EXPECT_EQ(eScrollWidgetComplete::inset(uiSize), inset) << uiSize;
    }

    eScrollWidgetComplete complete(&mWindow);
    complete.resize(300, 200);
    complete.initialize();
    eScrollBar* const bar = complete.scrollBar();
    eScrollWidget* const view = complete.scrollWidget();
    // The bar is the first child and the frame the second. The view sits in the frame 5 in from
    // each edge, the inset for size 1, so its height is 200 - 10 = 190.
    ASSERT_EQ(complete.children().size(), 2u);
    EXPECT_EQ(complete.children()[0], bar);
    const eWidget* const frame = complete.children()[1];
    EXPECT_EQ(frame->width(), 300 - 16 - complete.padding());
    EXPECT_EQ(view->parent(), frame);
    EXPECT_EQ(view->x(), 5);
    EXPECT_EQ(view->y(), 5);
    EXPECT_EQ(view->width(), frame->width() - 10);
    EXPECT_EQ(view->height(), 190);
    EXPECT_EQ(bar->x(), 284);
    EXPECT_EQ(bar->width(), 16);
    EXPECT_EQ(bar->height(), 200);
    EXPECT_EQ(bar->children()[1]->y(), 180);
    EXPECT_EQ(bar->scrollWidget(), view);

    auto* const content = new eWidget(&mWindow);
    content->resize(10, 400);
    view->setScrollArea(content);
    // The bar's second child scrolls down and its first up. A content of 400 in a view of 190
    // allows 210, so two steps of 35 give 70 unclamped.
    clickLeft(bar->children()[1]);
    clickLeft(bar->children()[1]);
    EXPECT_EQ(view->scrollOffset(), 70);
    clickLeft(bar->children()[0]);
    EXPECT_EQ(view->scrollOffset(), 35);
}

TEST_F(Scrolling, RemovingARowRenumbersTheRest) {
    auto* const list = new eButtonsListWidget(&mWindow);
    eWidget root(&mWindow);
    root.addWidget(list);
    list->resize(200, 0);
    // The second flag gives the rows their remove buttons and the first gives the list its button
    // for adding rows; the fixed list below has them the other way round.
    list->initialize(false, true);
    std::vector<int> removed;
    std::vector<int> pressed;
    list->buttonRemoveAction = [&](int i) { removed.push_back(i); };
    list->buttonPressAction = [&](int i) { pressed.push_back(i); };
    EXPECT_EQ(list->addButton("A"), 0);
    EXPECT_EQ(list->addButton("B"), 1);
    EXPECT_EQ(list->addButton("C"), 2);
    const auto rowTexts = [&] {
        std::vector<std::string> texts;
        for(eListButton* r : list->rows()) {
            // The label counts from 1 while index() and the actions count from 0, so 2B is row 1.
            texts.push_back(r->numberLabel()->text() + r->textButton()->text());
        }
        return texts;
    };
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"1A", "2B", "3C"}));
    eListButton* const b = list->rows()[1];
    eListButton* const c = list->rows()[2];
    EXPECT_EQ(c->y(), 2 * (b->height() + list->padding()));
    ASSERT_NE(c->removeButton(), nullptr);
    EXPECT_EQ(c->removeButton()->x(), 200 - 10);
    EXPECT_EQ(c->textButton()->width(), 200 - c->numberLabel()->width() - 10);

    // The action reports B's index at the click. C then moves up: label 2, index 1 and B's old
    // place, and its own clicks report 1 from now on.
    clickLeft(b->removeButton());
    EXPECT_EQ(removed, std::vector<int>{1});
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"1A", "2C"}));
    EXPECT_EQ(c->index(), 1);
    EXPECT_EQ(c->y(), b->height() + list->padding());
    // B has left the children but still exists, as the click that removed it came from its own
    // button. It may be read until runDeferredCalls.
    EXPECT_TRUE(b->deletePending());
    EXPECT_EQ(list->children().size(), 2u);
    clickLeft(c->textButton());
    EXPECT_EQ(pressed, std::vector<int>{1});
    mWindow.runDeferredCalls();

    // Rows of a list that is not removable: the text takes the whole width
    // after the number.
    eButtonsListWidget fixed(&mWindow);
    fixed.resize(150, 0);
    fixed.initialize(true, false);
    fixed.addButton("X");
    eListButton* const x = fixed.rows()[0];
    EXPECT_EQ(x->removeButton(), nullptr);
    EXPECT_EQ(x->textButton()->width(), 150 - x->numberLabel()->width());
    EXPECT_EQ(x->numberLabel()->width(), x->numberLabel()->height());
    ASSERT_NE(fixed.addRowButton(), nullptr);
    EXPECT_EQ(fixed.addRowButton()->y(), x->height() + fixed.padding());
    EXPECT_EQ(fixed.addRowButton()->width(), 150);
}

TEST_F(Scrolling, ScrollingListGrowsWithItsRows) {
    eScrollButtonsList panel(&mWindow);
    panel.resize(300, 400);
    panel.initialize();
    const int p = panel.padding();
    eFramedButton* const add = panel.addRowButton();
    EXPECT_EQ(panel.children().back(), add);
    EXPECT_EQ(add->x(), 2 * p);
    EXPECT_EQ(add->y(), 400 - 2 * p - add->height());
    int added = 0;
    // The add button only calls this action; the rows come from here, which is why two clicks give
    // exactly two.
    panel.setAddAction([&] {
        panel.list()->addButton("row " + std::to_string(added++));
    });
    std::vector<int> removed;
    panel.setButtonRemoveAction([&](int i) { removed.push_back(i); });
    clickLeft(add);
    clickLeft(add);
    ASSERT_EQ(panel.list()->rows().size(), 2u);
    const eListButton* const last = panel.list()->rows().back();
    // The list ends two paddings below its last row, and the content takes the same height so that
    // the scroll range covers every row.
    const int listHeight = last->y() + last->height() + 2 * panel.list()->padding();
    EXPECT_EQ(panel.list()->height(), listHeight);
    EXPECT_EQ(panel.content()->height(), listHeight);

    clickLeft(panel.list()->rows()[0]->removeButton());
    EXPECT_EQ(removed, std::vector<int>{0});
    EXPECT_LT(panel.content()->height(), listHeight);
    mWindow.runDeferredCalls();
}

class ScrollingOnDisplay : public eOnDisplayTest {};

TEST_F(ScrollingOnDisplay, TextScrollerSwitchesToTheScrollViewForALongText) {
    eTextScroller scroller(&mDisplay.window());
    scroller.resize(300, 80);
    scroller.initialize();
    scroller.setText("Short.");
    EXPECT_TRUE(scroller.frame()->isVisible());
    EXPECT_FALSE(scroller.scrollArea()->isVisible());

    std::string text;
    for(int i = 0; i < 40; i++) text += "A long line of text that wraps. ";
    // Whatever offset the old text allows here, the new text has to start at its top.
    scroller.scrollArea()->scrollWidget()->setScrollOffset(50);
    scroller.setText(text);
    EXPECT_FALSE(scroller.frame()->isVisible());
    EXPECT_TRUE(scroller.scrollArea()->isVisible());
    EXPECT_EQ(scroller.scrollArea()->scrollWidget()->scrollOffset(), 0);
    // The 40 sentences wrap to more than the scroller's own height of 80, which is what calls for
    // the scroll view.
    EXPECT_GT(scroller.scrollLabel()->height(), 80);

    paintAndSave(scroller, "text_scroller");
}

} // namespace
