#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/emainwindow.h"
#include "ui/epainter.h"
#include "ui/ewidget.h"

// A widget that records every event it receives as "<name>:<kind>@x,y" in a
// shared log, takes the kinds it is told to take, and notes its own
// destruction as "<name>:deleted".
class eRecordingWidget : public eWidget {
public:
    eRecordingWidget(eMainWindow* window, std::vector<std::string>& log,
                     std::string name, std::string takes = "kpremwa")
        : eWidget(window), mLog(log), mName(std::move(name)), mTakes(std::move(takes)) {}
    ~eRecordingWidget() override { mLog.push_back(mName + ":deleted"); }

    // Letters of the kinds taken: k key, p press, r release, e enter,
    // l leave, m move, w wheel; "a" marks nothing, it only keeps the
    // default string readable.
    void setTakes(const std::string& takes) { mTakes = takes; }

    bool keyPressEvent(const eKeyPressEvent& e) override { return note('k', "key", e); }
    bool mousePressEvent(const eMouseEvent& e) override { return note('p', "press", e); }
    bool mouseReleaseEvent(const eMouseEvent& e) override { return note('r', "release", e); }
    bool mouseEnterEvent(const eMouseEvent& e) override { return note('e', "enter", e); }
    bool mouseLeaveEvent(const eMouseEvent& e) override { return note('l', "leave", e); }
    bool mouseMoveEvent(const eMouseEvent& e) override { return note('m', "move", e); }
    bool mouseWheelEvent(const eMouseWheelEvent& e) override { return note('w', "wheel", e); }
    void paintEvent(ePainter& p) override {
        mLog.push_back(mName + ":paint@" + std::to_string(p.x()) + "," + std::to_string(p.y()));
    }

private:
    bool note(char kind, const char* what, const eMouseEvent& e) {
        mLog.push_back(mName + ":" + what + "@" + std::to_string(e.x) + "," +
                       std::to_string(e.y));
        return mTakes.find(kind) != std::string::npos;
    }

    std::vector<std::string>& mLog;
    std::string mName;
    std::string mTakes;
};

// A widget that counts its destructions.
class eCountedWidget : public eWidget {
public:
    eCountedWidget(eMainWindow* window, int& deleted) : eWidget(window), mDeleted(deleted) {}
    ~eCountedWidget() override { mDeleted++; }

private:
    int& mDeleted;
};

// Puts the three class-wide widget pointers back to null around a test.
struct eWidgetPointersReset {
    eWidgetPointersReset() { reset(); }
    ~eWidgetPointersReset() { reset(); }
    static void reset() {
        eWidget::sKeyboardGrabber = nullptr;
        eWidget::sPressedWidget = nullptr;
        eWidget::sHoveredWidget = nullptr;
    }
};

inline eMouseEvent mouseAt(int x, int y, int button = 0) {
    eMouseEvent e;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
}

inline eKeyPressEvent keyAt(int x, int y, int key) {
    eKeyPressEvent e;
    static_cast<eMouseEvent&>(e) = mouseAt(x, y);
    e.key = key;
    return e;
}

inline eMouseWheelEvent wheelAt(int x, int y, int dy) {
    eMouseWheelEvent e;
    static_cast<eMouseEvent&>(e) = mouseAt(x, y);
    e.dy = dy;
    return e;
}

// A left press and release at (1, 1) of the widget itself; a widget the
// test did not find (null) fails the test and is not clicked.
inline void clickLeft(eWidget* w) {
    if(!w) {
        ADD_FAILURE() << "a click on a widget that is not there";
        return;
    }
    w->mousePressEvent(mouseAt(1, 1, eMouseButton::left));
    w->mouseReleaseEvent(mouseAt(1, 1, eMouseButton::left));
}
