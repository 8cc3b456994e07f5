#pragma once

#include <memory>
#include <string>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "ui/emainwidget.h"

class eCampaign;
class eCityButton;
class eEnlistedForces;
class eLabel;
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
    // of the menu; a map larger than that area is cut by the window until
    // the player scrolls it.
    void setMap(int mapId);
    // Moves a map larger than the area left of the menu by (dx, dy) pixels,
    // kept so that it still covers that area: every part of it can be
    // brought into the window. Along a side where the map fits it stays
    // centred.
    void scrollMap(int dx, int dy);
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

    // The world menu's actions on the selected city; in the editor, or
    // without a board or a selection, they do nothing.
    // The request dialog: goods, military aid or a strike on a rival.
    void openRequestDialog();
    // The dialog fulfilling what the city asked of the player.
    void openFulfillDialog();
    // The choice of a good, then of its amount, to give the city.
    void openGiftDialog();
    // The forces dialog, then a raid on the city (the good to carry off
    // chosen among none, drachmas and what it sells).
    void raid();
    // The forces dialog, then a conquest of the city; for the home city or
    // an own colony on the board, reinforcements sent there instead.
    void attack();

    // The continuations of the forces dialog. The forces leave only once
    // the event that carries them has a board city to join; otherwise a
    // message says so and nothing leaves. startAttack's good is ignored.
    void startRaid(eEnlistedForces& forces, eResourceType resource);
    void startAttack(eEnlistedForces& forces, eResourceType resource, bool own);
    // The request dialog's actions. requestGoods asks for the good for the
    // player's city; requestTroops asks for military aid (false, changing
    // nothing, when the city already sends that city aid or the city is
    // not on the board); chooseStrikeTarget opens the strike dialog (false
    // with a message when there is no rival). True: the request dialog may
    // close.
    void requestGoods(eCityId city, eResourceType resource);
    bool requestTroops(eCityId city);
    bool chooseStrikeTarget();
    // The strike dialog's city button and accept button.
    void updateStrikeText(const std::shared_ptr<eWorldCity>& city);
    void requestStrike();
    // The gift dialog's choice: the size dialog over it, which closes both
    // once a size is chosen.
    void openGiftSizeDialog(eResourceType resource, eCityId city, eWidget* giftDialog);
    // Gives the gift from the board city; false, with a message and
    // nothing taken, when the city no longer holds the amount.
    bool giveGift(eResourceType resource, int amount, eCityId city);

    // The id of the first home city of the world; -1 without one.
    eCityId homeCityId() const;
    // The world's human player; -1 without a world.
    int humanPlayer() const;
    // The home city, or a colony of the player on the board.
    bool ownCity(const eWorldCity& city) const;
    // A message of the texts (5, title) and (5, text) over the map.
    void showRefusal(int title, int text);

    // Shows the dialog over the map, closable, on a dimmed background.
    void openDialog(eWidget* dialog) override;
    // Escape in play shows the kept game view again; the arrow keys
    // scroll a map larger than the window; every key is taken.
    bool keyPressEvent(const eKeyPressEvent& e) override;
    // The wheel scrolls a map taller than the window up and down.
    bool mouseWheelEvent(const eMouseWheelEvent& e) override;

private:
    // True when a world is set and is being edited.
    bool editing() const;
    void updateSettingsButton();
    // The pixels a key press or a notch of the wheel scrolls the map.
    int mapScrollStep() const;

    std::shared_ptr<eWorldCity> mCity;
    eWorldMenu* mMenu = nullptr;
    eWorldMapWidget* mMapWidget = nullptr;
    eWorldBoard* mWorldBoard = nullptr;
    eGameBoard* mBoard = nullptr;
    eFramedButton* mMapButton = nullptr;
    eFramedButton* mAddCityButton = nullptr;
    eFramedButton* mSettingsButton = nullptr;
    // The strike dialog's parts while it is open: the body text with the
    // asked city's name in, the body label and the target's button.
    std::string mStrikeTemplate;
    eLabel* mStrikeBody = nullptr;
    eCityButton* mStrikeCity = nullptr;
};

// The editor's world screen for a campaign: a new screen of the window's
// size showing the campaign's world in editor mode (the flag is set here,
// as the editor edits that world), made the current screen. Null without a
// window.
eWorldWidget* showWorldEditor(eMainWindow* window, eCampaign& campaign);
