#pragma once

#include "ui/emainwidget.h"

class eGameBoard;
class eWorldBoard;
class eWorldMapWidget;

// The world screen: the campaign's world map with the world menu. The main
// window keeps it alive beside the game view.
//
// Built so far: what the main window and the game menu need, with the map
// widget. The world menu, its fields and the actions are not yet
// available: wire in here.
class eWorldWidget : public eMainWidget {
public:
    using eMainWidget::eMainWidget;

    // Builds the screen: the map widget over the whole screen.
    void initialize();
    void setBoard(eGameBoard* board) { mBoard = board; }
    eGameBoard* board() const { return mBoard; }
    // The world the screen shows. Not yet available beyond keeping it:
    // wire in here (the world menu).
    void setWorldBoard(eWorldBoard* world) { mWorldBoard = world; }
    eWorldBoard* worldBoard() const { return mWorldBoard; }
    // Null until initialize.
    eWorldMapWidget* mapWidget() const { return mMapWidget; }

    // Adds the dialog and centres it over the screen.
    void openDialog(eWidget* dialog) override;

private:
    eGameBoard* mBoard = nullptr;
    eWorldBoard* mWorldBoard = nullptr;
    eWorldMapWidget* mMapWidget = nullptr;
};
