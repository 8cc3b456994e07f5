#pragma once

#include <functional>

#include "ui/eframedlabel.h"

// A one-line text field typed into by physical key (scancode) with a
// blinking caret after the text. It never takes the keyboard by itself: the
// screen that builds it makes it the keyboard grabber.
class eLineEdit : public eFramedLabel {
public:
    // Frame type 2, text at the left and centred vertically, empty, not
    // framed.
    explicit eLineEdit(eMainWindow* window);

    // Called after every change made by a key (not by setText).
    void setChangeAction(std::function<void()> action) { mChangeAction = std::move(action); }
    // Paint the frame behind the text.
    void setFramed(bool framed) { mFramed = framed; }
    bool framed() const { return mFramed; }
    bool hovered() const { return mHovered; }
    int caretCounter() const { return mCaretCounter; }
    // Whether the last paint drew the caret.
    bool caretDrawn() const { return mCaretDrawn; }

    void paintEvent(ePainter& painter) override;
    // Backspace removes the last byte (an empty edit takes it and does
    // nothing); a-z, 0-9, space and minus append a character (letters upper
    // case with shift); every other key is not taken.
    bool keyPressEvent(const eKeyPressEvent& e) override;
    bool mouseEnterEvent(const eMouseEvent& e) override;
    bool mouseLeaveEvent(const eMouseEvent& e) override;
    bool mouseMoveEvent(const eMouseEvent&) override { return true; }

    // How far right of the edit's left edge the text and its caret start:
    // the padding when the edit paints its own frame and holds its text at
    // the left, so that the text does not lie on the frame's border; else
    // 0.
    int textInset() const;

protected:
    void changed() {
        if(mChangeAction) mChangeAction();
    }

private:
    bool mHovered = false;
    bool mFramed = false;
    std::function<void()> mChangeAction;
    int mCaretCounter = 0;
    bool mCaretDrawn = false;
};
