#include "ui/game/egamewidget.h"

#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "board/egameboard.h"

eGameWidget::eGameWidget(eMainWindow* window) : eMainWidget(window) {}

eGameWidget::~eGameWidget() { setBoard(nullptr); }

void eGameWidget::setBoard(eGameBoard* board) {
    if(eGameBoard* const old = mBoard.get()) old->setNewYearReached({});
    mBoard = board;
    if(!board) return;
    // Every new game year the game is saved as the history autosave, once
    // the workers have finished what they hold of the board.
    eMainWindow* const w = window();
    board->setNewYearReached([w, board]() {
        board->waitForWorkers();
        if(w) w->saveGame(w->saveDirectory() + "autosave history.et");
    });
}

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
