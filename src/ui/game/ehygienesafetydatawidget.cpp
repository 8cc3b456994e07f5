/*
 * Shows two text verdicts for the viewed city, one on house hygiene and one on disgruntled
 * residents. initialize builds both lines with starting texts, and updateData replaces them: it
 * reads two city figures, turns each into an index in text group 56 and refits the label. The two
 * verdict functions hold the thresholds and touch no widget, so the scale can change without the
 * layout.
 */
#include "ui/game/ehygienesafetydatawidget.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/game/eviewmodebutton.h"

int hygieneSafetyHygieneVerdict(int hygiene) {
    return verdictIndex(hygiene,
                        {{90, 12}, {85, 11}, {80, 10}, {75, 9}, {70, 8}, {65, 7}, {60, 6}, {55, 5}, {50, 4},
                         {45, 3}},
                        2);
}

int hygieneSafetyDisgruntledVerdict(int share) {
    return verdictIndex(share, {{8, 19}, {6, 20}, {4, 21}, {0, 22}}, 23);
}

void eHygieneSafetyDataWidget::initialize() {
    // The calls pass 5 and 6, 6 and 7, 7 and 8, then 8 and 9: the second number stays one ahead of
    // the first.
    for(int i = 0; i < 4; i++) addViewModeButton(5 + i, 6 + i);
    eDataWidget::initialize();

    eWidget* const inner = innerWidget();
    const int iw = inner->width();
    const int g = spacing();
    eMainWindow* const w = window();

    const auto label = [w](const std::string& text, bool verySmall, int colour) {
        auto* const l = new eLabel(w);
        l->setNoPadding();
        if(verySmall) {
            l->setVerySmallFontSize();
        } else {
            l->setTinyFontSize();
        }
        if(colour != 0) l->setColourStyle(colour);
        l->setText(text);
        l->fitContent();
        return l;
    };
    mHygieneLabel = label(gameText(56, 10), true, 2);
    mSafetyLabel = new eLabel(w);
    mSafetyLabel->setNoPadding();
    wrapPanelText(*mSafetyLabel, iw, g);
    mSafetyLabel->setLineAlignment(eAlignment::hcenter);
    mSafetyLabel->setVerySmallFontSize();
    mSafetyLabel->setColourStyle(2);
    mSafetyLabel->setText(gameText(56, 23));
    mSafetyLabel->fitContent();
    auto* const line = new eLineWidget(w);
    line->setNoPadding();
    line->fitContent();
    line->setWidth(iw);
    for(eWidget* const r : std::initializer_list<eWidget*>{label(gameText(56, 1), true, 0), mHygieneLabel, line,
                                                            label(gameText(56, 17), false, 0), mSafetyLabel}) {
        inner->addWidget(r);
        r->setX((iw - r->width()) / 2);
    }
    // Every line a spacing apart, the separator a spacing below and above.
    inner->stackVertically(g);
}

void eHygieneSafetyDataWidget::updateData() {
    // The hygiene label doubles as the sign that initialize has run; the safety label is made in
    // the same pass, so one test covers both.
    if(!mHygieneLabel) return;
    eGameBoard* const b = board();
    const eBoardCity* const city = b ? b->boardCity(viewedCity()) : nullptr;
    const int hygiene = city ? hygieneSafetyHygieneVerdict(city->houseAverageB()) : 2;
    const int safety = city ? hygieneSafetyDisgruntledVerdict(city->smallHouseFlagShare()) : 23;
    for(const auto& [label, index] : {std::pair{mHygieneLabel, hygiene}, std::pair{mSafetyLabel, safety}}) {
        label->setText(gameText(56, index));
        // A new text has a new width, so the label is refitted before it is centred: 40 wide in an
        // inner width of 100 gives x 30.
        label->fitContent();
        label->setX((innerWidget()->width() - label->width()) / 2);
    }
}
