/*
 * Shows the labour figures of the viewed city and lets the player change its wage level.
 * initialize() builds fixed blocks from top to bottom, each placed below the one before it, and
 * updateData() later only replaces texts and switches between the two blocks that share the last
 * place. The wage buttons work from the level the panel shows: setWageLevel() writes it to the
 * city, has the workers redistributed and updates the panel at once, without waiting for the next
 * refresh. The small helpers keep labels fitted and centred in their blocks.
 */
#include "ui/game/eemploymentdatawidget.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eworkforce.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eviewmodebutton.h"
#include "ui/game/eworkforceallocationwidget.h"


namespace {

enum class eEmploymentFont { verySmall, small };

// A label of the panel: padding 0, the font, the colour style and, when
// wrap is set, wrapped at that width with its lines centred gap apart;
// fitted.
eLabel* employmentLabel(eMainWindow* w, const std::string& text, eEmploymentFont font, int colour = 0,
                        int wrap = 0, int gap = 0) {
    auto* const l = new eLabel(w);
    l->setNoPadding();
    if(font == eEmploymentFont::verySmall) {
        l->setVerySmallFontSize();
    } else {
        l->setSmallFontSize();
    }
    if(colour != 0) l->setColourStyle(colour);
    // Wrapping is set up before the fit below, so that the label is measured with its lines
    // already broken.
    if(wrap > 0) {
        wrapPanelText(*l, wrap, gap);
        l->setLineAlignment(eAlignment::hcenter);
    }
    l->setText(text);
    l->fitContent();
    return l;
}

// A plain widget without padding.
eWidget* employmentBlock(eMainWindow* w) {
    auto* const b = new eWidget(w);
    b->setNoPadding();
    return b;
}

// Uses the parent's current width, so the child must have been added and the parent sized first. A
// child without a parent stays where it is; one wider than its parent gets a negative x and sticks
// out on both sides.
void employmentCentre(eWidget& child) {
    if(eWidget* const p = child.parent()) child.setX((p->width() - child.width()) / 2);
}

// The block's children one under the other gap apart, the block fitted
// to them and each centred in it.
void employmentFinishBlock(eWidget& block, int gap) {
    block.stackVertically(gap);
    block.fitContent();
    // Centring comes last because the block has its final width only after fitContent().
    for(eWidget* const c : block.children()) employmentCentre(*c);
}

// Refits the label after a change of text and centres it again in its block. The block keeps the
// width it got in initialize(): in a block 60 wide a label of 80 goes to x = -10, still centred.
void employmentSetText(eLabel& label, const std::string& text) {
    label.setText(text);
    label.fitContent();
    employmentCentre(label);
}

} // namespace

std::string employmentLevelText(int level) {
    return gameText(285, level >= 0 && level <= 5 ? level : -1);
}

void eEmploymentDataWidget::initialize() {
    // Registered before the base lays out the frame, which subtracts the button's height from the
    // body.
    mViewModeButton = addViewModeButton(3, 4);
    eDataWidget::initialize();

    // The inner widget exists only once the base initialize() has run.
    eWidget* const inner = innerWidget();
    const int iw = inner->width();
    const int g = spacing();
    eMainWindow* const w = window();

    // The wage level with its buttons.
    auto* const wageBlock = employmentBlock(w);
    eLabel* const wageCaption = employmentLabel(w, gameText(131, 1), eEmploymentFont::verySmall);
    // Level 3 is also the initial value of mShownWageLevel, so text and state agree before the
    // first refresh.
    mWageLevelLabel = employmentLabel(w, gameText(285, 3), eEmploymentFont::verySmall, 2);
    auto* const buttons = employmentBlock(w);
    mDownButton = new eDownButton(w);
    mDownButton->setPressAction([this]() { lowerWagesAction(); });
    mUpButton = new eUpButton(w);
    mUpButton->setPressAction([this]() { raiseWagesAction(); });
    buttons->addWidget(mDownButton);
    buttons->addWidget(mUpButton);
    buttons->stackHorizontally();
    buttons->fitContent();
    // The casts give the braced list a single element type, which the loop needs to compile. The
    // order of the list is the order from top to bottom.
    for(eWidget* const c : {static_cast<eWidget*>(wageCaption), static_cast<eWidget*>(mWageLevelLabel), buttons}) {
        wageBlock->addWidget(c);
    }
    // The block is finished before it is centred in the inner widget, since the centring needs its
    // final width.
    employmentFinishBlock(*wageBlock, g);
    inner->addWidget(wageBlock);
    employmentCentre(*wageBlock);
    wageBlock->setY(0);

    // The wages.
    auto* const wagesBlock = employmentBlock(w);
    wagesBlock->addWidget(employmentLabel(w, gameText(50, 16), eEmploymentFont::verySmall, 0, iw, g));
    mWagesLabel = employmentLabel(w, "0 dr", eEmploymentFont::small, 2);
    wagesBlock->addWidget(mWagesLabel);
    employmentFinishBlock(*wagesBlock, g);
    inner->addWidget(wagesBlock);
    employmentCentre(*wagesBlock);
    wagesBlock->setY(wageBlock->y() + wageBlock->height() + g);

    auto* const line = new eLineWidget(w);
    line->setNoPadding();
    line->fitContent();
    line->setWidth(iw);
    inner->addWidget(line);
    line->move(0, wagesBlock->y() + wagesBlock->height() + g);

    // The employed.
    auto* const employedBlock = employmentBlock(w);
    employedBlock->addWidget(employmentLabel(w, gameText(50, 12), eEmploymentFont::verySmall, 0, iw, g));
    mEmployedLabel = employmentLabel(w, "0", eEmploymentFont::small, 2);
    employedBlock->addWidget(mEmployedLabel);
    employmentFinishBlock(*employedBlock, g);
    inner->addWidget(employedBlock);
    employmentCentre(*employedBlock);
    employedBlock->setY(line->y() + line->height() + g);
    // Both of the following blocks are placed at this y, so only one of them may be visible at a
    // time.
    const int lastY = employedBlock->y() + employedBlock->height() + g;

    // The unemployed or, in the same place, the vacant jobs.
    mUnemployedBlock = employmentBlock(w);
    mUnemployedBlock->addWidget(employmentLabel(w, gameText(50, 13), eEmploymentFont::verySmall));
    mUnemployedLabel = employmentLabel(w, "0", eEmploymentFont::small, 2);
    mUnemployedBlock->addWidget(mUnemployedLabel);
    employmentFinishBlock(*mUnemployedBlock, g);
    inner->addWidget(mUnemployedBlock);
    employmentCentre(*mUnemployedBlock);
    mUnemployedBlock->setY(lastY);
    // updateData() takes over from here and shows this block as soon as no job is vacant.
    mUnemployedBlock->hide();

    mVacanciesBlock = employmentBlock(w);
    mVacanciesBlock->addWidget(employmentLabel(w, gameText(61, 13), eEmploymentFont::verySmall, 0, iw, g));
    mVacanciesLabel = employmentLabel(w, "0", eEmploymentFont::small, 2);
    mVacanciesBlock->addWidget(mVacanciesLabel);
    employmentFinishBlock(*mVacanciesBlock, g);
    inner->addWidget(mVacanciesBlock);
    employmentCentre(*mVacanciesBlock);
    mVacanciesBlock->setY(lastY);

    moreInfoButton()->show();
}

void eEmploymentDataWidget::updateData() {
    // The labels are created together in initialize(), so this one stands for all of them: before
    // that call there is nothing to fill.
    if(!mWagesLabel) return;
    eGameBoard* const b = board();
    const eBoardCity* const city = b ? b->boardCity(viewedCity()) : nullptr;
    if(!city) return;
    // The city's level replaces the shown one at each refresh, so a change made elsewhere reaches
    // the wage buttons too.
    mShownWageLevel = city->wageLevel();
    mWageLevelLabel->setText(employmentLevelText(mShownWageLevel));

    const eWorkforce& f = city->workforce();
    const int jobs = f.jobs();
    const int workers = f.workers();
    // The smaller count is the number employed, so neither difference below is negative and at
    // most one is above zero. With 120 jobs and 90 workers, 90 are employed and 30 jobs are
    // vacant; with 90 jobs and 120 workers, 30 are unemployed.
    const int employed = std::min(jobs, workers);
    // Wide: a damaged count may lie anywhere in the int range.
    const long long vacant = static_cast<long long>(jobs) - employed;
    const long long unemployed = static_cast<long long>(workers) - employed;
    // When jobs and workers are equal, the unemployed block is the one shown, with a 0.
    mVacanciesBlock->setVisible(vacant > 0);
    mUnemployedBlock->setVisible(vacant <= 0);

    employmentSetText(*mWagesLabel, std::to_string(f.wages()) + " " + gameText(6, 0));
    employmentSetText(*mEmployedLabel, std::to_string(employed));
    employmentSetText(*mVacanciesLabel, std::to_string(vacant));
    std::string text = std::to_string(unemployed);
    // The share truncates.
    if(workers != 0) text += " (" + std::to_string(unemployed * 100 / workers) + "%)";
    employmentSetText(*mUnemployedLabel, text);
}

// The level is not checked here; lowerWagesAction() and raiseWagesAction() keep it within 0 to 5,
// and another caller must do the same.
void eEmploymentDataWidget::setWageLevel(int level) {
    eGameBoard* const b = board();
    if(eBoardCity* const city = b ? b->boardCity(viewedCity()) : nullptr) {
        city->setWageLevel(level);
        // Follows the change of level, so that the workers are distributed under the new wages.
        city->distributeWorkforce();
    }
    // Stored at once so that a second click before the next refresh builds on the first: two
    // clicks up from 3 give 5.
    mShownWageLevel = level;
    if(mWageLevelLabel) mWageLevelLabel->setText(employmentLevelText(level));
}

void eEmploymentDataWidget::lowerWagesAction() {
    if(mShownWageLevel > 0) setWageLevel(mShownWageLevel - 1);
}

void eEmploymentDataWidget::raiseWagesAction() {
    if(mShownWageLevel < 5) setWageLevel(mShownWageLevel + 1);
}

void eEmploymentDataWidget::openMoreInfo() {
    eGameWidget* const view = gameWidget();
    if(!view) return;
    const eCityId c = viewedCity();
    // These ids belong to nobody; -1 is also what viewedCity() returns before a city of the player
    // was viewed.
    if(c == -1 || c == -2) return;
    auto* const panel = new eWorkforceAllocationWidget(window(), view, false, false);
    panel->initialize(board(), c);
    view->openDialog(panel);
}
