/*
 * Ties a building to its city's workforce: the constructor registers it and the destructor removes
 * it, both only while the board is alive. In between, effectiveness() turns staffing, the
 * shut-down flag and the blessing into one factor.
 */
#include "buildings/eemployingbuilding.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"

eEmployingBuilding::eEmployingBuilding(eGameBoard* board, eBuildingType type, int width,
                                       int height, int maxEmployees, eCityId cityId)
    : eBuildingWithResource(board, type, width, height, cityId),
      mMaxEmployees(maxEmployees) {
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId)) city->registerEmployer(this);
}

eEmployingBuilding::~eEmployingBuilding() {
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) {
        city->removeEmployingBuilding(this);
    }
}

double eEmployingBuilding::effectiveness() const {
    if(mShutDown) return 0.;
    double r = 1.;
    // 6 of 12 employees give 0.5, which becomes 0.75 when blessed and 0.25 when cursed. A building
    // that needs nobody stays at 1, and the division by 0 is avoided.
    if(mMaxEmployees > 0) r = static_cast<double>(mEmployees) / mMaxEmployees;
    if(blessing() > 0.01) r *= 1.5;
    else if(blessing() < -0.01) r *= 0.5;
    return r;
}

void eEmployingBuilding::read(eReadStream& src) {
    eBuildingWithResource::read(src);
    src.readBool(mShutDown);
    // The city's workforce sums them.
    src.readIntInRange(mMaxEmployees, 0, sMostEmployees, "building maximum employees");
    src.readIntInRange(mEmployees, 0, sMostEmployees, "building employees");
    // The working state is not in this record, so it is derived from the employees just read.
    setWorking(mEmployees > 0);
}

void eEmployingBuilding::write(eWriteStream& dst) const {
    eBuildingWithResource::write(dst);
    dst.writeBool(mShutDown);
    dst.writeInt(mMaxEmployees);
    dst.writeInt(mEmployees);
}
