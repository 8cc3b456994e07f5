/*
 * Shows four culture coverages of the viewed city as words. initialize builds the rows once and
 * keeps them in mRows; refreshNumbers then turns each share into a text index and updates the row.
 * initialize must come first, as refreshNumbers uses the rows without checking them.
 */
#include "ui/game/eculturedatawidget.h"

#include "board/eboardcity.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/eviewmodebutton.h"

int coverageLevelText(int coverage) {
    // A higher coverage gets a lower text index: 65 lies between 79 and 59 and gives 11, and 14 is
    // left for the lowest.
    return verdictIndex(coverage, {{79, 10}, {59, 11}, {39, 12}, {19, 13}}, 14);
}

// The type is the row's index in mRows. The order is A, C, B, average, so it must stay in step
// with the captions; any other type gives 0.
int cultureCoverage(const eBoardCity& city, int type) {
    switch(type) {
    case 0: return city.cultureShareA();
    case 1: return city.cultureShareC();
    case 2: return city.cultureShareB();
    case 3: return city.cultureShareAverage();
    default: return 0;
    }
}

void eCultureDataWidget::initialize() {
    // The texts 10-14 select the modes 14-10, in the buttons' order.
    addViewModeButton(12, 12);
    addViewModeButton(13, 11);
    addViewModeButton(14, 10);
    addViewModeButton(11, 13);
    addViewModeButton(10, 14);
    eDataWidget::initialize();

    eMainWindow* const w = window();
    eWidget* const inner = innerWidget();
    const int iw = inner->width();

    auto* const column = new eWidget(w);
    column->setNoPadding();
    auto* const title = new eLabel(w);
    title->setTinyFontSize();
    title->setNoPadding();
    wrapPanelText(*title, iw - spacing() / 2, spacing());
    title->setText(gameText(58, 1));
    title->fitContent();
    column->addWidget(title);
    auto* const line = new eLineWidget(w);
    line->setNoPadding();
    line->fitContent();
    // Set after the fit, so the line ends up as long as the title.
    line->setWidth(title->width());
    column->addWidget(line);
    for(int k = 0; k < 4; k++) {
        // The captions are every second text: 2, 4, 6 and 8.
        mRows[static_cast<size_t>(k)] = createRow(2 + 2 * k);
        column->addWidget(mRows[static_cast<size_t>(k)]);
    }

    // Every line a spacing apart.
    column->stackVertically(spacing());
    column->fitContent();
    inner->addWidget(column);
    column->move(spacing() / 2, 0);
}

eOverviewEntry* eCultureDataWidget::createRow(int textIndex) {
    // The caption and its level on one line, the level at the right: two
    // lines a row leave no room under five view-mode buttons.
    eOverviewEntry* const row = newCaptionRow(gameText(58, textIndex));
    // The lowest level stands until the first refresh, the same text a missing city gets.
    row->setValue(gameText(58, 14));
    return row;
}

std::array<eLabel*, 4> eCultureDataWidget::valueLabels() const {
    std::array<eLabel*, 4> labels{};
    // A row is null until initialize has made it, and its label is then null too.
    for(size_t k = 0; k < labels.size(); k++) labels[k] = mRows[k] ? mRows[k]->valueLabel() : nullptr;
    return labels;
}

void eCultureDataWidget::refreshNumbers() {
    const eBoardCity* const city = viewedBoardCity();
    for(int k = 0; k < 4; k++) {
        const int index = city ? coverageLevelText(cultureCoverage(*city, k)) : 14;
        const std::string text = gameText(58, index);
        eOverviewEntry* const row = mRows[static_cast<size_t>(k)];
        // An unchanged text is skipped, so a refresh touches only the rows whose level moved.
        if(row->valueLabel()->text() != text) row->setValue(text);
    }
}
