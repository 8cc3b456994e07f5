#include "ui/game/esciencedatawidget.h"

#include "board/eboardcity.h"
#include "buildings/services/epatroltarget.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/game/eculturedatawidget.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {
// The culture types the first three rows read.
constexpr int kScienceRowTypes[3] = {2, 0, 1};
} // namespace

void eScienceDataWidget::initialize() {
    addViewModeButton(20, 15);
    addViewModeButton(23, 16);
    addViewModeButton(22, 17);
    addViewModeButton(21, 18);
    addViewModeButton(24, 19);
    eDataWidget::initialize();

    eMainWindow* const w = window();
    eWidget* const inner = innerWidget();
    const int iw = inner->width();

    auto* const column = new eWidget(w);
    column->setNoPadding();
    auto* const title = new eLabel(w);
    title->setTinyFontSize();
    title->setNoPadding();
    title->setWrapWidth(static_cast<int>(iw * 0.8));
    title->setLineAlignment(eAlignment::hcenter);
    title->setLineGap(spacing());
    title->setText(gameText(58, 75));
    title->fitContent();
    title->setWidth(iw);
    column->addWidget(title);
    auto* const line = new eLineWidget(w);
    line->setNoPadding();
    line->fitContent();
    line->setWidth(title->width());
    column->addWidget(line);
    // Each caption with its value on one line, the value at the right: two
    // lines a row leave no room under five view-mode buttons.
    for(int k = 0; k < 4; k++) {
        mRows[static_cast<size_t>(k)] = newCaptionRow(gameText(58, 76 + k));
        column->addWidget(mRows[static_cast<size_t>(k)]);
    }
    // Every line a spacing apart.
    column->stackVertically(spacing());
    column->fitContent();
    inner->addWidget(column);
    column->setX(spacing() / 2);
}

std::array<eLabel*, 4> eScienceDataWidget::valueLabels() const {
    std::array<eLabel*, 4> labels{};
    for(size_t k = 0; k < labels.size(); k++) labels[k] = mRows[k] ? mRows[k]->valueLabel() : nullptr;
    return labels;
}

void eScienceDataWidget::refreshNumbers() {
    const eBoardCity* const city = viewedBoardCity();
    for(int k = 0; k < 3; k++) {
        const int index = city ? coverageLevelText(cultureCoverage(*city, kScienceRowTypes[k])) : 14;
        mRows[static_cast<size_t>(k)]->setValue(gameText(58, index));
    }
    // The museum is in use while a visit lasts.
    const auto* const museum = city ? dynamic_cast<const ePatrolTarget*>(city->museum()) : nullptr;
    const bool inUse = museum && museum->visitTimeLeft() > 0;
    mRows[3]->setValue(gameText(18, inUse ? 1 : 0));
}
