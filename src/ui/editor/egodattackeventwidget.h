#pragma once

#include "ui/ewidget.h"

class eGodAttackEvent;

// The god attack's own settings: whether its gods come one after another or
// at random, and a button opening the selection of its gods.
class eGodAttackEventWidget : public eWidget {
public:
    using eWidget::eWidget;

    // panel (the settings panel holding the editor) gives the size of the
    // gods dialog; without one the current screen's size is taken.
    void initialize(eWidget* panel, eGodAttackEvent* event);
};
