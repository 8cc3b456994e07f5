#include "ui/game/eworldwidget.h"

#include "ui/game/eworldmapwidget.h"

void eWorldWidget::initialize() {
    if(mMapWidget) return;
    mMapWidget = new eWorldMapWidget(window());
    mMapWidget->resize(width(), height());
    addWidget(mMapWidget);
}

void eWorldWidget::openDialog(eWidget* dialog) {
    addWidget(dialog);
    dialog->align(eAlignment::center);
}
