#include "ui/game/eoverviewdatawidget.h"

void eOverviewDataWidget::rebuildEntries() {
    // Not yet available: wire in here (the request and quest rows).
}
