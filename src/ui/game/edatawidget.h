#pragma once

#include "board/ecityid.h"
#include "ui/ewidget.h"

class eBasicButton;
class eGameBoard;
class eGameWidget;

// The base of the advisor panels of the game menu's pages: the board the
// panel reads, the paint counter that paces the recomputing of its
// numbers, the game view it works with, and the frame every panel shares:
// a framed body with an inner widget for the panel's rows and a hidden
// more-info button in the body's bottom-right corner.
//
// Built so far: the frame without the column of view-mode buttons, and the
// viewed city. The view-mode buttons and the panels' rows are not yet
// available: wire in here.
class eDataWidget : public eWidget {
public:
    eDataWidget(eGameBoard* board, eMainWindow* window) : eWidget(window), mBoard(board) {}

    // Builds the frame once the game menu has set the panel's size W x H:
    // a spacer of 2g, the framed body (type 2, W x (H + g), half padding),
    // the inner widget g in from the body's edges and the hidden more-info
    // button g in from its bottom-right corner; the panel ends H + 3g high.
    virtual void initialize();
    // The next paint recomputes the numbers.
    virtual void resetRefreshCounter() { mPaintCount = 0; }
    // Opens the panel's detail dialog; nothing in the base.
    virtual void openMoreInfo() {}

    void setGameWidget(eGameWidget* view) { mGameWidget = view; }

    // The city whose numbers the panel shows: the view's city while the
    // human player owns it (or it is -1 or -2), else the last such city.
    eCityId viewedCity();
    // The panel spacing g = int(3 x scale).
    int spacing() const;

    eGameBoard* board() const { return mBoard; }
    eGameWidget* gameWidget() const { return mGameWidget; }
    int paintCount() const { return mPaintCount; }
    void setPaintCount(int count) { mPaintCount = count; }
    eCityId lastViewedCity() const { return mLastViewedCity; }
    eBasicButton* moreInfoButton() const { return mMoreInfoButton; }
    eWidget* innerWidget() const { return mInnerWidget; }

private:
    eGameBoard* mBoard = nullptr;
    int mPaintCount = 0;
    eCityId mLastViewedCity = -1;
    eGameWidget* mGameWidget = nullptr;
    eBasicButton* mMoreInfoButton = nullptr;
    eWidget* mInnerWidget = nullptr;
};
