#pragma once

#include "ui/emainwidget.h"

// The world screen: the campaign's world map with the world menu. The main
// window keeps it alive beside the game view.
//
// Only what the main window needs exists so far; the map, the menu, their
// fields and the actions come with the world screen.
class eWorldWidget : public eMainWidget {
public:
    using eMainWidget::eMainWidget;

    // Adds the dialog and centres it over the screen.
    void openDialog(eWidget* dialog) override;
};
