/*
 * Checks how a soldier's action chooses between fighting, marching, keeping its place and leaving,
 * and how it is saved. The fixture adds makers for banners, houses and temple pieces to the shared
 * military world, which supplies board, city and soldiers. Tests step the action with increment or
 * the character with incTime, and call deliver so that the outcome of a requested walk reaches the
 * action. Table tests reuse the same tiles, so each row clears its pieces away before the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "board/ereadstream.h"
#include "board/eterrain.h"
#include "board/ewritestream.h"
#include "board/pooltestutil.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/markers/ebanner.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/actions/esoldierobsticlehandler.h"
#include "characters/actions/ewaitaction.h"
#include "characters/soldiers/esoldierbanner.h"
#include "militarytestutil.h"

namespace {
// A temple piece of a sanctuary: finished when it has no stages.
class eSoldierTestTemple : public eSanctBuilding {
public:
    // The cost list decides it: the nested braces hold one default cost, hence one stage left to
    // build, while the bare pair holds none.
    eSoldierTestTemple(eGameBoard* board, eCityId cityId, bool finished)
        : eSanctBuilding(finished ? std::vector<eSanctCost>{} : std::vector<eSanctCost>{{}},
                         board, eBuildingType::temple, 4, 4, cityId) {}
};

class SoldierActionTest : public ::testing::Test, public eMilitaryWorld {
protected:
    std::shared_ptr<eSoldierBanner> banner(int type, eCityId owner = 0) {
        auto b = makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        b->setCityId(owner);
        b->setCurrentCityId(0);
        // A banner at home does not send its soldiers to their places, so tests about standing on
        // a place start it away from home.
        b->setHome(false);
        return b;
    }

    template <typename H>
    std::shared_ptr<H> house(int x, int y, int level) {
        auto h = placeNew<H>(*board, x + kMilitaryX, y, 2, 2, board.get(), 0);
        h->setLevel(level);
        return h;
    }

    // A sanctuary of the god with one temple piece at (x, y).
    std::shared_ptr<eSoldierTestTemple> temple(int god, int x, int y, bool finished) {
        // The building type is counted from 96: god 3 gives 99, used for Artemis, and god 2 gives
        // 98, used for Ares.
        sanctuaries.push_back(createSanctuary(static_cast<eBuildingType>(96 + god), 4, 4,
                                              board.get(), 0));
        auto t = placeNew<eSoldierTestTemple>(*board, x + kMilitaryX, y, 2, 2, board.get(), 0,
                                              finished);
        // The piece gets a raw pointer, so sanctuaries must hold the sanctuary for as long as the
        // piece is in use.
        t->setMonument(sanctuaries.back().get());
        return t;
    }

    // Advances the character's action until it leaves the board or the
    // steps run out; the last tile it stood on.
    eTile* walkUntilGone(eCharacter& c, int steps = 600) {
        eTile* last = c.tile();
        for(int i = 0; i < steps && c.tile(); i++) {
            // Read before the step, because a character that leaves has a null tile afterwards.
            // The default 600 steps cover 30,000 ms.
            last = c.tile();
            c.incTime(50);
            deliver();
        }
        return last;
    }

    std::vector<std::shared_ptr<eSanctuary>> sanctuaries;
};
}

TEST_F(SoldierActionTest, MarchingSkipsTheFightWhileASubActionRuns) {
    const auto [me, action] = soldier(45, 1, 5, 5);
    const auto enemy = fighter(45, 0, 6, 5);
    action->setMarching(true);
    action->wait(200);
    // The enemy stands on the next tile, but 100 of the wait's 200 ms are still left, so marching
    // holds the fight back.
    action->increment(100);
    EXPECT_FALSE(action->attacking());
    EXPECT_TRUE(action->marching());
    action->increment(150);
    // The wait has ended; the next step drops it, clears the flag for good
    // and fights.
    action->increment(10);
    EXPECT_FALSE(action->marching());
    EXPECT_TRUE(action->attacking());
    // A new sub-action does not bring marching back: the flag has to be set again for that.
    action->wait(200);
    action->increment(10);
    EXPECT_FALSE(action->marching());
}

TEST_F(SoldierActionTest, ASoldierOnItsPlaceStandsReadyAndChecksEverySecond) {
    const auto b = banner(0);
    b->moveTo(5 + kMilitaryX, 5);
    const auto [me, action] = soldier(45, 0, 5, 5);
    static_cast<eSoldier*>(me.get())->setBanner(b.get());
    // With a single soldier the banner's own tile is the place handed out, so this soldier already
    // stands where it belongs.
    ASSERT_EQ(b->placeOf(static_cast<eSoldier*>(me.get())), tile(5, 5));
    action->wait(5000);
    action->increment(10);
    // Dropping the wait and setting a walking pose leaves an idle soldier on its place. The next
    // step has to set the pose to stand and the timer to 1000 without starting a walk.
    action->setCurrentAction(nullptr);
    me->setActionType(eCharacterActionType::walk);
    action->increment(10);
    EXPECT_EQ(action->placeTimer(), 1000);
    EXPECT_EQ(action->currentAction(), nullptr);
    EXPECT_EQ(me->actionType(), eCharacterActionType::stand);
    // 3,000 ms in all, so the 1000 ms check comes round several times and still starts no walk.
    for(int i = 0; i < 30; i++) action->increment(100);
    EXPECT_EQ(action->currentAction(), nullptr);
}

TEST_F(SoldierActionTest, PlaceChecksAfterAFoundAndAFailedSearch) {
    struct eCase {
        bool island;
        int timer;
    };
    for(const eCase c : {eCase{false, 500}, eCase{true, 5000}}) {
        if(c.island) {
            for(int dx = -1; dx <= 1; dx++) {
                for(int dy = -1; dy <= 1; dy++) {
                    // The eight tiles around (12, 5) turn to water while the centre stays dry, so
                    // the banner's place exists but cannot be reached.
                    if(dx != 0 || dy != 0) tile(12 + dx, 5 + dy)->setTerrain(eTerrain::water);
                }
            }
        }
        const auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
        b->setCityId(0);
        b->setCurrentCityId(0);
        b->moveTo(12 + kMilitaryX, 5);
        const auto [me, action] = soldier(45, 0, 5, 5);
        static_cast<eSoldier*>(me.get())->setBanner(b.get());
        // At home: the soldier was not sent; its own check sends it.
        EXPECT_EQ(action->currentAction(), nullptr);
        action->increment(10);
        EXPECT_EQ(action->placeTimer(), 1000);
        ASSERT_NE(action->currentAction(), nullptr);
        deliver();
        // The timer holds 1000 while the search is open. Its outcome replaces that: 500 after a
        // path was found, 5000 after none was, so a soldier that is cut off asks less often.
        EXPECT_EQ(action->placeTimer(), c.timer) << c.island;
        me->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

TEST_F(SoldierActionTest, HomesByKindAndLevel) {
    enum eHome { common, elite, artemis, ares };
    struct eCase {
        int soldierType;
        eHome home;
        int level; // for temples: 1 finished, 0 not
        bool found;
    };
    // The rows pin which home a kind accepts: 44 a common house at level 2 but not 1, 45 an elite
    // one at 2 but not 1, 46 at 4 but not 3. Kinds 47, 48 and 49 are checked at an accepted level.
    // Kind 50 needs a finished temple of Artemis and 51 one of Ares.
    const eCase cases[] = {
        {44, common, 1, false},  {44, common, 2, true},   {49, common, 2, true},
        {44, elite, 4, false},   {45, elite, 1, false},   {45, elite, 2, true},
        {47, elite, 2, true},    {45, common, 6, false},  {46, elite, 3, false},
        {46, elite, 4, true},    {48, elite, 4, true},    {50, artemis, 1, true},
        {50, artemis, 0, false}, {50, ares, 1, false},    {51, ares, 1, true},
        {51, artemis, 1, false}, {52, elite, 4, false},   {43, common, 6, false},
    };
    for(const auto& c : cases) {
        std::shared_ptr<eBuilding> b;
        switch(c.home) {
        case common: b = house<eSmallHouse>(5, 5, c.level); break;
        case elite: b = house<eEliteHousing>(5, 5, c.level); break;
        case artemis: b = temple(3, 5, 5, c.level == 1); break;
        case ares: b = temple(2, 5, 5, c.level == 1); break;
        }
        EXPECT_EQ(findSoldierHome(c.soldierType, 0, board.get()) == b.get(), c.found)
                << c.soldierType << " " << c.home << " " << c.level;
        EXPECT_EQ(findSoldierHome(c.soldierType, 3, board.get()), nullptr);
        // The tiles let go of the building before it is released, and a temple piece goes before
        // the sanctuary it points to. The next row then finds the spot empty.
        for(eTile* const t : b->tiles()) t->setBuilding(nullptr);
        b.reset();
        sanctuaries.clear();
    }
}

TEST_F(SoldierActionTest, GoingHomeWithoutAHomeLeavesAtOnce) {
    // One level short of what kind 44 accepts, so a house stands there but is no home.
    const auto lowHouse = house<eSmallHouse>(8, 8, 1);
    const auto [me, action] = soldier(44, 0, 5, 5);
    action->goHome();
    EXPECT_EQ(me->tile(), nullptr);
    const auto [amazon, amazonAction] = soldier(50, 0, 5, 5);
    amazonAction->goHome();
    EXPECT_EQ(amazon->tile(), nullptr);
}

TEST_F(SoldierActionTest, GoingHomeWalksIntoTheHouseAndLeaves) {
    const auto home = house<eSmallHouse>(12, 5, 2);
    const auto [me, action] = soldier(44, 0, 5, 5);
    action->goHome();
    const auto* const move = dynamic_cast<eMoveToAction*>(action->currentAction().get());
    ASSERT_NE(move, nullptr);
    ASSERT_NE(move->finishAction(), nullptr);
    EXPECT_EQ(move->finishAction()->type(), eActionCallbackId::SA_goHomeFinish);
    // Both outcomes run the same callback, so a soldier that finds no way home is removed as well.
    EXPECT_EQ(move->failAction(), move->finishAction());
    deliver();
    EXPECT_EQ(me->actionType(), eCharacterActionType::walk);
    eTile* const last = walkUntilGone(*me);
    EXPECT_EQ(me->tile(), nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_GE(last->x(), 12 + kMilitaryX - 1);
}

TEST_F(SoldierActionTest, GoingAbroadTakesTheFirstExitPointEvenWhenTheEdgeIsNearer) {
    // Test x -13 is two columns from the board's edge.
    const auto [me, action] = soldier(45, 0, -13, 5);
    const auto exit = std::make_shared<eBanner>(4, 0, tile(0, 5), board.get());
    const auto other = std::make_shared<eBanner>(4, 1, tile(2, 9), board.get());
    // The marker list takes raw pointers to these locals, so it has to be emptied before they go
    // out of scope.
    city->markers().push_back(exit.get());
    city->markers().push_back(other.get());
    action->goAbroad();
    EXPECT_EQ(me->actionType(), eCharacterActionType::walk);
    EXPECT_EQ(walkUntilGone(*me), tile(0, 5));
    EXPECT_EQ(me->tile(), nullptr);
    city->markers().clear();

    // Without one it leaves by the nearest edge of the city's land.
    const auto [near, nearAction] = soldier(45, 0, -13, 5);
    nearAction->goAbroad();
    eTile* const last = walkUntilGone(*near);
    ASSERT_NE(last, nullptr);
    EXPECT_LE(last->column(), 1);
}

TEST_F(SoldierActionTest, ObstacleHandlerAttacksOnlyWhatItCanAttack) {
    struct eCase {
        eBuildingType type;
        eCityId cityId;
        bool handled;
    };
    const eCase cases[] = {
        {eBuildingType::commonHouse, 0, true},    // an enemy city's house
        {eBuildingType::commonHouse, 1, false},   // its own side's house blocks
        {eBuildingType::road, 0, false},
        {eBuildingType::park, 0, false},
        {eBuildingType::sanctuaryArtemis, 0, false},
    };
    for(const auto& c : cases) {
        const auto b = placeNew<eBuilding>(*board, 6 + kMilitaryX, 5, 1, 1, board.get(), c.type,
                                           1, 1, c.cityId);
        const auto [me, action] = soldier(45, 1, 5, 5);
        const auto handler = action->obstacleHandler();
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->kind(), 2);
        EXPECT_EQ(handler->handle(tile(6, 5)), c.handled) << static_cast<int>(c.type);
        EXPECT_EQ(action->attacking(), c.handled);
        EXPECT_FALSE(handler->handle(tile(7, 5)));
        me->changeTile(nullptr);
        tile(6, 5)->setBuilding(nullptr);
        board->clearPendingDeletes();
    }
    // A handler whose action is gone handles nothing.
    const auto orphan = std::make_shared<eSoldierObsticleHandler>(board.get());
    EXPECT_FALSE(orphan->handle(tile(6, 5)));
}

TEST_F(SoldierActionTest, SavedAsTheFightingBodyAndTheMarchingByteAndMadeById) {
    const auto [me, action] = soldier(45, 1, 5, 5);
    action->setMarching(true);
    action->setChaseWhileWalking(true);
    std::vector<char> bytes;
    const auto back = roundTrip(*action, me.get(), &bytes);
    const auto* const read = dynamic_cast<eSoldierAction*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->marching());
    EXPECT_TRUE(read->chaseWhileWalking());
    EXPECT_EQ(read->type(), eActionTypeId::soldierAction);
    // The marching flag is the record's last byte. Clearing it turns that byte to 0 and leaves the
    // length alone.
    EXPECT_EQ(bytes.back(), 1);
    action->setMarching(false);
    EXPECT_EQ(bytesOf(*action).size(), bytes.size());
    EXPECT_EQ(bytesOf(*action).back(), 0);

    // The handler of a soldier's walk is saved with its owner's number.
    board->assignIoIds();
    const auto handler = action->obstacleHandler();
    std::vector<char> buffer(256);
    eWriteStream dst(buffer.data(), buffer.size());
    dst.writeObstacleHandler(handler.get());
    eReadStream src(buffer.data(), dst.length());
    const auto loaded = src.readObstacleHandler(board.get());
    ASSERT_NE(loaded, nullptr);
    // The owner is stored as an id and becomes a pointer here, once reading is done; the ids must
    // have been assigned before writing.
    src.handleFixups();
    EXPECT_EQ(loaded->kind(), 2);
    EXPECT_EQ(loaded->owner(), action.get());
}
