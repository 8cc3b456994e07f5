#pragma once

#include "ui/game/eemployingbuildinginfowidget.h"

class eAgoraBase;

// The panel of a common or grand agora, also opened for its vendors, its
// empty spaces and the roads through it.
// For now it shows the title only.
class eAgoraInfoWidget : public eEmployingBuildingInfoWidget {
public:
    using eEmployingBuildingInfoWidget::eEmployingBuildingInfoWidget;

    void initialize(eAgoraBase* agora);
};
