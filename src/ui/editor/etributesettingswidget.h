#pragma once

#include <memory>

#include "ui/eframedwidget.h"

class eWorldCity;

// The tribute of a world city, the one it pays or the one it demands: an
// amount and a resource, each written into the city when it is changed.
class eTributeSettingsWidget : public eFramedWidget {
public:
    using eFramedWidget::eFramedWidget;

    // demanded: false for the tribute the city pays, true for the one it
    // demands. Nothing without a city.
    void initialize(const std::shared_ptr<eWorldCity>& city, bool demanded);
};
