#pragma once

#include <memory>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "buildings/ebuilding.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"

// A world of a few cities and a small board on it. The board goes before
// the world; buildings a test makes go before the board.
struct eWorldTestBase {
    explicit eWorldTestBase(int worldCities = 4, int size = 6) {
        for(int i = 0; i < worldCities; i++) {
            world.addCity(std::make_shared<eWorldCity>(i));
        }
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(size, size);
    }

    // Gives the world city to the player and puts a board city for it on
    // the board.
    eBoardCity* addCity(eCityId id, int playerId) {
        world.setCityPlayer(id, playerId);
        return board->addBoardCity(id);
    }

    // A plain building of the type in the city.
    std::shared_ptr<eBuilding> addBuilding(eBuildingType type, eCityId cityId,
                                           SDL_Rect rect = {0, 0, 1, 1}) {
        auto b = std::make_shared<eBuilding>(board.get(), type, rect.w, rect.h, cityId);
        b->setTileRect(rect);
        return b;
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
};
