/*
 * Builds a board with a repeatable pattern of buildings and a worker copy of it, all in the
 * constructor. The order matters: the city must own the tiles before they are walked, and the copy
 * comes last so that it takes in the finished buildings.
 */
#pragma once

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ethreadboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"

// A board whose one city covers it, holding up to `count` plain buildings of
// 1 x 1 to 3 x 3 on every `step`-th column and row (types taken in turn),
// copied once into a worker copy.
class eHeatBenchBoard {
public:
    // The types must not be empty and step must not be 0, as both are divisors; a step of 3 or
    // more keeps the largest buildings apart.
    eHeatBenchBoard(int width, int height, int count, int step,
                    const std::vector<eBuildingType>& types) {
        board = makeSelfRef<eGameBoard>(nullptr);
        board->resize(width, height);
        city = board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        const int nTypes = static_cast<int>(types.size());
        int placed = 0;
        for(eTile* const t : city->tiles()) {
            if(placed == count) break;
            // Sizes run 1, 2, 3, 1 and so on, advancing only when a building is placed.
            const int size = 1 + placed % 3;
            const int x = t->x();
            const int y = t->y();
            if(x % step != 0 || ((y % step) + step) % step != 0) continue;
            bool ok = true;
            for(int i = x; i < x + size && ok; i++) {
                // A missing tile turns ok false and ends both loops, so no building hangs over the
                // edge.
                for(int j = y; j < y + size && ok; j++) ok = tileAtXY(board.get(), i, j);
            }
            if(!ok) continue;
            const eBuildingType type = types[static_cast<size_t>(placed % nTypes)];
            auto b = makeSelfRef<eBuilding>(board.get(), type, size, size, 0);
            b->setTileRect({x, y, size, size});
            for(int i = x; i < x + size; i++) {
                for(int j = y; j < y + size; j++) {
                    eTile* const tile = tileAtXY(board.get(), i, j);
                    tile->setBuilding(b);
                    b->addUnderTile(tile);
                }
            }
            placed++;
        }
        // Can be below count when the tiles run out first.
        buildings = placed;
        copy.initialize(width, height);
        copy.copyAll(*board, city, 1);
    }

    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    eThreadBoard copy;
    int buildings = 0;
};
