#pragma once

#include "buildings/eresourcebuildingbase.h"

// A workshop whose collector walker gathers its raw good from the terrain.
class eResourceCollectBuildingBase : public eResourceBuildingBase {
public:
    using eResourceBuildingBase::eResourceBuildingBase;

    // A collector delivers one load; returns the raw units now held.
    virtual int addRaw() = 0;

    // No resource tile could be reached by the last search.
    bool noResource() const { return mNoResource; }
    void setNoResource(bool n) { mNoResource = n; }

private:
    bool mNoResource = true;
};
