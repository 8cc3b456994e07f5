#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "board/pooltestutil.h"

// A board of 40 columns x 80 rows with a worker pool, every tile city 0's
// (tiles with x in 20..45 and y in 0..12 exist), the tuning numbers at
// their defaults; afterwards the workers are waited for, the board is
// cleared and the numbers are the defaults again.
class ePoolBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        eNumbers::setDefaults();
        fBoard = makePoolBoard(40, 80);
        fCity = addWholeBoardCity(*fBoard, 0);
    }
    void TearDown() override {
        fBoard->waitForWorkers();
        fBoard->clear();
        eNumbers::setDefaults();
    }

    eTile* at(int x, int y) const { return tileAtXY(fBoard.get(), x, y); }

    std::shared_ptr<eGameBoard> fBoard;
    eBoardCity* fCity = nullptr;
};
