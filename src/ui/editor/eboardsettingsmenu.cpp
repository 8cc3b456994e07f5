#include "ui/editor/eboardsettingsmenu.h"

void eBoardSettingsMenu::initialize(eGameWidget*, eGameBoard*) {
    // Not yet available: wire in here (fog switch, cities on board, resize,
    // clear).
}
