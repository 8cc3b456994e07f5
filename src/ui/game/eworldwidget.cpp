#include "ui/game/eworldwidget.h"

void eWorldWidget::openDialog(eWidget* dialog) {
    addWidget(dialog);
    dialog->align(eAlignment::center);
}
