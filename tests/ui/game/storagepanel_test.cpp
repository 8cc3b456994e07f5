// The storage advisor: twenty counts in two columns, each right-aligned
// left of its good's icon, read from the viewed city's stock after a
// recount, by the good and not by the entry's place.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "advisortestutil.h"
#include "buildings/storage/estoragebuilding.h"
#include "ui/game/estoragedatawidget.h"
#include "ui/game/eviewmodebutton.h"
#include "../widgetsearch.h"

namespace {

class StoragePanel : public eAdvisorTest {
protected:
    StoragePanel() {
        mView->togglePause();
        city = mBoard->boardCity(0);
    }

    eStorageDataWidget* panel() const { return dynamic_cast<eStorageDataWidget*>(menu()->pages()[3].panel); }
    void refresh() {
        panel()->setPaintCount(0);
        ePainter painter(nullptr);
        panel()->paintTree(painter);
    }
    std::vector<std::string> counts() const {
        std::vector<std::string> out;
        for(const eLabel* const l : panel()->countLabels()) out.push_back(l->text());
        return out;
    }
    // A warehouse of the city taking every good.
    eStorageBuilding* warehouse() {
        auto w = std::make_shared<eStorageBuilding>(mBoard.get(), eBuildingType::warehouse, 3, 3, 12,
                                                    eResourceType::allBasic, 0, 8);
        mBuildings.push_back(w);
        return w.get();
    }
    // The label's x in the column, and the icon's, of row i of a column.
    static int countRightIn(const eLabel* count) {
        const eWidget* const anchor = count->parent();
        return anchor->x() + count->x() + count->width();
    }
    static int iconXIn(const eLabel* count) { return count->parent()->parent()->children().at(1)->x(); }

    eBoardCity* city = nullptr;
    std::vector<std::shared_ptr<eBuilding>> mBuildings;
};

TEST_F(StoragePanel, TwentyGoodsInColumnsOfElevenAndNine) {
    EXPECT_EQ(panel()->viewModeButton()->textLabel()->text(), "14:4");
    EXPECT_EQ(panel()->viewModeButton()->mode(), 5);
    ASSERT_EQ(panel()->countLabels().size(), 20u);
    EXPECT_EQ(counts(), std::vector<std::string>(20, "-"));
    std::vector<eResourceType> expected;
    for(int bit = 0; bit < 20; bit++) expected.emplace_back(1 << bit);
    EXPECT_EQ(panel()->types(), expected);

    eWidget* const block = panel()->innerWidget()->children().at(0);
    ASSERT_EQ(block->children().size(), 2u);
    eWidget* const first = block->children()[0];
    eWidget* const second = block->children()[1];
    EXPECT_EQ(first->children().size(), 11u);
    EXPECT_EQ(second->children().size(), 9u);
    // g = 3 at UI size 1.
    EXPECT_EQ(second->x(), first->x() + first->width() + 30);
    for(size_t i = 0; i < 20; i++) {
        const eLabel* const count = panel()->countLabels()[i];
        const eWidget* const column = count->parent()->parent()->parent();
        EXPECT_EQ(column, i < 11 ? first : second) << i;
    }
    // The rows stack 2g apart.
    const auto& rows = first->children();
    for(size_t i = 1; i < rows.size(); i++) EXPECT_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->height() + 6);
    // Centred, then 2g to the right for the counts.
    const eWidget* const inner = panel()->innerWidget();
    EXPECT_EQ(block->x(), (inner->width() - block->width()) / 2 + 6);
    EXPECT_EQ(block->y(), (inner->height() - block->height()) / 2);
}

TEST_F(StoragePanel, CountsEndTogetherTwoGapsLeftOfTheirIcons) {
    eStorageBuilding* const w = warehouse();
    w->setSpace(0, eResourceType::urchin, 5);
    w->setSpace(1, eResourceType::fish, 125);
    refresh();
    const eLabel* const five = panel()->countLabels()[0];
    const eLabel* const many = panel()->countLabels()[1];
    ASSERT_EQ(five->text(), "5");
    ASSERT_EQ(many->text(), "125");
    // Without a renderer texts measure nothing: the display test measures
    // them; here the places they hang on.
    EXPECT_EQ(countRightIn(five), countRightIn(many));
    EXPECT_EQ(iconXIn(five) - countRightIn(five), 6);
    // The count's middle on the row's middle line.
    const eWidget* const anchor = five->parent();
    const eWidget* const row = anchor->parent();
    EXPECT_EQ(anchor->y(), row->height() / 2);
    EXPECT_EQ(five->y(), -(five->height() / 2));
}

TEST_F(StoragePanel, ADeliveryShowsAtOnce) {
    eStorageBuilding* const w = warehouse();
    refresh();
    EXPECT_EQ(counts(), std::vector<std::string>(20, "0"));
    // Not yet in the city's stock table: the refresh recounts first.
    ASSERT_EQ(w->add(eResourceType::wheat, 12), 12);
    w->setSpace(5, eResourceType::blackMarble, 4);
    // A damaged space reads as it stands.
    w->setSpace(7, eResourceType::olives, -5);
    refresh();
    std::vector<std::string> expected(20, "0");
    expected[6] = "12";
    expected[9] = "-5";
    expected[19] = "4";
    EXPECT_EQ(counts(), expected);
}

TEST_F(StoragePanel, EachLabelReadsItsOwnGoodWhereverItsEntryStands) {
    warehouse()->setSpace(0, eResourceType::meat, 7);
    warehouse()->setSpace(1, eResourceType::marble, 9);
    std::vector<eStockEntry>& stock = city->stock();
    std::reverse(stock.begin(), stock.end());
    // No entry for fish: it reads 0.
    stock.erase(std::remove_if(stock.begin(), stock.end(),
                               [](const eStockEntry& e) { return e.type == eResourceType::fish; }),
                stock.end());
    refresh();
    std::vector<std::string> expected(20, "0");
    expected[2] = "7";
    expected[15] = "9";
    EXPECT_EQ(counts(), expected);
}

TEST_F(StoragePanel, WithoutACityNothingIsRecountedAndTheDashesStay) {
    ASSERT_EQ(warehouse()->add(eResourceType::wheat, 8), 8);
    mWorld.setCityPlayer(0, 1);
    refresh();
    EXPECT_EQ(counts(), std::vector<std::string>(20, "-"));
    EXPECT_EQ(city->resourceCount(eResourceType::wheat), 0);
}

} // namespace
