#pragma once

#include "ui/game/einfowidget.h"

class eHippodrome;

// The panel of a hippodrome's track, opened for any of its pieces.
// For now it shows the title only.
class eHippodromeInfoWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;

    void initialize(eHippodrome* hippodrome);
};
