#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/eframedwidget.h"

// A framed popup of choice buttons laid out in columns; a choice calls its
// function with the button's index and removes the popup after the frame.
// Its caller places it.
class eChooseButton : public eFramedWidget {
public:
    using eFramedWidget::eFramedWidget;

    // One framed button per text, rowsPerColumn to a column (0 or 1: one
    // row), all as wide as the widest, with a margin of twice the padding.
    void initialize(int rowsPerColumn, const std::vector<std::string>& texts,
                    const std::function<void(int)>& chosen, bool small);
};
