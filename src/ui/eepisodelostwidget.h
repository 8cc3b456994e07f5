#pragma once

#include <functional>

#include "ui/elabel.h"

// The defeat picture with a framed title and one button.
class eEpisodeLostWidget : public eLabel {
public:
    using eLabel::eLabel;

    // Builds the screen for the size the owner gave; the button runs
    // proceedAction.
    void initialize(const std::function<void()>& proceedAction);
};
