#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ethreadboard.h"
#include "board/ethreaddata.h"
#include "board/ethreadpool.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/efarmbase.h"
#include "buildings/storage/egranary.h"
#include "characters/echaracter.h"
#include "pooltestutil.h"

// A copy refreshed after any mix of changes holds exactly what the live
// board holds, whichever parts of its tiles it reloaded.

namespace {

class eCopyTestWalker : public eCharacter {
public:
    explicit eCopyTestWalker(eGameBoard* board, int type = 17) : eCharacter(board, type) {}
};

// Every field a copy holds of the city's tiles against the live tiles;
// names the first tile and field that differ.
::testing::AssertionResult copyMatches(const eThreadBoard& copy, eGameBoard& board) {
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) {
            const eTile* const live = board.tileAtCell(c, r);
            const eThreadTile* const tt = copy.dtile(c, r);
            std::ostringstream where;
            where << "tile " << live->x() << "," << live->y() << ": ";
            const auto fail = [&](const char* field) {
                return ::testing::AssertionFailure() << where.str() << field;
            };
            if(tt->busy() != live->busy()) return fail("busy");
            if(tt->resource() != std::clamp(live->resource(), 0, 100)) return fail("resource");
            if(tt->terrain() != live->terrain()) return fail("terrain");
            const eBuilding* const b = live->building().get();
            if(tt->buildingFlag() != (b && b->isOnFire())) return fail("on fire");
            if(tt->buildingType() != live->buildingType()) return fail("building type");
            eThreadBuilding expected;
            expected.load(b);
            const eThreadBuilding& record = tt->building();
            const SDL_Rect& er = expected.rect();
            const SDL_Rect& rr = record.rect();
            if(record.type() != expected.type() || rr.x != er.x || rr.y != er.y ||
               rr.w != er.w || rr.h != er.h) {
                return fail("building record");
            }
            if(record.vacancies() != expected.vacancies()) return fail("vacancies");
            if(record.slotCount() != expected.slotCount()) return fail("slot count");
            for(int i = 0; i < expected.slotCount(); i++) {
                if(record.slot(i).count != expected.slot(i).count ||
                   record.slot(i).type != expected.slot(i).type) {
                    return fail("slot");
                }
            }
            const auto& chars = live->characters();
            if(tt->characters().size() != chars.size()) return fail("character count");
            for(size_t i = 0; i < chars.size(); i++) {
                const eThreadCharacter& cc = tt->characters()[i];
                const eCharacter& lc = *chars[i];
                if(cc.type() != lc.type() || cc.actionType() != lc.actionType() ||
                   cc.cityId() != lc.cityId() || cc.boardCityId() != lc.boardCityId() ||
                   cc.busy() != lc.busy() || cc.hp() != lc.hp()) {
                    return fail("character");
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

struct eCopyFixture {
    std::shared_ptr<eGameBoard> board = makePoolBoard(20, 40);
    eBoardCity* city = addWholeBoardCity(*board, 0);
    std::shared_ptr<eSmallHouse> house =
            placeNew<eSmallHouse>(*board, 6, 0, 2, 2, board.get(), 0);
    std::shared_ptr<eGranary> store = placeNew<eGranary>(*board, 12, 2, 4, 4, board.get(), 0);
    std::shared_ptr<eWheatFarm> farm = placeNew<eWheatFarm>(*board, 6, 8, 3, 3, board.get(), 0);
    std::shared_ptr<eCopyTestWalker> w1 = makeSelfRef<eCopyTestWalker>(board.get(), 17);
    std::shared_ptr<eCopyTestWalker> w2 = makeSelfRef<eCopyTestWalker>(board.get(), 33);
    eThreadBoard a;
    eThreadBoard b;
    int stamp = 1;

    eCopyFixture() {
        for(int y = 0; y < 12; y++) placeNew<eRoad>(*board, 10, y, 1, 1, board.get(), 0);
        w1->changeTile(at(10, 0));
        w2->changeTile(at(10, 11));
        for(eThreadBoard* copy : {&a, &b}) {
            copy->initialize(20, 40);
            copy->copyAll(*board, city, stamp);
        }
    }
    ~eCopyFixture() {
        for(const auto& w : {w1, w2}) w->changeTile(nullptr);
        board->clearPendingDeletes();
    }
    eTile* at(int x, int y) { return tileAtXY(board.get(), x, y); }
};

TEST(ThreadBoardCopyTest, ARefreshedCopyMatchesTheBoardAfterEveryKindOfChange) {
    eCopyFixture f;
    struct eCase {
        const char* what;
        std::function<void()> change;
        // Which copies are refreshed after the change: a copy left behind
        // takes this change together with the next ones.
        bool refreshA;
        bool refreshB;
    };
    const eCase cases[] = {
        {"walkers step along the road and onto the store",
         [&]() {
             f.w1->changeTile(f.at(10, 1));
             f.w1->changeTile(f.at(10, 2));
             f.w2->changeTile(f.at(12, 3));
         },
         true, true},
        {"a walker's copied state",
         [&]() {
             f.w1->setHp(12.);
             f.w1->setActionTypeValue(eCharacterActionType::walk);
             f.w2->setBusy(true);
             f.w2->setCityId(3);
         },
         true, true},
        {"stock and residents",
         [&]() {
             f.store->add(eResourceType::wheat, 3);
             f.farm->add(eResourceType::wheat, 2);
             f.house->setPeople(2);
         },
         true, true},
        {"a walker steps onto a tile that only one copy reads before the store there changes",
         [&]() {
             f.w1->changeTile(f.at(13, 4));
             f.a.refresh(f.city, 1023, ++f.stamp);
             f.store->add(eResourceType::carrots, 2);
         },
         false, true},
        {"the first copy takes the store change",
         [&]() {}, true, false},
        {"a store change, then a walker on the same tile before any copy reads",
         [&]() {
             f.store->take(eResourceType::wheat, 1);
             f.w2->changeTile(f.at(13, 2));
         },
         false, true},
        {"ground, stock and walkers in one interval",
         [&]() {
             f.at(3, 3)->setBusy(true);
             f.at(4, 4)->setResource(7);
             f.at(5, 5)->setTerrain(eTerrain::forest);
             f.w2->changeTile(f.at(14, 5));
             f.w2->setHp(3.);
             f.store->add(eResourceType::wheat, 1);
             f.w1->changeTile(f.at(10, 3));
         },
         true, true},
        {"a long interval: walkers cross the road and many tiles change ground",
         [&]() {
             for(int y = 0; y < 12; y++) f.w1->changeTile(f.at(10, y));
             for(int i = 0; i < 40; i++) f.at(2 + i % 16, i / 16)->setBusy(true);
             for(int y = 11; y >= 0; y--) f.w2->changeTile(f.at(10, y));
             f.w2->setHp(60.);
         },
         true, true},
        {"a farm burns and a house collapses",
         [&]() {
             f.farm->setOnFire(true);
             f.house->erase();
             f.board->clearPendingDeletes();
         },
         true, false},
        {"a walker leaves a store tile and the farm's fire goes out",
         [&]() {
             f.w1->changeTile(f.at(10, 4));
             f.farm->setOnFire(false);
         },
         true, true},
    };
    for(const auto& c : cases) {
        c.change();
        ++f.stamp;
        if(c.refreshA) {
            f.a.refresh(f.city, 1023, f.stamp);
            EXPECT_TRUE(copyMatches(f.a, *f.board)) << c.what;
        }
        if(c.refreshB) {
            f.b.refresh(f.city, 1023, f.stamp);
            EXPECT_TRUE(copyMatches(f.b, *f.board)) << c.what;
        }
    }
}

// A group refresh takes a tile that has joined its group whole: the tile's
// other parts may have changed while it was not in the group, in entries
// the group skipped and the log has dropped since.
TEST(ThreadBoardCopyTest, ATileThatJoinsAGroupIsTakenWhole) {
    eCopyFixture f;
    eTile* const t = f.board->tileAtCell(8, 24);
    ASSERT_NE(t, nullptr);
    const int x = t->x();
    const int y = t->y();
    f.w1->changeTile(t);
    f.w1->setHp(40.);
    f.a.refresh(f.city, eThreadBoard::producersGroup, ++f.stamp);
    EXPECT_TRUE(f.a.tile(x, y)->characters().empty());
    // The workers' copies read past the walker's entry, which goes: the
    // farm's entry then names the building alone.
    auto& pool = f.board->threadPool();
    for(int i = 0; i < 2; i++) {
        f.board->incStateCounter();
        pool.queueTask(new eProbeTask(0, 1023));
        pool.queueTask(new eProbeTask(0, 1023));
        f.board->waitForWorkers();
    }
    ASSERT_LT(t->changeLogPosition(), pool.tileChanges().begin());
    const auto farm = placeNew<eWheatFarm>(*f.board, x, y, 3, 3, f.board.get(), 0);
    farm->add(eResourceType::wheat, 1);
    f.a.refresh(f.city, eThreadBoard::producersGroup, ++f.stamp);
    const eThreadTile* const copied = f.a.tile(x, y);
    EXPECT_EQ(copied->buildingType(), eBuildingType::wheatFarm);
    ASSERT_EQ(copied->characters().size(), 1u);
    EXPECT_EQ(copied->characters()[0].hp(), 40.);
    // A buildings task afterwards finds every tile as it is.
    f.a.refresh(f.city, eThreadBoard::buildingsGroup, ++f.stamp);
    EXPECT_TRUE(copyMatches(f.a, *f.board));
}

// Workers' copies fed by tasks in turn, while walkers, stock and fires
// change between and within steps; and a copy left so far behind that the
// log dropped what it had not read takes its whole city.
TEST(ThreadBoardCopyTest, WorkersCopiesAndACopyBehindTheDroppedEntriesMatchTheBoard) {
    eCopyFixture f;
    auto& pool = f.board->threadPool();
    const auto step = [&](int tasks) {
        f.board->incStateCounter();
        for(int i = 0; i < tasks; i++) pool.queueTask(new eProbeTask(0, 1023));
        f.board->waitForWorkers();
    };
    step(2);
    for(int round = 0; round < 12; round++) {
        // Changes before and between the tasks of a step: each worker's
        // copies read them in a different order.
        f.w1->changeTile(f.at(10, round % 12));
        if(round % 3 == 0) f.store->add(eResourceType::wheat, 1);
        if(round % 4 == 1) f.farm->setOnFire(round % 8 == 1);
        f.board->incStateCounter();
        pool.queueTask(new eProbeTask(0, 1023));
        f.w2->changeTile(f.at(12 + round % 4, 2 + round % 3));
        f.w2->setHp(50. + round);
        pool.queueTask(new eProbeTask(0, 1023));
        pool.queueTask(new eProbeTask(0, 1023));
        f.board->waitForWorkers();
        // One more task each: the copy every worker now reads is current.
        step(pool.workerCount());
        for(int worker = 0; worker < pool.workerCount(); worker++) {
            const eThreadBoardPair* const pair = pool.cityBoards(worker, 0);
            ASSERT_NE(pair, nullptr);
            EXPECT_TRUE(copyMatches(pair->front(), *f.board))
                    << "round " << round << ", worker " << worker;
        }
    }
    // The standalone copies took no part: the log has moved past them.
    ASSERT_GT(pool.tileChanges().begin(), f.a.logPosition());
    f.w1->changeTile(f.at(10, 7));
    f.store->take(eResourceType::wheat, 2);
    f.a.refresh(f.city, 1023, ++f.stamp);
    EXPECT_TRUE(copyMatches(f.a, *f.board));
}

}
