#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "board/pooltestutil.h"
#include "buildings/eroad.h"
#include "campaign/eworldboard.h"
#include "characters/echaracter.h"

// A board whose tiles (a, b) for a and b in 0..39 stand for board
// coordinates (a + 40, b). City 0 covers the board and belongs to player 0,
// the human player; the pool has its workers; tuning numbers are at their
// defaults and the random generator is reseeded.
class ePatrolTestBase : public ::testing::Test {
protected:
    static constexpr int kPatrolOx = 40;

    void SetUp() override {
        eNumbers::setDefaults();
        seedRandom(7);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(60, 160);
        world.setCityPlayer(0, 0);
        world.setPlayerTeam(0, 1);
        world.setActivePlayerId(0);
        city = board->addBoardCity(0);
        board->addBoardPlayer(0);
        board->assignAllTilesToCity(0);
    }
    void TearDown() override {
        board->waitForWorkers();
        // The buildings the fixture holds go before their board.
        roads.clear();
        board.reset();
        eNumbers::setDefaults();
    }

    eTile* at(int a, int b) const { return tileAtXY(board.get(), a + kPatrolOx, b); }
    // The tile's position in test coordinates.
    static std::pair<int, int> pos(const eTile* t) {
        return t ? std::pair<int, int>{t->x() - kPatrolOx, t->y()} : std::pair<int, int>{-99, -99};
    }

    // Places the building on its footprint from (a, b), its centre tile.
    template <typename T>
    std::shared_ptr<T> put(const std::shared_ptr<T>& b, int a, int bb) {
        placeOnTiles(*board, b, a + kPatrolOx, bb, b->width(), b->height());
        return b;
    }
    std::shared_ptr<eRoad> road(int a, int b) {
        auto r = put(makeSelfRef<eRoad>(board.get(), 0), a, b);
        roads.push_back(r);
        return r;
    }
    // Roads on every tile from (a0, b0) to (a1, b1), a straight line.
    void roadLine(int a0, int b0, int a1, int b1) {
        const int da = a1 > a0 ? 1 : (a1 < a0 ? -1 : 0);
        const int db = b1 > b0 ? 1 : (b1 < b0 ? -1 : 0);
        for(int a = a0, b = b0;; a += da, b += db) {
            road(a, b);
            if(a == a1 && b == b1) break;
        }
    }

    // Advances the character and delivers the pool's results, n times.
    void walk(eCharacter& c, int n, int ms = 50) {
        for(int i = 0; i < n && c.tile(); i++) {
            board->setTotalTime(board->totalTime() + ms);
            c.incTime(ms);
            board->waitForWorkers();
        }
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    std::vector<std::shared_ptr<eRoad>> roads;
};
