#pragma once

#include <functional>

#include "ui/elabel.h"

// The base of every clickable control: a label that takes left and right
// presses and fires its actions on the release. A disabled button takes no
// event at all. Subclasses change only how it looks.
class eButtonBase : public eLabel {
public:
    using eAction = std::function<void()>;

    explicit eButtonBase(eMainWindow* window);

    void setPressAction(const eAction& action) { mPressAction = action; }
    void setRightPressAction(const eAction& action) { mRightPressAction = action; }
    void setMouseEnterAction(const eAction& action) { mMouseEnterAction = action; }
    void setMouseLeaveAction(const eAction& action) { mMouseLeaveAction = action; }

    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }
    bool isPressed() const { return mPressed; }
    bool isHovered() const { return mHovered; }

    // A left or right press marks the button pressed.
    bool mousePressEvent(const eMouseEvent& e) override;
    // A left or right release clears the mark, fires the matching action and
    // clicks, wherever the cursor is (the pressed widget gets the release).
    bool mouseReleaseEvent(const eMouseEvent& e) override;
    bool mouseEnterEvent(const eMouseEvent& e) override;
    bool mouseLeaveEvent(const eMouseEvent& e) override;
    // Only an enabled button becomes the hovered widget.
    bool mouseMoveEvent(const eMouseEvent& e) override;

private:
    eAction mPressAction;
    eAction mRightPressAction;
    eAction mMouseEnterAction;
    eAction mMouseLeaveAction;
    bool mEnabled = true;
    bool mPressed = false;
    bool mHovered = false;
};
