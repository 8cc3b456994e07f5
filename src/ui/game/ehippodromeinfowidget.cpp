#include "ui/game/ehippodromeinfowidget.h"

#include "buildings/culture/ehippodrome.h"
#include "text/egametexts.h"

void eHippodromeInfoWidget::initialize(eHippodrome*) { eInfoWidget::initialize(gameText(167, 0)); }
