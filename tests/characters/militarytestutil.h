#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/esoldieraction.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "support/charactertestutil.h"

// Test coordinates (x, y) stand for board coordinates (x + kMilitaryX, y),
// inside the diamond of board coordinates the 40 x 80 grid holds.
constexpr int kMilitaryX = 20;

// A world of four cities on a 40 x 80 board: city 0 of the human player 1
// (team 1) owns every tile; city 1 belongs to player 2 (team 2), city 2 to
// player 3 of team 1 (an ally). Characters and buildings a test makes go
// before the board.
struct eMilitaryWorld {
    eMilitaryWorld() {
        for(int i = 0; i < 4; i++) world.addCity(std::make_shared<eWorldCity>(i));
        world.setCityPlayer(0, 1);
        world.setCityPlayer(1, 2);
        world.setCityPlayer(2, 3);
        world.setPlayerTeam(1, 1);
        world.setPlayerTeam(2, 2);
        world.setPlayerTeam(3, 1);
        world.setActivePlayerId(1);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(40, 80);
        city = board->addBoardCity(0);
        board->assignAllTilesToCity(0);
    }
    ~eMilitaryWorld() {
        board->waitForWorkers();
        // No delivery of a test kept starting searches that answered at once.
        EXPECT_EQ(board->threadPool().cutDrains(), 0);
        board->clear();
    }

    eMilitaryWorld(const eMilitaryWorld&) = delete;
    eMilitaryWorld& operator=(const eMilitaryWorld&) = delete;

    eTile* tile(int x, int y) const { return tileAtXY(board.get(), x + kMilitaryX, y); }

    // A character of the class of the type, of the city, on the test tile
    // (x, y), standing ready.
    std::shared_ptr<eCharacter> fighter(int type, eCityId cityId, int x, int y) {
        auto c = createCharacter(static_cast<eCharacterType>(type), board.get());
        c->setCityId(cityId);
        c->setBoardCityId(0);
        c->changeTile(tile(x, y));
        c->setActionType(eCharacterActionType::stand);
        return c;
    }

    // The same with a soldier action as its current action.
    std::pair<std::shared_ptr<eCharacter>, std::shared_ptr<eSoldierAction>> soldier(
            int type, eCityId cityId, int x, int y) {
        auto c = fighter(type, cityId, x, y);
        auto a = makeSelfRef<eSoldierAction>(c.get());
        c->setAction(a);
        return {c, a};
    }

    // A plain character of any type (a god, monster, hero or boat stand-in).
    std::shared_ptr<eCharacter> walker(int type, eCityId cityId, int x, int y) {
        auto c = makeWalker(*board, type);
        c->setCityId(cityId);
        c->setBoardCityId(0);
        c->changeTile(tile(x, y));
        return c;
    }

    // A banner of the owner city wanting count soldiers, registered with
    // that city when it is on the board (which then holds it).
    std::shared_ptr<eSoldierBanner> soldierBanner(
            eCityId owner, int count, eSoldierBannerType type = eSoldierBannerType::hoplite) {
        auto b = makeSelfRef<eSoldierBanner>(type, board.get());
        b->setCityId(owner);
        b->setCurrentCityId(owner);
        b->setCount(count);
        if(eBoardCity* const c = board->boardCity(owner)) c->registerBanner(b);
        return b;
    }

    // Delivers every finished path search.
    void deliver() { board->waitForWorkers(); }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
};
