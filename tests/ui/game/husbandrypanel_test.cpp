// The food advisor: the production figure of the city's food producers,
// the verdict on it against the population and the food supply read after
// a recount of the stock.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "advisorpanels1testutil.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/storage/estoragebuilding.h"
#include "support/shippeddata.h"
#include "ui/elabel.h"
#include "ui/game/ehusbandrydatawidget.h"
#include "ui/game/eviewmodebutton.h"

namespace {

class HusbandryPanel : public eAdvisorPanels1Test {
protected:
    ~HusbandryPanel() override {
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
        mHusbandryBuildings.clear();
    }
    eHusbandryDataWidget* panel() const { return page<eHusbandryDataWidget>(1); }
    // n more food producers of city 0 (farms, dairies, fisheries in turn).
    void producers(int n) {
        static constexpr eBuildingType kTypes[3] = {eBuildingType::wheatFarm, eBuildingType::dairy,
                                                    eBuildingType::fishery};
        for(int i = 0; i < n; i++) {
            mHusbandryBuildings.push_back(
                std::make_shared<eEmployingBuilding>(mBoard.get(), kTypes[i % 3], 2, 2, 0, 0));
        }
    }

    std::vector<std::shared_ptr<eBuilding>> mHusbandryBuildings;
};

TEST_F(HusbandryPanel, AFreshPanelShowsZeroesAndTheLowestVerdict) {
    eHusbandryDataWidget* const p = panel();
    EXPECT_EQ(p->viewModeButton()->mode(), 3);
    EXPECT_EQ(p->viewModeButton()->textLabel()->text(), "14:2");
    EXPECT_EQ(p->productionLabel()->text(), "0");
    EXPECT_EQ(p->verdictLabel()->text(), "57:3");
    EXPECT_EQ(p->supplyLabel()->text(), "0");
    EXPECT_FALSE(p->moreInfoButton()->isVisible());
    // Eight rows, the separator the fifth, each a spacing under the one
    // before.
    const auto& rows = p->innerWidget()->children();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(dynamic_cast<eLabel*>(rows[0])->text(), "57:1");
    EXPECT_EQ(dynamic_cast<eLabel*>(rows[7])->text(), "57:28");
    EXPECT_EQ(dynamic_cast<eLabel*>(rows[4]), nullptr);
    const int g = p->spacing();
    for(size_t i = 1; i < rows.size(); i++) {
        EXPECT_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() + g) << i;
    }
}

TEST_F(HusbandryPanel, TheVerdictComparesProductionWithThePopulation) {
    struct Case {
        int producers;
        int verdict;
    };
    // Population 1,000: 512, 768, 1,024 and 1,536.
    const Case cases[] = {{2, 3}, {3, 4}, {4, 6}, {6, 8}};
    city->changePopulation(1000);
    eHusbandryDataWidget* const p = panel();
    int made = 0;
    for(const Case& c : cases) {
        producers(c.producers - made);
        made = c.producers;
        refresh(p);
        EXPECT_EQ(p->productionLabel()->text(), std::to_string(256 * c.producers));
        EXPECT_EQ(p->verdictLabel()->text(), t(57, c.verdict)) << c.producers;
        EXPECT_EQ(p->verdictLabel()->x(), (p->innerWidget()->width() - p->verdictLabel()->width()) / 2);
    }
    // The thresholds themselves: 75, 85, 95, 110 and 135 % are not above.
    const Case edges[] = {{750, 4}, {749, 3}, {850, 5}, {950, 6}, {1100, 7}, {1350, 8}, {1349, 7}};
    for(const Case& e : edges) EXPECT_EQ(husbandryVerdict(e.producers, 1000), e.verdict) << e.producers;
}

TEST_F(HusbandryPanel, NoPopulationGivesTheLowestVerdictAndNoSupply) {
    producers(6);
    eHusbandryDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(p->productionLabel()->text(), "1536");
    EXPECT_EQ(p->verdictLabel()->text(), "57:3");
    EXPECT_EQ(p->supplyLabel()->text(), "0");
    for(const int population : {0, INT_MIN, INT_MAX}) {
        EXPECT_GE(husbandryVerdict(INT_MAX, population), 3);
        EXPECT_LE(husbandryVerdict(INT_MAX, population), 8);
    }
}

TEST_F(HusbandryPanel, ARefreshRecountsTheStockBeforeItReadsTheSupply) {
    city->changePopulation(1000);
    eHusbandryDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(p->supplyLabel()->text(), "0");
    // Stored after the city's last recount.
    auto store = std::make_shared<eStorageBuilding>(mBoard.get(), eBuildingType::warehouse, 3, 3, 12, 0xfff40, 0, 8);
    mHusbandryBuildings.push_back(store);
    store->add(eResourceType::wheat, 30);
    ASSERT_EQ(foodSupply(city->foodRecord()), 0);
    refresh(p);
    ASSERT_GT(foodSupply(city->foodRecord()), 0);
    // 30 units for 1,000 people at 0.002727381 each: 10 whole.
    EXPECT_EQ(p->supplyLabel()->text(), "10");
}

TEST_F(HusbandryPanel, OnlyTheRefreshingPaintsReadTheCity) {
    city->changePopulation(1000);
    producers(2);
    eHusbandryDataWidget* const p = panel();
    refresh(p);
    ASSERT_EQ(p->productionLabel()->text(), "512");
    producers(2);
    ePainter painter(nullptr);
    // The nineteen paints after a refresh keep its figures; the twentieth
    // after them refreshes.
    for(int i = 0; i < eDataWidget::sRefreshPeriod - 1; i++) {
        p->paintTree(painter);
        EXPECT_EQ(p->productionLabel()->text(), "512") << i;
    }
    p->paintTree(painter);
    EXPECT_EQ(p->productionLabel()->text(), "1024");
}

// The shipped words read the figures as they are made: the production
// figure counts 256 for each producer, and the supply is the time the
// stored food lasts, not an amount of it.
TEST_F(HusbandryPanel, TheShippedWordsNameWhatTheFiguresMeasure) {
    const eShippedTexts shipped;
    ASSERT_TRUE(shipped.read());
    // Three producers, 162 people and a granary holding 12 wheat.
    city->changePopulation(162);
    producers(3);
    auto store = std::make_shared<eStorageBuilding>(mBoard.get(), eBuildingType::granary, 4, 4, 18, 0xff, 0, 8);
    mHusbandryBuildings.push_back(store);
    store->add(eResourceType::wheat, 12);

    const eHusbandryDataWidget* const sized = panel();
    eHusbandryDataWidget p(mBoard.get(), &mWindow);
    p.resize(sized->width(), sized->height() - 3 * sized->spacing());
    p.initialize();
    p.setGameWidget(mView);
    refresh(&p);
    const auto& rows = p.innerWidget()->children();
    ASSERT_EQ(rows.size(), 8u);
    const auto text = [&rows](size_t i) { return dynamic_cast<eLabel*>(rows[i])->text(); };
    EXPECT_EQ(text(0) + " " + text(1), "Food production 768");
    EXPECT_EQ(text(2) + " " + text(3), "For a city of this size it is plentiful");
    EXPECT_EQ(text(5) + " " + text(6) + " " + text(7), "Stored food lasts 27 months");
}

TEST_F(HusbandryPanel, WithoutACityTheFiguresStay) {
    noCity();
    city->changePopulation(1000);
    producers(4);
    eHusbandryDataWidget* const p = panel();
    refresh(p);
    EXPECT_EQ(p->productionLabel()->text(), "0");
    EXPECT_EQ(p->verdictLabel()->text(), "57:3");
}

} // namespace
