// What stands on a tile, called by the tile pass (egamewidgettiles.cpp) at
// its place in the tile's layers: the building piece, the characters, the
// missiles and disaster effects, the soldier banner, the patrol guides and
// the editor's markers. Not yet available: fill in here; until then the
// tile pass draws the ground and its marks only.

#include "ui/game/egamewidget.h"

void eGameWidget::paintBuilding(eTile*) {}
void eGameWidget::paintCharacters(eTile*, bool, bool) {}
void eGameWidget::paintHippodromeCharacters() {}
void eGameWidget::paintMissiles() {}
void eGameWidget::paintDisasterMissiles(eTile*) {}
void eGameWidget::paintSoldierBanner() {}
void eGameWidget::paintPatrolGuides() {}
void eGameWidget::paintEditorMarkers() {}
