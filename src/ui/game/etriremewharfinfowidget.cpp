#include "ui/game/etriremewharfinfowidget.h"

#include "buildings/military/etriremewharf.h"

void eTriremeWharfInfoWidget::initialize(eTriremeWharf* wharf) {
    eInfoWidget::initialize(eBuilding::infoTexts(wharf).title);
}
