#pragma once

#include <string>

#include "ui/ewidget.h"

class eLabel;

// A caption in the tiny font with a gold value set close under it: the
// value overlaps the caption by a tenth of the caption's height.
class eTwoCloseLabels : public eWidget {
public:
    using eWidget::eWidget;

    // Builds the caption and the value; the value is sized to the caption's
    // text and then emptied, so the row keeps its size before a value is
    // set.
    void initialize(const std::string& text);

    eLabel* textLabel() const { return mTextLabel; }
    eLabel* valueLabel() const { return mValueLabel; }

private:
    eLabel* mTextLabel = nullptr;
    eLabel* mValueLabel = nullptr;
};
