#pragma once

#include <memory>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"

// A board in the world holding city 0 alone, every tile its own, with two
// workers.
inline std::shared_ptr<eGameBoard> makeCityZeroBoard(eWorldBoard& world, int columns, int rows) {
    auto board = makeSelfRef<eGameBoard>(&world);
    board->threadPool().setHardwareConcurrency(2);
    board->resize(columns, rows);
    board->addBoardCity(0);
    board->assignAllTilesToCity(0);
    return board;
}

// The default numbers, a world of worldCities cities whose city 0 belongs
// to the active player 1 (of team 1 when foreign cities attack it), and a
// board of that one city, every tile its own, with two workers.
inline std::shared_ptr<eGameBoard> makeOneCityBoard(eWorldBoard& world, int columns, int rows,
                                                    int worldCities = 1) {
    eNumbers::setDefaults();
    for(int i = 0; i < worldCities; i++) world.addCity(std::make_shared<eWorldCity>(i));
    world.setCityPlayer(0, 1);
    if(worldCities > 1) world.setPlayerTeam(1, 1);
    world.setActivePlayerId(1);
    return makeCityZeroBoard(world, columns, rows);
}

// A world whose one city 0 belongs to the active player 0, and a board of
// that city, every tile its own, with two workers; without the default
// numbers.
inline std::shared_ptr<eGameBoard> makePlayerZeroCityBoard(eWorldBoard& world, int columns, int rows) {
    world.addCity(std::make_shared<eWorldCity>(0));
    world.setCityPlayer(0, 0);
    world.setActivePlayerId(0);
    return makeCityZeroBoard(world, columns, rows);
}
