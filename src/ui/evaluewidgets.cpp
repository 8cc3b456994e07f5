/*
 * Small controls with which the player changes a number, steps through a list or turns something.
 * A user's change is stored first and the owner's action called afterwards, so the action can read
 * the new value from the control. The setValue methods do not call the action, which lets an owner
 * set a value without being called back.
 */
#include "ui/evaluewidgets.h"

#include "app/emainwindow.h"
#include "audio/esounds.h"
#include "board/eintmath.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "ui/ecentreddialog.h"
#include "ui/enumlineedit.h"

void eSpinBox::initialize(std::function<void()> valueChanged) {
    mLabel = new eLabel(window());
    auto* const up = new eUpButton(window());
    up->setPressAction([this, valueChanged]() {
        // clampedAdd keeps the sum an int and setValue applies the limits: 95 with a step of 10
        // and a maximum of 100 gives 100. The action runs even when the value was already at its
        // limit.
        setValue(clampedAdd(mValue, mStep));
        if(valueChanged) valueChanged();
    });
    auto* const down = new eDownButton(window());
    down->setPressAction([this, valueChanged]() {
        setValue(clampedAdd(mValue, -static_cast<int64_t>(mStep)));
        if(valueChanged) valueChanged();
    });
    mLabel->resize(static_cast<int>(down->width() * 1.5), down->height());
    // The start value passes the limits too, so with a minimum of 5 the box starts at 5.
    setValue(0);
    addWidget(mLabel);
    addWidget(up);
    addWidget(down);
    stackHorizontally(0);
    // Centres each part in the height the box has after stacking: a part 20 high in a box of 30
    // sits at y 5.
    for(eWidget* c : children()) c->setY((height() - c->height()) / 2);
}

void eSpinBox::setValue(int v) {
    mValue = v > mMaximum ? mMaximum : v < mMinimum ? mMinimum : v;
    // Before initialize there is no label, and the value is just stored.
    if(mLabel) mLabel->setText(std::to_string(mValue));
}

namespace {
// The member pointer picks the up or the down pictures. Without interface textures or with a short
// set, the missing pictures are left out.
void setUpSmallArrow(eButton& b, eTextureCollection eInterfaceTextures::*set) {
    if(const auto* const t = interfaceTexturesOfSize(b.resolution().uiSize())) {
        const eTextureCollection& c = t->*set;
        if(c.size() > 0) b.setTexture(c.getTexture(0));
        if(c.size() > 1) b.setPressedTexture(c.getTexture(1));
    }
    b.setPadding(0);
    b.fitContent();
    b.disableUnderline();
}
} // namespace

eSmallUpButton::eSmallUpButton(eMainWindow* window) : eButton(window) {
    setUpSmallArrow(*this, &eInterfaceTextures::smallUpArrow);
}

eSmallDownButton::eSmallDownButton(eMainWindow* window) : eButton(window) {
    setUpSmallArrow(*this, &eInterfaceTextures::smallDownArrow);
}

eSwitchButton::eSwitchButton(eMainWindow* window) : eFramedButton(window) {
    setPressAction([this]() { next(); });
}

void eSwitchButton::next() {
    if(mValues.empty()) return;
    // The step wraps round: with three values, index 2 goes to 3 modulo 3 = 0.
    mIndex = positiveModulo(static_cast<int64_t>(mIndex) + 1, static_cast<int>(mValues.size()));
    setText(mValues[static_cast<size_t>(mIndex)]);
    if(mSwitchAction) mSwitchAction(mIndex);
}

int eSwitchButton::addValue(const std::string& text) {
    mValues.push_back(text);
    // The first value is shown at once; later ones wait for their turn. The result is the number
    // of values, not the index of the new one.
    if(mValues.size() == 1) {
        mIndex = 0;
        setText(text);
    }
    return static_cast<int>(mValues.size());
}

void eSwitchButton::setValue(int v) {
    if(mValues.empty()) return;
    // An index outside the list wraps instead of failing: -1 with four values selects 3.
    mIndex = positiveModulo(v, static_cast<int>(mValues.size()));
    setText(mValues[static_cast<size_t>(mIndex)]);
}

void eSwitchButton::fitValues() { fitLargestText(mValues); }

void eValueButton::initialize(int minimum, int maximum) {
    disableUnderline();
    setPressAction([this, minimum, maximum]() { openDialog(minimum, maximum); });
    // The button starts at the maximum and is sized for that text. setValue neither refits the
    // button nor checks the range; the limits go to the dialog.
    setValue(maximum);
    fitContent();
}

void eValueButton::setValue(int v) {
    setText(std::to_string(v));
    mValue = v;
}

void eValueButton::openDialog(int minimum, int maximum) {
    auto* const dialog = new eNumLineEditWidget(window());
    dialog->initialize(
        [this](int v) {
            setValue(v);
            if(mValueChangeAction) mValueChangeAction(v);
        },
        minimum, maximum);
    dialog->lineEdit()->setValue(mValue);
    showCentredDialog(window(), dialog);
}

eRotateButton::eRotateButton(eMainWindow* window) : eLabel(window) {
    setPadding(0);
    updateTexture();
    fitContent();
}

// Gives the picture's place within one orientation: 7 when disabled, 0 when not hovered, otherwise
// by the third under the pointer. The middle third gives 1 when hovered and 4 when pressed.
int eRotateButton::state() const {
    if(!mEnabled) return 7;
    if(!mHovered) return 0;
    static const int pressedStates[3] = {5, 4, 6};
    static const int hoverStates[3] = {2, 1, 3};
    return mPressed ? pressedStates[mRegion] : hoverStates[mRegion];
}

void eRotateButton::updateTexture() {
    std::shared_ptr<eTexture> picture;
    if(const auto* const t = interfaceTexturesOfSize(resolution().uiSize())) {
        // Each orientation has eight pictures in a row: hovering over the right third at
        // orientation 2 gives 3 + 8 * 2 = 19.
        const int i = state() + 8 * positiveModulo(mOrientation, 4);
        if(i < t->rotateButton.size()) picture = t->rotateButton.getTexture(i);
    }
    setTexture(picture);
}

// A press changes just the look; the turn happens on release.
bool eRotateButton::mousePressEvent(const eMouseEvent& e) {
    if(!mEnabled || e.button != eMouseButton::left) return false;
    mPressed = true;
    eSounds::playFamily(eSoundFamily::button);
    updateTexture();
    return true;
}

bool eRotateButton::mouseReleaseEvent(const eMouseEvent& e) {
    if(!mEnabled || e.button != eMouseButton::left) return false;
    mPressed = false;
    const int old = mOrientation;
    // The left third steps back and the right one forward, wrapping between 0 and 3: left turns 0
    // into 3, right turns 3 into 0. The middle third keeps this 0 and so resets the orientation.
    int next = 0;
    if(mRegion == 0) next = old == 0 ? 3 : old - 1;
    else if(mRegion == 2) next = old >= 3 ? 0 : old + 1;
    mOrientation = next;
    if(next == old) return true;
    if(mRotateAction) mRotateAction(next);
    updateTexture();
    return true;
}

bool eRotateButton::mouseEnterEvent(const eMouseEvent&) {
    if(!mEnabled) return false;
    mHovered = true;
    updateTexture();
    return true;
}

bool eRotateButton::mouseLeaveEvent(const eMouseEvent&) {
    if(!mEnabled) return false;
    mHovered = false;
    updateTexture();
    return true;
}

bool eRotateButton::mouseMoveEvent(const eMouseEvent& e) {
    if(!mEnabled) return false;
    // The right part takes the pixels left over by the division: at a width of 32 the parts start
    // at 0, 10 and 20, and the last is 12 wide.
    const int third = width() / 3;
    if(e.x < third) {
        mRegion = 0;
        setTooltip(gameText(68, 45));
    } else if(e.x < 2 * third) {
        mRegion = 1;
        setTooltip(gameText(68, 44));
    } else {
        mRegion = 2;
        setTooltip(gameText(68, 46));
    }
    updateTexture();
    return true;
}
