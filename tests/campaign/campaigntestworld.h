#pragma once

#include <memory>

#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eworldcity.h"

// The world of the campaign tests, on a campaign made by create: a parent
// city (0), two colonies (1 and 2) of player 1 and a foreign city (3) of
// player 2; board city 0 and player 1 on the parent board, colony i's city
// i + 1 and player 1 on colony board i, which colony episode i names; each
// board city owns its board's land.
inline void addCampaignTestWorld(eCampaign& c) {
    const eWorldCityType types[] = {eWorldCityType::parentCity, eWorldCityType::colony,
                                    eWorldCityType::colony, eWorldCityType::foreignCity};
    for(int i = 0; i < 4; i++) {
        const auto w = std::make_shared<eWorldCity>(i);
        w->setType(types[i]);
        c.worldBoard.addCity(w);
    }
    for(int i = 0; i < 3; i++) c.worldBoard.setCityPlayer(i, 1);
    c.worldBoard.setCityPlayer(3, 2);
    c.parentBoard->addBoardCity(0);
    c.parentBoard->addBoardPlayer(1);
    c.parentBoard->assignAllTilesToCity(0);
    for(int i = 0; i < 2; i++) {
        c.colonyBoards[static_cast<size_t>(i)]->addBoardCity(i + 1);
        c.colonyBoards[static_cast<size_t>(i)]->addBoardPlayer(1);
        c.colonyBoards[static_cast<size_t>(i)]->assignAllTilesToCity(i + 1);
        c.colonyEpisodes[static_cast<size_t>(i)]->worldCity = c.worldBoard.city(i + 1);
    }
}
