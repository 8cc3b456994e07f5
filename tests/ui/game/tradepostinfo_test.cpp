/*
 * Drives the trade post panel with simulated clicks and checks both what it shows and what it
 * writes into the post. Each test first sets the partner's goods, the post and the board, then
 * opens the panel, since the rows are built from that state. Clicks on spin boxes and switches are
 * then compared with the post's limits and masks. The last test makes the partner a city of the
 * same player, which changes where the rows come from.
 */
#include <gtest/gtest.h>

#include "board/eboardcity.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eworldcity.h"
#include "infopaneltestutil.h"
#include "ui/ebutton.h"
#include "ui/evaluewidgets.h"
#include "ui/game/estorageinfowidget.h"
#include "ui/game/etradepostinfowidget.h"

namespace {

class TradePostInfo : public eInfoPanelTest {
protected:
    TradePostInfo() {
        makeBoard(20, 20);
        makeView();
        // A borrowed pointer: the world keeps owning the city, so it must not be removed while a
        // test runs.
        mPartner = mWorld.cities()[1].get();
    }
    // Opening again replaces the earlier panel, so widgets fetched from that one must be looked up
    // anew. An empty step leaves the panel without arrows.
    eTradePostInfoWidget* open(eTradePost* post, std::function<void(bool)> step = {}) {
        mPanel = std::make_unique<eTradePostInfoWidget>(&mWindow, mView, false, false);
        mPanel->initialize(post, step);
        return mPanel.get();
    }
    // The used map goes from player id to amount traded: {0, 5} with max 20 is shown as 5 of 20 to
    // player 0.
    static eResourceTrade good(int type, int max, std::map<int, int> used = {}) {
        eResourceTrade g;
        g.type = type;
        g.max = max;
        g.used = std::move(used);
        return g;
    }
    std::vector<eResourceStorageStack*> stacks() const {
        return findWidgets<eResourceStorageStack>(mPanel.get());
    }
    // Relies on the up arrow being found before the down arrow. A failed ASSERT here only leaves
    // this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    static void step(eSpinBox* b, bool up) {
        const auto arrows = findWidgets<eButton>(b);
        ASSERT_EQ(arrows.size(), 2u);
        clickLeft(up ? arrows[0] : arrows[1]);
    }

    eWorldCity* mPartner = nullptr;
    // Declared in the derived fixture, so it is destroyed before the members of the base fixture.
    std::unique_ptr<eTradePostInfoWidget> mPanel;
};

TEST_F(TradePostInfo, AGoodInBothListsHasTwoRowsWhoseBoxesStayInStep) {
    mPartner->sells() = {good(eResourceType::wood, 20, {{0, 5}}), good(eResourceType::fish, 10)};
    mPartner->buys() = {good(eResourceType::wood, 30), good(eResourceType::sculpture, 4)};
    const auto post = make<eTradePost>(mPartner, 0, 0);
    post->setMaxCounts({{eResourceType::wood, 12}});
    open(post.get());
    EXPECT_EQ(mPanel->titleLabel()->text(), t(28, 62) + ": Sparta");
    EXPECT_EQ(mPanel->width(), 660);
    EXPECT_EQ(mPanel->importSwitches().size(), 2u);
    EXPECT_EQ(mPanel->exportSwitches().size(), 2u);
    EXPECT_TRUE(shows(mPanel.get(), t(130, 17)));
    EXPECT_TRUE(shows(mPanel.get(), t(130, 18)));
    // Amounts: traded by this player against the limit, 0 without entry.
    EXPECT_TRUE(shows(mPanel.get(), "5 44:148 20"));
    EXPECT_TRUE(shows(mPanel.get(), "0 44:148 10"));
    EXPECT_TRUE(shows(mPanel.get(), "0 44:148 4"));
    // The sea or land post keeps 15 spaces: 60 of wood in steps of 4, 15
    // sculptures.
    eSpinBox* const exportWood = mPanel->spinBoxes().at(eResourceType::wood);
    EXPECT_EQ(exportWood->maximum(), 60);
    EXPECT_EQ(mPanel->spinBoxes().at(eResourceType::sculpture)->maximum(), 15);

    // The import row's box: the export box shows the same and that is
    // what is written.
    const auto boxes = findWidgets<eSpinBox>(stacks()[0]);
    // One box each for wood and fish, in the order of the sells list, so the first is wood.
    ASSERT_EQ(boxes.size(), 2u);
    eSpinBox* const importWood = boxes[0];
    // The map holds a single box per good, for wood the export row's. Were both the same widget,
    // the checks below would prove nothing about keeping in step.
    ASSERT_NE(importWood, exportWood);
    EXPECT_EQ(importWood->value(), 12);
    ASSERT_NO_FATAL_FAILURE(step(importWood, true));
    EXPECT_EQ(importWood->value(), 16);
    EXPECT_EQ(exportWood->value(), 16);
    EXPECT_EQ(post->maxCounts().at(eResourceType::wood), 16);
    // The other direction: 16 less one step of 4 brings both boxes and the post back to 12.
    ASSERT_NO_FATAL_FAILURE(step(exportWood, false));
    EXPECT_EQ(importWood->value(), 12);
    EXPECT_EQ(post->maxCounts().at(eResourceType::wood), 12);
    // No step action, no arrows.
    EXPECT_TRUE(findWidgets<eLeftButton>(mPanel.get()).empty());
}

TEST_F(TradePostInfo, SwitchesWriteImportsAndExportsWithTheCartSettings) {
    mPartner->sells() = {good(eResourceType::fish, 10)};
    mPartner->buys() = {good(eResourceType::wood, 30)};
    const auto post = make<eTradePost>(mPartner, 0, 0);
    open(post.get());
    eSwitchButton* const exportWood = mPanel->exportSwitches().at(eResourceType::wood);
    EXPECT_EQ(exportWood->index(), 0);
    EXPECT_EQ(exportWood->text(), t(130, 21));
    EXPECT_EQ(exportWood->colourStyle(), 1);
    clickLeft(exportWood);
    EXPECT_EQ(exportWood->text(), t(130, 13));
    EXPECT_EQ(exportWood->colourStyle(), 0);
    // One click on an export switch sets the sell, get and accept masks together and leaves buying
    // alone.
    EXPECT_EQ(post->sellMask(), eResourceType::wood);
    EXPECT_EQ(post->getMask(), eResourceType::wood);
    EXPECT_EQ(post->acceptMask(), eResourceType::wood);
    EXPECT_EQ(post->buyMask(), 0);
    clickLeft(mPanel->importSwitches().at(eResourceType::fish));
    EXPECT_EQ(post->buyMask(), eResourceType::fish);
    // An import pairs the buy mask with the empty mask, and the earlier export of wood stays.
    EXPECT_EQ(post->emptyMask(), eResourceType::fish);
    EXPECT_EQ(post->sellMask(), eResourceType::wood);
    // Opened again, the rows show what was written.
    open(post.get());
    EXPECT_EQ(mPanel->exportSwitches().at(eResourceType::wood)->index(), 1);
    EXPECT_EQ(mPanel->importSwitches().at(eResourceType::fish)->index(), 1);
}

TEST_F(TradePostInfo, EmptyListsShowTheHeadingsOnlyAndAStepGetsArrows) {
    const auto post = make<eTradePost>(mPartner, 0, 0);
    int steps = 0;
    bool lastNext = false;
    // The callback refers to locals of this test, so the arrows may be clicked only before it
    // returns.
    open(post.get(), [&](bool next) {
        steps++;
        lastNext = next;
    });
    ASSERT_EQ(stacks().size(), 2u);
    for(eResourceStorageStack* s : stacks()) {
        for(eWidget* column : s->children()) EXPECT_TRUE(column->children().empty());
    }
    EXPECT_TRUE(shows(mPanel.get(), t(130, 17)));
    EXPECT_TRUE(shows(mPanel.get(), t(130, 18)));
    const auto left = findWidgets<eLeftButton>(mPanel.get());
    const auto right = findWidgets<eRightButton>(mPanel.get());
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    eWidget* const row = left[0]->parent();
    EXPECT_EQ(row->parent(), mPanel.get());
    // Right-aligned with a margin of 10: a row 100 wide would start at 550.
    EXPECT_EQ(row->x(), 660 - row->width() - 10);
    EXPECT_EQ(row->y(), 10);
    clickLeft(right[0]);
    EXPECT_TRUE(lastNext);
    clickLeft(left[0]);
    EXPECT_FALSE(lastNext);
    EXPECT_EQ(steps, 2);
}

TEST_F(TradePostInfo, OwnCityPartnerExportsStockAndExportedGoodsWithoutPrices) {
    // Player 0 now holds the partner city too, which switches the panel to its export-only form.
    mWorld.setCityPlayer(1, 0);
    mBoard->addBoardCity(1);
    mBoard->syncPlayers();
    mPartner->sells() = {good(eResourceType::fish, 10)};
    // The city's stock record holds cheese.
    mBoard->boardCity(0)->stock().push_back({eResourceType::cheese, 4});
    const auto post = make<eTradePost>(mPartner, 0, 0);
    // Wood is not in the stock record but is already being sold, so it gets a row beside cheese.
    post->setSellMask(eResourceType::wood);
    mBoard->boardCity(0)->counts()[1][eResourceType::wood] = 3;
    open(post.get());
    EXPECT_TRUE(mPanel->importSwitches().empty());
    EXPECT_FALSE(shows(mPanel.get(), t(130, 17)));
    ASSERT_EQ(mPanel->exportSwitches().size(), 2u);
    EXPECT_EQ(mPanel->exportSwitches().begin()->first, eResourceType::cheese);
    EXPECT_EQ(mPanel->exportSwitches().at(eResourceType::wood)->index(), 1);
    // Cheese has no entry in the counts and reads 0, not the 4 of its stock record; wood reads the
    // 3 entered above.
    EXPECT_TRUE(shows(mPanel.get(), "0 44:148 16"));
    EXPECT_TRUE(shows(mPanel.get(), "3 44:148 16"));
    // The price cells are hidden.
    eWidget* const prices = stacks().at(0)->children()[3];
    for(eWidget* cell : prices->children()) EXPECT_FALSE(cell->isVisible());
    // The first change clears the imports.
    post->setBuyMask(eResourceType::fish);
    clickLeft(mPanel->exportSwitches().at(eResourceType::cheese));
    EXPECT_EQ(post->buyMask(), 0);
    // Cheese is added to the mask, and wood, sold before the panel opened, is kept.
    EXPECT_EQ(post->sellMask(), eResourceType::wood | eResourceType::cheese);
}

}  // namespace
