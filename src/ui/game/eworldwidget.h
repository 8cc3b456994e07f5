#pragma once

#include <memory>
#include <string>

#include "ui/emainwidget.h"

class eGameBoard;
class eWorldBoard;
class eWorldCity;
class eWorldMapWidget;
class eWorldMenu;

// The world screen: the campaign's world map with the world menu on its
// right. The main window keeps it alive beside the game view.
//
// Built so far: the map and the menu, a city pressed on the map shown in
// the menu and an army pressed described there. The menu's five actions,
// the editor's buttons and Escape are not yet available: wire in here.
class eWorldWidget : public eMainWidget {
public:
    using eMainWidget::eMainWidget;

    // Builds the screen: the map widget (first child) and the world menu
    // at the top right.
    void initialize();
    void setBoard(eGameBoard* board) { mBoard = board; }
    eGameBoard* board() const { return mBoard; }
    // The world the screen shows: the map's picture, left of the menu,
    // with its markers, and the menu's world.
    void setWorldBoard(eWorldBoard* world);
    eWorldBoard* worldBoard() const { return mWorldBoard; }
    // Null until initialize.
    eWorldMapWidget* mapWidget() const { return mMapWidget; }
    eWorldMenu* worldMenu() const { return mMenu; }

    // The select and info actions of the map: the menu shows the city (or
    // none), or an army's text in place of a city.
    void selectCity(const std::shared_ptr<eWorldCity>& city);
    void showInfo(const std::string& text);

    // Adds the dialog and centres it over the screen.
    void openDialog(eWidget* dialog) override;

private:
    eGameBoard* mBoard = nullptr;
    eWorldBoard* mWorldBoard = nullptr;
    eWorldMapWidget* mMapWidget = nullptr;
    eWorldMenu* mMenu = nullptr;
};
