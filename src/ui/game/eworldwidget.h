#pragma once

#include <memory>
#include <string>

#include "ui/emainwidget.h"

class eCampaign;
class eFramedButton;
class eGameBoard;
class eWorldBoard;
class eWorldCity;
class eWorldMapWidget;
class eWorldMenu;

// The world screen: the campaign's world map with the world menu on its
// right. The main window keeps it alive beside the game view; the editor
// opens a fresh one for the world it edits.
//
// In play a city pressed on the map is shown in the menu, whose five
// buttons start the actions on it; Escape goes back to the city. In the
// editor three buttons left of the menu cycle the map picture, add a city
// and open the selected city's settings; the map drags its cities.
class eWorldWidget : public eMainWidget {
public:
    using eMainWidget::eMainWidget;
    ~eWorldWidget() override;

    // Builds the screen: the map widget (first child), the world menu at
    // the top right and the three editor buttons, hidden until a world in
    // editor mode is set. The opener sizes the screen first.
    void initialize();
    void setBoard(eGameBoard* board) { mBoard = board; }
    eGameBoard* board() const { return mBoard; }
    // The world the screen shows: the map's picture, left of the menu,
    // with its markers, and the menu's world; the editor buttons show only
    // for a world in editor mode. Null shows none.
    void setWorldBoard(eWorldBoard* world);
    eWorldBoard* worldBoard() const { return mWorldBoard; }
    // Shows the picture of a map id and centres the map in the area left
    // of the menu; a map larger than that area is cut by the window.
    void setMap(int mapId);
    // Null until initialize.
    eWorldMapWidget* mapWidget() const { return mMapWidget; }
    eWorldMenu* worldMenu() const { return mMenu; }
    eFramedButton* mapButton() const { return mMapButton; }
    eFramedButton* addCityButton() const { return mAddCityButton; }
    eFramedButton* settingsButton() const { return mSettingsButton; }
    // Empty when no city is selected.
    const std::shared_ptr<eWorldCity>& selectedCity() const { return mCity; }

    // The select and info actions of the map. selectCity selects a city
    // (or none) and shows it in the menu; showInfo shows an army's text in
    // the menu in place of a city, while the screen keeps its selection.
    void selectCity(const std::shared_ptr<eWorldCity>& city);
    void showInfo(const std::string& text);

    // The editor buttons' actions. nextMap shows the next of the twelve
    // pictures (after the last, the first). addCity adds a foreign ally at
    // the map's centre with the smallest free id, at that id's place in the
    // list, owned by a new player of the human player's team, who makes it
    // his capital. openCitySettings opens the selected city's settings.
    // Without a world (or a selection) they do nothing.
    void nextMap();
    void addCity();
    void openCitySettings();

    // The world menu's actions on the selected city.
    void openRequestDialog();
    void openFulfillDialog();
    void openGiftDialog();
    void raid();
    void attack();

    // Shows the dialog over the map, closable, on a dimmed background.
    void openDialog(eWidget* dialog) override;
    // Escape in play shows the kept game view again; every key is taken.
    bool keyPressEvent(const eKeyPressEvent& e) override;

private:
    // True when a world is set and is being edited.
    bool editing() const;
    void updateSettingsButton();

    std::shared_ptr<eWorldCity> mCity;
    eWorldMenu* mMenu = nullptr;
    eWorldMapWidget* mMapWidget = nullptr;
    eWorldBoard* mWorldBoard = nullptr;
    eGameBoard* mBoard = nullptr;
    eFramedButton* mMapButton = nullptr;
    eFramedButton* mAddCityButton = nullptr;
    eFramedButton* mSettingsButton = nullptr;
};

// The editor's world screen for a campaign: a new screen of the window's
// size showing the campaign's world in editor mode (the flag is set here,
// as the editor edits that world), made the current screen. Null without a
// window.
eWorldWidget* showWorldEditor(eMainWindow* window, eCampaign& campaign);
