/*
 * Turns figures of the viewed city into texts of group 61 and lists pending events as buttons.
 * initialize builds the six rows and the scrolling list, then fills the list once. From then on
 * two separate paths refresh the panel: updateData passes the city's figures through the verdict
 * functions into the rows, and rebuildEntries makes the buttons anew. The rows follow the viewed
 * city, whereas the buttons follow the human player, whichever city is viewed. Both paths return
 * at once while their widgets do not exist yet.
 */
#include "ui/game/eoverviewdatawidget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eplayerdemands.h"
#include "events/egodquestevents.h"
#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"
#include "text/egametexts.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/escrollwidget.h"
#include "ui/game/eminimap.h"
#include "ui/game/erequestbutton.h"
#include "ui/game/eviewmodebutton.h"

void eOverviewEntry::initialize(const std::string& title) {
    setNoPadding();
    mTitleLabel = newTinyLabel(window(), title);
    addWidget(mTitleLabel);
    mTitleLabel->move(0, 0);

    // The verdict starts without text and gets its place at the right edge from the first
    // setValue.
    mValueLabel = new eLabel(window());
    mValueLabel->setColourStyle(2);
    mValueLabel->setNoPadding();
    mValueLabel->setTinyFontSize();
    addWidget(mValueLabel);
    fitHeight();
}

void eOverviewEntry::setTitle(const std::string& text) {
    mTitleLabel->setText(text);
    fitTitle();
}

void eOverviewEntry::setValue(const std::string& text) {
    mValueLabel->setText(text);
    mValueLabel->fitContent();
    mValueLabel->setX(width() - mValueLabel->width());
    // This has to come after the verdict is placed, because the caption's room is measured from
    // the verdict's left edge.
    fitTitle();
}

void eOverviewEntry::fitTitle() {
    // An earlier, longer verdict may have shrunk the caption. Going back to the tiny font first
    // lets it grow again; the verdict's font, which is not shrunk, serves as the measure of tiny.
    if(mTitleLabel->fontSize() != mValueLabel->fontSize()) mTitleLabel->setTinyFontSize();
    const int gap = mValueLabel->text().empty() ? 0 : mValueLabel->fontSize() / 3;
    // In a row 200 wide, a verdict 60 wide starts at 140; with font size 12 the gap is 4 and the
    // caption gets 136. An empty verdict leaves it all 200.
    const int room = mValueLabel->text().empty() ? width() : mValueLabel->x() - gap;
    mTitleLabel->shrinkFontToWidth(room, 1);
    mTitleLabel->fitContent();
}

// The limits fall from 90 to 40, each paired with a text index; 27 is for values below them all.
int satisfactionVerdict(int v) {
    return verdictIndex(
        v, {{90, 38}, {85, 37}, {80, 36}, {75, 34}, {70, 33}, {60, 32}, {50, 31}, {40, 28}}, 27);
}

int hygieneVerdict(int v) {
    return verdictIndex(v,
                        {{90, 137}, {85, 136}, {80, 135}, {75, 134}, {70, 133}, {65, 132},
                         {60, 131}, {55, 130}, {50, 129}, {45, 128}},
                        127);
}

int disgruntledVerdict(int share) {
    // A share of 0 or less has a text of its own, so 148 is left for small positive shares such as
    // 3.
    if(share <= 0) return 149;
    return verdictIndex(share, {{10, 144}, {5, 146}}, 148);
}

int foodVerdict(int producers, int population) {
    const double f = producers;
    const double p = population;
    // For a population of 1000, fewer than 750 producers give 94, 750 to 849 give 95, and 850 or
    // more give 97. A population of 0 gives 94 whatever the producers.
    if(population == 0 || 0.75 * p > f) return 94;
    if(0.85 * p > f) return 95;
    return 97;
}

int financesVerdict(long long balance) {
    // Both bounds are exclusive: balances of exactly 250 and -100 still give 154.
    if(balance > 250) return 153;
    if(balance < -100) return 155;
    return 154;
}

void eOverviewDataWidget::initialize() {
    mFirstViewModeButton = addViewModeButton(18, 24);
    mSecondViewModeButton = addViewModeButton(19, 25);
    eDataWidget::initialize();

    eWidget* const inner = innerWidget();
    const int iw = inner->width();
    const int g = spacing();
    eMainWindow* const w = window();

    // Addresses of the members let one loop create and store all six rows; this order must match
    // that of the captions below.
    eOverviewEntry** const entries[6] = {&mSatisfactionEntry, &mFoodEntry, &mEmploymentEntry,
                                         &mHygieneEntry, &mDisgruntledEntry, &mFinancesEntry};
    const int captions[6] = {1, 4, 107, 6, 7, 8};
    for(int i = 0; i < 6; i++) {
        auto* const e = new eOverviewEntry(w);
        e->setWidth(iw);
        e->initialize(gameText(61, captions[i]));
        inner->addWidget(e);
        *entries[i] = e;
    }

    auto* const line = new eLineWidget(w);
    line->setNoPadding();
    line->fitContent();
    line->setWidth(iw);
    inner->addWidget(line);

    // Wrapped, as it may be wider than the panel.
    eLabel* const caption = newTinyLabel(w, gameText(61, 195));
    wrapPanelText(*caption, iw, g);
    caption->setLineAlignment(eAlignment::hcenter);
    caption->fitContent();
    inner->addWidget(caption);
    caption->setX((iw - caption->width()) / 2);

    // The list scrolls in the rest of the panel rather than spilling over
    // the mini-map under it.
    mRequestsScroll = new eScrollWidget(w);
    mRequestsScroll->setNoPadding();
    inner->addWidget(mRequestsScroll);
    // The rows a spacing apart, the separator a spacing below and above.
    inner->stackVertically(g);
    // The list's y is known only after the stacking. With an inner height of 300 and the list at
    // 180 it gets 120; were it at 320, the height would be held at 0.
    mRequestsScroll->resize(iw, std::max(0, inner->height() - mRequestsScroll->y()));
    mRequestsWidget = new eWidget(w);
    mRequestsWidget->setNoPadding();
    mRequestsWidget->setWidth(iw);
    mRequestsScroll->setScrollArea(mRequestsWidget);
    mRequestsScroll->addScrollButtons();
    rebuildEntries();
}

void eOverviewDataWidget::resetRefreshCounter() {
    setVisible(true);
    // There is no mini-map until setMiniMap has been called.
    if(mMiniMap) mMiniMap->scheduleCitiesRedraw();
}

void eOverviewDataWidget::updateData() {
    if(!mSatisfactionEntry) return;
    eGameBoard* const b = board();
    const eCityId c = viewedCity();
    const eBoardCity* const city = b ? b->boardCity(c) : nullptr;

    mSatisfactionEntry->setValue(gameText(61, city ? satisfactionVerdict(city->houseAverageA()) : 27));

    // Without a city the food and employment rows keep their last texts, while the other rows fall
    // back to fixed values.
    if(city) {
        const int producers = foodCapacity(city->foodRecord());
        mFoodEntry->setValue(gameText(61, foodVerdict(producers, city->population())));

        const int jobs = city->workforce().jobs();
        const int workers = city->workforce().workers();
        // As employed is the smaller figure, at least one of unemployed and vacant is 0. With 120
        // jobs and 100 workers 20 places are vacant, shown as a number; with 80 jobs and 100
        // workers 20 are unemployed, shown as 20%.
        const int employed = std::min(jobs, workers);
        const int unemployed = workers - employed;
        const int vacant = jobs - employed;
        if(vacant > 0) {
            mEmploymentEntry->setTitle(gameText(61, 111));
            mEmploymentEntry->setValue(std::to_string(vacant));
        } else if(unemployed == 0) {
            mEmploymentEntry->setTitle(gameText(61, 115));
            // The empty verdict gives the caption the whole row.
            mEmploymentEntry->setValue("");
        } else {
            // Workers cannot be 0 here, since unemployed would then be 0 too for any count of jobs
            // from 0 up. One unemployed in 300 rounds to 0%.
            const double share = std::round(unemployed * 100.0 / workers);
            const int percent = static_cast<int>(std::clamp(share, 0.0, 100.0));
            mEmploymentEntry->setTitle(gameText(61, 107));
            mEmploymentEntry->setValue(std::to_string(percent) + "%");
        }
    }

    mHygieneEntry->setValue(gameText(61, city ? hygieneVerdict(city->houseAverageB()) : 127));
    // No city counts as a share of 0, which gives text 149.
    mDisgruntledEntry->setValue(gameText(61, disgruntledVerdict(city ? city->smallHouseFlagShare() : 0)));

    // The owner's books of the year, summed wide: eleven int32 amounts.
    long long balance = 0;
    if(const eBoardPlayer* const p = b ? b->boardPlayer(playerOfCity(b, c)) : nullptr) {
        const auto& f = p->thisYearFinances();
        // Amounts 0 to 5 are added and the later ones subtracted. The cast comes before the minus
        // because the lowest int32 has no positive counterpart in 32 bits. Sums of 500 and 200
        // leave 300, which gives text 153; without a player the balance stays 0 and gives 154.
        for(size_t i = 0; i < f.size(); i++) balance += i <= 5 ? f[i] : -static_cast<long long>(f[i]);
    }
    mFinancesEntry->setValue(gameText(61, financesVerdict(balance)));
}

void eOverviewDataWidget::rebuildEntries() {
    if(!mRequestsWidget) return;
    mRequestsWidget->deleteChildrenLater();
    addGodQuestButtons();
    addRequestButtons();
    // The order matters: stacking places the new buttons, the height is fitted to them, and only
    // then can the scroll area adjust to the new height.
    mRequestsWidget->stackVertically();
    mRequestsWidget->fitHeight();
    mRequestsScroll->updateScroll();
}

namespace {
// A button of the kind, as wide as the list, for every event of the events
// that is of the kind's class, appended to the list in order.
template<class tButton, class tEvent>
void addButtons(eDataWidget& panel, eWidget& list, const std::vector<eGameEvent*>& events) {
    for(eGameEvent* const e : events) {
        // Null events and events of another class both fail the cast and get no button.
        auto* const event = dynamic_cast<tEvent*>(e);
        if(!event) continue;
        auto* const button = new tButton(panel.window());
        button->setWidth(list.width());
        button->initialize(panel, *event);
        list.addWidget(button);
    }
}
} // namespace

void eOverviewDataWidget::addGodQuestButtons() {
    // This is the human player, not the owner of the viewed city, whose books updateData reads.
    eBoardPlayer* const p = humanBoardPlayer(board());
    if(!p) return;
    addButtons<eGodQuestButton, eGodQuestEvent>(*this, *mRequestsWidget, p->godQuestEvents());
}

void eOverviewDataWidget::addRequestButtons() {
    eBoardPlayer* const p = humanBoardPlayer(board());
    if(!p) return;
    addButtons<eResourceRequestButton, eReceiveRequestEvent>(*this, *mRequestsWidget, p->receivedRequests());
    addButtons<eTroopsRequestButton, eTroopsRequestEvent>(*this, *mRequestsWidget, p->troopsRequests());
}
