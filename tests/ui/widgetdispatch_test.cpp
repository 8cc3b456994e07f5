/*
 * Pins down how eWidget's static dispatch functions choose a widget for a mouse, wheel or key
 * event. The tests build small trees of recording widgets, which log their name, the event and the
 * coordinates they received, and accept or refuse it. A refused hit test moves on to the next
 * candidate, so the shared log shows the order of the search as well as its end. The pressed,
 * hovered and grabbing widgets are class-wide pointers that steer later events, so they are reset
 * or set on purpose before a step that depends on them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/widgettestutil.h"

namespace {

using eLog = std::vector<std::string>;

class WidgetDispatch : public testing::Test {
protected:
    eWidgetPointersReset mPointers;
    eMainWindow mWindow;
    eLog mLog;

    // Takes ownership through the root's tree.
    eRecordingWidget* add(eWidget* parent, const std::string& name, SDL_Rect r,
                          const std::string& takes = "kpremwa") {
        // takes lists the events the widget accepts, p being the press; a refused event is still
        // logged. Without a parent the caller has to own the result, as the tests do with a
        // unique_ptr.
        auto* w = new eRecordingWidget(&mWindow, mLog, name, takes);
        w->move(r.x, r.y);
        w->resize(r.w, r.h);
        if(parent) parent->addWidget(w);
        return w;
    }
};

TEST_F(WidgetDispatch, HitTestIncludesTheRightAndBottomEdges) {
    eRecordingWidget w(&mWindow, mLog, "w");
    w.resize(100, 50);
    struct eCase {
        int x, y;
        bool hit;
    };
    // Both far edges count: with a width of 100, x 100 hits and 101 misses, so the widget covers
    // 101 x 51 points.
    const eCase cases[] = {
        {0, 0, true},     {100, 50, true},  {100, 0, true}, {0, 50, true},
        {-1, 0, false},   {0, -1, false},   {101, 0, false}, {0, 51, false},
        {-1, -1, false},  {50, 25, true},
    };
    for(const auto& c : cases) {
        // The hit test calls the given handler and returns the widget that accepted. As w accepts
        // presses, the position alone decides here; a refusal would give null as well.
        const eWidget* found =
            eWidget::hitTestMouse(&w, mouseAt(c.x, c.y), &eWidget::mousePressEvent, true);
        EXPECT_EQ(found != nullptr, c.hit) << c.x << "," << c.y;
    }
}

TEST_F(WidgetDispatch, LaterSiblingIsTriedFirstThenEarlierThenParent) {
    struct eCase {
        const char* rootTakes;
        const char* aTakes;
        const char* bTakes;
        const char* taker;  // "" for none
        eLog tried;
    };
    // (40, 40) lies in all three widgets: b at (30, 30) sees (10, 10), a at (10, 10) sees (30,
    // 30). The search ends at the first one to accept, so in the first case neither a nor the root
    // is asked.
    const eCase cases[] = {
        {"p", "p", "p", "b", {"b:press@10,10"}},
        {"p", "p", "", "a", {"b:press@10,10", "a:press@30,30"}},
        {"p", "", "", "root", {"b:press@10,10", "a:press@30,30", "root:press@40,40"}},
        {"", "", "", "", {"b:press@10,10", "a:press@30,30", "root:press@40,40"}},
    };
    for(const auto& c : cases) {
        mLog.clear();
        eWidgetPointersReset::reset();
        std::unique_ptr<eRecordingWidget> root(add(nullptr, "root", {0, 0, 200, 200}, c.rootTakes));
        add(root.get(), "a", {10, 10, 50, 50}, c.aTakes);
        add(root.get(), "b", {30, 30, 50, 50}, c.bTakes);
        eWidget::dispatchMousePress(root.get(), mouseAt(40, 40, eMouseButton::left));
        EXPECT_EQ(mLog, c.tried) << c.taker;
        // a was added first and is therefore children()[0]; a pressed widget that is neither the
        // root nor a is read as b.
        const std::string taker = eWidget::sPressedWidget ?
            (eWidget::sPressedWidget == root.get() ? "root" :
             eWidget::sPressedWidget == root->children()[0] ? "a" : "b") : "";
        EXPECT_EQ(taker, c.taker);
    }
}

TEST_F(WidgetDispatch, HiddenChildIsNeitherHitNorPainted) {
    std::unique_ptr<eRecordingWidget> root(add(nullptr, "root", {0, 0, 100, 100}, ""));
    eRecordingWidget* a = add(root.get(), "a", {0, 0, 100, 100});
    // a covers the whole root and accepts presses, so hiding it is what keeps it from being found.
    a->hide();
    EXPECT_EQ(eWidget::hitTestMouse(root.get(), mouseAt(5, 5), &eWidget::mousePressEvent, true),
              nullptr);
    ePainter painter(nullptr);
    root->paintTree(painter);
    EXPECT_EQ(mLog, (eLog{"root:press@5,5", "root:paint@0,0"}));
}

TEST_F(WidgetDispatch, RedirectTakesMouseEventsButNotKeysOrTheWheel) {
    // A scroll area whose content lies outside its own tree, scrolled by 50.
    std::unique_ptr<eRecordingWidget> root(add(nullptr, "root", {0, 0, 200, 200}, ""));
    eRecordingWidget* area = add(root.get(), "area", {10, 10, 100, 100});
    std::unique_ptr<eRecordingWidget> content(add(nullptr, "content", {0, 0, 100, 300}));
    area->setRedirectWidget(content.get());
    area->setRedirectOffset(0, 50);

    // (20, 20) is (10, 10) in the area, and the offset of 50 makes it (10, 60) in the content. The
    // content, not the area, becomes the pressed widget.
    eWidget::dispatchMousePress(root.get(), mouseAt(20, 20, eMouseButton::left));
    EXPECT_EQ(eWidget::sPressedWidget, content.get());
    EXPECT_EQ(mLog, (eLog{"content:press@10,60"}));
    eWidget::sPressedWidget = nullptr;

    // The content refuses: the area's own handler is never tried, the
    // press falls through to what lies behind the area.
    content->setTakes("");
    content->hide();  // the redirect target's own flag is not looked at
    mLog.clear();
    eWidget::dispatchMousePress(root.get(), mouseAt(20, 20, eMouseButton::left));
    EXPECT_EQ(eWidget::sPressedWidget, nullptr);
    EXPECT_EQ(mLog, (eLog{"content:press@10,60", "root:press@20,20"}));

    mLog.clear();
    // With no grabber and no pressed widget both events go by hit test. The area's own handlers
    // get them at (10, 10), without the scroll offset.
    EXPECT_TRUE(eWidget::dispatchKeyPress(root.get(), keyAt(20, 20, 4)));
    eWidget::dispatchMouseWheel(root.get(), wheelAt(20, 20, 1));
    EXPECT_EQ(mLog, (eLog{"area:key@10,10", "area:wheel@10,10"}));
}

TEST_F(WidgetDispatch, KeysGoToTheGrabberElseThePressedWidgetElseByHitTest) {
    // parent at (20, 30), its child at (5, 5): a point at (50, 50) of the
    // root is (25, 15) in the child.
    std::unique_ptr<eRecordingWidget> root(add(nullptr, "root", {0, 0, 200, 200}, ""));
    eRecordingWidget* parent = add(root.get(), "parent", {20, 30, 100, 100}, "");
    eRecordingWidget* child = add(parent, "child", {5, 5, 50, 50}, "");
    eRecordingWidget* other = add(root.get(), "other", {150, 150, 40, 40});
    struct eCase {
        eWidget* grabber;
        eWidget* pressed;
        bool taken;
        eLog log;
    };
    // The grabber wins over the pressed widget. A key sent to either counts as taken even though
    // child and root refuse keys, whereas the hit test of the last case needs a widget that
    // accepts and so returns false.
    const eCase cases[] = {
        {child, other, true, {"child:key@25,15"}},
        {nullptr, child, true, {"child:key@25,15"}},
        {root.get(), child, true, {"root:key@50,50"}},
        // Without a target the refusing widgets pass the key to the root.
        {nullptr, nullptr, false, {"child:key@25,15", "parent:key@30,20", "root:key@50,50"}},
    };
    for(const auto& c : cases) {
        mLog.clear();
        eWidget::sKeyboardGrabber = c.grabber;
        eWidget::sPressedWidget = c.pressed;
        EXPECT_EQ(eWidget::dispatchKeyPress(root.get(), keyAt(50, 50, 41)), c.taken);
        EXPECT_EQ(mLog, c.log);
    }
    eWidget::sKeyboardGrabber = nullptr;
    eWidget::sPressedWidget = nullptr;
    mLog.clear();
    EXPECT_TRUE(eWidget::dispatchKeyPress(root.get(), keyAt(160, 160, 41)));
    EXPECT_EQ(mLog, (eLog{"other:key@10,10"}));
}

TEST_F(WidgetDispatch, ReleaseGoesToThePressedWidgetThenLeaveThenEnterByHitTest) {
    std::unique_ptr<eRecordingWidget> root(add(nullptr, "root", {0, 0, 200, 200}, ""));
    eRecordingWidget* a = add(root.get(), "a", {0, 0, 50, 50});
    eRecordingWidget* b = add(root.get(), "b", {100, 100, 50, 50});
    // The move makes a the hovered widget and the press makes it the pressed one. The steps below
    // need both, and the log is cleared so that it holds just what follows.
    eWidget::dispatchMouseMove(root.get(), mouseAt(10, 10));
    ASSERT_EQ(eWidget::sHoveredWidget, a);
    eWidget::dispatchMousePress(root.get(), mouseAt(10, 10, eMouseButton::left));
    ASSERT_EQ(eWidget::sPressedWidget, a);

    mLog.clear();
    // Moving while pressed reaches only the pressed widget, in its
    // coordinates, without enter or leave.
    eWidget::dispatchMouseMove(root.get(), mouseAt(120, 110));
    eWidget::dispatchMouseWheel(root.get(), wheelAt(120, 110, -1));
    // The release ends the press: a gets it and then a leave, though the point lies outside a, and
    // a hit test at (120, 110) gives b its enter at (20, 10). The hovered pointer still names a
    // afterwards.
    eWidget::dispatchMouseRelease(root.get(), mouseAt(120, 110, eMouseButton::left));
    EXPECT_EQ(mLog, (eLog{"a:move@120,110", "a:wheel@120,110", "a:release@120,110",
                          "a:leave@120,110", "b:enter@20,10"}));
    EXPECT_EQ(eWidget::sPressedWidget, nullptr);
    EXPECT_EQ(eWidget::sHoveredWidget, a);

    // A release without a pressed widget goes by hit test.
    mLog.clear();
    eWidget::dispatchMouseRelease(root.get(), mouseAt(110, 110, eMouseButton::left));
    EXPECT_EQ(mLog, (eLog{"b:release@10,10"}));
    (void)b;
}

TEST_F(WidgetDispatch, MotionChangesTheHoveredWidgetWithLeaveAndEnter) {
    std::unique_ptr<eRecordingWidget> root(add(nullptr, "root", {0, 0, 200, 200}, ""));
    eRecordingWidget* a = add(root.get(), "a", {0, 0, 100, 100});
    // A disabled button in front of a: it refuses motion.
    add(root.get(), "disabled", {0, 0, 30, 30}, "");
    eRecordingWidget* b = add(root.get(), "b", {150, 150, 40, 40});

    eWidget::dispatchMouseMove(root.get(), mouseAt(10, 10));
    EXPECT_EQ(eWidget::sHoveredWidget, a);
    eWidget::dispatchMouseMove(root.get(), mouseAt(50, 50));  // still a: nothing more
    eWidget::dispatchMouseMove(root.get(), mouseAt(160, 170));
    EXPECT_EQ(eWidget::sHoveredWidget, b);
    eWidget::dispatchMouseMove(root.get(), mouseAt(199, 5));   // over the root only
    EXPECT_EQ(eWidget::sHoveredWidget, nullptr);
    // A move is offered to the widgets under the point first, and the one that accepts becomes the
    // hovered widget; leave and enter follow, in that order, when this changes it. Moves arrive in
    // the widget's own coordinates, leave and enter in the root's: (160, 170) is (10, 20) in b's
    // move but unchanged in its enter.
    EXPECT_EQ(mLog, (eLog{"disabled:move@10,10", "a:move@10,10", "a:enter@10,10",
                          "a:move@50,50",
                          "b:move@10,20", "a:leave@160,170", "b:enter@160,170",
                          "root:move@199,5", "b:leave@199,5"}));
}

TEST_F(WidgetDispatch, HidingOrDestroyingClearsTheClassWidePointers) {
    for(const bool destroy : {false, true}) {
        std::unique_ptr<eRecordingWidget> root(add(nullptr, "root", {0, 0, 200, 200}, ""));
        eRecordingWidget* parent = add(root.get(), "parent", {0, 0, 100, 100}, "");
        eRecordingWidget* child = add(parent, "child", {0, 0, 50, 50});
        eRecordingWidget* w = add(root.get(), "w", {150, 150, 40, 40});
        // The same steps run for each of the three pointers. One left set after a delete would
        // dangle, and one left set after a hide would keep sending events to a widget out of
        // sight.
        for(eWidget** p : {&eWidget::sKeyboardGrabber, &eWidget::sPressedWidget,
                           &eWidget::sHoveredWidget}) {
            *p = w;
            if(destroy) {
                // removeWidget detaches w without deleting it, so the delete is done here, and a
                // new w stands in for the next pointer.
                root->removeWidget(w);
                delete w;
                w = add(root.get(), "w", {150, 150, 40, 40});
            } else {
                w->hide();
                w->show();
            }
            EXPECT_EQ(*p, nullptr) << destroy;

            // Hiding a parent leaves a pointer to its child; destroying it
            // clears it through the child's destructor.
            *p = child;
            parent->hide();
            EXPECT_EQ(*p, child);
            parent->show();
            if(destroy) {
                root->removeWidget(parent);
                delete parent;
                EXPECT_EQ(*p, nullptr);
                // child went with its parent, so both are made anew before the next pointer uses
                // them.
                parent = add(root.get(), "parent", {0, 0, 100, 100}, "");
                child = add(parent, "child", {0, 0, 50, 50});
            }
            *p = nullptr;
        }
    }
    // The next event after the pressed widget was hidden goes by hit test.
    std::unique_ptr<eRecordingWidget> root(add(nullptr, "root", {0, 0, 200, 200}, ""));
    eRecordingWidget* a = add(root.get(), "a", {0, 0, 100, 100});
    eRecordingWidget* b = add(root.get(), "b", {100, 100, 100, 100});
    // Hiding a clears this pointer again. The press at (150, 150) lies in b and not in a, and b,
    // which accepts it, becomes the pressed widget.
    eWidget::sPressedWidget = a;
    a->hide();
    mLog.clear();
    eWidget::dispatchMousePress(root.get(), mouseAt(150, 150, eMouseButton::left));
    EXPECT_EQ(eWidget::sPressedWidget, b);
}

}
