/*
 * Checks a button that steps through the cities of a board: a click moves to the next id, wraps
 * after the last and reports the new city to an optional callback, while setting the city from
 * code reports nothing. The cities come as a ready list of ids and names, or from a board with an
 * optional filter and the world's names.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/worldtestutil.h"
#include "ui/game/eboardcityswitchbutton.h"
#include "../uitestutil.h"
#include "../widgettestutil.h"

namespace {

class BoardCitySwitch : public testing::Test, public eWorldTestBase {
protected:
    BoardCitySwitch() : eWorldTestBase(6) {
        world.city(1)->setName("Athens");
        world.city(4)->setName("Corinth");
        world.city(2)->setName("Thebes");
    }

    eWidgetPointersReset mReset;
    eMainWindow mWindow;
};

TEST_F(BoardCitySwitch, CitiesInIdOrderSwitchReportsAndSetCityIsSilent) {
    eBoardCitySwitchButton b(&mWindow);
    std::vector<eCityId> reported;
    b.setCities({{4, "Four"}, {1, "One"}, {2, "Two"}}, [&](eCityId id) { reported.push_back(id); });
    EXPECT_FALSE(b.underlineOnHover());
    EXPECT_EQ(b.cityIds(), (std::vector<eCityId>{1, 2, 4}));
    EXPECT_EQ(b.values(), (std::vector<std::string>{"One", "Two", "Four"}));
    EXPECT_EQ(b.text(), "One");
    clickLeft(&b);
    clickLeft(&b);
    clickLeft(&b);
    // The button starts at city 1, so three clicks give 2, 4 and then 1 again.
    EXPECT_EQ(reported, (std::vector<eCityId>{2, 4, 1}));

    EXPECT_TRUE(b.setCity(4));
    EXPECT_EQ(b.text(), "Four");
    EXPECT_EQ(b.currentCity(), 4);
    // City 3 is not in the list: the call is refused and the selection stays.
    EXPECT_FALSE(b.setCity(3));
    EXPECT_EQ(b.currentCity(), 4);
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(BoardCitySwitch, InitializeNamesTheFilteredBoardCitiesByTheWorld) {
    addCity(4, 1);
    addCity(1, 1);
    addCity(2, 2);
    eBoardCitySwitchButton b(&mWindow);
    b.initialize(board.get(), [](eCityId id) { return id != 2; }, {});
    EXPECT_EQ(b.values(), (std::vector<std::string>{"Athens", "Corinth"}));
    clickLeft(&b); // no callback: nothing to report, nothing breaks
    EXPECT_EQ(b.currentCity(), 4);

    eBoardCitySwitchButton all(&mWindow);
    // An empty filter lets all cities through.
    all.initialize(board.get(), {}, {});
    EXPECT_EQ(all.cityIds(), (std::vector<eCityId>{1, 2, 4}));

    eBoardCitySwitchButton empty(&mWindow);
    empty.setCities({}, {});
    EXPECT_EQ(empty.currentCity(), -1);
    EXPECT_FALSE(empty.setCity(0));
    clickLeft(&empty);
}

} // namespace
