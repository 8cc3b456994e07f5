/*
 * Turns mouse events into state flags and calls to the stored actions. Each handler returns true
 * when it took the event, and a disabled button refuses them all before touching any state.
 */
#include "ui/ebuttonbase.h"

#include "audio/esounds.h"

eButtonBase::eButtonBase(eMainWindow* window) : eLabel(window) {}

bool eButtonBase::mousePressEvent(const eMouseEvent& e) {
    if(!mEnabled) return false;
    if(e.button != eMouseButton::left && e.button != eMouseButton::right) return false;
    mPressed = true;
    return true;
}

bool eButtonBase::mouseReleaseEvent(const eMouseEvent& e) {
    if(!mEnabled) return false;
    // The action runs from a copy: it may give the button a new action.
    if(e.button == eMouseButton::left) {
        // Cleared before the action runs, so the action already sees the button as released.
        mPressed = false;
        if(const eAction action = mPressAction) action();
    } else if(e.button == eMouseButton::right) {
        mPressed = false;
        if(const eAction action = mRightPressAction) action();
    } else {
        return false;
    }
    // Reached after either button's release, even when no action is set.
    eSounds::playFamily(eSoundFamily::button);
    return true;
}

bool eButtonBase::mouseEnterEvent(const eMouseEvent&) {
    if(!mEnabled) return false;
    // The action runs before the flag changes, so isHovered() is still false inside it.
    if(mMouseEnterAction) mMouseEnterAction();
    mHovered = true;
    return true;
}

bool eButtonBase::mouseLeaveEvent(const eMouseEvent&) {
    if(!mEnabled) return false;
    if(mMouseLeaveAction) mMouseLeaveAction();
    mHovered = false;
    return true;
}

bool eButtonBase::mouseMoveEvent(const eMouseEvent&) { return mEnabled; }
