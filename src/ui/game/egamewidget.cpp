#include "ui/game/egamewidget.h"

#include "app/egameviewsettings.h"
#include "board/egameboard.h"

eGameWidget::eGameWidget(eMainWindow* window) : eMainWidget(window) {}

eGameWidget::~eGameWidget() { setBoard(nullptr); }

void eGameWidget::setBoard(eGameBoard* board) { mBoard = board; }

void eGameWidget::openDialog(eWidget* dialog) {
    addWidget(dialog);
    dialog->align(eAlignment::center);
}

eGameViewSettings eGameWidget::viewSettings() const {
    eGameViewSettings s;
    s.paused = mPaused;
    s.speedIndex = mSpeedIndex;
    s.timeStep = mTimeStep;
    s.dx = mDx;
    s.dy = mDy;
    s.zoom = mZoom;
    const eGameBoard* const board = mBoard.get();
    s.rotation = board ? board->rotation() : 0;
    s.bookmarks = mBookmarks;
    return s;
}

void eGameWidget::restoreViewSettings(const eGameViewSettings& settings) {
    mPaused = settings.paused;
    mSpeedIndex = settings.speedIndex;
    mTimeStep = settings.timeStep;
    mZoom = settings.zoom;
    if(eGameBoard* const board = mBoard.get()) board->setRotation(settings.rotation);
    mDx = settings.dx;
    mDy = settings.dy;
    mBookmarks = settings.bookmarks;
}
