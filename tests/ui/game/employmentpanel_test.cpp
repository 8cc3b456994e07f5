// The employment advisor: the employed, the unemployed or the vacant jobs,
// the wages, and the wage level its buttons set on the viewed city.
#include <climits>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "advisorpanels1testutil.h"
#include "app/esavedgame.h"
#include "campaign/ecampaign.h"
#include "support/homecampaign.h"
#include "ui/game/eadmindatawidget.h"
#include "board/eworkforce.h"
#include "buildings/eemployingbuilding.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/eemploymentdatawidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

// Sets jobs, workers and wage levels on a board city and checks what the employment panel shows,
// then clicks the panel's buttons and checks what reaches the city. Figures move from city to
// panel only in a refresh, whereas a click changes the panel's shown level and its label at once
// and passes the level on to the viewed city. The panel therefore steps from the level it last
// showed, which may differ from the city's. The last test carries the levels through a saved game
// and a second view.
class EmploymentPanel : public eAdvisorPanels1Test {
protected:
    // The view leaves the window and the deferred calls run before the buildings are released. The
    // inherited board is still there throughout, since base members are destroyed after this body.
    ~EmploymentPanel() override {
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
        mEmploymentBuildings.clear();
    }
    eEmploymentDataWidget* panel() const { return page<eEmploymentDataWidget>(2); }

    // Keeps the buildings a test creates alive until the fixture is torn down.
    std::vector<std::shared_ptr<eEmployingBuilding>> mEmploymentBuildings;
};

TEST_F(EmploymentPanel, AFreshPanelShowsZeroesAndTheVacanciesPlace) {
    eEmploymentDataWidget* const p = panel();
    ASSERT_EQ(p->viewModeButtons().size(), 1u);
    EXPECT_EQ(p->viewModeButton()->mode(), 4);
    EXPECT_EQ(p->viewModeButton()->textLabel()->text(), "14:3");
    EXPECT_EQ(p->wagesLabel()->text(), "0 dr");
    EXPECT_EQ(p->employedLabel()->text(), "0");
    EXPECT_EQ(p->wageLevelLabel()->text(), "285:3");
    EXPECT_EQ(p->wageLevelLabel()->colourStyle(), 2);
    // This is the state before any refresh. Once refreshed with no jobs and no workers, the panel
    // shows the unemployed block instead, as the 0 and 0 case of the next test has it.
    EXPECT_FALSE(p->unemployedBlock()->isVisible());
    EXPECT_TRUE(p->vacanciesBlock()->isVisible());
    // Both blocks take the same place, under the employed.
    EXPECT_EQ(p->unemployedBlock()->y(), p->vacanciesBlock()->y());
    EXPECT_GT(p->unemployedBlock()->y(), p->employedLabel()->parent()->y());
    EXPECT_TRUE(p->moreInfoButton()->isVisible());
    EXPECT_EQ(p->shownWageLevel(), 3);
}

TEST_F(EmploymentPanel, EmployedUnemployedAndVacanciesByJobsAndWorkers) {
    struct Case {
        int jobs;
        int workers;
        std::string employed;
        bool vacancies;
        std::string figure;  // the vacant jobs or the unemployed
    };
    // The employed are the smaller of jobs and workers, and vacancies show only when jobs exceed
    // workers. The share of unemployed is cut, not rounded: 2 of 3 gives 66%. With no workers
    // there is nothing to divide by, so the percentage is left out.
    const Case cases[] = {
        {80, 100, "80", false, "20 (20%)"}, {100, 80, "80", true, "20"},   {50, 50, "50", false, "0 (0%)"},
        {0, 0, "0", false, "0"},            {2, 3, "2", false, "1 (33%)"}, {1, 3, "1", false, "2 (66%)"},
    };
    eEmploymentDataWidget* const p = panel();
    for(const Case& c : cases) {
        city->workforce().setJobs(c.jobs);
        // A fatal failure inside the helper would only leave the helper; the macro ends the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(workers(c.workers));
        refresh(p);
        EXPECT_EQ(p->employedLabel()->text(), c.employed) << c.jobs << " " << c.workers;
        EXPECT_EQ(p->vacanciesBlock()->isVisible(), c.vacancies) << c.jobs << " " << c.workers;
        EXPECT_EQ(p->unemployedBlock()->isVisible(), !c.vacancies) << c.jobs << " " << c.workers;
        EXPECT_EQ((c.vacancies ? p->vacanciesLabel() : p->unemployedLabel())->text(), c.figure)
            << c.jobs << " " << c.workers;
        // After a refresh the unit comes from the game texts, in place of the "dr" a fresh panel
        // starts with.
        EXPECT_EQ(p->wagesLabel()->text(), std::to_string(city->workforce().wages()) + " 6:0");
        // Each figure centred in its block.
        for(eLabel* const l : {p->employedLabel(), p->unemployedLabel(), p->vacanciesLabel(), p->wagesLabel()}) {
            EXPECT_EQ(l->x(), (l->parent()->width() - l->width()) / 2) << l->text();
        }
    }
    // Wages are paid for the employed.
    city->workforce().setJobs(80);
    ASSERT_NO_FATAL_FAILURE(workers(100));
    refresh(p);
    EXPECT_GT(city->workforce().wages(), 0);
}

TEST_F(EmploymentPanel, TheLevelFollowsTheCityAndTheButtonsStepFromIt) {
    eEmploymentDataWidget* const p = panel();
    // The city is changed behind the panel's back, so the refresh is needed before the button can
    // step from 1.
    city->setWageLevel(1);
    refresh(p);
    EXPECT_EQ(p->shownWageLevel(), 1);
    EXPECT_EQ(p->wageLevelLabel()->text(), "285:1");
    clickLeft(p->downButton());
    EXPECT_EQ(city->wageLevel(), 0);
    // Down at 0 does nothing.
    clickLeft(p->downButton());
    EXPECT_EQ(city->wageLevel(), 0);
    EXPECT_EQ(p->shownWageLevel(), 0);
    EXPECT_EQ(p->wageLevelLabel()->text(), "285:0");

    // Up at 5 does nothing, to the panel or to the city.
    city->setWageLevel(5);
    refresh(p);
    // City and panel now disagree on purpose: the panel still shows 5. A click that wrote its
    // level anyway would overwrite the city's 2.
    city->setWageLevel(2);
    clickLeft(p->upButton());
    EXPECT_EQ(p->shownWageLevel(), 5);
    EXPECT_EQ(city->wageLevel(), 2);
}

TEST_F(EmploymentPanel, TwoUpsFromThreeRedistributeTheWorkersEachTime) {
    mBoard->boardPlayer(0)->setDifficulty(2);
    mEmploymentBuildings.push_back(
        std::make_shared<eEmployingBuilding>(mBoard.get(), eBuildingType::wheatFarm, 2, 2, 1000, 0));
    eEmployingBuilding* const farm = mEmploymentBuildings.back().get();
    city->changePopulation(1000);
    // Fills the farm before the first click, so that there is a count to compare the raised wages
    // with.
    city->distributeWorkforce();
    eEmploymentDataWidget* const p = panel();
    refresh(p);
    ASSERT_EQ(p->shownWageLevel(), 3);
    int before = farm->employees();
    // The farm holds all the city's workers. Were some left over elsewhere, its count could not
    // stand for the whole workforce in the loop.
    ASSERT_EQ(before, city->workforce().workers());
    for(const int level : {4, 5}) {
        clickLeft(p->upButton());
        EXPECT_EQ(city->wageLevel(), level);
        EXPECT_EQ(p->wageLevelLabel()->text(), t(285, level));
        // Higher wages bring more workers, at once in the farm.
        EXPECT_GT(farm->employees(), before) << level;
        EXPECT_EQ(farm->employees(), city->workforce().workers()) << level;
        // Moves the mark up, so the step to 5 must add workers of its own beyond those gained at
        // 4.
        before = farm->employees();
    }
    // The clicks renewed the level's label, but the employed figure is read again after a refresh.
    refresh(p);
    EXPECT_EQ(p->employedLabel()->text(), std::to_string(before));
}

TEST_F(EmploymentPanel, ALevelOutsideZeroToFiveHasNoName) {
    for(int level = 0; level <= 5; level++) EXPECT_EQ(employmentLevelText(level), t(285, level));
    // The neighbours of the valid range and both ends of int give an empty text, so no index
    // outside 0 to 5 is looked up.
    for(const int level : {-1, 6, INT_MIN, INT_MAX}) EXPECT_EQ(employmentLevelText(level), "") << level;
}

TEST_F(EmploymentPanel, WithoutACityTheTextsStayAndOnlyThePanelsLevelMoves) {
    noCity();
    // The city gets figures worth showing, so the zeroes below prove that the panel did not read
    // it.
    city->workforce().setJobs(80);
    ASSERT_NO_FATAL_FAILURE(workers(100));
    eEmploymentDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(p->viewedCity(), -1);
    EXPECT_EQ(p->employedLabel()->text(), "0");
    EXPECT_EQ(p->wagesLabel()->text(), "0 dr");
    clickLeft(p->upButton());
    // The panel steps from its starting level of 3 to 4, while the city keeps its own 3.
    EXPECT_EQ(p->shownWageLevel(), 4);
    EXPECT_EQ(p->wageLevelLabel()->text(), "285:4");
    EXPECT_EQ(city->wageLevel(), 3);
}

TEST_F(EmploymentPanel, DamagedCountsShowAsTheyAreWithoutOverflow) {
    eEmploymentDataWidget* const p = panel();
    // Jobs far beyond the workers: the vacancies in full.
    city->workforce().setJobs(INT_MAX);
    ASSERT_NO_FATAL_FAILURE(workers(100));
    refresh(p);
    // All 100 workers are employed, so the vacancies are INT_MAX less 100, which still fits an
    // int.
    EXPECT_EQ(p->vacanciesLabel()->text(), std::to_string(INT_MAX - 100));
    // The lowest int of jobs: the unemployed counted wide, not wrapped.
    city->workforce().setJobs(INT_MIN);
    refresh(p);
    EXPECT_EQ(p->employedLabel()->text(), std::to_string(INT_MIN));
    // The long long operand makes the subtraction wide: 100 plus 2147483648 is 2147483748, more
    // than an int holds. With 100 workers the percentage equals the count itself.
    const long long out = 100LL - INT_MIN;
    EXPECT_EQ(p->unemployedLabel()->text(), std::to_string(out) + " (" + std::to_string(out) + "%)");
}

// The wage and tax levels set with the panels' buttons travel with the
// saved game: a view on the loaded board shows them and steps from them.
TEST_F(EmploymentPanel, LevelsSetWithTheButtonsSurviveASaveAndALoad) {
    // A game view on a campaign's home city, current in the window.
    const auto onBoard = [this](eGameBoard* board) {
        auto* const view = new eGameWidget(&mWindow);
        view->setBoard(board);
        view->resize(1280, 720);
        view->initialize();
        mWindow.setCurrentWidget(view);
        view->togglePause();
        view->viewTile(board->tileAtCell(20, 40));
        // The panels read the view's city, so it is brought up to date here, after the view has
        // moved to a tile of the board.
        view->updateViewedCity();
        return view;
    };
    const auto campaign = homeCityCampaign("Levels", 40, 80);
    eGameWidget* view = onBoard(campaign->parentBoard.get());
    auto* wages = dynamic_cast<eEmploymentDataWidget*>(view->gameMenu()->pages()[2].panel);
    auto* taxes = dynamic_cast<eAdminDataWidget*>(view->gameMenu()->pages()[5].panel);
    // Both panels must take over the city's levels before the clicks, because the buttons step
    // from what the panel shows.
    refresh(wages);
    refresh(taxes);
    clickLeft(wages->upButton());
    clickLeft(wages->upButton());
    // Taxes end at 0 and wages at 5, opposite ends of their scales, so a mix-up of the two in the
    // saved game would be noticed.
    for(int i = 0; i < 3; i++) clickLeft(taxes->downButton());
    const eBoardCity* const before = campaign->parentBoard->boardCity(0);
    ASSERT_EQ(before->wageLevel(), 5);
    ASSERT_EQ(before->taxLevel(), 0);

    // The game is written to memory and read back from there into a second campaign, while the
    // first one stays alive beside it.
    std::stringstream bytes;
    ASSERT_TRUE(writeSavedGame(bytes, view->viewSettings(), *campaign));
    eGameViewSettings settings;
    std::shared_ptr<eCampaign> loaded;
    ASSERT_TRUE(readSavedGame(bytes, "levels.et", settings, loaded));
    const eBoardCity* const after = loaded->parentBoard->boardCity(0);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->wageLevel(), 5);
    EXPECT_EQ(after->taxLevel(), 0);

    view = onBoard(loaded->parentBoard.get());
    // Finishes what the change of view put off while the first campaign's board still exists.
    mWindow.runDeferredCalls();
    wages = dynamic_cast<eEmploymentDataWidget*>(view->gameMenu()->pages()[2].panel);
    taxes = dynamic_cast<eAdminDataWidget*>(view->gameMenu()->pages()[5].panel);
    refresh(wages);
    refresh(taxes);
    EXPECT_EQ(wages->wageLevelLabel()->text(), "285:5");
    EXPECT_EQ(taxes->taxLevelLabel()->text(), "286:0");
    // These clicks tell loaded levels from starting ones: wages at 5 cannot rise, but a panel
    // still at 3 would set the city to 4. Taxes go from the loaded 0 to 1.
    clickLeft(wages->upButton());
    clickLeft(taxes->upButton());
    EXPECT_EQ(after->wageLevel(), 5);
    EXPECT_EQ(after->taxLevel(), 1);
    // The views go before their boards.
    mWindow.setCurrentWidget(nullptr);
    // Has to happen inside the test: both campaigns are local and are gone before the fixture's
    // destructor does its own clearing.
    mWindow.runDeferredCalls();
}

} // namespace
