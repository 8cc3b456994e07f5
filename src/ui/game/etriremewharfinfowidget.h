#pragma once

#include "ui/game/eemployingbuildinginfowidget.h"

class eSwitchButton;
class eTriremeWharf;

// The panel of a trireme wharf: the palace warning, the wood and armour it
// holds, the road warning, its texts and employment frame, and a switch
// that shuts the wharf down or reopens it.
class eTriremeWharfInfoWidget : public eEmployingBuildingInfoWidget {
public:
    using eEmployingBuildingInfoWidget::eEmployingBuildingInfoWidget;

    // The switch does nothing once the wharf is gone.
    void initialize(eTriremeWharf* wharf);

    eSwitchButton* shutDownSwitch() const { return mSwitch; }

private:
    // A descendant of the panel.
    eSwitchButton* mSwitch = nullptr;
};
