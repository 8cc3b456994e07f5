/*
 * Turns the controls of the board settings into changes of the board and then brings the view into
 * line with them. The board is altered first, then what the view derives from it is refreshed, and
 * the territory buttons follow when the cities may have changed. The view is optional but the
 * board is not: without one nothing is built, and the openers and actions return at once. Both are
 * held as plain pointers, so they must outlive the menu.
 */
#include "ui/editor/eboardsettingsmenu.h"

#include <functional>
#include <string>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/eboardresizedialog.h"
#include "ui/editor/ecityonboardselectionwidget.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eframedbutton.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamewidget.h"

namespace {
// The nationality of Atlantean world cities.
constexpr int kBoardSettingsAtlantean = 9;
} // namespace

void eBoardSettingsMenu::initialize(eGameWidget* view, eGameBoard* board) {
    setType(1);
    mView = view;
    mBoard = board;
    if(!board) return;
    eMainWindow* const w = window();

    mFogSwitch = new eSwitchButton(w);
    mFogSwitch->disableUnderline();
    mFogSwitch->addValue(languageText("no_fog_of_war"));
    mFogSwitch->addValue(languageText("fog_of_war"));
    mFogSwitch->fitValues();
    // Set before the switch action is attached, so showing the present state cannot write to the
    // board.
    mFogSwitch->setValue(board->fogOfWar() ? 1 : 0);
    mFogSwitch->setSwitchAction([board](int index) { board->setFogOfWar(index != 0); });
    addWidget(mFogSwitch);
    mFogSwitch->align(eAlignment::hcenter);

    mCitiesButton = plainFramedButton(w, languageText("cities_on_board"), [this]() { openCitiesOnBoard(); });
    mResizeButton = plainFramedButton(w, languageText("resize"), [this]() { openResize(); });
    mClearButton = plainFramedButton(w, languageText("clear"), [this]() { clearBoard(); });
    for(eFramedButton* const b : {mCitiesButton, mResizeButton, mClearButton}) {
        addWidget(b);
        b->align(eAlignment::hcenter);
    }
    layoutVertically();
}

eCityOnBoardSelectionWidget* eBoardSettingsMenu::openCitiesOnBoard() {
    if(!mBoard) return nullptr;
    auto* const list = new eCityOnBoardSelectionWidget(window());
    list->resize(width(), height());
    eGameBoard* const board = mBoard;
    // The list gets a function instead of a copy of the ids, so each call reads the cities the
    // board has at that moment, including those just added or removed through the two actions.
    list->initialize([board]() { return board->cityIds(); }, [this](eCityId id) { addCity(id); },
                     [this](eCityId id) { removeCity(id); }, board, board->worldBoard());
    return showCentredDialog(window(), list) ? list : nullptr;
}

eBoardResizeDialog* eBoardSettingsMenu::openResize() {
    if(!mBoard) return nullptr;
    auto* const dialog = new eBoardResizeDialog(window());
    // Only a starting size: the dialog's initialize ends by sizing itself around its fields.
    dialog->resize(width(), height());
    // The action holds this menu, which must therefore still exist when the dialog is accepted.
    dialog->initialize(mBoard->width(), mBoard->height(),
                       [this](int columns, int rows) { resizeBoard(columns, rows); });
    return showCentredDialog(window(), dialog) ? dialog : nullptr;
}

void eBoardSettingsMenu::clearBoard() {
    if(!mBoard) return;
    // The board's resize empties its cities and players with the tiles.
    mBoard->resize(mBoard->width(), mBoard->height());
    if(!mView) return;
    // The view's centre tile went with the old tiles.
    mView->updateViewedCity();
    mView->updateEdgeAltitudes();
    mView->updateMiniMapsCity();
    updateTerritories();
}

void eBoardSettingsMenu::addCity(eCityId id) {
    if(!mBoard) return;
    eBoardCity* const city = mBoard->addBoardCity(id);
    const eWorldBoard* const world = mBoard->worldBoard();
    const auto worldCity = world ? world->city(id) : nullptr;
    // Without a world board, or without a world city of this id, the flag is set to false.
    if(city) city->setAtlantean(worldCity && worldCity->nationality() == kBoardSettingsAtlantean);
    // The board's first city gets its land at once: a city without tiles
    // is played on a board dark under the fog, with nothing to build on.
    const bool gaveBoard = mBoard->giveUnownedBoardTo(id);
    mBoard->syncPlayers();
    // The terrain is marked as changed only when land was handed over; adding a further city that
    // gets none leaves it alone.
    if(gaveBoard) mBoard->markTerrainChanged();
    if(mView) {
        // The tile in the view's centre may belong to the city now.
        if(gaveBoard) mView->updateViewedCity();
        mView->updateMiniMapsCity();
    }
    updateTerritories();
}

void eBoardSettingsMenu::removeCity(eCityId id) {
    if(!mBoard) return;
    // The same order as in addCity: the board, its players, then the view and the buttons, so no
    // later step works from the old set of cities.
    mBoard->removeBoardCity(id);
    mBoard->syncPlayers();
    if(mView) mView->updateMiniMapsCity();
    updateTerritories();
}

void eBoardSettingsMenu::resizeBoard(int columns, int rows) {
    if(!mBoard) return;
    // Tiles inside the new size survive here, while the resize in clearBoard makes them all anew.
    // As the board's extent changes, the mini-map's view and the altitude range are refreshed as
    // well.
    mBoard->resizeKeepingTiles(columns, rows);
    if(!mView) return;
    // The view's centre tile may be one of the dropped tiles.
    mView->updateViewedCity();
    mView->updateMiniMapsView();
    mView->updateEdgeAltitudes();
    mView->updateAltitudeRange();
    mView->updateMiniMapsCity();
}

void eBoardSettingsMenu::updateTerritories() {
    if(!mView) return;
    // The view may have no terrain menu, hence the test. The menu is given the view's board, not
    // mBoard.
    if(eTerrainEditMenu* const menu = mView->terrainEditMenu()) menu->updateTerritories(mView->board());
}
