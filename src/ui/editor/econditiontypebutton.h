#pragma once

#include "ui/eframedbutton.h"

// A framed button naming a kind of district condition.
class eConditionTypeButton : public eFramedButton {
public:
    using eFramedButton::eFramedButton;

    // Shows the kind's name and keeps the kind; the size is left alone.
    void setType(int type);
    int type() const { return mType; }

private:
    int mType = 0;
};
