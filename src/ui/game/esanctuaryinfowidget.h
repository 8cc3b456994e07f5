#pragma once

#include <string>

#include "ui/game/eemployingbuildinginfowidget.h"

class eMonument;
class eSanctuary;

// The panel of a sanctuary or pyramid. Under construction: progress, what
// blocks it, the missing materials and a halt button. A finished
// sanctuary: its god with buttons that ask for help and send the god
// against an enemy city, each with a readiness bar. A finished pyramid: a
// text naming its god.
class eSanctuaryInfoWidget : public eEmployingBuildingInfoWidget {
public:
    using eEmployingBuildingInfoWidget::eEmployingBuildingInfoWidget;

    void initialize(eMonument* monument);
};

// The text that lists the materials still missing, one per line after
// text (178, 25); text (178, 36) alone when nothing is missing.
std::string monumentMaterialsText(const eMonument* monument);
// The help bar's value: the help timer over the help period in percent,
// limited to 5 .. 100.
int sanctuaryHelpBarValue(int timeSinceHelp);
// The attack bar's value: readiness in percent, limited to 5 .. 100.
int sanctuaryAttackBarValue(double readiness);
// The index in group 59 of a refused attack: 19 + r / 17 with r the
// readiness in percent limited to 0 .. 100.
int sanctuaryRefusedAttackText(double readiness);
// The index in group 132 of the text of a finished pyramid; -1 for any
// other building type.
int pyramidInfoText(int type);
