/*
 * Fixes the footprint of the gathering producers at 2 x 2 tiles and extends the saved record with
 * the outcome of the last resource search.
 */
#include "buildings/production/eresourcecollectbuildingbase.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"

eResourceCollectBuildingBase::eResourceCollectBuildingBase(eGameBoard* board,
                                                           eBuildingType type,
                                                           int maxEmployees,
                                                           eResourceType product,
                                                           eCityId cityId)
    : eResourceBuildingBase(board, type, 2, 2, maxEmployees, product, cityId) {}

void eResourceCollectBuildingBase::read(eReadStream& src) {
    eResourceBuildingBase::read(src);
    src.readBool(mNoResource);
}

void eResourceCollectBuildingBase::write(eWriteStream& dst) const {
    eResourceBuildingBase::write(dst);
    // Stays directly behind the parent's record, as read takes it from there; derived classes
    // append their own fields after it.
    dst.writeBool(mNoResource);
}
