#pragma once

#include "board/ecityid.h"
#include "ui/eframedwidget.h"

class eBoardResizeDialog;
class eCityOnBoardSelectionWidget;
class eFramedButton;
class eGameBoard;
class eGameWidget;
class eSwitchButton;

// The scenario editor's board settings dialog: a switch between a board
// without and with fog of war, and buttons for the cities on the board,
// resizing and clearing the board. Every control acts on the board at
// once.
class eBoardSettingsMenu : public eFramedWidget {
public:
    explicit eBoardSettingsMenu(eMainWindow* window) : eFramedWidget(window) { setType(0); }

    // Builds the dialog for the view and its board (nothing without a
    // board); the view is refreshed after changes (its mini-maps, altitude
    // ranges and territory buttons) and may be null.
    void initialize(eGameWidget* view, eGameBoard* board);

    // What the buttons open; each dialog is shown over the current screen,
    // and null is returned when nothing could be shown.
    eCityOnBoardSelectionWidget* openCitiesOnBoard();
    eBoardResizeDialog* openResize();
    // Makes every tile of the board anew at its size, as the board's
    // resize does (which also takes its cities and players off); the menu
    // stays.
    void clearBoard();

    // The actions of the cities-on-board list and of the resize dialog.
    void addCity(eCityId id);
    void removeCity(eCityId id);
    void resizeBoard(int columns, int rows);

    eSwitchButton* fogSwitch() const { return mFogSwitch; }
    eFramedButton* citiesButton() const { return mCitiesButton; }
    eFramedButton* resizeButton() const { return mResizeButton; }
    eFramedButton* clearButton() const { return mClearButton; }

private:
    // The territory buttons follow the board's cities.
    void updateTerritories();

    eGameWidget* mView = nullptr;
    eGameBoard* mBoard = nullptr;
    eSwitchButton* mFogSwitch = nullptr;
    eFramedButton* mCitiesButton = nullptr;
    eFramedButton* mResizeButton = nullptr;
    eFramedButton* mClearButton = nullptr;
};
