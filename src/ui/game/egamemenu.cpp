#include "ui/game/egamemenu.h"

#include <cmath>

#include "textures/einterfacetextures.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eminimap.h"

void eGameMenu::initialize(eGameBoard* board, const std::function<void()>& goalsAction) {
    mBoard = board;
    const int m = fitMenuToPicture(*this, &eInterfaceTextures::gameMenuBackground);
    // The overview page's mini-map, where the page puts it.
    mMiniMap = addMenuMiniMap(*this, {24 * m, 12 * m + 150 * m, 65 * m, (65 * m * 4) / 5}, board);

    // The bottom row: goals, rotate and world-map buttons.
    (void)goalsAction; // Not yet available: wire in here (the goals button).
    mRotateButton = new eRotateButton(window());
    addWidget(mRotateButton);
    mRotateButton->move(5 * m, static_cast<int>(std::round(282.5 * m)));

    // Not yet available: wire in here (tabs, pages, name line, cost rows,
    // tools, toggles, event list).
    updateForViewedCity();
}

void eGameMenu::setGameWidget(eGameWidget* view) {
    mGameWidget = view;
    if(mRotateButton) {
        mRotateButton->setRotateAction([view](int direction) {
            if(view) view->setRotation(direction);
        });
    }
    updateForViewedCity();
}

void eGameMenu::updateForViewedCity() {
    // Not yet available: wire in here (build buttons and tabs for the
    // viewed city).
}

void eGameMenu::closePopup() {
    if(!mPopup) return;
    mPopup->deleteLater();
    mPopup = nullptr;
}

void eGameMenu::viewedCityChanged() {
    updateForViewedCity();
    closePopup();
    mBuildMode = eBuildingMode::none;
    if(mModeAction) mModeAction();
}
