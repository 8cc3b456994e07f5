#include "buildings/military/eheroshall.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "characters/echaracter.h"
#include "characters/heroes/eherotype.h"

eBuildingType hallTypeFromHeroType(eHeroType heroType) {
    const int h = static_cast<int>(heroType);
    if(h >= 0 && h <= 6) return static_cast<eBuildingType>(115 + h);
    return eBuildingType::herosHallTheseus;
}

eHeroType heroTypeFromHallType(eBuildingType type) {
    const int t = static_cast<int>(type);
    if(t >= 116 && t <= 122) return static_cast<eHeroType>(t - 115);
    return eHeroType::achilles;
}

eHerosHall::eHerosHall(eGameBoard* board, eHeroType heroType, eCityId cityId)
    : eBuilding(board, hallTypeFromHeroType(heroType), 4, 4, cityId), mHeroType(heroType) {
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId)) city->herosHalls().push_back(this);
    // The requirements list, its first measurement and the state of a hall
    // whose hero has come before. // not yet available: wire in here
}

eHerosHall::~eHerosHall() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    board->buildingDestroyed(cityId(), type());
}

void eHerosHall::sendHeroOnQuest() {
    mAway = true;
    if(!mHero.get()) {
        // spawnHero(); // not yet available: wire in here
        return;
    }
    // The hero's action leaves the city; a hero without its action is
    // taken off the board. // not yet available: wire in here
}
