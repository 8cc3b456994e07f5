#pragma once

#include "ui/eframedwidget.h"

class eGameBoard;
class eGameWidget;

// The scenario editor's board settings dialog: fog of war, the cities on
// the board, resizing and clearing the board.
//
// Its controls are not yet available: wire in here.
class eBoardSettingsMenu : public eFramedWidget {
public:
    explicit eBoardSettingsMenu(eMainWindow* window) : eFramedWidget(window) { setType(0); }

    // Builds the dialog for the view and its board. Not yet available:
    // wire in here.
    void initialize(eGameWidget* view, eGameBoard* board);
};
