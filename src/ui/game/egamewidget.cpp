#include "ui/game/egamewidget.h"

#include "board/egameboard.h"

eGameWidget::eGameWidget(eMainWindow* window) : eMainWidget(window) {}

eGameWidget::~eGameWidget() { setBoard(nullptr); }

void eGameWidget::setBoard(eGameBoard* board) { mBoard = board; }

void eGameWidget::openDialog(eWidget* dialog) {
    addWidget(dialog);
    dialog->align(eAlignment::center);
}
