#include "buildings/sanctuaries/etempletilebuilding.h"

eTempleTileBuilding::eTempleTileBuilding(int tileKind, eGameBoard* board, eCityId cityId)
    : eSanctBuilding({{0, 1, 0, 0, 0}}, board, eBuildingType::templeTile, 1, 1, cityId),
      mTileKind(tileKind) {
    setWorking(true);
}
