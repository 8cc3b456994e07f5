/*
 * Builds one row per employment sector and one button per produced good, then lets their actions
 * change the city. An arrow changes a priority and marks the sectors dirty; updateNumbers then
 * recalculates the shares and rewrites the labels, which initialize stored by sector index. The
 * goods buttons change production first and end in the same refresh. Jobs and workers are read
 * from the city each time, so the labels are only a display.
 */
#include "ui/game/eworkforceallocationwidget.h"

#include <cmath>
#include <vector>

#include "board/eboardcity.h"
#include "board/eemploymentsectors.h"
#include "board/egameboard.h"
#include "board/eworkforce.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/evaluewidgets.h"

namespace {

// Rounds to the nearest pixel: at scale 1.25 a base of 150 is 187.5 and gives 188.
int scaled(double s, int base) { return static_cast<int>(std::lround(base * s)); }

// The owner only lends its window; the caller has to add the new widget to a parent.
eWidget* plainWidget(eWidget* owner) {
    auto* const w = new eWidget(owner->window());
    w->setNoPadding();
    return w;
}

eLabel* smallLabel(eWidget* owner, const std::string& text) {
    auto* const label = new eLabel(owner->window());
    label->setNoPadding();
    label->setSmallFontSize();
    label->setText(text);
    label->fitContent();
    return label;
}

// A cell of a sector row: the widget in a plain cell of the column's
// width at x, as high as the widget.
eWidget* rowCell(eWidget* row, eWidget* content, int x, int width) {
    eWidget* const cell = plainWidget(row);
    cell->addWidget(content);
    // The fixed width keeps the columns aligned however long the text in them is.
    cell->resize(width, content->height());
    row->addWidget(cell);
    cell->move(x, 0);
    return cell;
}

// Style 0 means that every job is filled, which includes a sector with no jobs and no workers.
int numberStyle(int employed, int jobs) { return employed == jobs ? 0 : 2; }

// Priorities 0 to 5 use the texts 24 to 29.
std::string priorityName(int priority) { return gameText(50, 24 + priority); }

// Places the children one under the other from 0 and fits the widget.
void finishColumn(eWidget* column) {
    column->stackVertically();
    column->fitContent();
}

} // namespace

// Looked up again for every action, so the panel keeps no city pointer that could go stale.
eBoardCity* eWorkforceAllocationWidget::city() const {
    return mBoard ? mBoard->boardCity(mCityId) : nullptr;
}

void eWorkforceAllocationWidget::initialize(eGameBoard* board, eCityId cityId) {
    mBoard = board;
    mCityId = cityId;
    eInfoWidget::initialize(gameText(50, 0));
    // Set before the early return, so that a panel without a city can still be closed.
    okButton()->setPressAction([this]() { deleteLater(); });
    eBoardCity* const c = city();
    if(!c) return;

    const double s = interfaceScale();
    const int u = static_cast<int>(10 * s);
    const int widths[4] = {scaled(s, 150), scaled(s, 240), scaled(s, 60), scaled(s, 60)};
    // At scale 1 the columns start at 0, 150, 390 and 450.
    const int xs[4] = {0, widths[0], widths[0] + widths[1], widths[0] + widths[1] + widths[2]};
    eEmploymentSectors& sectors = c->sectors();

    eWidget* const table = plainWidget(this);
    for(int n = 0; n < eEmploymentSectors::sCount; n++) {
        eWidget* const row = plainWidget(this);

        eWidget* const priority = plainWidget(row);
        auto* const down = new eSmallDownButton(window());
        auto* const up = new eSmallUpButton(window());
        eLabel* const name = smallLabel(this, priorityName(sectors.priority()[n]));
        priority->addWidget(down);
        priority->addWidget(up);
        priority->addWidget(name);
        priority->stackHorizontally();
        priority->fitContent();
        priority->setWidth(widths[0]);
        row->addWidget(priority);
        down->setPressAction([this, n, name]() { lowerPriority(n, name); });
        up->setPressAction([this, n, name]() { raisePriority(n, name); });

        // Sector n is named by text n + 1, except that sector 5 of an Atlantean city takes text 9
        // instead of 6.
        const bool atlantean = c->atlantean() && n == 5;
        rowCell(row, smallLabel(this, gameText(50, atlantean ? 9 : n + 1)), xs[1], widths[1]);

        eLabel* const jobs = smallLabel(this, std::to_string(sectors.sectorJobs()[n]));
        rowCell(row, jobs, xs[2], widths[2]);
        mJobsLabels[n] = jobs;

        // The workers read the distribution as it stands now.
        updateDistribution();
        const int employed = sectors.allocated()[n];
        eLabel* const workers = smallLabel(this, std::to_string(employed));
        workers->setColourStyle(numberStyle(employed, sectors.sectorJobs()[n]));
        rowCell(row, workers, xs[3], widths[3]);
        mEmployedLabels[n] = workers;

        row->fitContent();
        table->addWidget(row);
    }

    // Made after the rows but added to the panel before them, which puts it on top. It uses the
    // same offsets and widths as the cells.
    eWidget* const heading = plainWidget(this);
    const int headings[4] = {18, 19, 10, 11};
    for(int i = 0; i < 4; i++) {
        auto* const label = new eLabel(window());
        label->setNoPadding();
        label->setTinyFontSize();
        label->setText(gameText(50, headings[i]));
        label->fitContent();
        label->setWidth(widths[i]);
        heading->addWidget(label);
        label->move(xs[i], 0);
    }
    heading->fitContent();
    addWidget(heading, heading->height());

    finishColumn(table);
    // The extra 2 * u is room for the frame: at scale 1 a table 200 high gets a frame of 220.
    eWidget* const frame = addFramedWidget(table->height() + 2 * u);
    frame->addWidget(table);
    table->setWidth(frame->width());

    auto* const explanation = new eLabel(gameText(50, 22), window());
    explanation->setNoPadding();
    explanation->fitContent();
    auto* const detail = new eLabel(window());
    detail->setNoPadding();
    detail->setTinyFontSize();
    detail->setText(gameText(50, 23));
    detail->fitContent();
    eWidget* const notes = addEmptyWidget(explanation->height() + detail->height());
    notes->addWidget(explanation);
    notes->addWidget(detail);
    notes->stackVertically();
    explanation->align(eAlignment::hcenter);

    // The goods: one row per good the city produces, in columns u apart
    // that never grow taller than the frame's inner height.
    const int available = remainingHeight();
    eWidget* const section = plainWidget(this);
    eWidget* column = plainWidget(this);
    int running = 2 * u;
    int uiSize = 0;
    int multiplier = 1;
    interfaceSizeIndices(uiSize, multiplier);
    for(const eResourceType r : eResourceType::fromMask(0x3fffff)) {
        int producers = 0;
        // A good counts as produced when the city has at least one building of a type that makes
        // it; the others get no row.
        for(const eBuildingType type : producerBuildings(r)) producers += c->countBuildingsMatching(type);
        if(producers == 0) continue;
        eWidget* const row = plainWidget(this);

        auto* const icon = new eLabel(window());
        icon->setNoPadding();
        icon->setTexture(eResourceType::icon(uiSize, r));
        icon->fitContent();
        rowCell(row, icon, 0, scaled(s, 30));

        // The name without the star is handed to the action, which can then add or drop the star
        // without reading the button's text.
        const std::string plain = eResourceType::name(r);
        const bool halted = board->isProductionStopped(cityId, r);
        auto* const button = new eButton(window());
        button->setNoPadding();
        button->setSmallFontSize();
        button->setText(halted ? plain + "*" : plain);
        button->setColourStyle(halted ? 2 : 0);
        button->fitContent();
        button->setPressAction([this, r, button, plain]() { toggleProduction(r, button, plain); });
        rowCell(row, button, scaled(s, 30), scaled(s, 90));
        row->fitContent();

        running += row->height();
        // The count starts at 2 * u for the frame. With 200 available, u of 10 and rows 30 high,
        // six rows reach exactly 200 and the seventh opens a new column, counted from 50. A row
        // too tall for an empty column is still placed there, so no empty column is left behind.
        if(running > available && !column->children().empty()) {
            finishColumn(column);
            section->addWidget(column);
            column = plainWidget(this);
            running = 2 * u + row->height();
        }
        column->addWidget(row);
    }
    // The loop only closes a column when the next one starts, so the last is still open here. It
    // is empty when the city produces nothing.
    finishColumn(column);
    section->addWidget(column);
    section->stackHorizontally(u);
    section->fitContent();
    addFramedWidget(available)->addWidget(section);
}

void eWorkforceAllocationWidget::updateDistribution() {
    eBoardCity* const c = city();
    if(!c) return;
    eEmploymentSectors& s = c->sectors();
    const int workers = c->workforce().workers();
    // Compared before the new number is stored, otherwise the change would go unnoticed and the
    // old shares would stay.
    if(workers != s.workers()) s.setDirty(true);
    s.setWorkers(workers);
    if(s.dirty()) s.distribute();
}

void eWorkforceAllocationWidget::updateNumbers() {
    eBoardCity* const c = city();
    if(!c) return;
    eEmploymentSectors& s = c->sectors();
    for(int n = 0; n < eEmploymentSectors::sCount; n++) {
        updateDistribution();
        const int jobs = s.sectorJobs()[n];
        const int employed = s.allocated()[n];
        // The map gives null for a sector whose row was not built, and such a sector is passed
        // over.
        if(eLabel* const l = mEmployedLabels[n]) {
            l->setText(std::to_string(employed));
            l->setColourStyle(numberStyle(employed, jobs));
            l->fitContent();
        }
        if(eLabel* const l = mJobsLabels[n]) {
            l->setText(std::to_string(jobs));
            l->fitContent();
        }
    }
}

void eWorkforceAllocationWidget::stepPriority(int sector, eLabel* label, int by) {
    eBoardCity* const c = city();
    if(!c) return;
    eEmploymentSectors& s = c->sectors();
    const int priority = s.priority()[sector] + by;
    // A step beyond 0 or 5 leaves the priority, the label and the shares as they were.
    if(priority < 0 || priority > 5) return;
    s.priority()[sector] = priority;
    // The number of workers has not changed, so without this mark updateDistribution would see no
    // reason to recalculate.
    s.setDirty(true);
    label->setText(priorityName(priority));
    label->fitContent();
    updateNumbers();
    // Called last, when updateNumbers has already brought the sectors' shares up to date with the
    // new priority.
    c->distributeWorkforce();
}

void eWorkforceAllocationWidget::lowerPriority(int sector, eLabel* label) {
    stepPriority(sector, label, -1);
}

void eWorkforceAllocationWidget::raisePriority(int sector, eLabel* label) {
    stepPriority(sector, label, 1);
}

void eWorkforceAllocationWidget::toggleProduction(eResourceType good, eButton* button,
                                                  const std::string& name) {
    eBoardCity* const c = city();
    if(!c) return;
    // The board decides which way to switch, not the look of the button.
    if(mBoard->isProductionStopped(mCityId, good)) {
        button->setColourStyle(0);
        button->setText(name);
        button->fitContent();
        c->resumeProduction(good);
    } else {
        button->setColourStyle(2);
        button->setText(name + "*");
        button->fitContent();
        c->stopProduction(good);
    }
    // Runs after the stop or resume, so that the rows show the jobs and workers that result from
    // it.
    updateNumbers();
}
