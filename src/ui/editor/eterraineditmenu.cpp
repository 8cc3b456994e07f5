/*
 * Builds the terrain editor's tabbed menu from a table of button rows and holds the tool,
 * parameter and brush that the game view reads back. The pages are made first, then the tabs that
 * show them, then the row with the rotate button. A press on a page button writes the stored state
 * through a lambda, and the button's check, where it has one, reads state back to show it as
 * chosen. currentTool, brushKind and brushSize work out the values in effect, since two tabs and
 * the one-tile tools override what is stored.
 */
#include "ui/editor/eterraineditmenu.h"

#include <cmath>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etexthelpers.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldboard.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/echeckablebutton.h"
#include "ui/eflatbutton.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eminimap.h"

namespace {

using T = eInterfaceTextures;

constexpr int kPages = 14;
// The page whose buttons depend on the board's cities, so updateTerritories finishes it instead of
// buildPage.
constexpr int kTerritoryPage = 13;

// The tab pictures of pages 1-14.
eTextureCollection T::*const kTabPictures[kPages] = {
    &T::terrainEditButton1,  &T::terrainEditButton2,  &T::terrainEditButton3,
    &T::terrainEditButton4,  &T::terrainEditButton5,  &T::terrainEditButton6,
    &T::terrainEditButton7,  &T::terrainEditButton8,  &T::terrainEditButton9,
    &T::terrainEditButton10, &T::terrainEditButton11, &T::terrainEditButton12,
    &T::terrainEditButton13, &T::terrainEditButton14};

} // namespace

void eTerrainEditMenu::initialize(eGameWidget* view, eGameBoard* board) {
    mView = view;
    mBoard = board;
    const int m = fitMenuToPicture(*this, &eInterfaceTextures::terrainEditMenuBackground);
    createTabColumn();
    // The gap must be known before the pages are built, because finishPage stacks their buttons
    // with it.
    mListGap = 2 * m;
    mPageWidth = width() - 24 * m;

    // No page has this menu as its parent while the pages are built, so updateTerritories leaves
    // the width of the territory page to the loop below.
    std::vector<eWidget*> pages;
    for(int p = 1; p <= kPages; p++) pages.push_back(buildPage(p));
    for(eWidget* const page : pages) {
        addWidget(page);
        page->move(24 * m, 10 * m);
        page->setWidth(mPageWidth);
        page->hide();
    }

    mMiniMap = addMenuMiniMap(*this, {24 * m, 215 * m, 65 * m, 52 * m}, board);

    // Pages count from 1 and both arrays from 0: page 13 takes picture 12 and widget 12.
    for(int p = 1; p <= kPages; p++) {
        eCheckableButton* const tab =
            addTab(menuPictures(*this, kTabPictures[p - 1]), {pages[static_cast<size_t>(p - 1)]});
        if(p == 2) mSecondTab = tab;
        if(p == 5) mFifthTab = tab;
    }
    finishTabs();
    // The brushes show first; neither special tab is chosen.
    clickTab(tabs().front());

    createBottomRow(m);
}

eActionListWidget* eTerrainEditMenu::buildPage(int page) {
    auto* const list = new eActionListWidget(window());
    for(const eTerrainButtonRow& row : terrainButtonRows()) {
        if(row.page == page) addRowButton(list, row);
    }
    // The member has to be set before the call, because updateTerritories returns at once without
    // a territory page.
    if(page == kTerritoryPage) {
        mTerritoryPage = list;
        updateTerritories(mBoard);
    } else {
        finishPage(list);
    }
    return list;
}

void eTerrainEditMenu::finishPage(eWidget* page) const {
    page->stackVertically(mListGap);
    page->fitContent();
}

// Turns a table row into a press action and an optional check. The lambdas copy the row's numbers
// and do not refer to the row itself. Kinds that set no check pass an empty function.
void eTerrainEditMenu::addRowButton(eWidget* page, const eTerrainButtonRow& row) {
    std::function<void()> press;
    std::function<bool()> check;
    const int tool = row.tool;
    const int parameter = row.parameter;
    switch(row.kind) {
    case eTerrainButtonKind::rectangle:
        press = [this]() { mBrushKind = 0; };
        check = [this]() { return mBrushKind == 0; };
        break;
    case eTerrainButtonKind::brush:
        press = [this, tool, parameter]() { setBrush(tool, parameter); };
        // Both values must match: with mode 1 and size 3 stored, a row of mode 1 and size 2 is not
        // chosen.
        check = [this, tool, parameter]() { return mBrushKind == tool && mBrushSize == parameter; };
        break;
    case eTerrainButtonKind::tool: press = [this, tool]() { setTool(tool); }; break;
    case eTerrainButtonKind::toolWithParameter:
        press = [this, tool, parameter]() { setTool(tool, parameter); };
        break;
    case eTerrainButtonKind::marker: {
        const int type = row.bannerType;
        press = [this, tool, parameter]() { setTool(tool, parameter); };
        check = [this, type, parameter]() { return viewedCityHasMarker(type, parameter); };
        break;
    }
    case eTerrainButtonKind::assignAll:
        press = [this]() { assignAllTiles(); };
        break;
    }
    addStateCheckingFlatButton(page, terrainButtonText(row), press, check);
}

// Runs once while the page is built and again whenever the cities have to be listed anew. Without
// a board the page keeps just its fixed buttons.
void eTerrainEditMenu::updateTerritories(eGameBoard* board) {
    if(!mTerritoryPage) return;
    for(const auto& [id, button] : mTerritoryButtons) button->deleteLater();
    // Cleared together with the buttons, or territoryButtons() would hand out pointers to widgets
    // about to be deleted.
    mTerritoryButtons.clear();
    if(board) {
        const eWorldBoard* const world = board->worldBoard();
        for(const auto& city : board->cities()) {
            if(!city) continue;
            const eCityId id = city->id();
            std::string text = languageText("terrain_city_territory");
            // Without a world the placeholder is replaced by nothing, so no "%1" is left in the
            // label.
            replaceAll(text, "%1", world ? world->cityName(id) : std::string());
            // A press stores eTerrainTool::territory (1060) with the city's id as parameter, the
            // same parameter that assignAllTiles reads.
            mTerritoryButtons[id] = addStateCheckingFlatButton(
                mTerritoryPage, text, [this, id]() { setTool(1060, id); }, {});
        }
    }
    finishPage(mTerritoryPage);
    // Once placed, the page keeps the width of every page.
    if(mTerritoryPage->parent() == this) mTerritoryPage->setWidth(mPageWidth);
}

void eTerrainEditMenu::createBottomRow(int m) {
    auto* const row = new eWidget(window());
    row->setNoPadding();
    mLeftCheck = eCheckableButton::createCheckableButtonFromTextures(
        menuPictures(*this, &T::gameMenuButton037), window(), row);
    mRotateButton = new eRotateButton(window());
    row->addWidget(mRotateButton);
    mRightCheck = eCheckableButton::createCheckableButtonFromTextures(
        menuPictures(*this, &T::gameMenuButton041), window(), row);
    row->resize(mLeftCheck->width() + mRotateButton->width() + mRightCheck->width(),
                mLeftCheck->height());
    row->layoutHorizontally();
    addWidget(row);
    // std::round takes halves away from zero: m = 1 gives 280, m = 2 gives 559.
    row->move(24 * m, static_cast<int>(std::round(279.5 * m)));
    eGameWidget* const view = mView;
    // The lambda keeps the view pointer as it was when the row was built; without a view a press
    // does nothing.
    mRotateButton->setRotateAction([view](int direction) {
        if(view) view->setRotation(direction);
    });
}

eCheckableButton* eTerrainEditMenu::tabOfPage(int page) const {
    if(page < 1 || page > static_cast<int>(tabs().size())) return nullptr;
    return tabs()[static_cast<size_t>(page - 1)];
}

eWidget* eTerrainEditMenu::page(int page) const {
    if(page < 1 || page > static_cast<int>(tabPages().size())) return nullptr;
    return tabPages()[static_cast<size_t>(page - 1)].widget;
}

// With a view, its board is asked for at each call, so the menu follows the view to another board.
// mBoard serves a menu without a view.
eGameBoard* eTerrainEditMenu::board() const {
    if(mView) return mView->board();
    return mBoard;
}

void eTerrainEditMenu::assignAllTiles() {
    eGameBoard* const b = board();
    if(!b) return;
    // The parameter is read at the moment of the press, so the city has to be chosen before.
    b->assignAllTilesToCity(mToolParameter);
    // Borders, fog and the maps' colours follow the cities' tiles.
    b->markTerrainChanged();
    // With a view the redraw goes to the maps the view lists; the menu's own map is addressed
    // directly just when there is no view.
    if(mView) {
        for(eMiniMap* const map : mView->miniMaps()) map->scheduleFullRedraw();
    } else if(mMiniMap) {
        mMiniMap->scheduleFullRedraw();
    }
}

// State check of the marker buttons. It needs a view, since the view decides which city is meant;
// without view, board or city the answer is false.
bool eTerrainEditMenu::viewedCityHasMarker(int bannerType, int id) const {
    const eGameBoard* const b = board();
    if(!b || !mView) return false;
    eBoardCity* const city = b->boardCity(mView->viewedCity());
    if(!city) return false;
    for(const eBanner* const m : city->markers()) {
        if(m && m->type() == bannerType && m->id() == id) return true;
    }
    return false;
}

bool eTerrainEditMenu::secondTabChosen() const { return mSecondTab && mSecondTab->isChecked(); }

bool eTerrainEditMenu::fifthTabChosen() const { return mFifthTab && mFifthTab->isChecked(); }

// The two tabs override the stored tool without changing it: with 1046 stored the second tab gives
// 1, and leaving it for the first gives 1046 again.
int eTerrainEditMenu::currentTool() const {
    if(secondTabChosen()) return 1;
    if(fifthTabChosen()) return 8;
    return mTool;
}

// True for 1040 to 1058 except 1044, 1045 and 1055 to 1057: 1043 and 1058 pass, 1055 and 1059 do
// not.
bool eTerrainEditMenu::singleTileTool() const {
    if(secondTabChosen() || fifthTabChosen()) return false;
    if(mTool < 1040 || mTool > 1058) return false;
    return mTool != 1044 && mTool != 1045 && (mTool < 1055 || mTool > 1057);
}

// The stored brush is left alone: mode 2 with size 5 reads as mode 1 and size 1 under tool 1040,
// and as stored again once a terrain tool is chosen.
int eTerrainEditMenu::brushKind() const { return singleTileTool() ? 1 : mBrushKind; }

int eTerrainEditMenu::brushSize() const { return singleTileTool() ? 1 : mBrushSize; }
