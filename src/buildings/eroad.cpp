#include "buildings/eroad.h"

#include "board/etile.h"

eRoad::eRoad(eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::road, 1, 1, cityId) {}

void eRoad::setRoadblock(bool roadblock) {
    mRoadblock = roadblock;
    if(eTile* const t = centreTile()) t->setRoadblock(roadblock);
}

std::vector<eBuilding*> eRoad::linkedBuildings() const {
    std::vector<eBuilding*> linked;
    if(mCoveringGatehouse) linked.push_back(mCoveringGatehouse);
    if(mAgora) linked.push_back(mAgora);
    return linked;
}
