// The event list of the game menu: its row of icons and their clicks.
#include "board/eevent.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "gamemenutestutil.h"
#include "ui/game/eeventwidget.h"

namespace {

// Checks which icon an event code gets, how the row of buttons fills and drops its oldest entry,
// and which tile a click reports. The fixture gives the icon collections small sized pictures,
// makes a board and builds a bare event list on the test window. The tests then feed events
// through addEvent and read the result from eventButtons, children and the list's size. Clicks are
// observed through the tile callback, which collects the reported tiles in order.
class eEventListTest : public eGameMenuTest {
protected:
    eEventListTest() {
        // Icons of 12 x 10, the three pictures of each told apart by size.
        eInterfaceTextures& ui = eGameTextures::interfaceTextures[1];
        using T = eInterfaceTextures;
        // Equal sizes for all sets make the row easy to predict: four buttons of 12 give the width
        // 48 and the height 10 that the tests expect.
        for(auto set : {&T::eventButton01, &T::eventButton02, &T::eventButton03,
                        &T::eventButton04, &T::eventButton05, &T::eventButton06,
                        &T::eventButton07, &T::eventButton08, &T::eventButton09,
                        &T::eventButton10, &T::eventButton11, &T::eventButton12,
                        &T::eventButton13, &T::eventButton14, &T::eventButton15}) {
            (ui.*set).addTexture() = sizedPicture(12, 10);
            (ui.*set).addTexture() = sizedPicture(12, 10);
            (ui.*set).addTexture() = sizedPicture(12, 10);
        }
        // The board has to exist before at() is called, since at() looks its tile up in mBoard.
        makeBoard(40, 80);
        mList = std::make_unique<eEventWidget>(&mWindow);
    }
    // Event data holding only a tile; no character is set, so a click has just the stored tile to
    // go to.
    eEventData at(int x, int y) {
        eEventData d(0, 0, 0);
        d.tile = tileAtXY(mBoard.get(), x, y);
        return d;
    }

    // As a member of the derived class it is destroyed before the inherited mWindow it was built
    // on.
    std::unique_ptr<eEventWidget> mList;
};

TEST_F(eEventListTest, FiveEventsLeaveTheNewestFour) {
    const eEvent codes[5] = {eEvent::fire, eEvent::collapse, eEvent::godVisit, eEvent::godAttack,
                             eEvent::godHelp};
    std::vector<eEventButton*> made;
    for(const eEvent c : codes) {
        mList->addEvent(c, at(1, 1));
        // The newest button is at the front, so made keeps the buttons in order of adding: made[0]
        // is the oldest, made[4] the newest.
        made.push_back(mList->eventButtons().front());
    }
    ASSERT_EQ(mList->eventButtons().size(), 4u);
    ASSERT_EQ(mList->children().size(), 4u);
    // Newest first, side by side from x 0; the row four buttons wide.
    for(size_t i = 0; i < 4; i++) {
        // Index 0 pairs with made[4] and index 3 with made[1], at x 0 and 36; made[0] is missing
        // from the row.
        EXPECT_EQ(mList->eventButtons()[i], made[4 - i]);
        EXPECT_EQ(mList->children()[i], made[4 - i]);
        EXPECT_EQ(made[4 - i]->x(), static_cast<int>(i) * 12);
    }
    EXPECT_EQ(mList->width(), 48);
    EXPECT_EQ(mList->height(), 10);
    // The oldest left the row at once and goes after the frame.
    EXPECT_EQ(made[0]->parent(), nullptr);
    // The pointer may still be read here because the deletion waits for runDeferredCalls below.
    EXPECT_TRUE(made[0]->deletePending());
    mWindow.runDeferredCalls();
}

TEST_F(eEventListTest, CodesShareIconsAndCodesWithoutOneAddNothing) {
    const std::vector<std::vector<int>> shared = {{2, 4},     {3, 44},    {38, 43},  {7, 30, 32},
                                                  {237, 287}, {294, 295}, {296, 297}};
    for(const auto& group : shared) {
        for(const int c : group) {
            // Each group's first code is also in the table below, which ties the whole group to a
            // definite set: 30 and 32 must match 7, and 7 must be eventButton11.
            EXPECT_EQ(eventIconSet(static_cast<eEvent>(c)),
                      eventIconSet(static_cast<eEvent>(group[0])))
                << c;
        }
    }
    // Every code with an icon, and its frames 184 + 3 i.
    const std::vector<std::pair<int, eTextureCollection eInterfaceTextures::*>> table = {
        {0, &eInterfaceTextures::eventButton01},   {294, &eInterfaceTextures::eventButton02},
        {296, &eInterfaceTextures::eventButton03}, {298, &eInterfaceTextures::eventButton05},
        {1, &eInterfaceTextures::eventButton06},   {222, &eInterfaceTextures::eventButton09},
        {38, &eInterfaceTextures::eventButton10},  {7, &eInterfaceTextures::eventButton11},
        {3, &eInterfaceTextures::eventButton12},   {2, &eInterfaceTextures::eventButton13},
        {24, &eInterfaceTextures::eventButton14},  {237, &eInterfaceTextures::eventButton15}};
    for(const auto& [code, set] : table) EXPECT_EQ(eventIconSet(static_cast<eEvent>(code)), set) << code;

    mList->addEvent(eEvent::fire, at(1, 1));
    // One real event goes in first, so a count still at 1 shows that none of these codes added a
    // button or pushed one out.
    for(const int c : {33, 34, 35, 36, 37, 299, 300, 301, 302, 5}) {
        mList->addEvent(static_cast<eEvent>(c), at(1, 1));
    }
    EXPECT_EQ(mList->eventButtons().size(), 1u);
    // The width stays at four buttons even with a single one in the row.
    EXPECT_EQ(mList->width(), 48);
    EXPECT_EQ(mList->height(), 10);
}

TEST_F(eEventListTest, AClickGoesToTheLiveWalkerElseToTheStoredTile) {
    // Without a callback a click does nothing.
    mList->addEvent(eEvent::fire, at(3, 3));
    ASSERT_EQ(mList->eventButtons().size(), 1u);
    clickLeft(mList->eventButtons().front());

    std::vector<eTile*> visited;
    // The button already exists when the callback is set, so the callback must be looked up at
    // click time. The lambda refers to the local vector, so no click may follow the end of this
    // test.
    mList->setTileCallback([&visited](eTile* t) { visited.push_back(t); });
    clickLeft(mList->eventButtons().front());
    ASSERT_EQ(visited.size(), 1u);
    EXPECT_EQ(visited[0], tileAtXY(mBoard.get(), 3, 3));

    auto walker = createCharacter(eCharacterType::fireFighter, mBoard.get());
    ASSERT_NE(walker, nullptr);
    walker->changeTile(tileAtXY(mBoard.get(), 10, 5));
    eEventData d = at(3, 3);
    d.character = walker.get();
    mList->addEvent(eEvent::collapse, d);
    // Three different tiles tell the sources apart: (3, 3) is stored, (10, 5) is where the walker
    // stood when the event was added, and (11, 6) is where it stands at the click.
    walker->changeTile(tileAtXY(mBoard.get(), 11, 6));
    // The button stays after its click.
    clickLeft(mList->eventButtons().front());
    clickLeft(mList->eventButtons().front());
    ASSERT_EQ(visited.size(), 3u);
    EXPECT_EQ(visited[1], tileAtXY(mBoard.get(), 11, 6));
    // Once the walker is gone the stored tile serves.
    walker->changeTile(nullptr);
    walker->deleteLater();
    walker.reset();
    mBoard->clearPendingDeletes();
    // Confirms that the walker is really destroyed; otherwise the last click would not exercise
    // the fallback to the stored tile.
    ASSERT_EQ(d.character.get(), nullptr);
    clickLeft(mList->eventButtons().front());
    ASSERT_EQ(visited.size(), 4u);
    EXPECT_EQ(visited[3], tileAtXY(mBoard.get(), 3, 3));
}

} // namespace
