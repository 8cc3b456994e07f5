#pragma once

#include "ui/game/einfowidget.h"

class eFramedButton;
class eHerosHall;

// The panel of a hero's hall: the hero's requirements, each marked met or
// unmet, in a frame, and, while all are met and the hero has not been
// called, the button that calls the hero.
class eHerosHallInfoWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;

    // Measures the requirements first. The call button summons the hero
    // and goes after the frame, the panel staying open; once the hall is
    // gone it does nothing and stays.
    void initialize(eHerosHall* hall);

    // Null when the panel has none.
    eFramedButton* callButton() const { return mCallButton; }

private:
    // A descendant of the panel until it is used.
    eFramedButton* mCallButton = nullptr;
};
