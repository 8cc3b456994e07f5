#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "board/eboardpointer.h"
#include "board/ecityid.h"
#include "ui/ewidget.h"
#include "ui/game/eviewmode.h"

class eBasicButton;
class eBoardCity;
class eGameBoard;
class eGameWidget;
class eLabel;
class eLabelBase;
class eOverviewEntry;
class eViewModeButton;

// The base of the advisor panels of the game menu's pages. Every panel has
// the same frame: a centred column of view-mode buttons on top, a spacer of
// 2g, and a framed body holding the inner widget (the panel's rows) and a
// hidden more-info button in its bottom-right corner; g = int(3 x scale).
//
// A panel is built in this order by the game menu: constructor (board,
// window), resize to the page's W x H, initialize(), setGameWidget(). A
// panel's initialize() adds its view-mode buttons (addViewModeButton), calls
// eDataWidget::initialize(), then adds its rows to innerWidget(); a panel
// with a detail dialog shows moreInfoButton() and overrides openMoreInfo().
//
// Refresh rule: every paint counts; the first paint after construction or
// after resetRefreshCounter, and every twentieth one after it, calls
// updateData(), where the panel reads the numbers of viewedCity(). Panels
// override updateData() and leave paintEvent to the base.
class eDataWidget : public eWidget {
public:
    // Paints between two refreshes, the refreshing one included.
    static constexpr int sRefreshPeriod = 20;

    eDataWidget(eGameBoard* board, eMainWindow* window) : eWidget(window), mBoard(board) {}

    // Lays out the frame once the game menu has set the panel's size W x H:
    // the view-mode buttons of viewModeButtons() one under the other, each
    // centred, B high together; the spacer; the body (frame type 2, W x
    // (H - B + g), half padding) with the inner widget g in from its edges
    // and the hidden more-info button g in from its bottom-right corner.
    // The panel ends H + 3g high.
    virtual void initialize();
    // The next paint refreshes.
    virtual void resetRefreshCounter() { mPaintCount = 0; }
    // Opens the panel's detail dialog; nothing in the base.
    virtual void openMoreInfo() {}
    // The refresh rule (see above).
    void paintEvent(ePainter& painter) override;

    // The game view, for the panel and for each of its view-mode buttons.
    void setGameWidget(eGameWidget* view);

    // The city whose numbers the panel shows: the view's city while the
    // human player owns it, else the last such city (-1 before one was
    // viewed); the ids -1 and -2 are nobody's.
    eCityId viewedCity();
    // The board city of viewedCity(); null when the board has none.
    eBoardCity* viewedBoardCity();
    // The panel spacing g = int(3 x scale).
    int spacing() const;

    // The board; null once it is gone (the view may outlive it).
    eGameBoard* board() const { return mBoard.get(); }
    eGameWidget* gameWidget() const { return mGameWidget; }
    int paintCount() const { return mPaintCount; }
    void setPaintCount(int count) { mPaintCount = count; }
    eCityId lastViewedCity() const { return mLastViewedCity; }
    eBasicButton* moreInfoButton() const { return mMoreInfoButton; }
    eWidget* innerWidget() const { return mInnerWidget; }
    const std::vector<eViewModeButton*>& viewModeButtons() const { return mViewModeButtons; }

protected:
    // A view-mode button of game text (14, textIndex) for the mode,
    // appended to the column; call before eDataWidget::initialize.
    eViewModeButton* addViewModeButton(int textIndex, eViewMode mode);
    // A row of the caption with its value at the right, as wide as the
    // rows' widget less half a spacing (the column stands that far in).
    eOverviewEntry* newCaptionRow(const std::string& caption);
    // The panel's numbers for viewedCity(); the refresh paints call it.
    // Nothing in the base.
    virtual void updateData() {}

private:
    eBoardPointer mBoard;
    int mPaintCount = 0;
    eCityId mLastViewedCity = -1;
    eGameWidget* mGameWidget = nullptr;
    eBasicButton* mMoreInfoButton = nullptr;
    eWidget* mInnerWidget = nullptr;
    // Children of the panel; the list does not own them.
    std::vector<eViewModeButton*> mViewModeButtons;
};

// One step of a verdict table: a value above `above` gives the text index.
struct eVerdictStep {
    int above;
    int index;
};

// The text index of the first step (from the highest) whose threshold the
// value exceeds; lowest when it exceeds none.
int verdictIndex(int value, std::initializer_list<eVerdictStep> steps, int lowest);

// A label of the text in the tiny font, without padding, fitted: the rows,
// titles and captions of the advisors.
eLabel* newTinyLabel(eMainWindow* window, const std::string& text);

// The advisors' spacing at an interface scale, int(3 x scale): between
// their lines and around their separators.
int panelSpacing(double scale);

// Wraps the label's text so that its lines, shadow included, keep within
// width (a line as wide as the wrap width draws a pixel more), gap apart.
void wrapPanelText(eLabelBase& label, int width, int gap);
