#include "ui/game/eculturedatawidget.h"

#include "board/eboardcity.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/game/eviewmodebutton.h"

int coverageLevelText(int coverage) {
    return verdictIndex(coverage, {{79, 10}, {59, 11}, {39, 12}, {19, 13}}, 14);
}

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
    const double s = interfaceScale();

    auto* const column = new eWidget(w);
    column->setNoPadding();
    auto* const title = new eLabel(w);
    title->setTinyFontSize();
    title->setNoPadding();
    title->setWrapWidth(iw);
    title->setText(gameText(58, 1));
    title->fitContent();
    column->addWidget(title);
    auto* const line = new eLineWidget(w);
    line->setNoPadding();
    line->fitContent();
    line->setWidth(title->width());
    column->addWidget(line);
    const int texts[4][2] = {{2, 3}, {4, 5}, {6, 7}, {8, 9}};
    for(int k = 0; k < 4; k++) {
        column->addWidget(createRow(texts[k][0], texts[k][1], mValueLabels[static_cast<size_t>(k)]));
    }

    // Each child overlaps the one above it a little.
    const int overlap = static_cast<int>(10 * s) / 4;
    int y = 0;
    for(eWidget* const child : column->children()) {
        child->setY(y);
        y += child->height() - overlap;
    }
    column->fitContent();
    inner->addWidget(column);
    column->move(spacing() / 2, 0);
}

eWidget* eCultureDataWidget::createRow(int topIndex, int bottomIndex, eLabel*& valueLabel) {
    eMainWindow* const w = window();
    auto* const row = new eWidget(w);
    row->setNoPadding();
    eLabel* const top = newTinyLabel(w, gameText(58, topIndex));
    row->addWidget(top);
    top->move(0, 0);

    auto* const second = new eWidget(w);
    second->setNoPadding();
    eLabel* const bottom = newTinyLabel(w, gameText(58, bottomIndex));
    second->addWidget(bottom);
    bottom->move(0, 0);
    const int gap = static_cast<int>(10 * interfaceScale()) / 2;
    valueLabel = newTinyLabel(w, gameText(58, 14));
    valueLabel->setColourStyle(2);
    second->addWidget(valueLabel);
    valueLabel->move(bottom->width() + gap, 0);
    second->fitContent();
    row->addWidget(second);
    second->move(0, top->height());
    row->fitContent();
    return row;
}

void eCultureDataWidget::refreshNumbers() {
    const eBoardCity* const city = viewedBoardCity();
    for(int k = 0; k < 4; k++) {
        const int index = city ? coverageLevelText(cultureCoverage(*city, k)) : 14;
        eLabel* const label = mValueLabels[static_cast<size_t>(k)];
        const std::string text = gameText(58, index);
        if(label->text() == text) continue;
        label->setText(text);
        label->fitContent();
    }
}
