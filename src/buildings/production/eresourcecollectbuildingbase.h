#pragma once

#include "buildings/eresourcebuildingbase.h"

// A producer of 2 x 2 tiles whose walkers gather its raw good from the
// terrain: the collecting workshops, the fishery, the urchin quay and the
// hunting lodge.
class eResourceCollectBuildingBase : public eResourceBuildingBase {
public:
    eResourceCollectBuildingBase(eGameBoard* board, eBuildingType type, int maxEmployees,
                                 eResourceType product, eCityId cityId);

    // A collector delivers one load; returns the raw units now held.
    virtual int addRaw() = 0;

    // The resource building's record, then noResource.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // No resource tile could be reached by the last search.
    bool noResource() const { return mNoResource; }
    void setNoResource(bool n) { mNoResource = n; }

private:
    bool mNoResource = true;
};
