#pragma once

#include "buildings/storage/estoragebuilding.h"

// The common base of the warehouse and the trade post.
class eWarehouseBase : public eStorageBuilding {
public:
    using eStorageBuilding::eStorageBuilding;
};
