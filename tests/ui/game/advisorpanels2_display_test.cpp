// The population, storage, appeal, culture and science advisors under the
// virtual display, played through SDL events on a city of known numbers:
// each tab opened by its own button, its figures read off the panel, a
// monument button that centres the view and a view-mode click in every
// panel. Every step saves its screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/culture/emuseum.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/gods/egodtype.h"
#include "advisorpanelsdisplay.h"
#include "text/egametexts.h"
#include "ui/echeckablebutton.h"
#include "ui/game/eappealdatawidget.h"
#include "ui/game/eculturedatawidget.h"
#include "ui/game/emonumentbutton.h"
#include "ui/game/epopulationdatawidget.h"
#include "ui/game/esciencedatawidget.h"
#include "ui/game/estoragedatawidget.h"
#include "ui/game/eviewmodebutton.h"
#include "ui/escaledpicture.h"

namespace {

class AdvisorPanels2OnDisplay : public eAdvisorPanelsOnDisplayTest {
protected:
    // City 0 of player 0 on the upper half of a 60 x 160 board: 1,000
    // people, 10 free places while taxes keep settlers away, culture
    // coverage 85, 45, 25 and 50, a warehouse of 12 wheat, 125 fish, 5
    // urchins and 3 marble, a commemorative of kind 2 and a monument of Hera. City 1 of
    // the same player, Atlantean, on the lower half, with a museum in use.
    void buildCity() {
        eGameBoard& board = cityBoard(60, 160);
        for(int c = 0; c < 60; c++) {
            for(int r = 80; r < 160; r++) board.tileAtCell(c, r)->setCityId(1);
        }
        territory();
        city->changePopulation(1000);
        city->changeVacancies(10);
        city->setStatus(5);
        city->setCultureShares(45, 85, 25, 50);
        auto store = std::make_shared<eStorageBuilding>(&board, eBuildingType::warehouse, 3, 3, 12,
                                                        eResourceType::allBasic, 0, 8);
        ASSERT_EQ(store->add(eResourceType::wheat, 12), 12);
        store->setSpace(5, eResourceType::fish, 125);
        store->setSpace(6, eResourceType::marble, 3);
        store->setSpace(7, eResourceType::urchin, 5);
        mBuildings.push_back(store);
        auto kind2 = makeSelfRef<eCommemorative>(2, &board, 0);
        kind2->setCentreTile(board.tileAtCell(20, 40));
        mBuildings.push_back(kind2);
        auto hera = makeSelfRef<eGodMonument>(eGodType::hera, 0, &board, 0);
        hera->setCentreTile(board.tileAtCell(35, 55));
        heraMonument = hera.get();
        mBuildings.push_back(hera);

        second = board.boardCity(1);
        second->setAtlantean(true);
        second->setCultureShares(10, 90, 65, 40);
        auto museum = makeSelfRef<eMuseum>(&board, 1);
        museum->setVisitTimeLeft(60000);
        mBuildings.push_back(museum);

        ASSERT_NO_FATAL_FAILURE(showCityAt(board.tileAtCell(30, 30)));
    }

    eGameMenu* menu() const { return mView->gameMenu(); }
    template<class tPanel>
    tPanel* panel(int page) const {
        return dynamic_cast<tPanel*>(menu()->pages()[static_cast<size_t>(page)].panel);
    }
    // The page's tab clicked; true once its panel shows.
    bool openTab(int page) {
        mInput->click(menu()->tabOfPage(page));
        return menu()->pages()[static_cast<size_t>(page)].widget->isVisible();
    }
    // A click on the panel's view-mode button: the view shows the mode and,
    // after a frame, the button is checked while the others of the panel
    // are not.
    void expectViewModeClick(eDataWidget* p, size_t button) {
        eViewModeButton* const b = p->viewModeButtons().at(button);
        mInput->click(b);
        EXPECT_EQ(mView->viewMode(), b->mode());
        mLoop->runFrame();
        for(eViewModeButton* const other : p->viewModeButtons()) EXPECT_EQ(other->isChecked(), other == b);
    }
    bool labelReads(const eLabel* l, const std::string& text) {
        return mInput->framesUntil([l, text]() { return l->text() == text; }, 5);
    }

    eBoardCity* second = nullptr;
    eBuilding* heraMonument = nullptr;
};

TEST_F(AdvisorPanels2OnDisplay, ThePopulationAdvisorReadsFreePlacesReasonAndNewcomers) {
    ASSERT_NO_FATAL_FAILURE(buildCity());
    auto* const p = panel<ePopulationDataWidget>(0);
    ASSERT_TRUE(openTab(0));
    EXPECT_TRUE(labelReads(p->freePlacesLabel(), "10"));
    EXPECT_EQ(p->reasonLabel()->text(), gameText(55, 17));
    EXPECT_TRUE(p->reasonBox()->isVisible());
    auto px = shot("population");
    EXPECT_GT(goldOn(px, p->freePlacesLabel()), 5);
    EXPECT_GT(goldOn(px, p->reasonLabel()), 5);

    // Five arrive and three leave.
    city->changeMonthlyCounter(5);
    city->changeHomelessThisMonth(3);
    EXPECT_TRUE(labelReads(p->newcomersLabel(), "5"));
    EXPECT_TRUE(p->newcomersBox()->isVisible());
    EXPECT_FALSE(p->reasonBox()->isVisible());
    EXPECT_EQ(p->trendLabel()->text(), gameText(55, 20));
    px = shot("population_newcomers");
    EXPECT_GT(goldOn(px, p->newcomersLabel()), 5);

    expectViewModeClick(p, 0);
    EXPECT_EQ(mView->viewMode(), 2);
    shot("population_view_mode");
}

TEST_F(AdvisorPanels2OnDisplay, TheStorageAdvisorCountsTheWarehouse) {
    ASSERT_NO_FATAL_FAILURE(buildCity());
    auto* const p = panel<eStorageDataWidget>(3);
    ASSERT_TRUE(openTab(3));
    const std::vector<eLabel*>& counts = p->countLabels();
    ASSERT_EQ(counts.size(), 20u);
    EXPECT_TRUE(labelReads(counts[6], "12"));
    EXPECT_EQ(counts[1]->text(), "125");
    EXPECT_EQ(counts[15]->text(), "3");
    EXPECT_EQ(counts[0]->text(), "5");
    shot("storage");
    // 5 and 125 end at the same x, 2g left of their icons.
    const auto rightOf = [](const eWidget* w) { return positionIn(w, nullptr).x + w->width(); };
    const auto iconOf = [](const eWidget* count) { return count->parent()->parent()->children().at(1); };
    EXPECT_GT(counts[1]->width(), counts[0]->width());
    EXPECT_EQ(rightOf(counts[0]), rightOf(counts[1]));
    EXPECT_EQ(positionIn(iconOf(counts[0]), nullptr).x - rightOf(counts[0]), 2 * p->spacing());
    // A delivery shows at the next refresh, without the city's own tick.
    auto* const store = dynamic_cast<eStorageBuilding*>(mBuildings[0].get());
    ASSERT_EQ(store->add(eResourceType::wheat, 4), 4);
    menu()->pages()[3].panel->resetRefreshCounter();
    EXPECT_TRUE(labelReads(counts[6], "16"));

    expectViewModeClick(p, 0);
    EXPECT_EQ(mView->viewMode(), 5);
    shot("storage_view_mode");
}

// Every row of the storage advisor, icon and count, lies inside the
// panel's body, with the packs' icons, at every resolution the settings
// offer; the panel sized as the game menu sizes it (65 m x 119 m).
TEST_F(AdvisorPanels2OnDisplay, TheStorageRowsFitThePanelAtEveryResolution) {
    ASSERT_NO_FATAL_FAILURE(buildCity());
    eMainWindow& window = mDisplay.window();
    atResolutions(window, mDisplay.renderer(), mDisplay.folder(), displayResolutions, [&](const eResolution& res) {
        const int m = res.uiSize() + 1;
        eStorageDataWidget storage(mBoard.get(), &window);
        storage.resize(65 * m, 119 * m);
        storage.initialize();
        eWidget* const inner = storage.innerWidget();
        const auto within = [inner](const eWidget* w) {
            const SDL_Point at = positionIn(w, inner);
            return at.x >= 0 && at.y >= 0 && at.x + w->width() <= inner->width() &&
                   at.y + w->height() <= inner->height();
        };
        ASSERT_EQ(storage.countLabels().size(), 20u);
        for(size_t i = 0; i < 20; i++) {
            SCOPED_TRACE(i);
            const eLabel* const count = storage.countLabels()[i];
            const auto* const icon = dynamic_cast<const eScaledPicture*>(count->parent()->parent()->children().at(1));
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(icon->picture(), nullptr);
            // The packs' icon, no taller than its share and never stretched.
            EXPECT_EQ(icon->height(), std::min(icon->picture()->height(), storage.iconHeight()));
            EXPECT_LE(icon->width(), icon->picture()->width());
            EXPECT_GT(icon->width(), 0);
            EXPECT_TRUE(within(icon));
            EXPECT_TRUE(within(count));
        }
        // The packs' icons are taller than eleven rows allow: they shrink.
        const auto* const first = dynamic_cast<const eScaledPicture*>(
            storage.countLabels()[0]->parent()->parent()->children().at(1));
        ASSERT_NE(first, nullptr);
        EXPECT_LT(storage.iconHeight(), first->picture()->height());
    });
}

TEST_F(AdvisorPanels2OnDisplay, TheAppealAdvisorListsTheMonumentsAndShowsThem) {
    ASSERT_NO_FATAL_FAILURE(buildCity());
    auto* const p = panel<eAppealDataWidget>(10);
    ASSERT_TRUE(openTab(10));
    ASSERT_TRUE(mInput->framesUntil([p]() { return p->monumentsWidget()->children().size() == 2; }, 5));
    mLoop->runFrame();
    const auto& list = p->monumentsWidget()->children();
    auto* const first = dynamic_cast<eMonumentButton*>(list[0]);
    auto* const god = dynamic_cast<eMonumentButton*>(list[1]);
    ASSERT_TRUE(first && god);
    EXPECT_EQ(first->text(), gameText(133, 10));
    EXPECT_EQ(god->text(), gameText(157, godTextIndex(eGodType::hera)));
    EXPECT_FALSE(p->noMonumentsLabel()->isVisible());
    // The buttons lie in the column's viewport.
    eScrollWidget* const viewport = p->monumentsScroll();
    auto px = shot("appeal");
    EXPECT_GT(goldIn(px, screenRect(god, viewport)), 5);

    // Hera's button centres the view on her monument.
    mInput->click(viewport, god);
    mLoop->runFrame();
    EXPECT_EQ(mView->centreTileOfView(), heraMonument->centreTile());
    shot("appeal_monument_shown");

    expectViewModeClick(p, 0);
    EXPECT_EQ(mView->viewMode(), 23);
    shot("appeal_view_mode");
}

TEST_F(AdvisorPanels2OnDisplay, TheCultureAndScienceAdvisorsReadTheirCities) {
    ASSERT_NO_FATAL_FAILURE(buildCity());
    auto* const culture = panel<eCultureDataWidget>(6);
    ASSERT_TRUE(openTab(6));
    EXPECT_TRUE(labelReads(culture->valueLabels()[0], gameText(58, 10)));
    EXPECT_EQ(culture->valueLabels()[1]->text(), gameText(58, 12));
    EXPECT_EQ(culture->valueLabels()[2]->text(), gameText(58, 13));
    EXPECT_EQ(culture->valueLabels()[3]->text(), gameText(58, 12));
    auto px = shot("culture");
    for(const eLabel* const l : culture->valueLabels()) EXPECT_GT(goldOn(px, l), 5) << l->text();

    // Every button selects its own mode; a second click on the shown one
    // clears it.
    for(size_t i = 0; i < 5; i++) expectViewModeClick(culture, i);
    EXPECT_EQ(mView->viewMode(), 14);
    mInput->click(culture->viewModeButtons()[4]);
    EXPECT_EQ(mView->viewMode(), 0);
    shot("culture_view_mode");

    // The Atlantean city: the science tab takes culture's place.
    mView->viewTile(mBoard->tileAtCell(30, 120));
    mLoop->runFrame();
    ASSERT_EQ(mView->viewedCity(), 1);
    EXPECT_TRUE(menu()->tabOfPage(7)->isVisible());
    EXPECT_FALSE(menu()->tabOfPage(6)->isVisible());
    auto* const science = panel<eScienceDataWidget>(7);
    ASSERT_TRUE(openTab(7));
    EXPECT_TRUE(labelReads(science->valueLabels()[3], gameText(18, 1)));
    EXPECT_EQ(science->valueLabels()[0]->text(), gameText(58, 11));
    EXPECT_EQ(science->valueLabels()[1]->text(), gameText(58, 10));
    EXPECT_EQ(science->valueLabels()[2]->text(), gameText(58, 14));
    px = shot("science");
    for(const eLabel* const l : science->valueLabels()) EXPECT_GT(goldOn(px, l), 5) << l->text();
    expectViewModeClick(science, 3);
    EXPECT_EQ(mView->viewMode(), 18);
    shot("science_view_mode");
}

} // namespace
