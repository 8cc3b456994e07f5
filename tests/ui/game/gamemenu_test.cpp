// The game menu: its tab column and pages, its layout, the viewed city's
// effect on the tabs, the tools, and the menu's own buttons.
#include <cmath>

#include "campaign/ecampaign.h"
#include "gamemenutestutil.h"
#include "ui/ebutton.h"
#include "ui/evaluewidgets.h"
#include "ui/game/eeventwidget.h"
#include "ui/game/eminimap.h"
#include "ui/game/eoverviewdatawidget.h"
#include "ui/game/eworldwidget.h"
#include "../widgetsearch.h"

namespace {

// A panel that counts the resets of its refresh counter.
class eCountingPanel : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
    void resetRefreshCounter() override { resets++; }
    int resets = 0;
};

class eMenuTabsTest : public eGameMenuTest {
protected:
    // A bare menu with n tabs of 20 x h, each with a page and a counting
    // panel.
    void makeTabs(int n, int h = 16) {
        mMenu = std::make_unique<eGameMenuBase>(&mWindow);
        mMenu->createTabColumn();
        for(int i = 0; i < n; i++) addOne(h);
    }
    eCheckableButton* addOne(int h = 16) {
        eTextureCollection pictures;
        sizedPictures(pictures, 20, h, 4);
        auto* const page = new eWidget(&mWindow);
        mMenu->addWidget(page);
        auto* const panel = new eCountingPanel(nullptr, &mWindow);
        page->addWidget(panel);
        mPanels.push_back(panel);
        return mMenu->addTab(pictures, {page, panel});
    }
    std::vector<int> visible() const {
        std::vector<int> out;
        for(size_t i = 0; i < mMenu->tabPages().size(); i++) {
            if(mMenu->tabPages()[i].widget->isVisible()) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    std::vector<int> checked() const {
        std::vector<int> out;
        for(size_t i = 0; i < mMenu->tabs().size(); i++) {
            if(mMenu->tabs()[i]->isChecked()) out.push_back(static_cast<int>(i));
        }
        return out;
    }

    std::unique_ptr<eGameMenuBase> mMenu;
    std::vector<eCountingPanel*> mPanels;
};

TEST_F(eMenuTabsTest, ColumnPlaceAndSpreadByInterfaceSize) {
    // Interface size: window height, column place, gap.
    const struct {
        int height;
        int x;
        int y;
        double gap;
    } cases[] = {{720, 6, 22, 1.0}, {1000, 9, 33, 1.85}, {1440, 12, 44, 2.0}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.height);
        mWindow.applyResolution(eResolution(1280, c.height));
        makeTabs(5, 17);
        mMenu->layoutTabColumn();
        eWidget* const column = mMenu->tabColumn();
        EXPECT_EQ(mMenu->children().front(), column);
        EXPECT_EQ(column->x(), c.x);
        EXPECT_EQ(column->y(), c.y);
        // Spread over 5 x (17 + g), truncated; the fit keeps that height as
        // the last tab ends flush with it.
        const int height = static_cast<int>(5 * (17 + c.gap));
        const int gap = (height - 5 * 17) / 4;
        for(int i = 0; i < 5; i++) {
            EXPECT_EQ(mMenu->tabs()[static_cast<size_t>(i)]->y(), i * (17 + gap));
            EXPECT_EQ(mMenu->tabs()[static_cast<size_t>(i)]->x(), 0);
        }
        EXPECT_EQ(column->height(), 4 * (17 + gap) + 17);
        EXPECT_EQ(column->width(), 20);
    }
    // One tab: it stays at 0 and the fit leaves the column h high.
    mWindow.applyResolution(eResolution(1280, 720));
    makeTabs(1, 17);
    mMenu->layoutTabColumn();
    EXPECT_EQ(mMenu->tabs()[0]->y(), 0);
    EXPECT_EQ(mMenu->tabColumn()->height(), 17);
}

TEST_F(eMenuTabsTest, ChoosingTabsKeepsOneCheckedAndOnePageShown) {
    makeTabs(3);
    mMenu->finishTabs();
    for(const eMenuPage& p : mMenu->tabPages()) p.widget->hide();
    mMenu->tabPages()[0].widget->show();
    mMenu->tabs()[0]->setChecked(true);

    // The checked tab clicked again: still checked, nothing reset.
    clickLeft(mMenu->tabs()[0]);
    EXPECT_EQ(checked(), std::vector<int>{0});
    EXPECT_EQ(visible(), std::vector<int>{0});
    for(const eCountingPanel* p : mPanels) EXPECT_EQ(p->resets, 0);

    // Another tab: it alone is checked, its page alone shown, its panel
    // alone reset.
    clickLeft(mMenu->tabs()[2]);
    EXPECT_EQ(checked(), std::vector<int>{2});
    EXPECT_EQ(visible(), std::vector<int>{2});
    EXPECT_EQ(mPanels[0]->resets, 0);
    EXPECT_EQ(mPanels[1]->resets, 0);
    EXPECT_EQ(mPanels[2]->resets, 1);

    // A page without a panel is shown and hidden like any other.
    auto* const bare = new eWidget(&mWindow);
    mMenu->addWidget(bare);
    eTextureCollection pictures;
    sizedPictures(pictures, 20, 16, 4);
    mMenu->addTab(pictures, {bare, nullptr});
    mMenu->connectTabs();
    clickLeft(mMenu->tabs()[3]);
    EXPECT_EQ(visible(), std::vector<int>{3});
    EXPECT_EQ(checked(), std::vector<int>{3});
}

TEST_F(eMenuTabsTest, ATabAddedLateIsNotSpreadNorConnected) {
    makeTabs(2);
    mMenu->finishTabs();
    const int columnHeight = mMenu->tabColumn()->height();
    eCheckableButton* const late = addOne();
    EXPECT_EQ(late->y(), 0);
    EXPECT_EQ(mMenu->tabColumn()->height(), columnHeight);
    for(const eMenuPage& p : mMenu->tabPages()) p.widget->show();
    mMenu->tabs()[0]->setChecked(true);
    // Its click toggles only its own flag.
    clickLeft(late);
    EXPECT_TRUE(late->isChecked());
    EXPECT_TRUE(mMenu->tabs()[0]->isChecked());
    EXPECT_EQ(visible(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mPanels[2]->resets, 0);
}

class eGameMenuLayoutTest : public eGameMenuTest {
protected:
    eGameMenuLayoutTest() {
        fillMenuPictures();
        for(int i = 0; i <= 24; i++) mTexts.set(88, i, "page " + std::to_string(i));
        mTexts.set(68, 9, "Goals").set(68, 17, "World");
        makeBoard(40, 80);
        makeView();
        mView->viewTile(tileAtXY(mBoard.get(), 20, 10));
        mView->updateViewedCity();
    }
};

TEST_F(eGameMenuLayoutTest, PiecesStandWhereTheInterfaceSizePutsThem) {
    for(const int height : {720, 1000, 1440}) {
        SCOPED_TRACE(height);
        mWindow.applyResolution(eResolution(1280, height));
        eInterfaceTextures& ui = eGameTextures::interfaceTextures[static_cast<size_t>(
            eResolution(1280, height).uiSize())];
        ui = eGameTextures::interfaceTextures[1];
        makeView();
        eGameMenu* const g = menu();
        const int k = m();
        EXPECT_EQ(g->popupAnchorX(), 0);
        EXPECT_EQ(g->popupAnchorY(), g->height() * 5 / 8);
        EXPECT_EQ(g->nameLabel()->x(), 24 * k);
        EXPECT_EQ(g->nameLabel()->y(), 150 * k);
        EXPECT_EQ(g->nameLabel()->width(), 65 * k);
        EXPECT_TRUE(g->nameLabel()->text().empty());
        EXPECT_GT(g->nameLabel()->height(), 0);
        // The cost rows: the grid at (24m, 179m), rows at 0/35m and 0/28m.
        const eWidget* const grid = g->costRows()[0]->parent();
        EXPECT_EQ(grid->x(), 24 * k);
        EXPECT_EQ(grid->y(), 179 * k);
        const int rowPlace[4][2] = {{0, 0}, {35 * k, 0}, {0, 28 * k}, {35 * k, 28 * k}};
        for(int s = 0; s < 4; s++) {
            EXPECT_EQ(g->costRows()[static_cast<size_t>(s)]->x(), rowPlace[s][0]);
            EXPECT_EQ(g->costRows()[static_cast<size_t>(s)]->y(), rowPlace[s][1]);
            EXPECT_FALSE(g->costRows()[static_cast<size_t>(s)]->isVisible());
        }
        // Tool row and bottom row rounded: 435, 653, 870 and 565, 848, 1130.
        const int toolY[5] = {0, 0, 435, 653, 870};
        const int bottomY[5] = {0, 0, 565, 848, 1130};
        EXPECT_EQ(g->toolButtons()[0]->parent()->x(), 24 * k);
        EXPECT_EQ(g->toolButtons()[0]->parent()->y(), toolY[k]);
        EXPECT_EQ(g->toolButtons()[0]->parent()->width(), 4 * 18);
        EXPECT_EQ(g->goalsButton()->parent()->x(), 5 * k);
        EXPECT_EQ(g->goalsButton()->parent()->y(), bottomY[k]);
        EXPECT_EQ(g->goalsButton()->parent()->width(),
                  18 + g->rotateButton()->width() + 18 + 5);
        EXPECT_EQ(g->goalsButton()->tooltip(), "Goals");
        EXPECT_EQ(g->worldMapButton()->tooltip(), "World");
        EXPECT_EQ(g->eventList()->x(), 5 * k);
        EXPECT_EQ(g->eventList()->y(), 240 * k);
        EXPECT_EQ(g->eventList()->width(), 65 * k);
        EXPECT_EQ(g->sideCheck()->x(), 73 * k);
        EXPECT_EQ(g->sideCheck()->y(), 239 * k);
        EXPECT_EQ(g->leftToggle()->parent()->x(), 26 * k);
        EXPECT_EQ(g->leftToggle()->parent()->y(), 0);
        // Pages at (24m, 12m): the panel 65m x 119m under the title (its
        // frame adds the spacer and the body's spacing, 3g), the grid or
        // the mini-map at 150m.
        ASSERT_EQ(g->pages().size(), 12u);
        for(size_t i = 0; i < 12; i++) {
            const eMenuPage& p = g->pages()[i];
            EXPECT_EQ(p.widget->x(), 24 * k);
            EXPECT_EQ(p.widget->y(), 12 * k);
            EXPECT_EQ(p.panel->width(), 65 * k);
            const int g = static_cast<int>(3 * p.panel->interfaceScale());
            EXPECT_EQ(p.panel->height(), 119 * k + 3 * g);
            EXPECT_EQ(p.panel->y(), p.widget->children()[0]->height());
            EXPECT_EQ(p.widget->children().back()->y(), 150 * k);
        }
        EXPECT_EQ(g->pages()[11].widget->children().back(), g->miniMap());
        EXPECT_EQ(g->miniMap()->width(), 65 * k);
        EXPECT_EQ(g->miniMap()->height(), 52 * k);
        EXPECT_EQ(dynamic_cast<eOverviewDataWidget*>(g->pages()[11].panel)->miniMap(),
                  g->miniMap());
    }
}

TEST_F(eGameMenuLayoutTest, StartsOnTheOverviewWithTabsInTheirOrder) {
    EXPECT_EQ(checkedPages(), std::vector<int>{11});
    EXPECT_EQ(visiblePages(), std::vector<int>{11});
    // The base's tabs: pages 0-6, 8-11, then science on culture's place.
    const std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 7};
    ASSERT_EQ(menu()->tabs().size(), 12u);
    for(size_t i = 0; i < 12; i++) {
        EXPECT_EQ(menu()->tabs()[i], menu()->tabOfPage(order[i])) << i;
        EXPECT_EQ(menu()->tabPages()[i].widget, menu()->pages()[static_cast<size_t>(order[i])].widget);
    }
    EXPECT_EQ(menu()->tabOfPage(7)->x(), menu()->tabOfPage(6)->x());
    EXPECT_EQ(menu()->tabOfPage(7)->y(), menu()->tabOfPage(6)->y());
    EXPECT_FALSE(menu()->tabOfPage(7)->isVisible());
    EXPECT_TRUE(menu()->tabOfPage(6)->isVisible());
    // Hovering a tab names its page; leaving clears the line.
    menu()->tabOfPage(3)->mouseEnterEvent(mouseAt(1, 1));
    EXPECT_EQ(menu()->nameLabel()->text(), "page 3");
    menu()->tabOfPage(3)->mouseLeaveEvent(mouseAt(1, 1));
    EXPECT_EQ(menu()->nameLabel()->text(), "");
    menu()->tabOfPage(7)->mouseEnterEvent(mouseAt(1, 1));
    EXPECT_EQ(menu()->nameLabel()->text(), "page 24");
}

TEST_F(eGameMenuLayoutTest, AtlanteanCitiesSwapCultureAndScience) {
    clickLeft(menu()->tabOfPage(6));
    EXPECT_EQ(visiblePages(), std::vector<int>{6});
    mBoard->boardCity(0)->setAtlantean(true);
    menu()->updateForViewedCity();
    EXPECT_TRUE(menu()->tabOfPage(7)->isVisible());
    EXPECT_FALSE(menu()->tabOfPage(6)->isVisible());
    EXPECT_EQ(checkedPages(), std::vector<int>{7});
    EXPECT_EQ(visiblePages(), std::vector<int>{7});
    mBoard->boardCity(0)->setAtlantean(false);
    menu()->updateForViewedCity();
    EXPECT_EQ(checkedPages(), std::vector<int>{6});
    EXPECT_EQ(visiblePages(), std::vector<int>{6});
    // On another page the swap only changes which of the two tabs shows.
    clickLeft(menu()->tabOfPage(2));
    mBoard->boardCity(0)->setAtlantean(true);
    menu()->updateForViewedCity();
    EXPECT_EQ(checkedPages(), std::vector<int>{2});
    EXPECT_EQ(visiblePages(), std::vector<int>{2});
}

TEST_F(eGameMenuLayoutTest, AnotherPlayersCityDisablesTheTabsButNotInTheEditor) {
    clickLeft(menu()->tabOfPage(4));
    mWorld.setCityPlayer(0, 1);
    menu()->updateForViewedCity();
    for(eCheckableButton* const t : menu()->tabs()) EXPECT_FALSE(t->isEnabled());
    // The page shown stays shown; a click on a disabled tab does nothing.
    EXPECT_EQ(visiblePages(), std::vector<int>{4});
    eWidget::dispatchMousePress(mView, mouseAt(positionIn(menu()->tabOfPage(1), mView).x + 2,
                                               positionIn(menu()->tabOfPage(1), mView).y + 2, 1));
    EXPECT_EQ(visiblePages(), std::vector<int>{4});
    menu()->setEditor(true);
    menu()->updateForViewedCity();
    for(eCheckableButton* const t : menu()->tabs()) EXPECT_TRUE(t->isEnabled());
}

TEST_F(eGameMenuLayoutTest, ToolsTogglesAndTheCityChange) {
    int actions = 0;
    menu()->setModeAction([&actions]() { actions++; });
    // Road, roadblock, erase; the fourth does nothing.
    const eBuildingMode modes[3] = {eBuildingMode::road, eBuildingMode::roadblock,
                                    eBuildingMode::erase};
    for(int i = 0; i < 3; i++) {
        clickLeft(menu()->toolButtons()[static_cast<size_t>(i)]);
        EXPECT_EQ(menu()->buildMode(), modes[i]);
        EXPECT_EQ(actions, i + 1);
    }
    clickLeft(menu()->toolButtons()[3]);
    clickLeft(menu()->sideCheck());
    EXPECT_EQ(menu()->buildMode(), eBuildingMode::erase);
    EXPECT_EQ(actions, 3);

    // The toggle pair keeps exactly one checked.
    EXPECT_TRUE(menu()->leftToggle()->isChecked());
    clickLeft(menu()->leftToggle());
    EXPECT_TRUE(menu()->leftToggle()->isChecked());
    EXPECT_FALSE(menu()->rightToggle()->isChecked());
    clickLeft(menu()->rightToggle());
    EXPECT_FALSE(menu()->leftToggle()->isChecked());
    EXPECT_TRUE(menu()->rightToggle()->isChecked());
    clickLeft(menu()->rightToggle());
    EXPECT_TRUE(menu()->rightToggle()->isChecked());

    // A city change: mode 0, the trade index kept, the action run, the
    // panels to recompute.
    menu()->setBuildMode(eBuildingMode::tradePost, 2);
    menu()->pages()[3].panel->setPaintCount(7);
    menu()->viewedCityChanged();
    EXPECT_EQ(menu()->buildMode(), eBuildingMode::none);
    EXPECT_EQ(menu()->tradeCityIndex(), 2);
    EXPECT_EQ(actions, 4);
    EXPECT_EQ(menu()->pages()[3].panel->paintCount(), 0);
}

TEST_F(eGameMenuLayoutTest, APressOnTheMenuClosesThePopup) {
    // Nothing open: the press changes nothing.
    EXPECT_TRUE(menu()->mousePressEvent(mouseAt(1, 1, 1)));
    mBoard->boardCity(0)->available().allow(eBuildingType::wheatFarm);
    menu()->openBuildPopup(menu()->popupAnchorX(), menu()->popupAnchorY(), buildList('A'));
    eWidget* const popup = menu()->popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), mView);
    eWidget::dispatchMousePress(mView, mouseAt(menu()->x() + 3, menu()->y() + 700, 1));
    EXPECT_EQ(menu()->popup(), nullptr);
    EXPECT_TRUE(popup->deletePending());
    mWindow.runDeferredCalls();
}

TEST_F(eGameMenuLayoutTest, TheWorldMapButtonNeedsACampaignAndAnotherScreen) {
    clickLeft(menu()->worldMapButton());
    EXPECT_EQ(mWindow.worldWidget(), nullptr);
    EXPECT_EQ(mWindow.currentWidget(), mView);

    mWindow.setCampaign(std::make_shared<eCampaign>());
    mWindow.setGameWidget(mView);
    clickLeft(menu()->worldMapButton());
    eWorldWidget* const world = mWindow.worldWidget();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(mWindow.currentWidget(), world);
    EXPECT_NE(world->mapWidget(), nullptr);
    mWindow.runDeferredCalls();
    // The game view is kept; a second click while the world shows does
    // nothing.
    clickLeft(menu()->worldMapButton());
    EXPECT_EQ(mWindow.worldWidget(), world);
    EXPECT_EQ(mWindow.currentWidget(), world);
    mWindow.setCurrentWidget(mView);
    mWindow.runDeferredCalls();
}

} // namespace
