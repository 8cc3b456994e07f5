#pragma once

#include <functional>
#include <string>

#include "ui/elabel.h"

// A full-window menu screen: a label showing the menu background picture
// centred at its own size.
class eMainMenuBase : public eLabel {
public:
    using eLabel::eLabel;

    // Shows the main-menu picture of the interface size in use (none before
    // the interface textures exist); size and position stay.
    void setBackground();

protected:
    // A framed panel (frame type 1) of int(scale x width) by int(scale x
    // height), centred in the menu (painted first when first is set), and
    // the plain area inside it, 2d from each edge (d = int(10 x scale));
    // gives that inner area.
    eWidget* addFramedPanel(int width, int height, bool first);
};

// The main menu: five framed buttons in a centred box (play, load, editor,
// settings, quit) and the leader button near the picture's top-left corner.
// The menu's own background takes every mouse event, not keys or the wheel.
class eMainMenu : public eMainMenuBase {
public:
    using eAction = std::function<void()>;

    using eMainMenuBase::eMainMenuBase;

    void initialize(const eAction& playAction, const eAction& loadAction,
                    const eAction& editorAction, const eAction& settingsAction,
                    const eAction& quitAction, const eAction& leaderAction);
    // One framed button of the box, fitted and centred horizontally in it.
    static void addButton(const std::string& text, const eAction& action, eWidget* box,
                          eMainWindow* window);

    bool mousePressEvent(const eMouseEvent&) override { return true; }
    bool mouseReleaseEvent(const eMouseEvent&) override { return true; }
    bool mouseEnterEvent(const eMouseEvent&) override { return true; }
    bool mouseLeaveEvent(const eMouseEvent&) override { return true; }
    bool mouseMoveEvent(const eMouseEvent&) override { return true; }
};
