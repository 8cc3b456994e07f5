/*
 * Places both labels by hand, then fits the widget once their sizes are known.
 */
#include "ui/game/etwocloselabels.h"

#include "ui/elabel.h"
#include "ui/game/edatawidget.h"

void eTwoCloseLabels::initialize(const std::string& text) {
    setNoPadding();
    mTextLabel = newTinyLabel(window(), text);
    addWidget(mTextLabel);
    mTextLabel->move(0, 0);

    mValueLabel = newTinyLabel(window(), text);
    mValueLabel->setColourStyle(2);
    mValueLabel->setText("");
    addWidget(mValueLabel);
    // A caption 15 high puts the value at 13, since 13.5 is cut down.
    mValueLabel->move(0, static_cast<int>(0.9 * mTextLabel->height()));
    fitContent();
}
