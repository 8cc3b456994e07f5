#pragma once

#include "ui/game/eemployingbuildinginfowidget.h"

class eTriremeWharf;

// The panel of a trireme wharf.
// For now it shows the title only.
class eTriremeWharfInfoWidget : public eEmployingBuildingInfoWidget {
public:
    using eEmployingBuildingInfoWidget::eEmployingBuildingInfoWidget;

    void initialize(eTriremeWharf* wharf);
};
