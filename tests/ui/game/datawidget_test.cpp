// The advisor panels' frame: the column of view-mode buttons, the body and
// its inner widget, the refresh rule and the city a panel shows.
#include <vector>

#include "advisortestutil.h"
#include "ui/ebutton.h"
#include "ui/game/earmymenu.h"
#include "ui/game/edatawidget.h"
#include "ui/game/eviewmodebutton.h"
#include "../widgetsearch.h"

namespace {

// A panel with view-mode buttons of the given modes that counts its
// refreshes and the city it read.
class eTestPanel : public eDataWidget {
public:
    eTestPanel(eGameBoard* board, eMainWindow* window, std::vector<int> modes)
        : eDataWidget(board, window), mModes(std::move(modes)) {}
    void initialize() override {
        for(const int m : mModes) addViewModeButton(m, m);
        eDataWidget::initialize();
    }
    int refreshes = 0;
    eCityId city = -100;

protected:
    void updateData() override {
        refreshes++;
        city = viewedCity();
    }

private:
    std::vector<int> mModes;
};

class DataWidgetFrame : public eAdvisorTest {
protected:
    eTestPanel* panel(std::vector<int> modes, int w = 100, int h = 300) {
        auto* const p = new eTestPanel(mBoard.get(), &mWindow, std::move(modes));
        mView->addWidget(p);
        p->resize(w, h);
        p->initialize();
        p->setGameWidget(mView);
        return p;
    }
    static void paint(eWidget* w, int times = 1) {
        ePainter painter(nullptr);
        for(int i = 0; i < times; i++) w->paintTree(painter);
    }
};

TEST_F(DataWidgetFrame, TheButtonsFormACentredColumnAboveTheBody) {
    // One button of 18 + 2 x 1: the body H - 20 + g = 283, the panel 309.
    eTestPanel* const one = panel({5});
    ASSERT_EQ(one->viewModeButtons().size(), 1u);
    eViewModeButton* const b = one->viewModeButtons()[0];
    EXPECT_EQ(b->padding(), 1);
    EXPECT_EQ(b->height(), 20);
    EXPECT_EQ(b->width(), 42);
    EXPECT_EQ(b->x(), (100 - 42) / 2);
    EXPECT_EQ(b->y(), 0);
    EXPECT_EQ(b->textLabel()->text(), "14:5");
    EXPECT_EQ(b->textLabel()->x(), (b->width() - b->textLabel()->width()) / 2);
    eWidget* const spacer = one->children().at(1);
    EXPECT_EQ(spacer->y(), 20);
    EXPECT_EQ(spacer->height(), 6);
    eWidget* const body = one->innerWidget()->parent();
    EXPECT_EQ(body->y(), 26);
    EXPECT_EQ(body->width(), 100);
    EXPECT_EQ(body->height(), 283);
    EXPECT_EQ(one->height(), 309);
    EXPECT_EQ(one->width(), 100);
    // The rows' widget g inside the border, which takes the body's half
    // padding (5): 8 in from every side.
    EXPECT_EQ(body->padding(), 5);
    EXPECT_EQ(one->innerWidget()->x(), 8);
    EXPECT_EQ(one->innerWidget()->y(), 8);
    EXPECT_EQ(one->innerWidget()->width(), 84);
    EXPECT_EQ(one->innerWidget()->height(), 267);
    // The more-info button: hidden, g in from the body's corner.
    eBasicButton* const more = one->moreInfoButton();
    EXPECT_FALSE(more->isVisible());
    EXPECT_EQ(more->tooltip(), "51:79");
    EXPECT_EQ(more->x(), 100 - 12 - 3);
    EXPECT_EQ(more->y(), 283 - 12 - 3);

    // Five buttons one under the other; the panel still ends H + 3g high.
    eTestPanel* const five = panel({12, 11, 10, 13, 14});
    for(size_t i = 0; i < 5; i++) EXPECT_EQ(five->viewModeButtons()[i]->y(), static_cast<int>(20 * i));
    EXPECT_EQ(five->height(), 309);
    EXPECT_EQ(five->innerWidget()->parent()->height(), 300 - 100 + 3);
}

TEST_F(DataWidgetFrame, TheButtonPaddingFollowsTheInterfaceSize) {
    for(const auto& [height, padding] : {std::pair{720, 1}, {1000, 2}, {1440, 3}}) {
        mWindow.applyResolution(eResolution(1280, height));
        eViewModeButton b("x", 3, &mWindow);
        EXPECT_EQ(b.padding(), padding) << height;
    }
}

TEST_F(DataWidgetFrame, PaintsOneTwentyOneAndFortyOneRefresh) {
    eTestPanel* const p = panel({});
    std::vector<int> refreshing;
    for(int n = 1; n <= 41; n++) {
        const int before = p->refreshes;
        paint(p);
        if(p->refreshes != before) refreshing.push_back(n);
    }
    EXPECT_EQ(refreshing, (std::vector<int>{1, 21, 41}));
    // Showing the tab: the next paint refreshes, the one after does not.
    p->resetRefreshCounter();
    paint(p, 2);
    EXPECT_EQ(p->refreshes, 4);
}

TEST_F(DataWidgetFrame, ShowingATabOrChangingTheCityRefreshesTheNextPaint) {
    eGameMenu* const m = menu();
    auto* const panel = m->pages()[4].panel;
    panel->setPaintCount(5);
    clickLeft(m->tabOfPage(4));
    EXPECT_EQ(panel->paintCount(), 0);
    panel->setPaintCount(9);
    mView->gameMenu()->viewedCityChanged();
    EXPECT_EQ(panel->paintCount(), 0);
}

TEST_F(DataWidgetFrame, AClickSetsTheModeOrClearsItAndEveryPanelShowsTheViewsMode) {
    eTestPanel* const a = panel({5, 7});
    eTestPanel* const b = panel({7});
    const auto checked = [&]() {
        paint(a);
        paint(b);
        std::vector<int> out;
        for(eTestPanel* p : {a, b}) {
            for(eViewModeButton* v : p->viewModeButtons()) {
                if(v->isChecked()) out.push_back(v->mode());
            }
        }
        return out;
    };
    EXPECT_EQ(b->viewModeButtons()[0]->gameWidget(), mView);
    clickLeft(a->viewModeButtons()[0]);
    EXPECT_EQ(mView->viewMode(), 5);
    EXPECT_EQ(checked(), std::vector<int>{5});
    // Another button switches straight to its mode, in both panels.
    clickLeft(a->viewModeButtons()[1]);
    EXPECT_EQ(mView->viewMode(), 7);
    EXPECT_EQ(checked(), (std::vector<int>{7, 7}));
    // Its own mode again: the plain view.
    clickLeft(b->viewModeButtons()[0]);
    EXPECT_EQ(mView->viewMode(), 0);
    EXPECT_TRUE(checked().empty());
    // A mode set elsewhere checks none.
    mView->setViewMode(1);
    EXPECT_TRUE(checked().empty());
    // Without a game view a click changes nothing in the view.
    eViewModeButton loose("x", 9, &mWindow);
    clickLeft(&loose);
    EXPECT_EQ(mView->viewMode(), 1);
}

TEST_F(DataWidgetFrame, ARivalsCityKeepsTheLastCityOfThePlayer) {
    // A taller board: city 1 of player 1 on its lower half.
    makeBoard(80, 400);
    mWorld.setCityPlayer(1, 1);
    mBoard->addBoardCity(1);
    mBoard->syncPlayers();
    for(int c = 0; c < 80; c++) {
        for(int r = 200; r < 400; r++) mBoard->tileAtCell(c, r)->setCityId(1);
    }
    makeView();
    mView->togglePause();
    eTestPanel* const p = panel({});
    const auto show = [&](int row) {
        mView->viewTile(mBoard->tileAtCell(40, row));
        frame();
        p->resetRefreshCounter();
        paint(p);
        return p->city;
    };
    // Nothing of the player's viewed yet: no city.
    EXPECT_EQ(show(300), -1);
    ASSERT_EQ(mView->viewedCity(), 1);
    EXPECT_EQ(show(100), 0);
    EXPECT_EQ(show(300), 0);
    EXPECT_EQ(p->lastViewedCity(), 0);
    EXPECT_EQ(p->viewedBoardCity(), mBoard->boardCity(0));
}

TEST_F(DataWidgetFrame, BeforeAnyOfThePlayersCitiesNoCity) {
    mWorld.setCityPlayer(0, 1);
    eTestPanel* const p = panel({});
    paint(p);
    EXPECT_EQ(p->city, -1);
    EXPECT_EQ(p->viewedBoardCity(), nullptr);
}

TEST_F(DataWidgetFrame, ABoardThatIsGoneReadsAsNone) {
    eTestPanel* const p = panel({5});
    ASSERT_EQ(p->board(), mBoard.get());
    mBoard.reset();
    EXPECT_EQ(p->board(), nullptr);
    EXPECT_EQ(mView->armyMenu()->board(), nullptr);
    // The whole view paints, the panels and their buttons included.
    p->resetRefreshCounter();
    frame();
    EXPECT_EQ(p->city, -1);
    clickLeft(mView->armyMenu()->callOutButton());
}

TEST(VerdictTables, TheFirstThresholdExceededGivesTheText) {
    const std::initializer_list<eVerdictStep> steps = {{90, 3}, {50, 2}};
    EXPECT_EQ(verdictIndex(91, steps, 1), 3);
    EXPECT_EQ(verdictIndex(90, steps, 1), 2);
    EXPECT_EQ(verdictIndex(51, steps, 1), 2);
    EXPECT_EQ(verdictIndex(50, steps, 1), 1);
    EXPECT_EQ(verdictIndex(-5, steps, 1), 1);
}

} // namespace
