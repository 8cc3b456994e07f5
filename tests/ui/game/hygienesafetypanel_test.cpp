// The hygiene and safety advisor: its four view modes and the two verdicts
// on the common houses' statistics.
#include <climits>
#include <string>

#include "advisorpanels1testutil.h"
#include "ui/elabel.h"
#include "ui/game/ehygienesafetydatawidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

// The page index 4 given to page() must match the place of this advisor among the pages; the food
// advisor's tests use 1.
class HygieneSafetyPanel : public eAdvisorPanels1Test {
protected:
    eHygieneSafetyDataWidget* panel() const { return page<eHygieneSafetyDataWidget>(4); }
};

TEST_F(HygieneSafetyPanel, FourViewModesAndTheFreshTexts) {
    eHygieneSafetyDataWidget* const p = panel();
    ASSERT_EQ(p->viewModeButtons().size(), 4u);
    // Modes run from 6 to 9 and their texts from 14:5 to 14:8, so a mode's text index is one below
    // its number.
    for(int i = 0; i < 4; i++) {
        EXPECT_EQ(p->viewModeButtons()[i]->mode(), 6 + i);
        EXPECT_EQ(p->viewModeButtons()[i]->textLabel()->text(), t(14, 5 + i));
    }
    // Before a refresh the labels hold 56:10, the entry for a hygiene of 81 to 85, and 56:23, the
    // one for no disgruntled.
    EXPECT_EQ(p->hygieneLabel()->text(), "56:10");
    EXPECT_EQ(p->safetyLabel()->text(), "56:23");
    EXPECT_EQ(p->hygieneLabel()->colourStyle(), 2);
    EXPECT_FALSE(p->moreInfoButton()->isVisible());
}

TEST_F(HygieneSafetyPanel, HygieneVerdicts) {
    struct Case {
        int hygiene;
        int index;
    };
    // The upper end of a band belongs to it: 90 still gives 11 and 91 gives 12, 45 gives 2 and 46
    // gives 3. Values outside 0 to 100 fall into the outer bands.
    const Case cases[] = {{100, 12}, {91, 12}, {90, 11}, {86, 11}, {85, 10}, {81, 10}, {80, 9}, {75, 8},
                          {70, 7},   {65, 6},  {60, 5},  {56, 5},  {55, 4},  {51, 4},  {50, 3}, {46, 3},
                          {45, 2},   {0, 2},   {-5, 2},  {INT_MIN, 2}, {INT_MAX, 12}};
    eHygieneSafetyDataWidget* const p = panel();
    for(const Case& c : cases) {
        EXPECT_EQ(hygieneSafetyHygieneVerdict(c.hygiene), c.index) << c.hygiene;
        city->setHouseStatistics(0, 50, c.hygiene);
        refresh(p);
        EXPECT_EQ(p->hygieneLabel()->text(), t(56, c.index)) << c.hygiene;
        EXPECT_EQ(p->hygieneLabel()->x(), (p->innerWidget()->width() - p->hygieneLabel()->width()) / 2);
    }
}

TEST_F(HygieneSafetyPanel, DisgruntledVerdicts) {
    struct Case {
        int share;
        int index;
    };
    // The index falls as the share rises: zero or less 23, up to 4 22, up to 6 21, up to 8 20,
    // above that 19.
    const Case cases[] = {{0, 23}, {1, 22}, {4, 22}, {5, 21},  {6, 21},  {7, 20},
                          {8, 20}, {9, 19}, {100, 19}, {-3, 23}, {INT_MIN, 23}, {INT_MAX, 19}};
    eHygieneSafetyDataWidget* const p = panel();
    for(const Case& c : cases) {
        EXPECT_EQ(hygieneSafetyDisgruntledVerdict(c.share), c.index) << c.share;
        city->setHouseStatistics(c.share, 50, 100);
        refresh(p);
        EXPECT_EQ(p->safetyLabel()->text(), t(56, c.index)) << c.share;
    }
}

TEST_F(HygieneSafetyPanel, WithoutACityTheLowestEntries) {
    noCity();
    // A hygiene of 100 would read 56:12, so the 56:2 below shows that these statistics are not
    // used.
    city->setHouseStatistics(0, 50, 100);
    eHygieneSafetyDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(p->hygieneLabel()->text(), "56:2");
    EXPECT_EQ(p->safetyLabel()->text(), "56:23");
}

TEST_F(HygieneSafetyPanel, ACityWithoutResidentsIsCleanAndCalm) {
    city->setHouseStatistics(40, 50, 10);
    // The recount replaces the planted figures, which would have given 56:2 and 56:19.
    city->updateHouseStatistics();
    eHygieneSafetyDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(p->hygieneLabel()->text(), "56:12");
    EXPECT_EQ(p->safetyLabel()->text(), "56:23");
}

} // namespace
