/*
 * Checks the layout of eInfoWidget and which mouse presses it takes. Each test builds a real panel
 * against the window and textures of one small fixture, calls initialize where geometry matters,
 * and reads back sizes and positions. Content is added from the top down, so the expected values
 * build on one another: a later y derives from the title, the widgets above it and the paddings
 * between them.
 */
#include <gtest/gtest.h>

#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/einfowidget.h"
#include "../uitestutil.h"
#include "../widgettestutil.h"

namespace {

class InfoWidget : public testing::Test {
protected:
    InfoWidget() {
        fillSolid(eGameTextures::interfaceTextures[1].okButton, mCanvas.renderer(), 30, 20, 3);
        mRoot.resize(1280, 720);
    }

    // The order of the members matters: the constructor draws with the canvas's renderer, and the
    // root takes the address of the window declared just before it.
    eSoftwareCanvas mCanvas{8, 8};
    eWidgetPointersReset mReset;
    eTestTextureRegistry mRegistry;
    eMainWindow mWindow;
    eWidget mRoot{&mWindow};
};

TEST_F(InfoWidget, SizeByFlagsTitleAndOkButtonPlacement) {
    struct Case {
        bool smallWidth;
        bool smallHeight;
        int width;
        int height;
    };
    // The four combinations show that each flag changes one dimension only: 660 or 480 wide, 540
    // or 400 high. A 660 by 540 panel sits at (310, 90) in the root.
    for(const Case c : {Case{false, false, 660, 540}, Case{true, true, 480, 400},
                        Case{true, false, 480, 540}, Case{false, true, 660, 400}}) {
        auto* const panel = new eInfoWidget(&mWindow, nullptr, c.smallWidth, c.smallHeight);
        mRoot.addWidget(panel);
        EXPECT_EQ(panel->type(), 1);
        panel->initialize("Title");
        EXPECT_EQ(panel->width(), c.width);
        EXPECT_EQ(panel->height(), c.height);
        EXPECT_EQ(panel->x(), (1280 - c.width) / 2);
        EXPECT_EQ(panel->y(), (720 - c.height) / 2);
        eLabel* const title = panel->titleLabel();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "Title");
        EXPECT_EQ(title->y(), 0);
        EXPECT_EQ(title->x(), (c.width - title->width()) / 2);
        eOkButton* const ok = panel->okButton();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->x() + ok->width(), c.width - 20);
        EXPECT_EQ(ok->y() + ok->height(), c.height - 20);
        EXPECT_EQ(panel->remainingHeight(), c.height - 60 - title->height());
        // Deletion is only queued here; running the deferred calls carries it out before the next
        // case adds its panel.
        panel->deleteLater();
        mWindow.runDeferredCalls();
    }
}

TEST_F(InfoWidget, ContentStacksUnderTheTitleAndTheCentralWidgetGivesWay) {
    eInfoWidget panel(&mWindow, nullptr, true, true);
    panel.initialize("Title");
    const int titleBottom = panel.titleLabel()->y() + panel.titleLabel()->height();
    eWidget* const first = panel.addEmptyWidget(40);
    EXPECT_EQ(first->x(), 20);
    EXPECT_EQ(first->y(), titleBottom);
    EXPECT_EQ(first->width(), 480 - 40);
    EXPECT_EQ(first->height(), 40);

    // Read after the first widget and before the central one, which takes exactly the height still
    // free at that moment.
    const int before = panel.remainingHeight();
    eWidget* const central = panel.addCentralWidget();
    ASSERT_NE(central, nullptr);
    EXPECT_EQ(central->height(), before);
    EXPECT_EQ(central->y(), titleBottom + 40 + 10);
    // A panel has room for one central widget: the second call returns null and adds nothing, so
    // the content stays at two.
    EXPECT_EQ(panel.addCentralWidget(), nullptr);
    EXPECT_EQ(panel.contentWidgets().size(), 2u);

    // Later content takes its height and a padding from the central widget
    // and sits a padding below the central widget's new bottom.
    eWidget* const last = panel.addEmptyWidget(30);
    // The 40 is the new widget's 30 plus a padding of 10.
    EXPECT_EQ(central->height(), before - 40);
    EXPECT_EQ(last->y(), central->y() + central->height() + 10);

    // Text is wrapped to the content width and stacked like any content:
    // below the central widget's new bottom and what follows it (the
    // widgets placed earlier do not move).
    panel.addText("Some words");
    auto* const text = dynamic_cast<eLabel*>(panel.contentWidgets().back());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->wrapWidth(), 480 - 40);
    EXPECT_EQ(text->width(), 480 - 40);
    EXPECT_EQ(text->y(), central->y() + central->height() + 10 + 30 + 10);
    EXPECT_EQ(central->height(), before - 40 - text->height() - 10);

    // A framed sub-panel's content lies a padding inside its frame.
    eInfoWidget framed(&mWindow, nullptr, true, true);
    framed.initialize("T");
    // The call returns the inner widget, while contentWidgets holds the frame around it. A height
    // of 100 leaves 100 - 2 * 10 = 80 inside.
    eWidget* const inner = framed.addFramedWidget(100);
    eWidget* const frame = framed.contentWidgets()[0];
    EXPECT_EQ(dynamic_cast<eFramedWidget*>(frame)->type(), 2);
    EXPECT_EQ(inner->parent(), frame);
    EXPECT_EQ(inner->x(), 10);
    EXPECT_EQ(inner->y(), 10);
    EXPECT_EQ(inner->width(), frame->width() - 20);
    EXPECT_EQ(inner->height(), 80);
}

TEST_F(InfoWidget, TakesLeftPressesOnly) {
    eInfoWidget panel(&mWindow, nullptr, false, false);
    EXPECT_TRUE(panel.mousePressEvent(mouseAt(1, 1, eMouseButton::left)));
    EXPECT_FALSE(panel.mousePressEvent(mouseAt(1, 1, eMouseButton::right)));
    EXPECT_FALSE(panel.mousePressEvent(mouseAt(1, 1, eMouseButton::middle)));
}

} // namespace
