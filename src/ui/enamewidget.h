#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/eframedwidget.h"

// A dialog to type a name or pick one of a list of suggestions: an optional
// title, a line edit that takes the keyboard, a suggestions button and an
// optional proceed button. Without the proceed button every edit and every
// pick reports the name; with it, the proceed button and every pick do. The
// owner shows it as a closable event dialog and centres it.
class eNameWidget : public eFramedWidget {
public:
    using eAction = std::function<void(const std::string&)>;

    using eFramedWidget::eFramedWidget;

    // Builds the dialog and sizes it; an empty title shows none, an empty
    // action is never called.
    void initialize(const std::string& name, const std::vector<std::string>& suggestions,
                    const eAction& action, const std::string& title, bool withProceed);
};
