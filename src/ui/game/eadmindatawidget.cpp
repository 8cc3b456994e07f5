/*
 * Shows the viewed city's tax level with two arrows to change it, the taxes taken this year and a
 * percentage worked out from taxes and population. The lines are built once with placeholder
 * texts, and updateData then refills them from the board. An arrow press writes the new level to
 * the city and redraws that line at once, while the other figures wait for the next updateData.
 * The level last shown is kept in the panel, and the arrows step from it.
 */
#include "ui/game/eadmindatawidget.h"

#include <algorithm>
#include <cmath>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/ecityfinanceswidget.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

// A label of the panel: padding 0, fitted; the numbers in the tiny font
// wrapped at the width with their lines centred gap apart, the rest in the
// very small font.
eLabel* adminLabel(eMainWindow* w, const std::string& text, int colour, int wrap, int gap = 0) {
    auto* const l = new eLabel(w);
    l->setNoPadding();
    if(wrap > 0) {
        l->setTinyFontSize();
        wrapPanelText(*l, wrap, gap);
        l->setLineAlignment(eAlignment::hcenter);
    } else {
        l->setVerySmallFontSize();
    }
    if(colour != 0) l->setColourStyle(colour);
    l->setText(text);
    l->fitContent();
    return l;
}

void adminCentre(eWidget& child) {
    // Does nothing without a parent, so a label must be added before it is centred.
    if(eWidget* const p = child.parent()) child.setX((p->width() - child.width()) / 2);
}

void adminSetText(eLabel& label, const std::string& text) {
    // A new text changes the width, so the label is fitted and centred again each time.
    label.setText(text);
    label.fitContent();
    adminCentre(label);
}

} // namespace

std::string taxLevelText(int level) {
    // The index of each level's rate among the seven rates in rising order.
    static constexpr int kRank[7] = {0, 2, 1, 3, 4, 5, 6};
    // The range test keeps a level outside 0 to 6 from reading past the table; such a level asks
    // for entry -1.
    return gameText(286, level >= 0 && level <= 6 ? kRank[level] : -1);
}

int taxShare(int taxes, int population) {
    if(population == 0) return 0;
    // Multiplying by 100.0 works in floating point, so large sums do not overflow an int. 250
    // taxes from 300 people give 83; 900 give 300, cut to 100.
    const double share = std::round(taxes * 100.0 / population);
    return static_cast<int>(std::clamp(share, 0.0, 100.0));
}

void eAdminDataWidget::initialize() {
    mViewModeButton = addViewModeButton(9, 20);
    eDataWidget::initialize();

    eWidget* const inner = innerWidget();
    const int iw = inner->width();
    const int g = spacing();
    eMainWindow* const w = window();

    eLabel* const title = adminLabel(w, gameText(131, 0), 0, 0);
    mTaxLevelLabel = adminLabel(w, gameText(286, 3), 2, 0);
    auto* const buttons = new eWidget(w);
    buttons->setNoPadding();
    mDownButton = new eDownButton(w);
    mDownButton->setPressAction([this]() { lowerTaxAction(); });
    mUpButton = new eUpButton(w);
    mUpButton->setPressAction([this]() { raiseTaxAction(); });
    buttons->addWidget(mDownButton);
    buttons->addWidget(mUpButton);
    // Stacked before fitting, because the size is the bounding box of the placed children: two
    // arrows 20 wide give 40, but would give 20 while both stood at 0.
    buttons->stackHorizontally();
    buttons->fitContent();
    mTaxesLabel = adminLabel(w, gameText(60, 4) + " 0 " + gameText(8, 1), 0, iw, g);
    mShareLabel = adminLabel(w, "0% " + gameText(60, 5), 0, iw, g);
    for(eWidget* const c : std::initializer_list<eWidget*>{title, mTaxLevelLabel, buttons, mTaxesLabel, mShareLabel}) {
        inner->addWidget(c);
        adminCentre(*c);
    }
    // Every line a spacing apart.
    inner->stackVertically(g);

    moreInfoButton()->show();
}

void eAdminDataWidget::updateData() {
    // The labels are missing until initialize has run.
    if(!mTaxesLabel) return;
    eGameBoard* const b = board();
    const eBoardCity* const city = b ? b->boardCity(viewedCity()) : nullptr;
    // The panel steps from the city's own level, whichever city it shows.
    if(city) {
        mShownTaxLevel = city->taxLevel();
        showTaxLevel();
    }
    // Without a city both figures fall to 0, while the tax level keeps its last text.
    const int taxes = city ? city->taxesThisYear() : 0;
    adminSetText(*mTaxesLabel, gameText(60, 4) + " " + std::to_string(taxes) + " " + gameText(8, 1));
    const int share = city ? taxShare(taxes, city->population()) : 0;
    adminSetText(*mShareLabel, std::to_string(share) + "% " + gameText(60, 5));
    // The refitted lines may have changed height, so they are stacked again; this leaves their
    // centring alone.
    innerWidget()->stackVertically(spacing());
}

void eAdminDataWidget::showTaxLevel() {
    if(mTaxLevelLabel) adminSetText(*mTaxLevelLabel, taxLevelText(mShownTaxLevel));
}

void eAdminDataWidget::setTaxLevel(int level) {
    eGameBoard* const b = board();
    if(eBoardCity* const city = b ? b->boardCity(viewedCity()) : nullptr) city->setTaxLevel(level);
    // Taken over even when no city was found; the next updateData that finds one replaces it with
    // the city's own level.
    mShownTaxLevel = level;
    showTaxLevel();
}

void eAdminDataWidget::lowerTaxAction() {
    // Together with the test in raiseTaxAction this keeps steps within 0 to 6, the levels
    // taxLevelText has entries for.
    if(mShownTaxLevel > 0) setTaxLevel(mShownTaxLevel - 1);
}

void eAdminDataWidget::raiseTaxAction() {
    if(mShownTaxLevel < 6) setTaxLevel(mShownTaxLevel + 1);
}

void eAdminDataWidget::openMoreInfo() {
    eGameWidget* const view = gameWidget();
    if(!view) return;
    const eCityId c = viewedCity();
    // These two ids open no panel.
    if(c == -1 || c == -2) return;
    auto* const panel = new eCityFinancesWidget(window(), view, false, true);
    panel->initialize(board(), c);
    view->openDialog(panel);
}
