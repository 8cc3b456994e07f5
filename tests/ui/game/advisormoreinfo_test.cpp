// The advisors' more-info dialogs: the city finances, the workforce
// allocation, and the more-info button that opens them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/eemploymentsectors.h"
#include "board/eworkforce.h"
#include "buildings/eemployingbuilding.h"
#include "gamewidgettestutil.h"
#include "support/shippeddata.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/elabeledwidget.h"
#include "ui/game/eadvisorpanels.h"
#include "ui/game/ecityfinanceswidget.h"
#include "ui/game/egamemenu.h"
#include "ui/game/eworkforceallocationwidget.h"
#include "../widgetsearch.h"

namespace {

class AdvisorMoreInfo : public eGameViewTest {
protected:
    AdvisorMoreInfo() {
        for(const int g : {50, 51, 60}) {
            for(int i = 0; i < 100; i++) mTexts.set(g, i, std::to_string(g) + ":" + std::to_string(i));
        }
        for(const eResourceType r : eResourceType::fromMask(0x3fffff)) {
            const auto text = eResourceType::nameText(r);
            mTexts.set(text.group, text.index, "good" + std::to_string(static_cast<int>(r)));
        }
        makeBoard(100, 200);
        makeView();
        mCity = mBoard->boardCity(0);
        mBoard->boardPlayer(0)->setDifficulty(2);
    }
    ~AdvisorMoreInfo() override {
        mFinances.reset();
        mWorkforce.reset();
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
        mBuildings.clear();
    }

    // An employing building of the type in city 0.
    std::shared_ptr<eEmployingBuilding> employer(int type, int jobs) {
        auto b = std::make_shared<eEmployingBuilding>(mBoard.get(), static_cast<eBuildingType>(type),
                                                      2, 2, jobs, 0);
        mBuildings.push_back(b);
        return b;
    }
    eCityFinancesWidget* finances(eCityId city) {
        mFinances = std::make_unique<eCityFinancesWidget>(&mWindow, mView, false, true);
        mFinances->initialize(mBoard.get(), city);
        return mFinances.get();
    }
    eWorkforceAllocationWidget* workforce(eCityId city) {
        mWorkforce = std::make_unique<eWorkforceAllocationWidget>(&mWindow, mView, false, false);
        mWorkforce->initialize(mBoard.get(), city);
        return mWorkforce.get();
    }
    // The rows of the finances table, top to bottom.
    static const std::vector<eWidget*>& financeRows(eCityFinancesWidget* panel) {
        return panel->centralWidget()->children().at(0)->children();
    }
    // The texts of a row's labels in order.
    static std::vector<std::string> rowTexts(const eWidget* row) {
        std::vector<std::string> out;
        for(eWidget* const c : row->children()) {
            if(auto* const l = dynamic_cast<eLabel*>(c)) out.push_back(l->text());
        }
        return out;
    }
    // The goods buttons of the workforce panel, in column order.
    static std::vector<eButton*> goodsButtons(eWorkforceAllocationWidget* panel) {
        std::vector<eButton*> out;
        for(eButton* const b : findWidgets<eButton>(panel)) {
            if(b->text().rfind("good", 0) == 0) out.push_back(b);
        }
        return out;
    }
    // The columns of the goods section: the last framed widget's content.
    static const std::vector<eWidget*>& goodsColumns(eWorkforceAllocationWidget* panel) {
        eWidget* const frame = panel->contentWidgets().back();
        return frame->children().at(0)->children().at(0)->children();
    }

    eBoardCity* mCity = nullptr;
    std::vector<std::shared_ptr<eEmployingBuilding>> mBuildings;
    std::unique_ptr<eCityFinancesWidget> mFinances;
    std::unique_ptr<eWorkforceAllocationWidget> mWorkforce;
};

// ---- city finances ----

TEST_F(AdvisorMoreInfo, FinancesShowBothYearsWithTotalsAndTheBalanceInTheirColumns) {
    eBoardPlayer* const player = mBoard->boardPlayer(0);
    player->addDrachmas(40, 0);
    player->addDrachmas(-10, 7);
    // The new year: this year's record becomes last year's.
    player->monthlyUpdate();
    player->addDrachmas(100, 0);
    player->addDrachmas(50, 3);
    player->addDrachmas(7, 5);
    player->addDrachmas(-300, 6);
    player->addDrachmas(-20, 10);

    eCityFinancesWidget* const panel = finances(0);
    const double s = panel->interfaceScale();
    ASSERT_EQ(s, 1.);
    EXPECT_EQ(panel->width(), 660);
    EXPECT_EQ(panel->height(), 400);
    EXPECT_EQ(panel->titleLabel()->text(), "60:0");

    const auto& rows = financeRows(panel);
    ASSERT_EQ(rows.size(), 20u);
    using V = std::vector<std::string>;
    const V h = {"60:6", "60:7"};
    const std::vector<V> expected = {
        {"60:10", "60:6", "60:7"}, {"60:8", "40", "100"}, {"60:9", "0", "0"},
        {"60:20", "0", "0"},       {"60:24", "0", "50"},  {"60:16", "0", "0"},
        {"60:27", "0", "7"},       {},                    {"60:25", "40", "157"},
        {},                        {"60:17", "60:6", "60:7"}, {"60:11", "0", "300"},
        {"60:12", "10", "0"},      {"60:13", "0", "0"},   {"60:21", "0", "0"},
        {"60:22", "0", "20"},      {},                    {"60:26", "10", "320"},
        {},                        {"60:18", "30", "-163"}};
    for(size_t i = 0; i < rows.size(); i++) EXPECT_EQ(rowTexts(rows[i]), expected[i]) << i;

    // Columns: e = (W - 4p) / 3, x1 = e + 8p, x2 = 2e + 8p; headings centred
    // on them, numbers starting there, row texts at 3p.
    const int p = panel->padding();
    const int e = (660 - 4 * p) / 3;
    const int x1 = e + 8 * p;
    const int x2 = 2 * e + 8 * p;
    for(const size_t i : {size_t{0}, size_t{10}}) {
        const auto& c = rows[i]->children();
        EXPECT_EQ(c[0]->x(), 0);
        EXPECT_EQ(c[1]->x(), x1 - c[1]->width() / 2);
        EXPECT_EQ(c[2]->x(), x2 - c[2]->width() / 2);
    }
    for(const size_t i : {size_t{1}, size_t{8}, size_t{19}}) {
        const auto& c = rows[i]->children();
        EXPECT_EQ(c[0]->x(), 3 * p);
        EXPECT_EQ(c[1]->x(), x1);
        EXPECT_EQ(c[2]->x(), x2);
    }
    // Lines under the numbers, 5p wide; spaces of twice the default padding.
    for(const size_t i : {size_t{7}, size_t{16}}) {
        const auto& c = rows[i]->children();
        ASSERT_EQ(c.size(), 2u);
        EXPECT_NE(dynamic_cast<eLineWidget*>(c[0]), nullptr);
        EXPECT_EQ(c[0]->x(), x1);
        EXPECT_EQ(c[1]->x(), x2);
        EXPECT_EQ(c[0]->width(), 5 * p);
        EXPECT_EQ(c[0]->height(), 2);
    }
    EXPECT_EQ(rows[9]->height(), 2 * defaultPadding(s));
    // The rows follow one another from the top of the central widget.
    int y = 0;
    for(eWidget* const r : rows) {
        EXPECT_EQ(r->y(), y);
        y += r->height();
    }
    // The OK button deletes the panel.
    clickLeft(panel->okButton());
    EXPECT_TRUE(panel->deletePending());
    mFinances.release();
    mWindow.runDeferredCalls();
}

// With the shipped words: drachmas sent to another city as a gift are
// booked with everything the city gives away, in the row that names gifts.
TEST_F(AdvisorMoreInfo, AGiftOfDrachmasShowsInTheRowThatNamesGifts) {
    const eShippedTexts shipped;
    ASSERT_TRUE(shipped.read());
    mBoard->boardPlayer(0)->setTreasury(1200);
    ASSERT_TRUE(mBoard->giftTo(mWorld.city(2), eResourceType::drachmas, 500, 0));
    std::vector<std::string> given;
    for(eWidget* const row : financeRows(finances(0))) {
        const std::vector<std::string> texts = rowTexts(row);
        if(texts.size() == 3 && texts[2] == "500") given.push_back(texts[0]);
    }
    // The row and the total of the expenses.
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0], "Gifts and tribute paid");
    EXPECT_EQ(given[1], "Total expenses");
}

TEST_F(AdvisorMoreInfo, FinancesReadZeroWithoutAnOwnerOnTheBoardAndInTheFirstYear) {
    mBoard->boardPlayer(0)->addDrachmas(25, 1);
    // City 2 has no owner; city 3's owner has no player on the board.
    mWorld.setCityPlayer(3, 7);
    for(const eCityId city : {2, 3, 9}) {
        const auto& rows = financeRows(finances(city));
        for(const size_t i : {1, 8, 11, 17, 19}) {
            const auto texts = rowTexts(rows[i]);
            EXPECT_EQ(texts[1], "0") << city << " " << i;
            EXPECT_EQ(texts[2], "0") << city << " " << i;
        }
    }
    // The player's first year: last year reads 0 everywhere.
    const auto& rows = financeRows(finances(0));
    EXPECT_EQ(rowTexts(rows[2]), (std::vector<std::string>{"60:9", "0", "25"}));
    for(const size_t i : {1, 2, 8, 11, 17, 19}) EXPECT_EQ(rowTexts(rows[i])[1], "0") << i;
}

// A new game starts on 1 January, paused: what the player builds before
// resuming is this year's spending, not last year's.
TEST_F(AdvisorMoreInfo, FinancesKeepWhatWasBuiltBeforeTheFirstDayInThisYear) {
    ASSERT_EQ(mBoard->date().month, 0);
    ASSERT_EQ(mBoard->totalTime(), 0);
    mBoard->boardPlayer(0)->addDrachmas(-120, 8);
    frame();
    frame();
    ASSERT_GT(mBoard->totalTime(), 0);
    const auto& rows = financeRows(finances(0));
    EXPECT_EQ(rowTexts(rows[13]), (std::vector<std::string>{"60:13", "0", "120"}));
    EXPECT_EQ(rowTexts(rows[17]), (std::vector<std::string>{"60:26", "0", "120"}));
}

// ---- workforce allocation ----

TEST_F(AdvisorMoreInfo, WorkforceForAnIdWithoutABoardCityHasOnlyItsTitleAndOk) {
    eWorkforceAllocationWidget* const panel = workforce(3);
    EXPECT_EQ(panel->titleLabel()->text(), "50:0");
    ASSERT_EQ(panel->children().size(), 2u);
    EXPECT_TRUE(panel->contentWidgets().empty());
    clickLeft(panel->okButton());
    EXPECT_TRUE(panel->deletePending());
    mWorkforce.release();
    mWindow.runDeferredCalls();
}

TEST_F(AdvisorMoreInfo, PrioritiesRedistributeAtOnceAndStopAtTheirEnds) {
    auto farm = employer(24, 420);
    auto mill = employer(49, 420);
    // The workers come after the buildings: the distribution is stale
    // until the panel's workers cells bring it up to date.
    mCity->changePopulation(1000);
    ASSERT_EQ(mCity->workforce().workers(), 420);
    eWorkforceAllocationWidget* const panel = workforce(0);
    const auto& jobs = panel->jobsLabels();
    const auto& employed = panel->employedLabels();
    ASSERT_EQ(employed.size(), 8u);
    EXPECT_EQ(employed.at(0)->text(), "210");
    EXPECT_EQ(employed.at(1)->text(), "210");
    EXPECT_EQ(employed.at(0)->colourStyle(), 2);
    EXPECT_EQ(jobs.at(0)->text(), "420");
    EXPECT_EQ(employed.at(4)->text(), "0");
    EXPECT_EQ(employed.at(4)->colourStyle(), 0);
    // The sector names, with sector 5 named by its own text.
    EXPECT_EQ(dynamic_cast<eLabel*>(panel->contentWidgets()[1]->children()[0]
                                        ->children()[0]->children()[5]->children()[1]
                                        ->children()[0])->text(), "50:6");

    const auto downs = findWidgets<eSmallDownButton>(panel);
    const auto ups = findWidgets<eSmallUpButton>(panel);
    ASSERT_EQ(downs.size(), 8u);
    ASSERT_EQ(ups.size(), 8u);
    eEmploymentSectors& sectors = mCity->sectors();

    // Down at 0 and up at 5 change nothing and redistribute nothing.
    for(int i = 0; i < 3; i++) clickLeft(downs[2]);
    EXPECT_EQ(sectors.priority()[2], 0);
    for(int i = 0; i < 2; i++) clickLeft(ups[3]);
    EXPECT_EQ(sectors.priority()[3], 5);
    sectors.allocated()[0] = 999;
    clickLeft(downs[2]);
    clickLeft(ups[3]);
    EXPECT_EQ(sectors.priority()[2], 0);
    EXPECT_EQ(sectors.priority()[3], 5);
    EXPECT_EQ(sectors.allocated()[0], 999);
    EXPECT_FALSE(sectors.dirty());
    sectors.allocated()[0] = 210;

    // A step: the name of the new priority, the numbers at once, then the
    // buildings get their workers.
    clickLeft(ups[0]);
    EXPECT_EQ(sectors.priority()[0], 4);
    const auto priorityLabels = findWidgets<eLabel>(ups[0]->parent());
    ASSERT_FALSE(priorityLabels.empty());
    const auto priorityLabel = priorityLabels.back();
    EXPECT_EQ(priorityLabel->text(), "50:28");
    EXPECT_EQ(employed.at(0)->text(), "258");
    EXPECT_EQ(employed.at(1)->text(), "162");
    EXPECT_EQ(farm->employees(), 258);
    EXPECT_EQ(mill->employees(), 162);
    clickLeft(downs[0]);
    EXPECT_EQ(employed.at(0)->text(), "210");
    EXPECT_EQ(farm->employees(), 210);

    // More workers than jobs: every sector full and white, whatever the
    // priorities; the changed workforce alone makes the numbers new.
    mCity->changePopulation(2000);
    panel->updateNumbers();
    for(int n = 0; n < 8; n++) {
        EXPECT_EQ(employed.at(n)->colourStyle(), 0) << n;
        EXPECT_EQ(employed.at(n)->text(), jobs.at(n)->text()) << n;
    }
    EXPECT_EQ(employed.at(0)->text(), "420");
}

TEST_F(AdvisorMoreInfo, HaltingAGoodTakesItsJobsOutAndResumingGivesThemBack) {
    auto farm = employer(24, 30);
    auto mill = employer(49, 20);
    mCity->changePopulation(1000);
    eWorkforceAllocationWidget* const panel = workforce(0);
    const auto buttons = goodsButtons(panel);
    // Wheat before wood, in the order of the goods mask.
    ASSERT_EQ(buttons.size(), 2u);
    const std::string wood = eResourceType::name(eResourceType::wood);
    EXPECT_EQ(buttons[0]->text(), eResourceType::name(eResourceType::wheat));
    ASSERT_EQ(buttons[1]->text(), wood);
    EXPECT_EQ(buttons[1]->colourStyle(), 0);

    clickLeft(buttons[1]);
    EXPECT_EQ(buttons[1]->text(), wood + "*");
    EXPECT_EQ(buttons[1]->colourStyle(), 2);
    EXPECT_TRUE(mBoard->isProductionStopped(0, eResourceType::wood));
    EXPECT_TRUE(mill->shutDown());
    EXPECT_EQ(panel->jobsLabels().at(1)->text(), "0");
    EXPECT_EQ(panel->employedLabels().at(1)->text(), "0");

    clickLeft(buttons[1]);
    EXPECT_EQ(buttons[1]->text(), wood);
    EXPECT_EQ(buttons[1]->colourStyle(), 0);
    EXPECT_FALSE(mill->shutDown());
    EXPECT_EQ(panel->jobsLabels().at(1)->text(), "20");
    EXPECT_EQ(panel->employedLabels().at(1)->text(), "20");
    EXPECT_EQ(mill->employees(), 20);

    // A panel opened on a halted good marks it from the start.
    mCity->stopProduction(eResourceType::wheat);
    EXPECT_EQ(goodsButtons(workforce(0))[0]->text(),
              eResourceType::name(eResourceType::wheat) + "*");
}

TEST_F(AdvisorMoreInfo, WithoutProducersTheEmptyGoodsFrameFillsTheRest) {
    eWorkforceAllocationWidget* const panel = workforce(0);
    EXPECT_TRUE(goodsButtons(panel).empty());
    // Heading, table frame, explanation, goods frame.
    ASSERT_EQ(panel->contentWidgets().size(), 4u);
    EXPECT_EQ(panel->remainingHeight(), -panel->padding());
    EXPECT_TRUE(goodsColumns(panel).at(0)->children().empty());
}

// ---- the more-info button ----

TEST_F(AdvisorMoreInfo, TheMoreInfoButtonOpensTheDialogsOfTheViewedCity) {
    const auto& pages = mView->gameMenu()->pages();
    auto* const admin = dynamic_cast<eAdminDataWidget*>(pages[5].panel);
    auto* const employment = dynamic_cast<eEmploymentDataWidget*>(pages[2].panel);
    ASSERT_TRUE(admin && employment);
    for(size_t i = 0; i < pages.size(); i++) {
        auto* const data = dynamic_cast<eDataWidget*>(pages[i].panel);
        ASSERT_NE(data, nullptr);
        ASSERT_NE(data->moreInfoButton(), nullptr);
        // Employment, administration and military have details.
        EXPECT_EQ(data->moreInfoButton()->isVisible(), i == 2 || i == 5 || i == 9) << i;
        EXPECT_EQ(data->moreInfoButton()->tooltip(), "51:79") << i;
    }
    // Before a city is viewed (-1) nothing opens.
    ASSERT_EQ(mView->viewedCity(), -1);
    clickLeft(admin->moreInfoButton());
    EXPECT_TRUE(findWidgets<eCityFinancesWidget>(mView).empty());

    mView->viewTile(tileAtXY(mBoard.get(), 40, 20));
    mView->updateViewedCity();
    ASSERT_EQ(mView->viewedCity(), 0);
    ASSERT_TRUE(mView->timeMayRun());
    clickLeft(admin->moreInfoButton());
    auto opened = findWidgets<eCityFinancesWidget>(mView);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->width(), 660);
    EXPECT_EQ(opened[0]->height(), 400);
    EXPECT_FALSE(mView->timeMayRun());
    // OK deletes it; its background goes at the next paint and time runs.
    clickLeft(opened[0]->okButton());
    mWindow.runDeferredCalls();
    EXPECT_TRUE(findWidgets<eCityFinancesWidget>(mView).empty());
    ePainter painter(nullptr);
    mView->paintTree(painter);
    mWindow.runDeferredCalls();
    EXPECT_TRUE(mView->timeMayRun());

    clickLeft(employment->moreInfoButton());
    const auto allocation = findWidgets<eWorkforceAllocationWidget>(mView);
    ASSERT_EQ(allocation.size(), 1u);
    EXPECT_EQ(allocation[0]->cityId(), 0);
    EXPECT_EQ(allocation[0]->width(), 660);
    EXPECT_EQ(allocation[0]->height(), 540);
}

} // namespace

// ---- the sectors' sharing ----

TEST(EmploymentSectors, ShareByPriorityWeightsAndPassTheRemainders) {
    struct eCase {
        int workers;
        std::vector<int> priorities;
        std::vector<int> jobs;
        std::vector<int> expected;
    };
    // Weights 0, 1, 3, 5, 8, 12 for priorities 0-5; the rest goes one by
    // one by the largest remainder per job, in passes until all are given.
    const std::vector<eCase> cases = {
        {100, {0, 1, 2, 3, 4, 5, 3, 3}, {50, 50, 50, 50, 50, 50, 0, 0}, {0, 4, 10, 17, 28, 41, 0, 0}},
        {10, {3, 3, 3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 0, 0, 0, 0}, {3, 3, 2, 2, 0, 0, 0, 0}},
        {50, {3, 3, 3, 3, 3, 3, 3, 3}, {10, 10, 0, 0, 0, 0, 0, 0}, {10, 10, 0, 0, 0, 0, 0, 0}},
        {7, {0, 0, 0, 0, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 0, 0, 0}, {4, 3, 0, 0, 0, 0, 0, 0}},
        {9, {5, 1, 3, 3, 3, 3, 3, 3}, {4, 20, 0, 0, 0, 0, 0, 0}, {4, 5, 0, 0, 0, 0, 0, 0}},
    };
    for(size_t i = 0; i < cases.size(); i++) {
        const eCase& c = cases[i];
        eEmploymentSectors s(nullptr);
        for(int n = 0; n < 8; n++) {
            s.priority()[n] = c.priorities[static_cast<size_t>(n)];
            s.sectorJobs()[n] = c.jobs[static_cast<size_t>(n)];
        }
        s.setWorkers(c.workers);
        s.distribute();
        EXPECT_FALSE(s.dirty());
        std::vector<int> got;
        for(int n = 0; n < 8; n++) got.push_back(s.allocated()[n]);
        EXPECT_EQ(got, c.expected) << i;
    }
}
