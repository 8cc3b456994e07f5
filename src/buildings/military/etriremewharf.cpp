#include "buildings/military/etriremewharf.h"

eTriremeWharf::eTriremeWharf(eGameBoard* board, int orientation, eCityId cityId)
    : eEmployingBuilding(board, eBuildingType::triremeWharf, 3, 3, 100, cityId),
      mOrientation(orientation) {}
