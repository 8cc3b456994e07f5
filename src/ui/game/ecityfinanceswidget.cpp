/*
 * Builds a table of two yearly columns from arrays of amounts indexed by category, 0 to 5 for
 * income and 6 to 10 for expenses. initialize walks kRows from top to bottom, makes one widget for
 * each entry and adds the balance row after the loop. The amounts become label texts there, so
 * later changes to the player's finances do not show in an open panel.
 */
#include "ui/game/ecityfinanceswidget.h"

#include <array>
#include <string>

#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "campaign/eworldboard.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"

namespace {

using eFinances = eBoardPlayer::eFinances;

// One row of the table: a heading, a value row (its text and the sum of
// categories first to last), a line under the numbers or a space.
struct eFinanceRow {
    enum class eKind { heading, value, line, space } kind;
    // The index in text group 60; line and space rows do not read it.
    int text;
    // Both ends count, so 4, 4 is a single category and 0, 5 the income total. Value rows alone
    // use them.
    int first;
    int last;
};

using FK = eFinanceRow::eKind;
// The balance is marked by first = -1: income total - expense total.
constexpr std::array<eFinanceRow, 19> kRows{{
    {FK::heading, 10, 0, 0}, {FK::value, 8, 0, 0},   {FK::value, 9, 1, 1},
    {FK::value, 20, 2, 2},   {FK::value, 24, 3, 3},  {FK::value, 16, 4, 4},
    {FK::value, 27, 5, 5},   {FK::line, 0, 0, 0},    {FK::value, 25, 0, 5},
    {FK::space, 0, 0, 0},    {FK::heading, 17, 0, 0}, {FK::value, 11, 6, 6},
    {FK::value, 12, 7, 7},   {FK::value, 13, 8, 8},  {FK::value, 21, 9, 9},
    {FK::value, 22, 10, 10}, {FK::line, 0, 0, 0},    {FK::value, 26, 6, 10},
    {FK::space, 0, 0, 0},
}};

// Includes last, and gives 0 when first is above last. Neither end is checked against the array,
// so a new row in kRows must stay within its categories.
int sum(const eFinances& f, int first, int last) {
    int total = 0;
    for(int c = first; c <= last; c++) total += f[static_cast<size_t>(c)];
    return total;
}

// Negative when expenses are higher: an income of 900 and expenses of 1100 give -200.
int balance(const eFinances& f) { return sum(f, 0, 5) - sum(f, 6, 10); }

// The label is fitted before it is returned, so the caller can use its width to shift it.
eLabel* cell(eWidget* row, const std::string& text, int x) {
    auto* const label = new eLabel(row->window());
    label->setNoPadding();
    label->setSmallFontSize();
    label->setText(text);
    label->fitContent();
    row->addWidget(label);
    label->move(x, 0);
    return label;
}

eWidget* newRow(eWidget* owner) {
    auto* const row = new eWidget(owner->window());
    row->setNoPadding();
    return row;
}

} // namespace

void eCityFinancesWidget::initialize(eGameBoard* board, eCityId cityId) {
    eInfoWidget::initialize(gameText(60, 0));
    const int p = padding();
    // The left edges of the two number columns follow from a third of the inner width: width 640
    // and p 10 give e 200, x1 280 and x2 480.
    const int e = (width() - 4 * p) / 3;
    const int x1 = e + 8 * p;
    const int x2 = 2 * e + 8 * p;

    eWidget* const central = addCentralWidget();
    auto* const rows = new eWidget(window());
    rows->setNoPadding();

    // The braces zero every amount, so the full table can be built even when no player is found.
    eFinances last{};
    eFinances now{};
    const eWorldBoard* const world = board ? board->worldBoard() : nullptr;
    const int owner = world ? world->cityPlayer(cityId) : -1;
    if(const eBoardPlayer* const player = board ? board->boardPlayer(owner) : nullptr) {
        last = player->lastYearFinances();
        now = player->thisYearFinances();
    }

    const auto heading = [&](int text) {
        eWidget* const row = newRow(this);
        cell(row, gameText(60, text), 0);
        for(const auto& [t, x] : {std::pair{6, x1}, std::pair{7, x2}}) {
            // Placed at 0 first because its width is known only after fitting. It is then centred
            // on the column's x: a width of 60 at 280 starts at 250, while the numbers below start
            // at 280 itself.
            eLabel* const l = cell(row, gameText(60, t), 0);
            l->setX(x - l->width() / 2);
        }
        return row;
    };
    const auto values = [&](int text, int lastValue, int thisValue) {
        eWidget* const row = newRow(this);
        cell(row, gameText(60, text), 3 * p);
        cell(row, std::to_string(lastValue), x1);
        cell(row, std::to_string(thisValue), x2);
        return row;
    };
    for(const eFinanceRow& r : kRows) {
        eWidget* row = nullptr;
        switch(r.kind) {
        case FK::heading: row = heading(r.text); break;
        case FK::value: row = values(r.text, sum(last, r.first, r.last), sum(now, r.first, r.last)); break;
        case FK::line:
            row = newRow(this);
            for(const int x : {x1, x2}) {
                auto* const line = new eLineWidget(window());
                line->setNoPadding();
                int hw = 0;
                int hh = 0;
                // Only the hinted height is used; the length is fixed at 5 * p.
                line->sizeHint(hw, hh);
                line->resize(5 * p, hh);
                row->addWidget(line);
                line->move(x, 0);
            }
            break;
        case FK::space:
            // Not made by newRow, which clears the padding this blank row takes its size from.
            row = new eWidget(window());
            row->resize(2 * row->padding(), 2 * row->padding());
            break;
        }
        // A space has no children to fit, and its size is already set.
        if(r.kind != FK::space) row->fitContent();
        rows->addWidget(row);
    }
    rows->addWidget(values(18, balance(last), balance(now)));
    // Runs after the balance row is added, so that it is stacked with the others.
    rows->stackVertically();
    rows->fitContent();
    if(central) central->addWidget(rows);
    rows->move(0, 0);

    okButton()->setPressAction([this]() { deleteLater(); });
}
