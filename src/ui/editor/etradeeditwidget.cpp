/*
 * Edits a list of trades through one row widget per entry. The list is read once to make the rows;
 * from then on mRows is what counts, and each add, removal or change in a row rebuilds the list
 * from it.
 */
#include "ui/editor/etradeeditwidget.h"

#include <algorithm>

#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/editor/eresourcebutton.h"
#include "ui/editor/etraderesourcebutton.h"
#include "ui/eframedbutton.h"
#include "ui/evaluewidgets.h"

void eTradeEditWidget::initialize(std::vector<eResourceTrade>* trades) {
    const int p = padding();
    setType(1);
    mContent = new eWidget(window());
    mContent->move(2 * p, 2 * p);
    // Leaves 2p on each side: with p = 5 a width of 300 gives 280, starting at x = 10.
    mContent->resize(width() - 4 * p, height() - 4 * p);
    addWidget(mContent);

    mListWidget = new eWidget(window());
    mListWidget->setWidth(mContent->width());
    mContent->addWidget(mListWidget);

    mTrades = trades;
    if(mTrades) {
        for(const eResourceTrade& t : *mTrades) addRow(t.type, t.max);
    }

    mAddButton = new eFramedButton(languageText("add"), window());
    mAddButton->disableUnderline();
    mAddButton->fitContent();
    mContent->addWidget(mAddButton);
    mAddButton->align(eAlignment::hcenter);
    mAddButton->setPressAction([this]() {
        addRow(eResourceType::marble, 12);
        // addRow places the row horizontally but does not stack it, so the layout has to follow.
        layOut();
        rewrite();
    });
    layOut();
}

void eTradeEditWidget::addRow(eResourceType type, int count) {
    auto* const row = new eTradeResourceButton(window());
    // The row passes its own pointer to removeRow, which stays right when rows before it go, as an
    // index would not.
    row->initialize(type, count, [this]() { rewrite(); }, [this, row]() { removeRow(row); });
    mListWidget->addWidget(row);
    row->setX((mListWidget->width() - row->width()) / 2);
    mRows.push_back(row);
}

void eTradeEditWidget::removeRow(eTradeResourceButton* row) {
    const auto it = std::find(mRows.begin(), mRows.end(), row);
    if(it != mRows.end()) mRows.erase(it);
    // The call comes from a button inside the row, so the row must outlive that button's press
    // handler.
    row->deleteLater();
    layOut();
    rewrite();
}

// The list is fitted before the content is stacked, because the add button's place depends on the
// list's height.
void eTradeEditWidget::layOut() {
    mListWidget->stackVertically(0);
    mListWidget->fitHeight();
    mContent->stackVertically(0);
}

void eTradeEditWidget::rewrite() {
    if(!mTrades) return;
    // Clearing makes pointers and iterators into the owner's list invalid after any edit.
    mTrades->clear();
    for(const eTradeResourceButton* row : mRows) {
        eResourceTrade t;
        t.type = row->resourceButton()->resource();
        t.max = row->valueButton()->value();
        mTrades->push_back(t);
    }
}
