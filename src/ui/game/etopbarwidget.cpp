#include "ui/game/etopbarwidget.h"

void eTopBarWidget::initialize() {
    setNoPadding();
    int uiSize = 0;
    int multiplier = 1;
    interfaceSizeIndices(uiSize, multiplier);
    // Not yet available: wire in here (the city name, money, population and
    // date boxes).
    setHeight(12 * multiplier);
}
