/*
 * Checks the agora panel through its widgets: a test makes an agora, gives its spaces vendors,
 * opens the panel, then reads positions, stock numbers and status lines and clicks buttons to see
 * the vendors change. The fixture shares one agora and one panel, so agora() has to run before
 * vendor() and open(), which both use mAgora. Buttons are found by the good's text, not by
 * position, which lets the layout be checked separately.
 */
#include <gtest/gtest.h>

#include "board/eboardcity.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/ebuildingtype.h"
#include "infopaneltestutil.h"
#include "ui/game/eagorainfowidget.h"

namespace {

// An unplaced common agora of city 0 whose spaces the test fills; every
// good's name is its mask in decimal.
class AgoraInfo : public eInfoPanelTest {
protected:
    AgoraInfo() {
        labelGroup(97, 0, 20);
        // Seven goods for six buttons: horse and chariot take turns in the sixth place, so both
        // need a name.
        for(const eResourceType r : {eResourceType::food, eResourceType::fleece, eResourceType::oliveOil,
                                     eResourceType::wine, eResourceType::armor, eResourceType::horse,
                                     eResourceType::chariot}) {
            const auto text = eResourceType::nameText(r);
            mTexts.set(text.group, text.index, std::to_string(static_cast<int>(r)));
        }
        makeBoard(20, 20);
        makeView();
    }
    // The panel goes first because it was initialised with a raw pointer to the agora. mAgora is
    // null if a test has already reset it, as the last one does.
    ~AgoraInfo() override {
        mPanel.reset();
        if(mAgora) mAgora->releaseSpaces();
    }
    std::shared_ptr<eAgoraBase> agora() {
        mAgora = makeSelfRef<eCommonAgora>(0, mBoard.get(), 0);
        return mAgora;
    }
    // The local reference ends on return, so the raw pointer stays valid only as long as the
    // agora's space, or a copy taken from it, holds the vendor.
    template <typename T>
    T* vendor(int space, int units, bool accepting = true) {
        auto v = makeSelfRef<T>(mBoard.get(), 0);
        v->setAgora(mAgora);
        v->setUnits(units);
        v->setAcceptingDeliveries(accepting);
        mAgora->setSpace(space, v);
        return v.get();
    }
    eAgoraInfoWidget* open() {
        mPanel = std::make_unique<eAgoraInfoWidget>(&mWindow, mView, true, true);
        mPanel->initialize(mAgora.get());
        return mPanel.get();
    }
    std::vector<eAgoraButton*> buttons() const { return findWidgets<eAgoraButton>(mPanel.get()); }
    // The button whose name line shows the good's mask.
    eAgoraButton* button(eResourceType r) const {
        // Null when no button shows the good, which the Atlantean test uses to prove that the
        // horse button is absent.
        for(eAgoraButton* const b : buttons()) {
            if(shows(b, std::to_string(static_cast<int>(r)))) return b;
        }
        return nullptr;
    }
    // The button's stock number: the label right of its icon.
    static std::string stock(eAgoraButton* b) {
        // The index relies on the order in which the labels are found; at() throws if there are
        // fewer than four.
        const auto labels = findWidgets<eLabel>(b);
        // The button itself, then its body's name, icon, number, status.
        return labels.at(3)->text();
    }

    std::shared_ptr<eAgoraBase> mAgora;
    std::unique_ptr<eAgoraInfoWidget> mPanel;
};

TEST_F(AgoraInfo, WithoutVendorsSixButtonsInTwoRowsThatDoNothing) {
    agora();
    open();
    EXPECT_EQ(mPanel->titleLabel()->text(), buildingName(mAgora.get()));
    EXPECT_EQ(mPanel->width(), 480);
    EXPECT_EQ(mPanel->height(), 400);
    const auto all = buttons();
    ASSERT_EQ(all.size(), 6u);
    const int p = mPanel->padding();
    // The literal 153 below rests on this padding: 133 for the button plus twice 10.
    ASSERT_EQ(p, 10);
    const eResourceType order[6] = {eResourceType::food, eResourceType::fleece,
                                    eResourceType::oliveOil, eResourceType::wine,
                                    eResourceType::armor, eResourceType::horse};
    // i % 3 is the column and i / 3 the row, so armor at i = 4 belongs at x 153, y 110.
    for(int i = 0; i < 6; i++) {
        eAgoraButton* const b = button(order[i]);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->parent(), mPanel->centralWidget());
        EXPECT_EQ(b->width(), 133);
        EXPECT_EQ(b->height(), 90);
        EXPECT_EQ(b->x(), (i % 3) * 153) << i;
        EXPECT_EQ(b->y(), (i / 3) * (90 + 2 * p)) << i;
        ASSERT_EQ(b->children().size(), 1u);
        // The body is inset by 5 on every side: 133 - 10 = 123 wide and 90 - 10 = 80 high.
        EXPECT_EQ(b->children()[0]->x(), 5);
        EXPECT_EQ(b->children()[0]->y(), 5);
        EXPECT_EQ(b->children()[0]->width(), 123);
        EXPECT_EQ(b->children()[0]->height(), 80);
        EXPECT_EQ(stock(b), "0");
        EXPECT_EQ(b->statusLabel()->text(), t(97, 10));
        EXPECT_EQ(b->statusLabel()->colourStyle(), 1);
        clickLeft(b);
        EXPECT_EQ(b->statusLabel()->text(), t(97, 10));
    }
    // The employment frame lies under the buttons' area.
    EXPECT_TRUE(shows(mPanel.get(), "0 " + t(8, 13) + "  (0 " + t(69, 0)));
}

TEST_F(AgoraInfo, AClickSwitchesTheVendorsDeliveriesAndOnlyTheStatusLine) {
    agora();
    eWineVendor* const wine = vendor<eWineVendor>(0, 3);
    vendor<eFoodVendor>(1, 0);
    vendor<eFleeceVendor>(2, 2, false);
    open();
    EXPECT_EQ(stock(button(eResourceType::wine)), "3");
    struct eCase {
        eResourceType resource;
        int index;
        int style;
    };
    // Stocked, waiting for goods, switched off, no vendor.
    for(const eCase c : {eCase{eResourceType::wine, 17, 0}, eCase{eResourceType::food, 12, 1},
                         eCase{eResourceType::fleece, 11, 1}, eCase{eResourceType::oliveOil, 10, 1}}) {
        EXPECT_EQ(button(c.resource)->statusLabel()->text(), t(97, c.index));
        EXPECT_EQ(button(c.resource)->statusLabel()->colourStyle(), c.style);
    }

    eAgoraButton* const b = button(eResourceType::wine);
    clickLeft(b);
    EXPECT_FALSE(wine->acceptingDeliveries());
    EXPECT_EQ(b->statusLabel()->text(), t(97, 11));
    EXPECT_EQ(b->statusLabel()->colourStyle(), 1);
    clickLeft(b);
    EXPECT_TRUE(wine->acceptingDeliveries());
    EXPECT_EQ(b->statusLabel()->text(), t(97, 17));
    EXPECT_EQ(b->statusLabel()->colourStyle(), 0);
    // Sold out while open: the status reads the stock, the number stays.
    wine->setUnits(0);
    // Changing the units leaves the open panel as it was. The first click switches deliveries off,
    // the second on again, and that one finds 0 units and picks text 12 instead of 17.
    clickLeft(b);
    clickLeft(b);
    EXPECT_EQ(b->statusLabel()->text(), t(97, 12));
    EXPECT_EQ(b->statusLabel()->colourStyle(), 1);
    EXPECT_EQ(stock(b), "3");
    // The label is fitted to its new text.
    EXPECT_EQ(b->statusLabel()->width(), [&] {
        // A probe with the same font and padding measures the expected width, so no pixel count is
        // fixed here.
        eLabel probe(&mWindow);
        probe.setSmallFontSize();
        probe.setHalfPadding();
        probe.setText(t(97, 12));
        probe.fitContent();
        return probe.width();
    }());
}

TEST_F(AgoraInfo, TheSixthButtonSellsChariotsInAnAtlanteanCity) {
    mBoard->boardCity(0)->setAtlantean(true);
    agora();
    ASSERT_TRUE(mAgora->atlantean());
    open();
    EXPECT_NE(button(eResourceType::chariot), nullptr);
    EXPECT_EQ(button(eResourceType::horse), nullptr);
    // The sixth button is index 5, column 2, hence x 306.
    EXPECT_EQ(button(eResourceType::chariot)->x(), 2 * 153);
}

TEST_F(AgoraInfo, AClickAfterTheAgoraIsGoneDoesNothing) {
    agora();
    eWineVendor* const wine = vendor<eWineVendor>(0, 3);
    // This copy keeps the vendor alive once the spaces are released, so wine can still be read at
    // the end.
    const auto keep = mAgora->spaces()[0];
    open();
    eAgoraButton* const b = button(eResourceType::wine);
    mAgora->releaseSpaces();
    // The vendor outlives the agora here, so its link is cleared before the test drops its own
    // reference.
    wine->setAgora(nullptr);
    mAgora.reset();
    clickLeft(b);
    EXPECT_TRUE(wine->acceptingDeliveries());
    EXPECT_EQ(b->statusLabel()->text(), t(97, 17));
}

}  // namespace
