#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/eintmath.h"
#include "ui/ebutton.h"
#include "ui/eframedbutton.h"
#include "ui/elabel.h"

// A number between bounds with an up and a down arrow after it.
class eSpinBox : public eWidget {
public:
    explicit eSpinBox(eMainWindow* window) : eWidget(window) {}

    // Builds the value label and the arrows, centred vertically in the
    // height the owner gave; each arrow press calls valueChanged, also when
    // the value stays at its bound.
    void initialize(std::function<void()> valueChanged);
    // Stores v clamped to the bounds and shows it.
    void setValue(int v);

    void setStep(int step) { mStep = step; }
    void setRange(int minimum, int maximum) {
        mMinimum = minimum;
        mMaximum = maximum;
    }
    int step() const { return mStep; }
    int minimum() const { return mMinimum; }
    int maximum() const { return mMaximum; }
    int value() const { return mValue; }
    eLabel* label() const { return mLabel; }

private:
    int mStep = 1;
    int mMinimum = 0;
    int mMaximum = 100;
    int mValue = 0;
    eLabel* mLabel = nullptr;
};

// Small arrow buttons: entry 0 of their set as the normal and entry 1 as the
// pressed look, no padding, no underline.
class eSmallUpButton : public eButton {
public:
    explicit eSmallUpButton(eMainWindow* window);
};
class eSmallDownButton : public eButton {
public:
    explicit eSmallDownButton(eMainWindow* window);
};

// A framed button stepping through a list of texts, one per click.
class eSwitchButton : public eFramedButton {
public:
    explicit eSwitchButton(eMainWindow* window);

    // Appends a text (the first becomes the one shown); the number of
    // values.
    int addValue(const std::string& text);
    // Shows value v (taken modulo the count, a negative one too) without
    // calling the switch action; nothing without values.
    void setValue(int v);
    void setSwitchAction(std::function<void(int)> action) { mSwitchAction = std::move(action); }
    // Sized for the widest value.
    void fitValues();

    int index() const { return mIndex; }
    const std::vector<std::string>& values() const { return mValues; }

private:
    // A click: the next value, then the switch action; nothing without
    // values.
    void next();

    int mIndex = 0;
    std::vector<std::string> mValues;
    std::function<void(int)> mSwitchAction;
};

// A framed button showing a number; a click opens the number dialog over
// the current screen, and an accepted value is shown and reported.
class eValueButton : public eFramedButton {
public:
    explicit eValueButton(eMainWindow* window) : eFramedButton(window) {}

    // Sized for the maximum's text, which it shows until setValue.
    void initialize(int minimum, int maximum);
    // Shows v; the value-change action is not called.
    void setValue(int v);
    void setValueChangeAction(std::function<void(int)> action) {
        mValueChangeAction = std::move(action);
    }
    int value() const { return mValue; }

private:
    void openDialog(int minimum, int maximum);

    std::function<void(int)> mValueChangeAction;
    int mValue = 0;
};

// The view rotation control: the left third turns one way, the middle
// resets, the right third turns the other way. The third is the one of the
// last mouse move.
class eRotateButton : public eLabel {
public:
    explicit eRotateButton(eMainWindow* window);

    void setRotateAction(std::function<void(int)> action) { mRotateAction = std::move(action); }
    // Shows entry state + 8 x orientation of the rotate button set.
    void updateTexture();
    // For owners that turn the view by other means: no action is called.
    void setOrientation(int orientation) {
        mOrientation = positiveModulo(orientation, 4);
        updateTexture();
    }
    void setEnabled(bool enabled) {
        mEnabled = enabled;
        updateTexture();
    }

    int region() const { return mRegion; }
    int orientation() const { return mOrientation; }
    bool enabled() const { return mEnabled; }
    // The picture state (0-7) shown now.
    int state() const;

    bool mousePressEvent(const eMouseEvent& e) override;
    bool mouseReleaseEvent(const eMouseEvent& e) override;
    bool mouseEnterEvent(const eMouseEvent& e) override;
    bool mouseLeaveEvent(const eMouseEvent& e) override;
    bool mouseMoveEvent(const eMouseEvent& e) override;

private:
    int mRegion = 0;
    int mOrientation = 0;
    std::function<void(int)> mRotateAction;
    bool mEnabled = true;
    bool mPressed = false;
    bool mHovered = false;
};
