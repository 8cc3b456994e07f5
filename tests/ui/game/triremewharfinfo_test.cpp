/*
 * Checks the information panel of a trireme wharf: which text lines it lists and in what order,
 * how its content is stacked, and how its shut-down switch acts on the wharf. Each test hands a
 * wharf to open() and reads the panel's widgets back. open() replaces the previous panel, so
 * widgets taken from an earlier one must not be used after it.
 */
#include <gtest/gtest.h>

#include "board/eboardcity.h"
#include "buildings/eroad.h"
#include "campaign/eaibuild.h"
#include "buildings/military/etriremewharf.h"
#include "infopaneltestutil.h"
#include "ui/evaluewidgets.h"
#include "ui/game/etriremewharfinfowidget.h"

namespace {

class TriremeWharfInfo : public eInfoPanelTest {
protected:
    TriremeWharfInfo() {
        labelGroup(175, 0, 30);
        makeBoard(20, 20);
        makeView();
    }
    eTriremeWharfInfoWidget* open(eTriremeWharf* wharf) {
        mPanel = std::make_unique<eTriremeWharfInfoWidget>(&mWindow, mView, false, false);
        mPanel->initialize(wharf);
        return mPanel.get();
    }
    // The city is handed only a raw pointer, so mPalace has to keep the building alive for as long
    // as the test uses the board.
    void palace() {
        mPalace = makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::palace, 2, 2, 0);
        mBoard->boardCity(0)->setPalace(mPalace.get());
    }
    std::string stockLine(int wood, int armor) const {
        return t(175, 12) + " " + std::to_string(wood) + " " + t(8, 55) + "  " + t(175, 13) +
               " " + std::to_string(armor) + " " + t(8, 55);
    }
    static std::string staffLine(int employees) {
        return std::to_string(employees) + " " + t(8, 13) + "  (100 " + t(69, 0);
    }

    // Declared before mPanel, so the panel is destroyed first.
    std::shared_ptr<eBuilding> mPalace;
    std::unique_ptr<eTriremeWharfInfoWidget> mPanel;
};

TEST_F(TriremeWharfInfo, LinesInOrderWithTheWarningsWhereTheyApply) {
    // No palace and no road: both warnings around the stock line.
    const auto lonely = make<eTriremeWharf>(1, 0);
    lonely->setWood(3);
    open(lonely.get());
    EXPECT_EQ(mPanel->width(), 660);
    EXPECT_EQ(mPanel->height(), 540);
    const std::vector<std::string> expected = {t(175, 0),        t(175, 18), stockLine(3, 0),
                                               t(69, 4),         t(175, 17), t(175, 5),
                                               staffLine(0),     t(175, 1),  t(175, 20)};
    EXPECT_EQ(texts(mPanel.get()), expected);

    // A palace and a road beside the wharf: no warning.
    palace();
    const auto wharf = place(make<eTriremeWharf>(1, 0), 12, 4, 3, 3);
    wharf->setArmor(2);
    place(newRoad(*mBoard, 0), 12, 6, 1, 1);
    // Without this guard a badly placed road would show up below as a wrong warning in the panel.
    ASSERT_TRUE(wharf->hasRoadAccess());
    open(wharf.get());
    const auto lines = texts(mPanel.get());
    ASSERT_GE(lines.size(), 2u);
    // With no palace warning the stock line moves up from index 2 to index 1, straight behind the
    // title.
    EXPECT_EQ(lines[1], stockLine(0, 2));
    EXPECT_FALSE(shows(mPanel.get(), t(175, 18)));
    EXPECT_FALSE(shows(mPanel.get(), t(69, 4)));
}

TEST_F(TriremeWharfInfo, EmptyTextsStillTakeTheirLines) {
    palace();
    const auto wharf = make<eTriremeWharf>(1, 0);
    // Emptied before open(), because the panel takes its texts while it is built. The three blank
    // ones still count among the seven widgets.
    mTexts.set(175, 17, "").set(175, 5, "").set(175, 1, "");
    open(wharf.get());
    // Stock, no road, subtitle, state, frame, extra, the switch's box.
    EXPECT_EQ(mPanel->contentWidgets().size(), 7u);
    const int p = mPanel->padding();
    const auto& c = mPanel->contentWidgets();
    for(size_t i = 1; i < c.size(); i++) {
        EXPECT_EQ(c[i]->y(), c[i - 1]->y() + c[i - 1]->height() + p) << i;
    }
}

TEST_F(TriremeWharfInfo, TheSwitchShutsDownAndReopens) {
    const auto wharf = make<eTriremeWharf>(1, 0);
    wharf->setEmployees(100);
    wharf->setWorking(true);
    open(wharf.get());
    eSwitchButton* const sw = mPanel->shutDownSwitch();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->index(), 1);
    EXPECT_EQ(sw->text(), t(175, 20));
    EXPECT_EQ(sw->parent(), mPanel->contentWidgets().back());
    EXPECT_EQ(sw->x(), (sw->parent()->width() - sw->width()) / 2);

    clickLeft(sw);
    EXPECT_EQ(sw->text(), t(175, 19));
    EXPECT_TRUE(wharf->shutDown());
    EXPECT_EQ(wharf->employees(), 0);
    EXPECT_FALSE(wharf->working());
    // The open panel's frame keeps the number it showed.
    EXPECT_TRUE(shows(mPanel.get(), staffLine(100)));

    // Staff and working state are set while the wharf is still shut, to show that reopening only
    // clears the flag: the 40 employees stay.
    wharf->setEmployees(40);
    wharf->setWorking(true);
    clickLeft(sw);
    EXPECT_FALSE(wharf->shutDown());
    EXPECT_EQ(wharf->employees(), 40);
    EXPECT_TRUE(wharf->working());

    // A shut-down wharf's panel opens on the first value.
    wharf->setShutDown(true);
    open(wharf.get());
    EXPECT_EQ(mPanel->shutDownSwitch()->index(), 0);
    EXPECT_EQ(mPanel->shutDownSwitch()->text(), t(175, 19));
}

TEST_F(TriremeWharfInfo, TheSwitchDoesNothingOnceTheWharfIsGone) {
    auto wharf = makeSelfRef<eTriremeWharf>(mBoard.get(), 1, 0);
    open(wharf.get());
    eSwitchButton* const sw = mPanel->shutDownSwitch();
    // From here the panel outlives its wharf. The click still turns the switch from 1 to 0 but
    // must not reach into the destroyed building.
    wharf.reset();
    clickLeft(sw);
    EXPECT_EQ(sw->index(), 0);
}

}  // namespace
