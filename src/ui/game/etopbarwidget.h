#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/ewidget.h"

class eGameBoard;
class eGameWidget;
class eLabel;
class eButton;
class eTexture;
struct eDate;

// An icon with a number beside it, for the top bar.
class eTopWidget : public eWidget {
public:
    explicit eTopWidget(eMainWindow* window) : eWidget(window) {}

    // The icon, then the text in the small font beside it at 1.5 icon
    // widths, both centred vertically.
    void initialize(std::shared_ptr<eTexture> icon, const std::string& text);
    // Another text; the box refits to it.
    void setText(const std::string& text);

    eLabel* iconLabel() const { return mIconLabel; }
    eLabel* textLabel() const { return mTextLabel; }

private:
    eLabel* mIconLabel = nullptr;
    eLabel* mTextLabel = nullptr;
};

// The strip across the top of the game view, left of the game menu: the
// viewed city's name, the player's money, the city's population and the
// board's date, read again at every paint over a background of alternating
// plain and mirrored copies. In the scenario editor the date is a button
// that opens the date editor for the board's date.
class eTopBarWidget : public eWidget {
public:
    explicit eTopBarWidget(eMainWindow* window) : eWidget(window) {}

    // The children laid out from left to right with equal gaps, and the
    // height 12 x (interface size + 1); the owner sets the width first.
    void initialize();
    // Refreshes the texts from the board, then draws the background.
    void paintEvent(ePainter& painter) override;

    // Set by the game view after initialize; not owned.
    void setBoard(eGameBoard* board) { mBoard = board; }
    void setGameWidget(eGameWidget* view) { mGameWidget = view; }
    eGameBoard* board() const { return mBoard; }
    eGameWidget* gameWidget() const { return mGameWidget; }

    eLabel* cityLabel() const { return mCityLabel; }
    eTopWidget* moneyBox() const { return mMoneyBox; }
    eTopWidget* populationBox() const { return mPopulationBox; }
    eButton* dateButton() const { return mDateButton; }

    // The date button's action: the date editor for the board's date.
    void openDateEditor();
    // The date editor's action: the board's date and the button's text.
    void setBoardDate(const eDate& date);

    // Where the background's copies go on a bar of the width, right to
    // left, each with its mirrored flag (the first plain); none for a
    // texture without width.
    static std::vector<std::pair<int, bool>> backgroundCopies(int barWidth, int textureWidth);

private:
    // The texts from the board.
    void refreshTexts();
    // The board while it lives: the game view's board when the bar has a
    // view (null once that board is gone).
    eGameBoard* liveBoard() const;

    eGameBoard* mBoard = nullptr;
    eGameWidget* mGameWidget = nullptr;
    eLabel* mCityLabel = nullptr;
    eTopWidget* mMoneyBox = nullptr;
    eTopWidget* mPopulationBox = nullptr;
    eButton* mDateButton = nullptr;
};
