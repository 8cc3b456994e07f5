#include "ui/game/eheroshallinfowidget.h"

#include "buildings/military/eheroshall.h"
#include "buildings/ebuildingtype.h"

void eHerosHallInfoWidget::initialize(eHerosHall* hall) {
    eInfoWidget::initialize(buildingName(hall));
}
