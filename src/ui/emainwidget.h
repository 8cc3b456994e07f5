#pragma once

#include "ui/ewidget.h"

// A top-level screen that the main window keeps alive while the player moves
// between screens: the game view and the world screen.
class eMainWidget : public eWidget {
public:
    using eWidget::eWidget;

    // Adds the dialog as a child of the screen and places it.
    virtual void openDialog(eWidget* dialog) = 0;
};
