#pragma once

#include "ui/ewidget.h"

class eGodDisasterEvent;

// The god disaster's own setting: how many days it lasts, 0 to 9999.
class eGodDisasterEventWidget : public eWidget {
public:
    using eWidget::eWidget;

    void initialize(eGodDisasterEvent* event);
};
