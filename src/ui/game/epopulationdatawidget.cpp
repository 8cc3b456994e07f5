/*
 * Shows the free places, the population trend and either the month's arrivals or the reason for
 * there being none. initialize lays everything out from top to bottom once, each position worked
 * out from the widget above it. updateData then only changes texts, centres them again and
 * switches between the two boxes that share the bottom place. Without a viewed city it leaves the
 * panel as it last was.
 */
#include "ui/game/epopulationdatawidget.h"

#include <string>

#include "board/eboardcity.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

// A label of the panel, padding 0, fitted; when wrapWidth is set, wrapped
// at it with its lines centred gap apart.
eLabel* populationLabel(eMainWindow* w, const std::string& text, bool verySmall, int wrapWidth = 0, int gap = 0) {
    auto* const label = new eLabel(w);
    label->setNoPadding();
    if(verySmall) label->setVerySmallFontSize();
    // Wrapping is set before the text is fitted, so that the fitted height covers all the wrapped
    // lines.
    if(wrapWidth > 0) {
        wrapPanelText(*label, wrapWidth, gap);
        label->setLineAlignment(eAlignment::hcenter);
    }
    label->setText(text);
    label->fitContent();
    return label;
}

// Sets the text, fits the label and centres it in its parent.
void setCentredText(eLabel* label, const std::string& text) {
    label->setText(text);
    label->fitContent();
    // The label must already have its parent, and every new text needs this again because fitting
    // changes the width.
    label->align(eAlignment::hcenter);
}

} // namespace

int immigrationReasonText(int vacancies, int immigrationLimit) {
    // With no vacancies the answer is 13 whatever the limit. Otherwise limits 2 to 7 map to texts
    // 14 to 19, so 5 gives 17, and a limit outside that range gives 13 as well.
    if(vacancies <= 0) return 13;
    if(immigrationLimit >= 2 && immigrationLimit <= 7) return 12 + immigrationLimit;
    return 13;
}

void ePopulationDataWidget::initialize() {
    mViewModeButton = addViewModeButton(1, 2);
    eDataWidget::initialize();

    eMainWindow* const w = window();
    eWidget* const inner = innerWidget();
    const int iw = inner->width();
    const int g = spacing();

    auto* const vacanciesBox = new eWidget(w);
    vacanciesBox->setNoPadding();
    vacanciesBox->addWidget(populationLabel(w, gameText(55, 8), true));
    mFreePlacesLabel = populationLabel(w, "0", false);
    mFreePlacesLabel->setColourStyle(2);
    vacanciesBox->addWidget(mFreePlacesLabel);
    vacanciesBox->addWidget(populationLabel(w, gameText(55, 9), true));
    // Every line of the panel a spacing apart.
    vacanciesBox->stackVertically(g);
    // Fitting gives the box its height; the width is then widened to the panel's, and only after
    // that can the lines be centred in it.
    vacanciesBox->fitContent();
    vacanciesBox->setWidth(iw);
    for(eWidget* const c : vacanciesBox->children()) c->align(eAlignment::hcenter);
    inner->addWidget(vacanciesBox);
    vacanciesBox->move(0, 0);

    const auto separator = [&](int y) {
        auto* const line = new eLineWidget(w);
        line->setNoPadding();
        line->fitContent();
        line->setWidth(iw);
        inner->addWidget(line);
        line->setY(y);
        return line;
    };
    // A box 40 high at y 0 with a spacing of 5 puts this line at 45.
    eWidget* const first = separator(vacanciesBox->y() + vacanciesBox->height() + g);

    // The height of this first text fixes the place of all that follows; updateData later centres
    // a new trend sideways without moving the rest.
    mTrendLabel = populationLabel(w, gameText(55, 20), true, iw, g);
    inner->addWidget(mTrendLabel);
    mTrendLabel->align(eAlignment::hcenter);
    mTrendLabel->setY(first->y() + first->height() + g);

    eWidget* const second = separator(mTrendLabel->y() + mTrendLabel->height() + g);
    const int boxesY = second->y() + second->height() + g;

    mReasonBox = new eWidget(w);
    mReasonBox->setNoPadding();
    // The box is narrower than the panel and starts at its left edge: its
    // texts wrap at its own width, so that they keep inside the panel.
    const int boxWidth = iw - 2 * g;
    mReasonBox->addWidget(populationLabel(w, gameText(55, 12), true, boxWidth, g));
    mReasonLabel = new eLabel(w);
    mReasonLabel->setNoPadding();
    wrapPanelText(*mReasonLabel, boxWidth, g);
    mReasonLabel->setLineAlignment(eAlignment::hcenter);
    mReasonLabel->setColourStyle(2);
    mReasonLabel->setVerySmallFontSize();
    mReasonLabel->setText(gameText(55, 13));
    mReasonLabel->fitContent();
    mReasonBox->addWidget(mReasonLabel);
    mReasonBox->stackVertically(g);
    mReasonBox->fitContent();
    // The children are aligned after this width is set, since centring uses the box's final width.
    mReasonBox->setWidth(boxWidth);
    for(eWidget* const c : mReasonBox->children()) c->align(eAlignment::hcenter);
    inner->addWidget(mReasonBox);
    mReasonBox->move(0, boxesY);

    mNewcomersBox = new eWidget(w);
    mNewcomersBox->setNoPadding();
    mNewcomersLabel = populationLabel(w, "0", false);
    mNewcomersLabel->setColourStyle(2);
    mNewcomersBox->addWidget(mNewcomersLabel);
    eLabel* const arrived = populationLabel(w, gameText(55, 10), true, boxWidth, g);
    mNewcomersBox->addWidget(arrived);
    mNewcomersBox->stackVertically(g);
    mNewcomersBox->fitContent();
    mNewcomersBox->setWidth(boxWidth);
    arrived->align(eAlignment::hcenter);
    mNewcomersLabel->align(eAlignment::hcenter);
    inner->addWidget(mNewcomersBox);
    // Both boxes sit at the same height, which works because updateData shows just one of them at
    // a time.
    mNewcomersBox->move(0, boxesY);
    // The reason box is the one seen until an update finds arrivals.
    mNewcomersBox->hide();
}

void ePopulationDataWidget::updateData() {
    const eBoardCity* const city = viewedBoardCity();
    if(!city) return;
    // The widgets are used below without a null test, so initialize has to come before any update
    // with a city.
    const int arrivals = city->monthlyCounter();
    // The two conditions are opposites: 0 arrivals show the reason, 1 or more show the count.
    mReasonBox->setVisible(arrivals <= 0);
    mNewcomersBox->setVisible(arrivals > 0);
    setCentredText(mNewcomersLabel, std::to_string(arrivals));

    // Equal counts keep the last trend.
    const int departures = city->homelessThisMonth();
    std::string trend;
    // With 5 departures and 3 arrivals the text is 21, the other way round it is 20.
    if(departures > arrivals) trend = gameText(55, 21);
    else if(departures < arrivals) trend = gameText(55, 20);
    if(!trend.empty()) setCentredText(mTrendLabel, trend);

    setCentredText(mFreePlacesLabel, std::to_string(city->vacancies()));
    // The city's status is what immigrationReasonText takes as its limit. The label is filled even
    // while its box is hidden, so it is current when the box returns.
    setCentredText(mReasonLabel, gameText(55, immigrationReasonText(city->vacancies(), city->status())));
}
