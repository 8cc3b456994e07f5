#include "buildings/aesthetics/ecommemorative.h"

eCommemorative::eCommemorative(int kind, eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::commemorative, 3, 3, cityId), mKind(kind) {}
