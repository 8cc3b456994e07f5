#pragma once

#include <string>

#include "ui/game/edatawidget.h"

class eLabel;
class eMiniMap;
class eScrollWidget;

// A row of the overview: a caption at the left edge and a gold verdict at
// the right edge, both in the tiny font.
class eOverviewEntry : public eWidget {
public:
    using eWidget::eWidget;

    // Builds the row; the caller sets its width first.
    void initialize(const std::string& title);
    // The caption, fitted; in a smaller font when the tiny one would
    // reach the verdict.
    void setTitle(const std::string& text);
    // The verdict, fitted, its right edge on the row's; the caption gives
    // way as setTitle says.
    void setValue(const std::string& text);

    eLabel* titleLabel() const { return mTitleLabel; }
    eLabel* valueLabel() const { return mValueLabel; }

private:
    // The caption in the tiny font, or the largest smaller one that leaves
    // a blank's room before the verdict.
    void fitTitle();

    eLabel* mTitleLabel = nullptr;
    eLabel* mValueLabel = nullptr;
};

// The overview advisor panel: six verdicts on the viewed city
// (satisfaction, food, employment, hygiene, disgruntled residents and the
// owner's finances of the year) and under them one button for each god
// quest, goods request and troops request pending for the human player,
// scrolling when they do not fit.
// The game menu places its mini-map under the panel.
class eOverviewDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    // The view-mode buttons (14, 18) -> 24 and (14, 19) -> 25, the frame,
    // the six rows, a line, the caption of the list and the list.
    void initialize() override;
    // Shows the panel and has the mini-map redraw all the cities; the
    // paint counter is left alone.
    void resetRefreshCounter() override;

    // Rebuilds the list of quest and request buttons: the old ones go after
    // the frame. The game view calls it when the board reports a change of
    // the lists.
    void rebuildEntries();
    // The game menu's mini-map, shown below the panel.
    void setMiniMap(eMiniMap* map) { mMiniMap = map; }
    eMiniMap* miniMap() const { return mMiniMap; }

    eViewModeButton* firstViewModeButton() const { return mFirstViewModeButton; }
    eViewModeButton* secondViewModeButton() const { return mSecondViewModeButton; }
    // The list's container, the content of a viewport that takes the rest
    // of the inner widget under the caption.
    eWidget* requestsWidget() const { return mRequestsWidget; }
    eScrollWidget* requestsScroll() const { return mRequestsScroll; }
    eOverviewEntry* satisfactionEntry() const { return mSatisfactionEntry; }
    eOverviewEntry* foodEntry() const { return mFoodEntry; }
    eOverviewEntry* employmentEntry() const { return mEmploymentEntry; }
    eOverviewEntry* hygieneEntry() const { return mHygieneEntry; }
    eOverviewEntry* disgruntledEntry() const { return mDisgruntledEntry; }
    eOverviewEntry* financesEntry() const { return mFinancesEntry; }

protected:
    // The six verdicts of the viewed city.
    void updateData() override;

private:
    // One button per pending god quest of the human player, in order.
    void addGodQuestButtons();
    // One per goods request, then one per troops request, in order.
    void addRequestButtons();

    eViewModeButton* mFirstViewModeButton = nullptr;
    eViewModeButton* mSecondViewModeButton = nullptr;
    eWidget* mRequestsWidget = nullptr;
    eScrollWidget* mRequestsScroll = nullptr;
    eOverviewEntry* mSatisfactionEntry = nullptr;
    eOverviewEntry* mFoodEntry = nullptr;
    eOverviewEntry* mEmploymentEntry = nullptr;
    eOverviewEntry* mHygieneEntry = nullptr;
    eOverviewEntry* mDisgruntledEntry = nullptr;
    eOverviewEntry* mFinancesEntry = nullptr;
    eMiniMap* mMiniMap = nullptr;
};

// The verdicts of the overview, game text group 61, for the values of a
// city: average satisfaction and hygiene (0-100), the share of disgruntled
// residents, the food producers' figure against the population, and the
// year's balance of the owner.
int satisfactionVerdict(int satisfaction);
int hygieneVerdict(int hygiene);
int disgruntledVerdict(int share);
int foodVerdict(int producers, int population);
int financesVerdict(long long balance);
