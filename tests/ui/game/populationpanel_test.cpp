// The population advisor: the free places, the month's trend, the reason
// that keeps settlers away or the newcomers, and the boxes' places.
#include <climits>
#include <string>
#include <vector>

#include "advisorpanels2testutil.h"
#include "text/egametexts.h"
#include "ui/game/epopulationdatawidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

// Fixture that writes numbers into board city 0 and reads the panel's labels. The labels take up
// new numbers when painted, so a test calls month() or setStatus() first, then refresh(), then
// checks.
class PopulationPanel : public eAdvisorTextsTest {
protected:
    PopulationPanel() : eAdvisorTextsTest({55}) {
        city = mBoard->boardCity(0);
    }

    ePopulationDataWidget* panel() const {
        return dynamic_cast<ePopulationDataWidget*>(menu()->pages()[0].panel);
    }
    // Sets the paint count back to zero before painting, so every refresh starts from the same
    // count however many ran before.
    void refresh() {
        panel()->setPaintCount(0);
        ePainter painter(nullptr);
        panel()->paintTree(painter);
    }
    // The month's arrivals and departures and the free places.
    void month(int arrivals, int departures, int vacancies = 0) {
        // The city takes changes, not values, so the difference to the present value is passed:
        // with 5 arrivals counted, asking for -3 passes -8. The result does not depend on what an
        // earlier step left, and vacancies left out go back to 0.
        city->changeMonthlyCounter(arrivals - city->monthlyCounter());
        city->changeHomelessThisMonth(departures - city->homelessThisMonth());
        city->changeVacancies(vacancies - city->vacancies());
    }
    static void expectCentred(const eWidget* w) {
        EXPECT_EQ(w->x(), (w->parent()->width() - w->width()) / 2);
    }

    eBoardCity* city = nullptr;
};

// The test does no refresh() of its own, so these are the texts and visibilities the panel has
// before a city's numbers reach it.
TEST_F(PopulationPanel, ANewPanelShowsNothingCountedYet) {
    ASSERT_EQ(panel()->viewModeButtons().size(), 1u);
    EXPECT_EQ(panel()->viewModeButton()->textLabel()->text(), "14:1");
    EXPECT_EQ(panel()->viewModeButton()->mode(), 2);
    EXPECT_EQ(panel()->freePlacesLabel()->text(), "0");
    EXPECT_EQ(panel()->trendLabel()->text(), "55:20");
    EXPECT_EQ(panel()->reasonLabel()->text(), "55:13");
    EXPECT_TRUE(panel()->reasonBox()->isVisible());
    EXPECT_FALSE(panel()->newcomersBox()->isVisible());
}

TEST_F(PopulationPanel, NewcomersOrTheReason) {
    month(0, 0, 10);
    refresh();
    EXPECT_TRUE(panel()->reasonBox()->isVisible());
    EXPECT_FALSE(panel()->newcomersBox()->isVisible());
    month(5, 0, 10);
    refresh();
    EXPECT_FALSE(panel()->reasonBox()->isVisible());
    EXPECT_TRUE(panel()->newcomersBox()->isVisible());
    EXPECT_EQ(panel()->newcomersLabel()->text(), "5");
    expectCentred(panel()->newcomersLabel());
    const auto& box = panel()->newcomersBox()->children();
    ASSERT_EQ(box.size(), 2u);
    EXPECT_EQ(box[0], panel()->newcomersLabel());
    EXPECT_EQ(dynamic_cast<eLabel*>(box[1])->text(), "55:10");
    EXPECT_GE(box[1]->y(), box[0]->y() + box[0]->height());
    // A negative count is treated like none: the reason box must come back although the step
    // before had hidden it.
    month(-3, 0, 10);
    refresh();
    EXPECT_TRUE(panel()->reasonBox()->isVisible());
    EXPECT_FALSE(panel()->newcomersBox()->isVisible());
}

TEST_F(PopulationPanel, TheTrendKeepsItsTextOnEqualCounts) {
    struct eTrendStep {
        int arrivals;
        int departures;
        std::string text;
    };
    // The order matters, since equal counts keep what the step before left: 0 and 0 after 3 in, 5
    // out stays at 55:21, while 2 and 2 after 5 in, 3 out stays at 55:20.
    const std::vector<eTrendStep> steps = {
        {5, 3, "55:20"}, {3, 5, "55:21"}, {0, 0, "55:21"}, {4, 4, "55:21"}, {5, 3, "55:20"}, {2, 2, "55:20"}};
    for(const eTrendStep& s : steps) {
        SCOPED_TRACE(std::to_string(s.arrivals) + " in, " + std::to_string(s.departures) + " out");
        month(s.arrivals, s.departures);
        refresh();
        EXPECT_EQ(panel()->trendLabel()->text(), s.text);
        expectCentred(panel()->trendLabel());
    }
}

TEST_F(PopulationPanel, TheReasonByFreePlacesAndTheImmigrationLimit) {
    struct eReasonCase {
        int vacancies;
        int limit;
        int index;
    };
    // With free places, limits 2 to 7 give the limit plus 12, so 5 gives 17; the other limits here
    // give 13. Without free places the limit does not count: 0 free with limit 5 gives 13. The
    // extreme integers would expose arithmetic done on the limit before its range is checked.
    const std::vector<eReasonCase> cases = {
        {0, 5, 13},  {-4, 7, 13}, {10, 5, 17},  {10, 0, 13}, {10, 1, 13},       {10, 2, 14},
        {10, 3, 15}, {10, 4, 16}, {10, 6, 18},  {10, 7, 19}, {10, 12, 13},      {10, -1, 13},
        {1, 8, 13},  {1, INT_MIN, 13}, {INT_MAX, INT_MAX, 13}};
    for(const eReasonCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.vacancies) + " free, limit " + std::to_string(c.limit));
        EXPECT_EQ(immigrationReasonText(c.vacancies, c.limit), c.index);
        month(0, 0, c.vacancies);
        city->setStatus(c.limit);
        refresh();
        EXPECT_EQ(panel()->reasonLabel()->text(), "55:" + std::to_string(c.index));
        EXPECT_EQ(panel()->freePlacesLabel()->text(), std::to_string(c.vacancies));
        expectCentred(panel()->reasonLabel());
        expectCentred(panel()->freePlacesLabel());
    }
}

TEST_F(PopulationPanel, NegativeFreePlacesReadWithAMinus) {
    month(0, 0, -5);
    refresh();
    EXPECT_EQ(panel()->freePlacesLabel()->text(), "-5");
}

TEST_F(PopulationPanel, WithoutACityTheLabelsStay) {
    // The city passes to player 1 before any refresh. Painted while still held, it would have
    // shown 10 free places and the newcomers box for its 5 arrivals, with 55:16 as the reason for
    // limit 4.
    month(5, 3, 10);
    city->setStatus(4);
    mWorld.setCityPlayer(0, 1);
    refresh();
    EXPECT_EQ(panel()->freePlacesLabel()->text(), "0");
    EXPECT_EQ(panel()->reasonLabel()->text(), "55:13");
    EXPECT_TRUE(panel()->reasonBox()->isVisible());
}

TEST_F(PopulationPanel, TheBoxesShareOnePlaceUnderTheLines) {
    // UI size 1: g = 3.
    eWidget* const inner = panel()->innerWidget();
    const int iw = inner->width();
    for(eWidget* const box : {panel()->reasonBox(), panel()->newcomersBox()}) {
        EXPECT_EQ(box->x(), 0);
        EXPECT_EQ(box->width(), iw - 6);
    }
    EXPECT_EQ(panel()->reasonBox()->y(), panel()->newcomersBox()->y());
    const std::vector<eWidget*>& rows = inner->children();
    ASSERT_EQ(rows.size(), 6u);
    // Free places, line, trend, line, then the boxes, 3 apart.
    EXPECT_EQ(rows[0]->width(), iw);
    EXPECT_EQ(rows[1]->width(), iw);
    // Stops at row 4, the first of the two boxes; row 5 shares its height and would break the
    // spacing rule.
    for(size_t i = 1; i < 5; i++) EXPECT_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() + 3);
    const auto& free = rows[0]->children();
    ASSERT_EQ(free.size(), 3u);
    EXPECT_EQ(dynamic_cast<eLabel*>(free[0])->text(), "55:8");
    EXPECT_EQ(free[1], panel()->freePlacesLabel());
    EXPECT_EQ(dynamic_cast<eLabel*>(free[2])->text(), "55:9");
    for(eWidget* const w : free) expectCentred(w);
}

} // namespace
