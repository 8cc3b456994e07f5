// The employment, food, hygiene and safety, tax and mythology advisors
// under the virtual display, played through SDL events on a city of known
// numbers: each tab opened by its own button, its figures read off the
// screen, the wage and tax buttons changing the city, a mythology entry
// centring the view and a view-mode button in each panel switching the
// view. Every step saves its screenshot.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "buildings/eemployingbuilding.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/gods/egodtype.h"
#include "advisorpanelsdisplay.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
#include "ui/game/eadmindatawidget.h"
#include "ui/game/eemploymentdatawidget.h"
#include "ui/game/ehusbandrydatawidget.h"
#include "ui/game/ehygienesafetydatawidget.h"
#include "ui/game/emilitarydatawidget.h"
#include "ui/emicrobutton.h"
#include "ui/game/emythologydatawidget.h"
#include "ui/game/etitledwidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

class AdvisorPanels1OnDisplay : public eAdvisorPanelsOnDisplayTest {
protected:
    // City 0 of player 0 over the board: 1,000 people, four food
    // producers offering 80 jobs, 30 wheat in a warehouse, taxes of 250
    // this year, house statistics of hygiene 46 and 5 % disgruntled, and a
    // sanctuary of Hera under construction whose centre lies away from
    // the view.
    void buildCity() {
        eGameBoard& board = cityBoard(40, 80);
        territory();
        for(int i = 0; i < 4; i++) {
            mBuildings.push_back(
                std::make_shared<eEmployingBuilding>(&board, eBuildingType::wheatFarm, 2, 2, 0, 0));
        }
        city->changePopulation(1000);
        city->setHouseStatistics(5, 80, 46);
        city->setTaxesThisYear(250);
        auto store = std::make_shared<eStorageBuilding>(&board, eBuildingType::warehouse, 3, 3, 12, 0xfff40, 0, 8);
        store->add(eResourceType::wheat, 30);
        mBuildings.push_back(store);
        city->recountResources();

        auto hera = createSanctuary(eBuildingType::sanctuaryHera, 4, 4, &board, 0);
        sanctuaryCentre = board.tileAtCell(30, 70);
        hera->setCentreTile(sanctuaryCentre);
        auto part = makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>(2, eSanctCost{1, 0, 0, 0, 0}), &board,
                                                eBuildingType::templeTile, 1, 1, 0);
        part->setMonument(hera.get());
        part->setStagesDone(1);
        hera->addPart(part);
        mBuildings.push_back(part);
        mBuildings.push_back(hera);
        // The jobs once every building is there.
        city->workforce().setJobs(80);

        ASSERT_NO_FATAL_FAILURE(showCityAt(board.tileAtCell(20, 10)));
    }
    // Opens the page by its tab button; the panel shown.
    template<class tPanel>
    tPanel* open(int page) {
        eGameMenu* const menu = mView->gameMenu();
        mInput->click(menu->tabOfPage(page));
        EXPECT_TRUE(menu->pages()[page].widget->isVisible()) << page;
        return dynamic_cast<tPanel*>(menu->pages()[page].panel);
    }
    // Frames until the label reads the text.
    bool shows(const eLabel* label, const std::string& text) {
        return mInput->framesUntil([label, text]() { return label->text() == text; }, 5);
    }
    // A figure read off the screen: the label's text as the test expects,
    // painted in gold inside its rectangle.
    void readsOnScreen(const std::vector<uint32_t>& px, const eLabel* label, const std::string& text) {
        EXPECT_EQ(label->text(), text);
        EXPECT_TRUE(label->isVisible());
        EXPECT_GT(goldIn(px, screenRect(label)), 5) << text;
    }
    // A click on the panel's view-mode button: the view takes its mode and
    // the button shows its checked picture; a second click clears it.
    void viewModeClick(eViewModeButton* b, const std::string& name) {
        mView->setViewMode(0);
        auto px = shot(name + "_plain");
        const auto unchecked = region(px, screenRect(b));
        mInput->click(b);
        EXPECT_EQ(mView->viewMode(), b->mode()) << name;
        px = shot(name + "_view_mode");
        EXPECT_TRUE(b->isChecked()) << name;
        EXPECT_NE(region(px, screenRect(b)), unchecked) << name;
        mInput->click(b);
        EXPECT_EQ(mView->viewMode(), 0) << name;
    }

    eTile* sanctuaryCentre = nullptr;
};

TEST_F(AdvisorPanels1OnDisplay, FiveAdvisorsReadTheCityAndChangeIt) {
    ASSERT_NO_FATAL_FAILURE(buildCity());

    // Food: four producers for 1,000 people.
    auto* const food = open<eHusbandryDataWidget>(1);
    ASSERT_NE(food, nullptr);
    ASSERT_TRUE(shows(food->productionLabel(), "1024"));
    auto px = shot("advisor_food");
    readsOnScreen(px, food->productionLabel(), "1024");
    readsOnScreen(px, food->verdictLabel(), gameText(57, 6));
    readsOnScreen(px, food->supplyLabel(), std::to_string(foodSupply(city->foodRecord())));
    viewModeClick(food->viewModeButton(), "advisor_food");

    // Employment: 80 jobs for 100 workers.
    ASSERT_NO_FATAL_FAILURE(workers(100));
    auto* const jobs = open<eEmploymentDataWidget>(2);
    ASSERT_NE(jobs, nullptr);
    ASSERT_TRUE(shows(jobs->unemployedLabel(), "20 (20%)"))
        << jobs->unemployedLabel()->text() << " " << city->workforce().workers() << " " << city->workforce().jobs()
        << " " << jobs->employedLabel()->text();
    px = shot("employment");
    readsOnScreen(px, jobs->employedLabel(), "80");
    readsOnScreen(px, jobs->unemployedLabel(), "20 (20%)");
    readsOnScreen(px, jobs->wageLevelLabel(), gameText(285, 3));
    EXPECT_FALSE(jobs->vacanciesBlock()->isVisible());
    // Higher wages: the city's level, more workers, at once in the panel's
    // name and at the next refresh in its figures.
    mInput->click(jobs->upButton());
    EXPECT_EQ(city->wageLevel(), 4);
    ASSERT_GT(city->workforce().workers(), 100);
    EXPECT_EQ(jobs->wageLevelLabel()->text(), gameText(285, 4));
    const int now = city->workforce().workers() - 80;
    EXPECT_TRUE(shows(jobs->unemployedLabel(), std::to_string(now) + " (" +
                                                    std::to_string(now * 100 / city->workforce().workers()) + "%)"));
    shot("employment_wages_up");
    viewModeClick(jobs->viewModeButton(), "employment");

    // Hygiene and safety: its verdicts and the third of its four modes.
    auto* const hygiene = open<eHygieneSafetyDataWidget>(4);
    ASSERT_NE(hygiene, nullptr);
    ASSERT_TRUE(shows(hygiene->hygieneLabel(), gameText(56, 3)));
    px = shot("advisor_hygiene");
    readsOnScreen(px, hygiene->hygieneLabel(), gameText(56, 3));
    readsOnScreen(px, hygiene->safetyLabel(), gameText(56, 21));
    ASSERT_EQ(hygiene->viewModeButtons().size(), 4u);
    viewModeClick(hygiene->viewModeButtons()[2], "advisor_hygiene");

    // Taxes: 250 of this year on 1,000 people or so, and a level up.
    auto* const taxes = open<eAdminDataWidget>(5);
    ASSERT_NE(taxes, nullptr);
    const std::string collected = gameText(60, 4) + " 250 " + gameText(8, 1);
    ASSERT_TRUE(shows(taxes->taxesLabel(), collected));
    px = shot("advisor_taxes");
    EXPECT_EQ(taxes->shareLabel()->text(),
              std::to_string(taxShare(250, city->population())) + "% " + gameText(60, 5));
    readsOnScreen(px, taxes->taxLevelLabel(), gameText(286, 3));
    mInput->click(taxes->upButton());
    EXPECT_EQ(city->taxLevel(), 4);
    EXPECT_EQ(taxes->taxLevelLabel()->text(), gameText(286, 4));
    viewModeClick(taxes->viewModeButton(), "advisor_taxes");

    // Mythology: Hera's sanctuary under construction; its name centres the
    // view on it.
    auto* const myths = open<eMythologyDataWidget>(8);
    ASSERT_NE(myths, nullptr);
    eWidget* const content = myths->sanctuariesSection()->contentWidget();
    ASSERT_TRUE(mInput->framesUntil([content]() { return content->children().size() == 2; }, 5));
    px = shot("advisor_mythology");
    auto* const name = dynamic_cast<eLabel*>(content->children()[0]);
    auto* const state = dynamic_cast<eLabel*>(content->children()[1]);
    readsOnScreen(px, name, gameText(157, godTextIndex(eGodType::hera)));
    readsOnScreen(px, state, gameText(59, 9));
    mInput->click(name);
    const SDL_Point centred{mView->dx(), mView->dy()};
    mView->viewTile(mBoard->tileAtCell(20, 10));
    ASSERT_NE(mView->dy(), centred.y);
    mView->viewTile(sanctuaryCentre);
    EXPECT_EQ(mView->dx(), centred.x);
    EXPECT_EQ(mView->dy(), centred.y);
    mView->viewTile(mBoard->tileAtCell(20, 10));
    mLoop->runFrame();
    viewModeClick(myths->viewModeButton(), "advisor_mythology");
}

// Every tab of the side menu opened by its button: the page's title and
// the names on its view-mode buttons lie within their places, the four
// tools within the menu, and the more-info button of the military panel
// clear of its strip of orders.
TEST_F(AdvisorPanels1OnDisplay, EveryPageShowsItsNamesWithinTheirPlaces) {
    ASSERT_NO_FATAL_FAILURE(buildCity());
    eGameMenu* const menu = mView->gameMenu();
    const auto rectOf = [](const eWidget* w) {
        const SDL_Point p = positionIn(w, nullptr);
        return SDL_Rect{p.x, p.y, w->width(), w->height()};
    };
    const auto inside = [](const SDL_Rect& in, const SDL_Rect& out) {
        return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
    };
    const SDL_Rect menuRect = rectOf(menu);
    for(const eButton* const tool : menu->toolButtons()) {
        EXPECT_TRUE(inside(rectOf(tool), menuRect)) << "a tool button reaches out of the menu";
    }
    for(int page = 0; page < static_cast<int>(menu->pages().size()); page++) {
        if(!menu->tabOfPage(page)->isVisible()) continue;
        eDataWidget* const panel = open<eDataWidget>(page);
        ASSERT_NE(panel, nullptr);
        shot("menu_page_" + std::to_string(page));
        const auto* const title = dynamic_cast<const eLabel*>(menu->pages()[page].widget->children().at(0));
        ASSERT_NE(title, nullptr);
        EXPECT_LE(title->width(), panel->width()) << title->text();
        for(const eViewModeButton* const b : panel->viewModeButtons()) {
            EXPECT_LE(b->textLabel()->width(), b->width()) << b->textLabel()->text();
        }
        if(const auto* const military = dynamic_cast<const eMilitaryDataWidget*>(panel)) {
            const SDL_Rect more = rectOf(military->moreInfoButton());
            for(const eMicroButton* const order :
                {military->forcesButton(), military->middleButton(), military->towersButton()}) {
                const SDL_Rect r = rectOf(order);
                EXPECT_FALSE(SDL_HasIntersection(&r, &more)) << "the more-info button covers an order";
            }
        }
    }
}

} // namespace
