/*
 * Checks how widgets in a tree are padded, aligned, laid out, sized, moved between parents,
 * deleted and painted. The fixture gives each test one window and clears the class-wide widget
 * pointers around it, and its helpers build children and read their positions back. Several tests
 * run one check over a table of inputs and expected pixels. The deletion and paint tests play the
 * end of a frame by hand: deleteLater only takes a widget out of its parent and queues a call on
 * the window, and runDeferredCalls does the deleting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/widgettestutil.h"

namespace {

using eLog = std::vector<std::string>;

class WidgetTree : public testing::Test {
protected:
    // Declared before the window, so the pointers are null before the window is built and are
    // cleared again only after it is destroyed, as members go in reverse order.
    eWidgetPointersReset mPointers;
    eMainWindow mWindow;

    // Gives the new widget to parent, which deletes it with itself unless it is taken out first.
    // It goes to the end of the child list, so calls in a row fix the order the layouts work in.
    eWidget* child(eWidget& parent, int x, int y, int w, int h) {
        auto* c = new eWidget(&mWindow);
        c->move(x, y);
        c->resize(w, h);
        parent.addWidget(c);
        return c;
    }

    // Hidden children are listed as well, so the result has one entry per child, in list order.
    static std::vector<int> ys(const eWidget& w) {
        std::vector<int> result;
        for(const eWidget* c : w.children()) result.push_back(c->y());
        return result;
    }
    static std::vector<int> xs(const eWidget& w) {
        std::vector<int> result;
        for(const eWidget* c : w.children()) result.push_back(c->x());
        return result;
    }
};

TEST_F(WidgetTree, PaddingPresetsByInterfaceScale) {
    struct eCase {
        double scale;
        int base, small, half, quarter;
    };
    // Fractions are cut off, not rounded: at scale 1.5 the base is 15, three quarters of it is
    // 11.25 and gives 11, half is 7.5 and gives 7, a quarter is 3.75 and gives 3.
    const eCase cases[] = {
        {0.5, 5, 3, 2, 1},
        {1.0, 10, 7, 5, 2},
        {1.5, 15, 11, 7, 3},
        {2.0, 20, 15, 10, 5},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(defaultPadding(c.scale), c.base) << c.scale;
        EXPECT_EQ(smallPadding(c.scale), c.small) << c.scale;
        EXPECT_EQ(halfPadding(c.scale), c.half) << c.scale;
        EXPECT_EQ(quarterPadding(c.scale), c.quarter) << c.scale;
    }
    // A widget takes its scale from the window's resolution at that moment.
    struct eWindowCase {
        eResolution res;
        int padding, small, half, quarter;
        int index, multiplier;
    };
    const eWindowCase windows[] = {
        {{1280, 720}, 10, 7, 5, 2, 1, 2},
        {{1920, 1080}, 15, 11, 7, 3, 2, 3},
        {{3840, 2160}, 20, 15, 10, 5, 3, 4},
    };
    for(const auto& c : windows) {
        eMainWindow window;
        window.applyResolution(c.res);
        eWidget w(&window);
        EXPECT_EQ(w.padding(), c.padding) << c.res.name();
        w.setSmallPadding();
        EXPECT_EQ(w.padding(), c.small);
        // Each setter starts again from the scale, not from the padding set before: at 1920x1080
        // half is 7 (from 15), where half of the small padding 11 would be 5.
        w.setHalfPadding();
        EXPECT_EQ(w.padding(), c.half);
        w.setQuarterPadding();
        EXPECT_EQ(w.padding(), c.quarter);
        w.setNoPadding();
        EXPECT_EQ(w.padding(), 0);
        // Values no row expects, so an output left unwritten fails the checks.
        int index = -1;
        int multiplier = -1;
        w.interfaceSizeIndices(index, multiplier);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(multiplier, c.multiplier);
    }
}

TEST_F(WidgetTree, AlignInParent) {
    using A = eAlignment;
    struct eCase {
        A flags;
        int width, height;
        int x, y;  // from (7, 9)
    };
    // The parent is 100 by 50, so a 30 by 20 child centres at (100 - 30) / 2 = 35 and (50 - 20) /
    // 2 = 15, and its right and bottom places are 70 and 30. Where flags for the same axis are
    // combined, the edge wins over the centre.
    const eCase cases[] = {
        {A::left | A::top, 30, 20, 0, 0},
        {A::right | A::bottom, 30, 20, 70, 30},
        {A::center, 30, 20, 35, 15},
        {A::center, 105, 20, -2, 15},      // 5 px wider: truncated towards 0
        {A::hcenter, 30, 20, 35, 9},       // no vertical flag: y untouched
        {A::vcenter, 30, 20, 7, 15},
        {A::left | A::right, 30, 20, 0, 9},  // left is tested first
        {A::right | A::hcenter, 30, 20, 70, 9},
        {A::bottom | A::vcenter, 30, 20, 7, 30},
        {A::none, 30, 20, 7, 9},
    };
    eWidget parent(&mWindow);
    parent.resize(100, 50);
    for(const auto& c : cases) {
        eWidget* w = child(parent, 7, 9, c.width, c.height);
        w->align(c.flags);
        EXPECT_EQ(w->x(), c.x) << static_cast<int>(c.flags) << " " << c.width;
        EXPECT_EQ(w->y(), c.y) << static_cast<int>(c.flags) << " " << c.width;
    }
    // Without a parent there is nothing to align to, and the widget stays where it was.
    eWidget alone(&mWindow);
    alone.move(7, 9);
    alone.align(A::right | A::bottom);
    EXPECT_EQ(alone.x(), 7);
    EXPECT_EQ(alone.y(), 9);
}

TEST_F(WidgetTree, LayoutsAlongOneAxis) {
    // Three children 20, 10 and 30 high (widths the same numbers); the
    // middle one hidden where the case says so.
    struct eCase {
        const char* what;
        int size;  // the parent's height (and width)
        bool hideMiddle;
        // A lambda without captures converts to this plain pointer, so each row can carry its own
        // call and gap.
        void (*layout)(eWidget&);
        bool vertical;
        std::vector<int> positions;
    };
    // The children take 60 in all. Stacking adds the gap after each: 0, 0 + 20 + 5 = 25, 25 + 10 +
    // 5 = 40. Layout shares the rest over four gaps, edges included: (100 - 60) / 4 = 10, or (40 -
    // 60) / 4 = -5 when they do not fit. Spread uses only the two inner gaps: (101 - 60) / 2 gives
    // 20, and the odd pixel stays at the end.
    const eCase cases[] = {
        {"stack, gap 5", 100, true, [](eWidget& w) { w.stackVertically(5); }, true, {0, 25, 40}},
        // The hidden child is neither placed nor counted.
        {"stack, visible only", 100, true, [](eWidget& w) { w.stackVertically(5, true); },
         true, {0, 9, 25}},
        {"stack horizontally", 100, false, [](eWidget& w) { w.stackHorizontally(1); },
         false, {0, 21, 32}},
        {"layout", 100, true, [](eWidget& w) { w.layoutVertically(); }, true, {10, 40, 60}},
        {"layout, too tall: negative gap", 40, false,
         [](eWidget& w) { w.layoutVertically(); }, true, {-5, 10, 15}},
        {"layout horizontally", 104, false, [](eWidget& w) { w.layoutHorizontally(); },
         false, {11, 42, 63}},
        {"spread", 101, true, [](eWidget& w) { w.spreadVertically(); }, true, {0, 40, 70}},
        {"spread horizontally", 100, false, [](eWidget& w) { w.spreadHorizontally(); },
         false, {0, 40, 70}},
    };
    for(const auto& c : cases) {
        eWidget parent(&mWindow);
        parent.resize(c.size, c.size);
        // All start at x 0 and y 9, so a child that a layout skips shows up as a 9 in a vertical
        // case.
        child(parent, 0, 9, 20, 20);
        eWidget* middle = child(parent, 0, 9, 10, 10);
        child(parent, 0, 9, 30, 30);
        if(c.hideMiddle) middle->hide();
        c.layout(parent);
        if(c.vertical) {
            EXPECT_EQ(ys(parent), c.positions) << c.what;
            // The other axis must keep its starting values.
            EXPECT_EQ(xs(parent), (std::vector<int>{0, 0, 0})) << c.what;
        } else {
            EXPECT_EQ(xs(parent), c.positions) << c.what;
            EXPECT_EQ(ys(parent), (std::vector<int>{9, 9, 9})) << c.what;
        }
    }
    // A single child has no inner gap to share the rest over (a division by zero if it were
    // tried), so spreading leaves it in place.
    eWidget one(&mWindow);
    one.resize(100, 100);
    child(one, 3, 4, 10, 10);
    one.spreadVertically();
    one.spreadHorizontally();
    EXPECT_EQ(one.children()[0]->x(), 3);
    EXPECT_EQ(one.children()[0]->y(), 4);
}

TEST_F(WidgetTree, SizeHintCountsHiddenChildrenAndFitAddsPadding) {
    eWidget w(&mWindow);
    int hw = -1;
    int hh = -1;
    w.sizeHint(hw, hh);
    EXPECT_EQ(hw, 0);
    EXPECT_EQ(hh, 0);
    child(w, 10, 5, 30, 20);
    // Hidden, yet it sets both maxima: its right edge is 0 + 60 = 60 against 10 + 30 = 40, its
    // bottom 40 + 10 = 50 against 5 + 20 = 25.
    child(w, 0, 40, 60, 10)->hide();
    w.sizeHint(hw, hh);
    EXPECT_EQ(hw, 60);
    EXPECT_EQ(hh, 50);
    w.setPadding(4);
    w.resize(1, 1);
    // Height only: 50 plus the padding of 4 on both sides is 58, and the width stays 1 until
    // fitContent makes it 60 + 8 = 68.
    w.fitHeight();
    EXPECT_EQ(w.width(), 1);
    EXPECT_EQ(w.height(), 58);
    w.fitContent();
    EXPECT_EQ(w.width(), 68);
    EXPECT_EQ(w.height(), 58);
}

TEST_F(WidgetTree, AddAndRemoveOnlyTouchTheListsTheyAreGiven) {
    eWidget a(&mWindow);
    eWidget b(&mWindow);
    eWidget* c = child(a, 0, 0, 1, 1);
    eWidget* first = new eWidget(&mWindow);
    a.addWidgetFirst(first);
    EXPECT_EQ(a.children(), (std::vector<eWidget*>{first, c}));
    EXPECT_EQ(first->parent(), &a);

    // Not a child of b: nothing changes.
    b.removeWidget(c);
    EXPECT_EQ(c->parent(), &a);
    // addWidget does not detach from the former parent: callers remove first.
    a.removeWidget(c);
    EXPECT_EQ(c->parent(), nullptr);
    b.addWidget(c);
    EXPECT_EQ(c->parent(), &b);
    EXPECT_EQ(a.children(), (std::vector<eWidget*>{first}));

    // Detaches the children without deleting them, so c belongs to the test again and is deleted
    // by hand below.
    b.removeAllWidgets();
    EXPECT_TRUE(b.children().empty());
    EXPECT_EQ(c->parent(), nullptr);
    delete c;
}

TEST_F(WidgetTree, DeleteLaterQueuesOnceAndDeletesAfterTheFrame) {
    int deleted = 0;
    eWidget parent(&mWindow);
    auto* w = new eCountedWidget(&mWindow, deleted);
    // A plain child, whose deletion is not counted; only w and the counted child added next make
    // up the 2 expected below.
    child(*w, 0, 0, 1, 1);
    w->addWidget(new eCountedWidget(&mWindow, deleted));
    parent.addWidget(w);

    w->deleteLater();
    w->deleteLater();
    EXPECT_EQ(mWindow.deferredCallCount(), 1u);
    EXPECT_TRUE(w->deletePending());
    EXPECT_TRUE(parent.children().empty());
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_EQ(deleted, 0);
    mWindow.runDeferredCalls();
    // The widget and its grandchildren.
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(mWindow.deferredCallCount(), 0u);

    deleted = 0;
    auto* pending = new eCountedWidget(&mWindow, deleted);
    parent.addWidget(new eCountedWidget(&mWindow, deleted));
    parent.addWidget(pending);
    parent.addWidget(new eCountedWidget(&mWindow, deleted));
    pending->deleteLater();
    parent.addWidget(pending);  // back in the list while pending
    // The pending widget is taken out of the list again but not queued twice: one call from before
    // plus two for its siblings make 3, and a count of 3 deletions shows none was deleted twice.
    parent.deleteChildrenLater();
    EXPECT_TRUE(parent.children().empty());
    EXPECT_EQ(mWindow.deferredCallCount(), 3u);
    mWindow.runDeferredCalls();
    EXPECT_EQ(deleted, 3);
}

TEST_F(WidgetTree, DeferredCallsAppendedWhileRunningRunInTheSamePass) {
    std::vector<int> order;
    mWindow.addDeferredCall([&]() {
        order.push_back(1);
        // Enough appends to move the list while this call runs.
        for(int i = 0; i < 64; i++) {
            // The counter is captured by value, as it is gone by the time the call runs.
            mWindow.addDeferredCall([&order, i]() { order.push_back(100 + i); });
        }
    });
    mWindow.addDeferredCall([&]() { order.push_back(2); });
    mWindow.runDeferredCalls();
    // The two calls queued first run first, then the 64 appended ones in order, so the last, at
    // index 65, pushes 100 + 63 = 163.
    ASSERT_EQ(order.size(), 66u);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 2);
    EXPECT_EQ(order[2], 100);
    EXPECT_EQ(order[65], 163);
    EXPECT_EQ(mWindow.deferredCallCount(), 0u);

    // A destructor handing another widget to deleteLater while the calls run.
    int deleted = 0;
    struct eTakesPartner : eWidget {
        eTakesPartner(eMainWindow* w, eWidget* partner) : eWidget(w), mPartner(partner) {}
        ~eTakesPartner() override { mPartner->deleteLater(); }
        eWidget* mPartner;
    };
    // The partner has no parent, so only the destructor of the other widget can get it deleted.
    auto* partner = new eCountedWidget(&mWindow, deleted);
    (new eTakesPartner(&mWindow, partner))->deleteLater();
    mWindow.runDeferredCalls();
    EXPECT_EQ(deleted, 1);
}

TEST_F(WidgetTree, PaintTreeMovesTheOriginAndRestoresThePainter) {
    eLog log;
    // Leaves the painter's origin moved, which must not reach its child or the siblings painted
    // after it.
    struct eMovesOrigin : eRecordingWidget {
        using eRecordingWidget::eRecordingWidget;
        void paintEvent(ePainter& p) override {
            eRecordingWidget::paintEvent(p);
            p.translate(1000, 1000);
        }
    };
    // Drops out of its parent's child list while that list is being painted; the sibling after it
    // must still get its turn.
    struct eLeavesInPaint : eRecordingWidget {
        using eRecordingWidget::eRecordingWidget;
        void paintEvent(ePainter& p) override {
            eRecordingWidget::paintEvent(p);
            deleteLater();
        }
    };
    eRecordingWidget root(&mWindow, log, "root");
    root.move(10, 20);
    auto* a = new eMovesOrigin(&mWindow, log, "a");
    a->move(1, 2);
    root.addWidget(a);
    auto* aa = new eRecordingWidget(&mWindow, log, "aa");
    aa->move(3, 4);
    a->addWidget(aa);
    auto* leaving = new eLeavesInPaint(&mWindow, log, "leaving");
    root.addWidget(leaving);
    auto* b = new eRecordingWidget(&mWindow, log, "b");
    b->move(5, 5);
    root.addWidget(b);

    ePainter painter(nullptr);
    painter.translate(100, 100);
    root.paintTree(painter);
    // Origins add up from the painter's (100, 100): root at (10, 20) gives 110,120, a at (1, 2)
    // gives 111,122, and aa at (3, 4) gives 114,126, without the 1000 that a added.
    EXPECT_EQ(log, (eLog{"root:paint@110,120", "a:paint@111,122", "aa:paint@114,126",
                         "leaving:paint@110,120", "b:paint@115,125"}));
    EXPECT_EQ(painter.x(), 100);
    EXPECT_EQ(painter.y(), 100);
    EXPECT_EQ(root.children().size(), 2u);
    // Deletes the leaving widget while log still exists, since its destructor writes there.
    mWindow.runDeferredCalls();
}

}
