#include "ui/game/eemployingbuildinginfowidget.h"

#include <string>

#include "buildings/eemployingbuilding.h"
#include "text/egametexts.h"
#include "ui/elabel.h"

void eEmployingBuildingInfoWidget::initialize(eEmployingBuilding* building) {
    const int pad = padding();
    eWidget* const frame = addFramedWidget(8 * pad);
    // The line has no closing parenthesis: the game text after the maximum
    // reads as its own close.
    const std::string text = std::to_string(building->employees()) + " " + gameText(8, 13) +
                             "  (" + std::to_string(building->maxEmployees()) + " " +
                             gameText(69, 0);
    auto* const label = new eLabel(window());
    label->setSmallFontSize();
    label->setSmallPadding();
    label->setText(text);
    label->fitContent();
    frame->addWidget(label);
    label->align(eAlignment::top | eAlignment::hcenter);
}
