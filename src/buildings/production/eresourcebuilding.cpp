#include "buildings/production/eresourcebuilding.h"

#include "app/enumbers.h"

namespace {
int normalisedKind(int kind) { return kind == 1 || kind == 2 ? kind : 0; }

int ripePeriodOf(int kind) {
    switch(kind) {
    case 1: return eNumbers::vine_ripe_period_i;
    case 2: return eNumbers::orange_tree_ripe_period_i;
    default: return eNumbers::olive_tree_ripe_period_i;
    }
}
}

eResourceBuilding::eResourceBuilding(eGameBoard* board, int kind, eCityId cityId)
    : eBuilding(board, static_cast<eBuildingType>(21 + normalisedKind(kind)), 1, 1, cityId),
      mKind(normalisedKind(kind)), mRipePeriod(ripePeriodOf(normalisedKind(kind))) {}
