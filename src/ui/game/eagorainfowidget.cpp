#include "ui/game/eagorainfowidget.h"

#include "buildings/agoras/eagorabase.h"
#include "buildings/ebuildingtype.h"

void eAgoraInfoWidget::initialize(eAgoraBase* agora) {
    eInfoWidget::initialize(buildingName(agora));
}
