/*
 * Shows a city's food production, a verdict on it against the population, and its food supply.
 * initialize lays out captions and figures with placeholder texts, and updateData later replaces
 * the three changing ones and centres them again. updateData returns early when the labels do not
 * exist yet, so it may run before initialize.
 */
#include "ui/game/ehusbandrydatawidget.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

// A label of the panel, padding 0, fitted: a caption in the tiny font
// wrapped at the width with its lines centred gap apart, or a gold figure.
eLabel* husbandryLabel(eMainWindow* w, const std::string& text, bool caption, int wrap, int gap = 0) {
    auto* const l = new eLabel(w);
    l->setNoPadding();
    if(caption) {
        l->setTinyFontSize();
        // Wrapping is set before the text is fitted, so that the label is measured with its lines
        // already broken.
        wrapPanelText(*l, wrap, gap);
        l->setLineAlignment(eAlignment::hcenter);
    } else {
        l->setColourStyle(2);
    }
    l->setText(text);
    l->fitContent();
    return l;
}

// A new text changes the label's width, so it is fitted first and then centred: 60 wide in a
// parent of 200 it goes to x = 70. A label without a parent keeps its x.
void husbandrySetText(eLabel& label, const std::string& text) {
    label.setText(text);
    label.fitContent();
    if(eWidget* const p = label.parent()) label.setX((p->width() - label.width()) / 2);
}

} // namespace

// Returns the index of the verdict text in group 57, from 3 for the scarcest food to 8 for the
// most plentiful. The limits rise, so the first one above the production decides: for a population
// of 1000, 700 gives 3, 900 gives 5, 1200 gives 7 and 1400 gives 8. A population of 0 gives 3
// whatever the production.
int husbandryVerdict(int production, int population) {
    const double f = production;
    const double p = population;
    if(population == 0 || 0.75 * p > f) return 3;
    if(0.85 * p > f) return 4;
    if(0.95 * p > f) return 5;
    if(1.1 * p > f) return 6;
    if(1.35 * p > f) return 7;
    return 8;
}

void eHusbandryDataWidget::initialize() {
    mViewModeButton = addViewModeButton(2, 3);
    eDataWidget::initialize();

    eWidget* const inner = innerWidget();
    const int iw = inner->width();
    const int g = spacing();
    eMainWindow* const w = window();

    mProductionLabel = husbandryLabel(w, "0", false, 0);
    mVerdictLabel = husbandryLabel(w, gameText(57, 3), false, 0);
    // Made as a figure to get that colour style, then switched to the tiny font, which calls for a
    // second fit.
    mVerdictLabel->setTinyFontSize();
    mVerdictLabel->fitContent();
    mSupplyLabel = husbandryLabel(w, "0", false, 0);
    auto* const line = new eLineWidget(w);
    line->setNoPadding();
    line->fitContent();
    // Set after fitContent so that the separator keeps the full inner width.
    line->setWidth(iw);
    const std::initializer_list<eWidget*> rows = {husbandryLabel(w, gameText(57, 1), true, iw, g),
                                                  mProductionLabel,
                                                  husbandryLabel(w, gameText(57, 2), true, iw, g),
                                                  mVerdictLabel,
                                                  line,
                                                  husbandryLabel(w, gameText(57, 27), true, iw, g),
                                                  mSupplyLabel,
                                                  husbandryLabel(w, gameText(57, 28), true, iw, g)};
    for(eWidget* const r : rows) {
        inner->addWidget(r);
        // Each row is centred by its own width here; the stacking below then spaces the rows
        // vertically.
        r->setX((iw - r->width()) / 2);
    }
    // Every line a spacing apart, the separator a spacing below and above.
    inner->stackVertically(g);
}

void eHusbandryDataWidget::updateData() {
    if(!mProductionLabel) return;
    eGameBoard* const b = board();
    eBoardCity* const city = b ? b->boardCity(viewedCity()) : nullptr;
    if(!city) return;
    // Food stored since the last recount counts.
    city->recountResources();
    const int production = foodCapacity(city->foodRecord());
    husbandrySetText(*mProductionLabel, std::to_string(production));
    // The verdict uses the same production value as the figure above it, so the two cannot
    // disagree.
    husbandrySetText(*mVerdictLabel, gameText(57, husbandryVerdict(production, city->population())));
    husbandrySetText(*mSupplyLabel, std::to_string(foodSupply(city->foodRecord())));
}
