/*
 * A one-cell building whose erase override is empty, so erasing leaves it standing.
 */
#include "buildings/eplaceholder.h"

ePlaceholder::ePlaceholder(eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::placeholder, 1, 1, cityId) {}

void ePlaceholder::erase() {}
