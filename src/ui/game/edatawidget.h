#pragma once

#include "board/ecityid.h"
#include "ui/ewidget.h"

class eGameBoard;
class eGameWidget;

// The base of the advisor panels of the game menu's pages: the board the
// panel reads, the paint counter that paces the recomputing of its
// numbers, and the game view it works with.
//
// Built so far: what the game menu calls. The frame (view-mode buttons,
// framed body, more-info button) and the panels' rows are not yet
// available: wire in here.
class eDataWidget : public eWidget {
public:
    eDataWidget(eGameBoard* board, eMainWindow* window) : eWidget(window), mBoard(board) {}

    // Builds the panel once the game menu has set its size. Not yet
    // available: wire in here (the frame and the rows).
    virtual void initialize() {}
    // The next paint recomputes the numbers.
    virtual void resetRefreshCounter() { mPaintCount = 0; }
    // Opens the panel's detail dialog; nothing in the base.
    virtual void openMoreInfo() {}

    void setGameWidget(eGameWidget* view) { mGameWidget = view; }

    eGameBoard* board() const { return mBoard; }
    eGameWidget* gameWidget() const { return mGameWidget; }
    int paintCount() const { return mPaintCount; }
    void setPaintCount(int count) { mPaintCount = count; }
    eCityId lastViewedCity() const { return mLastViewedCity; }

private:
    eGameBoard* mBoard = nullptr;
    int mPaintCount = 0;
    eCityId mLastViewedCity = -1;
    eGameWidget* mGameWidget = nullptr;
};
