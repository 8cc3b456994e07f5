#pragma once

#include "ui/ewidget.h"

class eGameBoard;
class eGameWidget;

// The strip across the top of the game view, left of the game menu: the
// viewed city's name, the player's money, the city's population and the
// board's date.
//
// Built so far: its size and the board and view it shows. Its children,
// their texts and its background are not yet available: wire in here.
class eTopBarWidget : public eWidget {
public:
    explicit eTopBarWidget(eMainWindow* window) : eWidget(window) {}

    // Padding 0 and the height 12 x (interface size + 1); the owner sets
    // the width first.
    void initialize();

    // Set by the game view after initialize; not owned.
    void setBoard(eGameBoard* board) { mBoard = board; }
    void setGameWidget(eGameWidget* view) { mGameWidget = view; }
    eGameBoard* board() const { return mBoard; }
    eGameWidget* gameWidget() const { return mGameWidget; }

private:
    eGameBoard* mBoard = nullptr;
    eGameWidget* mGameWidget = nullptr;
};
