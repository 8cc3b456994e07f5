/*
 * Opens the storage panel on a warehouse or granary, works its switches, spin boxes and buttons by
 * clicks, and reads the result back from the building. The panel loads the building's masks when
 * opened and afterwards writes its own state over them, so a test that changes the masks directly
 * opens a new panel to see them. The remaining tests cover the button that refuses everything, a
 * building erased while its panel is open, and the editor's way of adding stock.
 */
#include <gtest/gtest.h>

#include "buildings/storage/egranary.h"
#include "buildings/storage/ewarehouse.h"
#include "infopaneltestutil.h"
#include "ui/evaluewidgets.h"
#include "ui/game/estorageinfowidget.h"

namespace {

class StorageInfo : public eInfoPanelTest {
protected:
    StorageInfo() {
        // Every good's name is its mask in decimal.
        for(const eResourceType r : eResourceType::fromMask(eResourceType::allBasic)) {
            // Makes the names distinct and known without text files: wheat, bit 6 of the mask, is
            // called "64", and fish, bit 1, "2".
            const auto text = eResourceType::nameText(r);
            mTexts.set(text.group, text.index, std::to_string(static_cast<int>(r)));
        }
        makeBoard(20, 20);
        makeView();
    }
    // Replaces the panel of an earlier call, which is destroyed, so switches and spin boxes
    // fetched before are no longer valid.
    eStorageInfoWidget* open(eStorageBuilding* b) {
        mPanel = std::make_unique<eStorageInfoWidget>(&mWindow, mView, true, false);
        mPanel->initialize(b);
        return mPanel.get();
    }
    // Both lookups go by the good's mask, not by its row, and at() throws for a good the building
    // has no row for.
    eSwitchButton* sw(int r) const { return mPanel->switches().at(r); }
    eSpinBox* box(int r) const { return mPanel->spinBoxes().at(r); }
    // Presses the spin box's up (or down) arrow.
    static void step(eSpinBox* b, bool up) {
        // Exactly two buttons are expected, up before down. A fatal failure here leaves just this
        // function, which is why callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        const auto arrows = findWidgets<eButton>(b);
        ASSERT_EQ(arrows.size(), 2u);
        clickLeft(up ? arrows[0] : arrows[1]);
    }

    // Declared here and not in the base, so it is destroyed before the window and view it was
    // built on.
    std::unique_ptr<eStorageInfoWidget> mPanel;
};

TEST_F(StorageInfo, RowsFollowTheMaskOrderWithTheirRanges) {
    const auto warehouse = make<eWarehouse>(0);
    // Bit 6 and bits 8 to 19 are set, which makes the 13 rows expected below.
    ASSERT_EQ(warehouse->storableMask(), 0xfff40);
    warehouse->setMaxCounts({{eResourceType::wheat, 7}});
    warehouse->add(eResourceType::wood, 3);
    open(warehouse.get());
    ASSERT_EQ(mPanel->switches().size(), 13u);
    // The name column lists wheat first and black marble last.
    eWidget* const stack = findWidgets<eResourceStorageStack>(mPanel.get()).at(0);
    const auto& names = stack->children()[2]->children();
    ASSERT_EQ(names.size(), 13u);
    EXPECT_EQ(dynamic_cast<eLabel*>(names.front())->text(),
              eResourceType::name(eResourceType::wheat));
    EXPECT_EQ(dynamic_cast<eLabel*>(names.back())->text(),
              eResourceType::name(eResourceType::blackMarble));
    // The switch column holds the rows and the set-all button.
    EXPECT_EQ(stack->children()[3]->children().size(), 14u);
    EXPECT_EQ(stack->children()[3]->width(), 160);
    EXPECT_EQ(stack->children()[3]->height(), 14 * 23);

    EXPECT_EQ(box(eResourceType::sculpture)->maximum(), 8);
    EXPECT_EQ(box(eResourceType::sculpture)->step(), 1);
    EXPECT_EQ(box(eResourceType::wood)->maximum(), 32);
    EXPECT_EQ(box(eResourceType::wood)->step(), 4);
    // A stored maximum off the steps is shown as is, then moved by 4 and
    // clamped at the bounds.
    EXPECT_EQ(box(eResourceType::wheat)->value(), 7);
    ASSERT_NO_FATAL_FAILURE(step(box(eResourceType::wheat), true));
    EXPECT_EQ(warehouse->maxCounts().at(eResourceType::wheat), 11);
    // From 11, five presses reach 31. The sixth would give 35 and is held at 32, where the rest
    // stay.
    for(int i = 0; i < 10; i++) ASSERT_NO_FATAL_FAILURE(step(box(eResourceType::wheat), true));
    EXPECT_EQ(warehouse->maxCounts().at(eResourceType::wheat), 32);

    // A resource held shows its count and icon; one not held, 0 without
    // icon.
    const auto counts = stack->children()[0]->children();
    const auto icons = stack->children()[1]->children();
    const int woodRow = 6;  // after wheat, grapes, olives, wine, oil, fleece
    EXPECT_EQ(dynamic_cast<eLabel*>(counts[woodRow])->text(), "3");
    EXPECT_TRUE(icons[woodRow]->isVisible());
    EXPECT_EQ(dynamic_cast<eLabel*>(counts[0])->text(), "0");
    EXPECT_FALSE(icons[0]->isVisible());
}

// A switch's index stands for bits in three masks: 0 sets none, 1 sets accept, 2 sets get and
// accept, 3 sets empty alone. Colour style 0 goes with the two accepting states, 1 with the
// others.
TEST_F(StorageInfo, SwitchesWriteTheMasksAtEveryChange) {
    const auto granary = make<eGranary>(0);
    // A new granary accepts everything it holds.
    open(granary.get());
    for(const auto& [r, s] : mPanel->switches()) EXPECT_EQ(s->index(), 1) << r;

    // Fetched and emptied at once shows fetched; the next write drops
    // the emptying.
    granary->setGetMask(eResourceType::wheat);
    granary->setEmptyMask(eResourceType::wheat | eResourceType::fish);
    granary->setAcceptMask(eResourceType::wheat);
    open(granary.get());
    EXPECT_EQ(sw(eResourceType::wheat)->index(), 2);
    EXPECT_EQ(sw(eResourceType::fish)->index(), 3);
    EXPECT_EQ(sw(eResourceType::fish)->colourStyle(), 1);
    EXPECT_EQ(sw(eResourceType::meat)->index(), 0);
    EXPECT_EQ(sw(eResourceType::meat)->colourStyle(), 1);
    // A spin box writes the masks of all the rows along with its maximum, so wheat loses its empty
    // bit though no switch was touched.
    ASSERT_NO_FATAL_FAILURE(step(box(eResourceType::meat), false));
    EXPECT_EQ(granary->emptyMask(), eResourceType::fish);
    EXPECT_EQ(granary->getMask(), eResourceType::wheat);
    EXPECT_EQ(granary->acceptMask(), eResourceType::wheat);

    // Four clicks go round the states, each written.
    struct After {
        int index;
        int get;
        int empty;
        int accept;
        int style;
    };
    const int m = eResourceType::meat;
    const int w = eResourceType::wheat;
    const int f = eResourceType::fish;
    // Only meat's bit may move from row to row; wheat stays fetched and fish emptied throughout,
    // which shows that a write keeps the other goods.
    const After cycle[] = {{1, w, f, w | m, 0}, {2, w | m, f, w | m, 0}, {3, w, f | m, w, 1},
                           {0, w, f, w, 1}};
    for(const After& a : cycle) {
        clickLeft(sw(m));
        EXPECT_EQ(sw(m)->index(), a.index);
        EXPECT_EQ(sw(m)->colourStyle(), a.style);
        EXPECT_EQ(granary->getMask(), a.get);
        EXPECT_EQ(granary->emptyMask(), a.empty);
        EXPECT_EQ(granary->acceptMask(), a.accept);
    }
}

TEST_F(StorageInfo, SetAllRefusesEverythingAndWritesOnce) {
    const auto granary = make<eGranary>(0);
    granary->setAcceptMask(0);
    open(granary.get());
    for(const auto& [r, s] : mPanel->switches()) ASSERT_EQ(s->index(), 0);
    // The building changes behind the panel; set-all writes the panel's
    // state all the same.
    granary->setAcceptMask(eResourceType::fish);
    // The set-all button closes the switch column.
    eWidget* const stack = findWidgets<eResourceStorageStack>(mPanel.get()).at(0);
    auto* const setAll = dynamic_cast<eFramedButton*>(stack->children()[3]->children().back());
    ASSERT_NE(setAll, nullptr);
    // Makes sure that the last child is the button itself and not the switch of the last row.
    ASSERT_EQ(dynamic_cast<eSwitchButton*>(setAll), nullptr);
    EXPECT_EQ(setAll->text(), t(130, 1));
    EXPECT_EQ(setAll->width(), sw(eResourceType::urchin)->width());
    clickLeft(setAll);
    EXPECT_EQ(granary->acceptMask(), 0);

    // Two clicks take fish from refused through accepted to fetched, so set-all has both a get and
    // an accept bit to clear.
    clickLeft(sw(eResourceType::fish));
    clickLeft(sw(eResourceType::fish));
    EXPECT_EQ(granary->getMask(), eResourceType::fish);
    clickLeft(setAll);
    EXPECT_EQ(granary->getMask(), 0);
    EXPECT_EQ(sw(eResourceType::fish)->index(), 0);
    EXPECT_EQ(sw(eResourceType::fish)->text(), t(130, 1));
}

TEST_F(StorageInfo, ControlsOfAnErasedBuildingDoNothing) {
    auto granary = place(make<eGranary>(0), 9, 5, 4, 4);
    open(granary.get());
    eSwitchButton* const wheat = sw(eResourceType::wheat);
    eSpinBox* const spin = box(eResourceType::wheat);
    granary->erase();
    // The test's own references have to go as well, or the building would outlive its erasure and
    // the clicks would still find it.
    mKeep.clear();
    granary.reset();
    mBoard->clearPendingDeletes();
    clickLeft(wheat);
    ASSERT_NO_FATAL_FAILURE(step(spin, true));
    eWidget* const stack = findWidgets<eResourceStorageStack>(mPanel.get()).at(0);
    clickLeft(stack->children()[3]->children().back());
    // Wheat starts at 1 in a new granary, so this 0 shows that the panel's switches still turn
    // with no building left to write to.
    EXPECT_EQ(wheat->index(), 0);
}

TEST_F(StorageInfo, TheEditorAddsOneUnitByTheName) {
    mBoard->setEditorMode(true);
    const auto granary = make<eGranary>(0);
    open(granary.get());
    auto* const name = findWithText<eButton>(mPanel.get(), eResourceType::name(eResourceType::fish));
    ASSERT_NE(name, nullptr);
    clickLeft(name);
    EXPECT_EQ(granary->count(eResourceType::fish), 1);
    eWidget* const stack = findWidgets<eResourceStorageStack>(mPanel.get()).at(0);
    // Fish is row 1, since urchin has the lowest bit and takes row 0. The count and icon follow
    // the click without the panel being opened again.
    EXPECT_EQ(dynamic_cast<eLabel*>(stack->children()[0]->children()[1])->text(), "1");
    EXPECT_TRUE(stack->children()[1]->children()[1]->isVisible());
}

}  // namespace
