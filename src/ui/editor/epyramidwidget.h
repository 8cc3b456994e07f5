#pragma once

#include <functional>
#include <memory>

#include "ui/editor/epyramidsettings.h"
#include "ui/eframedwidget.h"

// The editor of one pyramid: a god button for a type of a god family and a
// switch per level between black and white, in a centred column. Every
// change goes straight into the record and is reported to changed.
class ePyramidWidget : public eFramedWidget {
public:
    explicit ePyramidWidget(eMainWindow* window) : eFramedWidget(window) {}

    // For the size the owner gave; changed may be empty.
    void initialize(const std::shared_ptr<ePyramidSettings>& settings,
                    const std::function<void()>& changed);
};
