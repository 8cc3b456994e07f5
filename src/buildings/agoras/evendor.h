#pragma once

#include "board/eresourcetype.h"
#include "buildings/eemployingbuilding.h"

// A stall in a space of an agora, selling one kind of good: its cart fetches
// the good and the agora's peddler hands the stock to the houses.
class eVendor : public eEmployingBuilding {
public:
    // A 2 x 2 stall of 4 employees at most with no stock; resource: the good
    // sold, provideKind: the kind under which the peddler hands it over.
    eVendor(eGameBoard* board, eBuildingType type, eResourceType resource, int provideKind,
            eCityId cityId);

    eResourceType resource() const { return mResource; }
    int provideKind() const { return mProvideKind; }
    // Stock units held.
    int units() const { return mUnits; }
    void setUnits(int u) { mUnits = u; }

private:
    eResourceType mResource;
    int mProvideKind;
    int mUnits = 0;
};
