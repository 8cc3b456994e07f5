/*
 * Builds a one-city campaign in two halves that share the number 0: the world city and its player
 * first, then the board city with its tiles. Players are synced last, once the city exists.
 */
#include "support/homecampaign.h"

#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldcity.h"

std::shared_ptr<eCampaign> homeCityCampaign(const std::string& name, int columns, int rows) {
    auto campaign = std::make_shared<eCampaign>();
    campaign->create(name);
    campaign->title = name;
    auto home = std::make_shared<eWorldCity>(0);
    home->setName("Home");
    campaign->worldBoard.addCity(home);
    campaign->worldBoard.setActivePlayerId(0);
    campaign->worldBoard.setCityPlayer(0, 0);
    eGameBoard& board = *campaign->parentBoard;
    board.resize(columns, rows);
    board.addBoardCity(0);
    board.assignAllTilesToCity(0);
    board.syncPlayers();
    return campaign;
}
