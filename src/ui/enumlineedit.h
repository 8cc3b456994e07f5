#pragma once

#include <climits>
#include <functional>

#include "ui/eframedwidget.h"
#include "ui/elineedit.h"

// A line edit holding a whole number within the 32-bit range. Digits and
// backspace edit the text, which is then normalised; minus flips the sign;
// the wheel adds or subtracts 1. The bounds are the owner's to apply.
class eNumLineEdit : public eLineEdit {
public:
    // Shows "0".
    explicit eNumLineEdit(eMainWindow* window);

    // The number the text reads as: 0 for an empty text or a lone minus;
    // leading blanks, a sign and digits up to the first other character;
    // beyond the int range the nearest limit.
    int value() const;
    // The decimal form of v; the change action is not called.
    void setValue(int v);

    void setMinimum(int v) { mMinimum = v; }
    void setMaximum(int v) { mMaximum = v; }
    int minimum() const { return mMinimum; }
    int maximum() const { return mMaximum; }

    bool keyPressEvent(const eKeyPressEvent& e) override;
    bool mouseWheelEvent(const eMouseWheelEvent& e) override;

private:
    int mMinimum = INT_MIN;
    int mMaximum = INT_MAX;
};

// A small framed dialog: a number edit showing a value within bounds and an
// OK button that hands the clamped value to the accept action and closes.
class eNumLineEditWidget : public eFramedWidget {
public:
    explicit eNumLineEditWidget(eMainWindow* window) : eFramedWidget(window) { setType(0); }

    // Builds the dialog sized for the maximum's text and makes the edit the
    // keyboard grabber; the caller sets the value and places the dialog.
    void initialize(std::function<void(int)> acceptAction, int minimum, int maximum);

    eNumLineEdit* lineEdit() const { return mLineEdit; }

private:
    eNumLineEdit* mLineEdit = nullptr;
};
