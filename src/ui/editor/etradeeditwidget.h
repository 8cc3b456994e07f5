#pragma once

#include <vector>

#include "board/eresourcetype.h"
#include "ui/eframedwidget.h"

struct eResourceTrade;
class eFramedButton;
class eTradeResourceButton;

// The goods a world city buys or sells: one row per good (yearly limit,
// good, remove) and an "add" button under them. Every change rewrites the
// whole list from the rows, with empty traded amounts. The owner sizes the
// editor first and keeps the list alive while it is open.
class eTradeEditWidget : public eFramedWidget {
public:
    explicit eTradeEditWidget(eMainWindow* window) : eFramedWidget(window) {}

    void initialize(std::vector<eResourceTrade>* trades);

    const std::vector<eTradeResourceButton*>& rows() const { return mRows; }
    eWidget* listWidget() const { return mListWidget; }
    eFramedButton* addButton() const { return mAddButton; }

private:
    // A new row at the end of the list, not yet laid out.
    void addRow(eResourceType type, int count);
    // Takes the row away and closes the gap it leaves.
    void removeRow(eTradeResourceButton* row);
    // The rows stacked without gaps, the list fitted to them, the add button
    // under them.
    void layOut();
    // The list from the rows, in row order.
    void rewrite();

    std::vector<eResourceTrade>* mTrades = nullptr;
    eWidget* mContent = nullptr;
    eWidget* mListWidget = nullptr;
    eFramedButton* mAddButton = nullptr;
    std::vector<eTradeResourceButton*> mRows;
};
