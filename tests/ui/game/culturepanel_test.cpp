// The culture and science advisors: their view-mode buttons, the coverage
// levels of the viewed city's culture types, the museum row and the rows'
// layout.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "advisorpanels2testutil.h"
#include "buildings/culture/emuseum.h"
#include "text/egametexts.h"
#include "ui/game/eculturedatawidget.h"
#include "ui/game/esciencedatawidget.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

// Puts known culture shares into a board city, forces the advisor panels to repaint and compares
// the label texts with the levels those shares should give. The panels copy from the city only
// during a refresh, so a test first changes the city, then calls refresh(), then reads the labels
// through values(). The expected texts are written as group and index, "58:14" being the lowest
// coverage level and "58:10" the highest. Layout tests walk the panels' child widgets instead.
class CulturePanel : public eAdvisorTextsTest {
protected:
    CulturePanel() : eAdvisorTextsTest({18, 58}) {
        city = mBoard->boardCity(0);
    }

    eCultureDataWidget* culture() const { return dynamic_cast<eCultureDataWidget*>(menu()->pages()[6].panel); }
    eScienceDataWidget* science() const { return dynamic_cast<eScienceDataWidget*>(menu()->pages()[7].panel); }
    // A paint count of zero makes the next paint a refreshing one. Left as it was, the count could
    // let this paint pass with the old texts still in the labels.
    static void refresh(eDataWidget* p) {
        p->setPaintCount(0);
        ePainter painter(nullptr);
        p->paintTree(painter);
    }
    // A template because both panel types offer valueLabels(); the texts come back in the order of
    // the rows.
    template<class tPanel>
    static std::vector<std::string> values(tPanel* p) {
        std::vector<std::string> out;
        for(const eLabel* const l : p->valueLabels()) out.push_back(l->text());
        return out;
    }
    // Philosophy, athletics, drama and the average, as culture types 0-3.
    void coverage(int philosophy, int athletics, int drama, int average) {
        // The city takes athletics before philosophy, so the first two arguments change places
        // here. Passing them straight through would swap the two rows in the tests below.
        city->setCultureShares(athletics, philosophy, drama, average);
    }

    // Borrowed from the board, which must outlive its use.
    eBoardCity* city = nullptr;
};

TEST_F(CulturePanel, ViewModeButtonsInTheirOwnOrder) {
    struct eButtonsCase {
        eDataWidget* panel;
        std::vector<std::pair<std::string, int>> buttons;
    };
    // Text index and mode are listed in pairs because neither can be worked out from the other:
    // 14:12 sets mode 12, but 14:13 sets 11 and 14:14 sets 10.
    const std::vector<eButtonsCase> cases = {
        {culture(), {{"14:12", 12}, {"14:13", 11}, {"14:14", 10}, {"14:11", 13}, {"14:10", 14}}},
        {science(), {{"14:20", 15}, {"14:23", 16}, {"14:22", 17}, {"14:21", 18}, {"14:24", 19}}},
    };
    for(const eButtonsCase& c : cases) {
        std::vector<std::pair<std::string, int>> got;
        for(const eViewModeButton* const b : c.panel->viewModeButtons()) {
            got.emplace_back(b->textLabel()->text(), b->mode());
        }
        EXPECT_EQ(got, c.buttons);
    }
}

TEST_F(CulturePanel, CoverageLevels) {
    // The levels are bands of 20, tested on both sides of each border: 59 still gives 12, while 60
    // gives 11. Values past either end stay at the end levels.
    const std::vector<std::pair<int, int>> levels = {
        {19, 14}, {20, 13}, {39, 13}, {40, 12}, {59, 12}, {60, 11}, {79, 11}, {80, 10}, {100, 10},
        // Values no city should hold still name a level.
        {250, 10}, {-5, 14}, {INT32_MAX, 10}, {INT32_MIN, 14}};
    for(const auto& [value, index] : levels) {
        SCOPED_TRACE(value);
        EXPECT_EQ(coverageLevelText(value), index);
        // With all four shares equal, every row must show the same level, so one comparison covers
        // the whole panel.
        coverage(value, value, value, value);
        refresh(culture());
        EXPECT_EQ(values(culture()), std::vector<std::string>(4, "58:" + std::to_string(index)));
    }
}

TEST_F(CulturePanel, RowsFollowPhilosophyAthleticsDramaAndTheAverage) {
    EXPECT_EQ(values(culture()), std::vector<std::string>(4, "58:14")) << "before the first refresh";
    coverage(90, 90, 0, 60);
    refresh(culture());
    EXPECT_EQ(values(culture()), (std::vector<std::string>{"58:10", "58:10", "58:14", "58:11"}));
    // Four different bands, so two rows exchanged by mistake would show: 85 gives 10, 45 gives 12,
    // 25 gives 13 and 5 gives 14.
    coverage(85, 45, 25, 5);
    refresh(culture());
    EXPECT_EQ(values(culture()), (std::vector<std::string>{"58:10", "58:12", "58:13", "58:14"}));
    // Culture types end at 3; the next number reads as no coverage.
    EXPECT_EQ(cultureCoverage(*city, 4), 0);
}

TEST_F(CulturePanel, WithoutACityTheLowestLevels) {
    coverage(90, 90, 90, 90);
    // The city keeps its shares of 90 but now belongs to another player, so the panels must not
    // read them.
    mWorld.setCityPlayer(0, 1);
    refresh(culture());
    refresh(science());
    EXPECT_EQ(values(culture()), std::vector<std::string>(4, "58:14"));
    EXPECT_EQ(values(science()), (std::vector<std::string>{"58:14", "58:14", "58:14", "18:0"}));
}

// Each row a caption with its level at the right on one line, the rows,
// the title and the line a spacing (3 at UI size 1) apart.
TEST_F(CulturePanel, CultureRowsStandApartWithTheirLevelAtTheRight) {
    // The column holds the title, the line and then the four value rows, which is why row k is
    // child k + 2.
    eWidget* const column = culture()->innerWidget()->children().at(0);
    const std::vector<eWidget*>& rows = column->children();
    ASSERT_EQ(rows.size(), 6u);
    // Half the spacing in whole numbers: 3 / 2 is 1.
    EXPECT_EQ(column->x(), 3 / 2);
    EXPECT_EQ(rows[0]->y(), 0);
    for(size_t i = 1; i < rows.size(); i++) EXPECT_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() + 3);
    EXPECT_EQ(rows[1]->width(), rows[0]->width()) << "the line is as wide as the title";
    coverage(85, 45, 25, 50);
    refresh(culture());
    for(size_t k = 0; k < 4; k++) {
        eLabel* const value = culture()->valueLabels()[k];
        auto* const row = dynamic_cast<eOverviewEntry*>(value->parent());
        ASSERT_TRUE(row);
        EXPECT_EQ(row, rows[k + 2]);
        EXPECT_EQ(row->titleLabel()->text(), "58:" + std::to_string(2 + 2 * k));
        EXPECT_EQ(row->titleLabel()->x(), 0);
        EXPECT_EQ(value->x() + value->width(), row->width());
        EXPECT_EQ(value->y(), 0);
        EXPECT_EQ(value->colourStyle(), 2);
        // The column's own offset counts too: its left edge plus the row's width must land exactly
        // on the inner widget's right edge.
        EXPECT_EQ(column->x() + row->width(), culture()->innerWidget()->width());
    }
}

TEST_F(CulturePanel, ScienceRowsReadDramaPhilosophyAthletics) {
    // Drama's 85 gives 58:10, philosophy's 10 gives 58:14 and athletics' 45 gives 58:12. The
    // average of 50 has no row here, as the last one belongs to the museum.
    coverage(10, 45, 85, 50);
    refresh(science());
    EXPECT_EQ(values(science()), (std::vector<std::string>{"58:10", "58:14", "58:12", "18:0"}));
}

TEST_F(CulturePanel, TheMuseumIsInUseWhileAVisitLasts) {
    auto museum = makeSelfRef<eMuseum>(mBoard.get(), 0);
    ASSERT_EQ(city->museum(), museum.get());
    const std::vector<std::pair<int, std::string>> visits = {
        {-1, "18:0"}, {0, "18:0"}, {1, "18:1"}, {100000, "18:1"}, {INT32_MIN, "18:0"}};
    for(const auto& [left, text] : visits) {
        SCOPED_TRACE(left);
        museum->setVisitTimeLeft(left);
        refresh(science());
        EXPECT_EQ(science()->valueLabels()[3]->text(), text);
    }
    // A visit is under way when the museum goes, so the row has to change back from 18:1 and
    // cannot pass by having stayed at 18:0.
    museum->setVisitTimeLeft(5000);
    refresh(science());
    // The last reference goes here, and the city must then answer with null, not with a pointer to
    // the destroyed museum.
    museum.reset();
    ASSERT_EQ(city->museum(), nullptr);
    refresh(science());
    EXPECT_EQ(science()->valueLabels()[3]->text(), "18:0");
}

// Each row a caption with its value at the right on one line, empty until
// the first refresh.
TEST_F(CulturePanel, ScienceValuesStandAtTheRightOfTheirCaptions) {
    eWidget* const column = science()->innerWidget()->children().at(0);
    ASSERT_EQ(column->children().size(), 6u);
    EXPECT_EQ(column->children()[0]->width(), science()->innerWidget()->width());
    for(size_t k = 0; k < 4; k++) {
        auto* const row = dynamic_cast<eOverviewEntry*>(column->children()[k + 2]);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->valueLabel(), science()->valueLabels()[k]);
        EXPECT_EQ(row->titleLabel()->text(), "58:" + std::to_string(76 + k));
        // Unlike the culture rows, which start at the lowest level, these start with no text.
        EXPECT_EQ(row->valueLabel()->text(), "");
        EXPECT_EQ(row->y(), column->children()[k + 1]->y() + column->children()[k + 1]->height() + 3);
    }
    // The right edges are measured after this refresh because a label's width depends on its text.
    refresh(science());
    for(size_t k = 0; k < 4; k++) {
        const eLabel* const value = science()->valueLabels()[k];
        EXPECT_FALSE(value->text().empty());
        EXPECT_EQ(value->x() + value->width(), value->parent()->width());
    }
}

} // namespace
