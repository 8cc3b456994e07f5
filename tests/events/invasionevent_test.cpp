#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/militarytestutil.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/einvasionevent.h"

// What the invasion event keeps of its handlers: the list, the nearest
// invader for the defenders, and when it counts as finished.

namespace {
class InvasionEventTest : public ::testing::Test, public eMilitaryWorld {
protected:
    std::shared_ptr<eInvasionEvent> event = makeSelfRef<eInvasionEvent>(0, 0, board.get());

    // A handler of the event with one soldier on each of the tiles, each
    // in a banner of its own.
    eInvasionHandler* handlerWith(const std::vector<std::pair<int, int>>& soldiers) {
        auto* const h = new eInvasionHandler(board.get(), 0, world.city(1), event.get());
        for(const auto& [x, y] : soldiers) {
            std::vector<std::shared_ptr<eSoldierBanner>> made;
            // Nation 4 has no cavalry: one infantry soldier of its own.
            h->spawnArmy(tile(x, y), 1, 0, 0, 1, 4, made);
        }
        return h;
    }
};
}

TEST_F(InvasionEventTest, NearestInvaderOverHandlersBannersAndSoldiers) {
    struct eCase {
        const char* name;
        std::vector<std::vector<std::pair<int, int>>> handlers;
        bool found;
        std::pair<int, int> nearest;
    };
    // Distances from (0, 0) are taken whole: (3, 0) and (2, 3) are both 3
    // away, and of equal ones the later wins.
    const std::vector<eCase> cases = {
        {"none", {}, false, {0, 0}},
        {"a handler without soldiers", {{}}, false, {0, 0}},
        {"the nearest of one handler", {{{9, 0}, {4, 1}, {6, 6}}}, true, {4, 1}},
        {"ties go to the later soldier", {{{3, 0}, {2, 3}}}, true, {2, 3}},
        {"ties go to the later handler", {{{2, 3}}, {{3, 0}}, {{8, 8}}}, true, {3, 0}},
        {"the nearer handler", {{{5, 5}}, {{1, 1}}}, true, {1, 1}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<eInvasionHandler*> made;
        for(const auto& soldiers : c.handlers) made.push_back(handlerWith(soldiers));
        const eTile* const origin = tile(0, 0);
        int x = -1;
        int y = -1;
        EXPECT_EQ(event->nearestInvader(origin->x(), origin->y(), x, y), c.found);
        if(c.found) {
            EXPECT_EQ(x, tile(c.nearest.first, c.nearest.second)->x());
            EXPECT_EQ(y, tile(c.nearest.first, c.nearest.second)->y());
        }
        for(eInvasionHandler* const h : made) delete h;
        board->clearPendingDeletes();
    }
}

TEST_F(InvasionEventTest, HandlersEnterAndLeaveTheListAndHoldTheEventOpen) {
    EXPECT_TRUE(event->finished());
    auto* const a = handlerWith({});
    auto* const b = handlerWith({{2, 2}});
    EXPECT_EQ(event->handlers(), (std::vector<eInvasionHandler*>{a, b}));
    EXPECT_FALSE(event->finished());
    delete a;
    EXPECT_EQ(event->handlers(), (std::vector<eInvasionHandler*>{b}));
    EXPECT_FALSE(event->finished());
    delete b;
    EXPECT_TRUE(event->finished());
    // A repeat left keeps it open without handlers too.
    event->setRepeats(1);
    EXPECT_FALSE(event->finished());
}
