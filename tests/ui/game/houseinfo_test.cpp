/*
 * Checks the house panel for common and elite houses: the title by kind and level, the lines on
 * residents, taxes, health and food, and the rows of stock. Each test changes a house through its
 * setters and opens a new panel, since the texts are built from the house's state at that moment.
 */
#include <gtest/gtest.h>

#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "infopaneltestutil.h"
#include "ui/game/ecommonhouseinfowidget.h"

namespace {

class HouseInfo : public eInfoPanelTest {
protected:
    HouseInfo() {
        makeBoard(20, 20);
        makeView();
    }
    eCommonHouseInfoWidget* open(eHouseBase* house) {
        mPanel = std::make_unique<eCommonHouseInfoWidget>(&mWindow, mView, true, true);
        mPanel->initialize(house);
        return mPanel.get();
    }
    // The lines of the frame under the central widget, top to bottom.
    std::vector<std::string> frameLines() const { return texts(mPanel->contentWidgets()[1]); }

    std::unique_ptr<eCommonHouseInfoWidget> mPanel;
};

TEST_F(HouseInfo, TitleByKindResidentsAndLevel) {
    const auto common = make<eSmallHouse>(0);
    const auto elite = make<eEliteHousing>(0);
    // Without people the level does not count: each kind has one title for an empty house.
    EXPECT_EQ(houseInfoTitle(common.get()), t(128, 0));
    EXPECT_EQ(houseInfoTitle(elite.get()), t(29, 7));
    for(int level = 0; level <= 6; level++) {
        common->setLevel(level);
        // At least one resident is needed, or the title of the empty house would show at every
        // level.
        common->setPeople(1);
        EXPECT_EQ(houseInfoTitle(common.get()), t(29, level));
    }
    for(int level = 0; level <= 4; level++) {
        elite->setLevel(level);
        elite->setPeople(1);
        // Elite titles follow text 7, the empty house: level 0 is text 8 and level 4 is text 12.
        EXPECT_EQ(houseInfoTitle(elite.get()), t(29, 8 + level));
    }
    // An empty house shows its title and nothing else.
    const auto empty = make<eSmallHouse>(0);
    eCommonHouseInfoWidget* const panel = open(empty.get());
    EXPECT_EQ(texts(panel), std::vector<std::string>{t(128, 0)});
    EXPECT_EQ(panel->width(), 480);
    EXPECT_EQ(panel->height(), 400);
}

TEST_F(HouseInfo, ResidentsFreeRoomTaxesHealthAndFood) {
    const auto house = make<eSmallHouse>(0);
    house->setLevel(1);  // room for 16
    house->setPeople(10);
    house->setFood(5);
    house->setHygiene(58);
    open(house.get());
    // 16 places less 10 people leaves 6 free. No tax has been paid, so text 18 stands in the tax
    // line; hygiene 58 gives text 23. There is no food line, as the house has food.
    EXPECT_EQ(frameLines(),
              (std::vector<std::string>{"10 127:15  127:17 6", t(127, 18), t(127, 23)}));

    house->setLevel(0);  // room for 8, all taken
    house->setPeople(8);
    house->setTaxesPaidThisMonth(25);
    house->setFood(0);
    house->setHygiene(0);
    open(house.get());
    // A full house drops the part on free room. The tax line now names the 25 paid, and the
    // missing food adds a fourth line.
    EXPECT_EQ(frameLines(), (std::vector<std::string>{"8 127:15", "127:19 25 8:1 127:20",
                                                      t(127, 27), t(127, 28)}));
    // Without food the obstacle is food: code 1, text 51.
    EXPECT_EQ(texts(mPanel->centralWidget())[0], t(127, 51));

    house->setHygiene(100);
    house->setFood(3);
    open(house.get());
    // The tax paid is still 25, so health is the third line, and with food back it is also the
    // last.
    EXPECT_EQ(frameLines()[2], t(127, 21));
    EXPECT_EQ(frameLines().size(), 3u);
}

TEST_F(HouseInfo, EliteHouseHasASecondStockRowAndFullHealth) {
    const auto house = make<eEliteHousing>(0);
    house->setPeople(4);
    house->setFood(2);
    house->setWine(3);
    eCommonHouseInfoWidget* const panel = open(house.get());
    const auto& rows = panel->centralWidget()->children();
    ASSERT_EQ(rows.size(), 3u);  // the obstacle, two stock rows
    // Stock rows are a fixed three paddings apart, while the first one depends on the height of
    // the obstacle text above it.
    EXPECT_EQ(rows[2]->y() - rows[1]->y(), 3 * panel->padding());
    EXPECT_EQ(rows[1]->y(), rows[0]->y() + rows[0]->height() + panel->padding());
    // Food, fleece, oil; wine, armour, horses.
    EXPECT_EQ(texts(rows[1]), (std::vector<std::string>{"2", "0", "0"}));
    EXPECT_EQ(texts(rows[2]), (std::vector<std::string>{"3", "0", "0"}));
    // No hygiene is set here, yet the elite house shows text 21, the one a common house gets at
    // hygiene 100.
    EXPECT_EQ(frameLines().back(), t(127, 21));
}

}  // namespace
