// The tax advisor: the level names by the rates' ranks, the buttons that
// step the viewed city's level, the taxes of the year and their share.
#include <climits>
#include <string>

#include "advisorpanels1testutil.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/eadmindatawidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

class AdminPanel : public eAdvisorPanels1Test {
protected:
    // The panel is page 5 of the advisor pages. Tests that change the city afterwards call
    // refresh() before reading the labels.
    eAdminDataWidget* panel() const { return page<eAdminDataWidget>(5); }
};

TEST_F(AdminPanel, LevelsAreNamedByTheirRatesRank) {
    // Levels 1 and 2 are swapped: level 1 has rank 2 and level 2 has rank 1, so level 1 reads
    // "286:2" and has the higher rate.
    const int rank[7] = {0, 2, 1, 3, 4, 5, 6};
    double rate[7] = {};
    for(int level = 0; level <= 6; level++) {
        city->setTaxLevel(level);
        rate[level] = mBoard->taxRate(0);
    }
    for(int level = 0; level <= 6; level++) {
        EXPECT_EQ(taxLevelText(level), t(286, rank[level])) << level;
        // The rank follows the board's rates.
        for(int other = 0; other <= 6; other++) {
            // Each pair is compared both ways round, so two levels with equal rates would fail as
            // well.
            EXPECT_EQ(rank[level] < rank[other], rate[level] < rate[other])
                << level << " " << other;
        }
    }
    // Levels just outside 0 to 6 and the extreme ints give an empty text instead of reaching past
    // the names.
    for(const int level : {-1, 7, INT_MIN, INT_MAX}) EXPECT_EQ(taxLevelText(level), "") << level;
}

TEST_F(AdminPanel, AFreshPanelShowsLevelThreeAndNoTaxes) {
    eAdminDataWidget* const p = panel();
    EXPECT_EQ(p->viewModeButton()->mode(), 20);
    EXPECT_EQ(p->viewModeButton()->textLabel()->text(), "14:9");
    EXPECT_EQ(p->taxLevelLabel()->text(), "286:3");
    EXPECT_EQ(p->taxesLabel()->text(), "60:4 0 8:1");
    EXPECT_EQ(p->shareLabel()->text(), "0% 60:5");
    EXPECT_TRUE(p->moreInfoButton()->isVisible());
    // Title, level, buttons, taxes and share one under the other, a
    // spacing apart.
    const auto& rows = p->innerWidget()->children();
    ASSERT_EQ(rows.size(), 5u);
    // Each row is placed from the one above, so a row of the wrong height or out of order shows at
    // its index.
    for(size_t i = 1; i < rows.size(); i++) {
        EXPECT_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() + p->spacing()) << i;
    }
    EXPECT_EQ(dynamic_cast<eLabel*>(rows[0])->text(), "131:0");
}

TEST_F(AdminPanel, UpFromZeroStepsThroughTheLevelsAndStopsAtTheEnds) {
    eAdminDataWidget* const p = panel();
    city->setTaxLevel(0);
    // Without this the panel could still step from the level 3 it starts with instead of the
    // city's 0.
    refresh(p);
    clickLeft(p->downButton());
    EXPECT_EQ(city->taxLevel(), 0);
    EXPECT_EQ(p->taxLevelLabel()->text(), "286:0");
    // The names for levels 1, 2 and 3 in the order of the clicks, with the first two swapped by
    // rank.
    const char* const names[3] = {"286:2", "286:1", "286:3"};
    for(int level = 1; level <= 3; level++) {
        clickLeft(p->upButton());
        EXPECT_EQ(city->taxLevel(), level);
        EXPECT_EQ(p->shownTaxLevel(), level);
        EXPECT_EQ(p->taxLevelLabel()->text(), names[level - 1]);
        // The names differ in width, so the label has to be centred again after each step.
        EXPECT_EQ(p->taxLevelLabel()->x(), (p->innerWidget()->width() - p->taxLevelLabel()->width()) / 2);
    }
    clickLeft(p->downButton());
    EXPECT_EQ(city->taxLevel(), 2);
}

TEST_F(AdminPanel, ACityAtSixStepsDownFromSixAndNotUp) {
    // As a loaded game leaves it: the city's level, not the panel's 3.
    city->setTaxLevel(6);
    eAdminDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(p->shownTaxLevel(), 6);
    EXPECT_EQ(p->taxLevelLabel()->text(), "286:6");
    // At 6 the upper end holds; the next click down must give 5, which shows that the extra click
    // up was not counted.
    clickLeft(p->upButton());
    EXPECT_EQ(city->taxLevel(), 6);
    clickLeft(p->downButton());
    EXPECT_EQ(city->taxLevel(), 5);
    EXPECT_EQ(p->taxLevelLabel()->text(), "286:5");
}

TEST_F(AdminPanel, TheShareRoundsAndStaysWithinZeroToAHundred) {
    struct Case {
        int taxes;
        int population;
        int share;
    };
    // The share is taxes * 100 / population, rounded: 1 of 3 gives 33, 2 of 3 gives 67. A
    // population of 0 gives 0, 200% is cut to 100 and negative shares become 0. The INT_MAX and
    // INT_MIN rows go beyond int when multiplied or divided, yet must end at 100.
    const Case cases[] = {{1, 3, 33},     {1, 2, 50},          {2, 3, 67},   {5, 0, 0},
                          {200, 100, 100}, {-5, 100, 0},       {INT_MAX, 1, 100}, {1, -3, 0},
                          {INT_MIN, -1, 100}};
    eAdminDataWidget* const p = panel();
    for(const Case& c : cases) {
        EXPECT_EQ(taxShare(c.taxes, c.population), c.share) << c.taxes << " " << c.population;
        city->setTaxesThisYear(c.taxes);
        // changePopulation() takes a difference, so the current count is subtracted to land on the
        // wanted one, negative ones included.
        city->changePopulation(c.population - city->population());
        refresh(p);
        // The amount is shown as it is, even when negative; only the share is limited.
        EXPECT_EQ(p->taxesLabel()->text(), "60:4 " + std::to_string(c.taxes) + " 8:1");
        EXPECT_EQ(p->shareLabel()->text(), std::to_string(c.share) + "% 60:5");
        EXPECT_EQ(p->shareLabel()->y(), p->taxesLabel()->y() + p->taxesLabel()->height() + p->spacing());
    }
}

TEST_F(AdminPanel, WithoutACityTheTaxesReadZeroAndOnlyThePanelsLevelMoves) {
    noCity();
    // These figures would give 40 and 40%, so the zeros below prove that the panel does not read
    // this city.
    city->setTaxesThisYear(40);
    city->changePopulation(100);
    eAdminDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(p->taxesLabel()->text(), "60:4 0 8:1");
    EXPECT_EQ(p->shareLabel()->text(), "0% 60:5");
    clickLeft(p->downButton());
    EXPECT_EQ(p->shownTaxLevel(), 2);
    EXPECT_EQ(p->taxLevelLabel()->text(), "286:1");
    // The panel went from 3 to 2 on its own, and the city keeps its level.
    EXPECT_EQ(city->taxLevel(), 3);
}

} // namespace
