#pragma once

#include "buildings/ebuildingwithresource.h"

// A building that employs workers. It registers with its city's workforce
// for its whole life.
class eEmployingBuilding : public eBuildingWithResource {
public:
    eEmployingBuilding(eGameBoard* board, eBuildingType type, int width, int height,
                       int maxEmployees, eCityId cityId);
    ~eEmployingBuilding() override;

    // 0 when shut down; otherwise the share of employees, raised while
    // blessed and lowered while cursed.
    double effectiveness() const;

    // The resource building's record, then shutDown, maxEmployees and
    // employees; reading sets working from the employees.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    bool shutDown() const { return mShutDown; }
    void setShutDown(bool s) { mShutDown = s; }
    // The most employees a saved building may name, far above any
    // building's.
    static constexpr int sMostEmployees = 1000;

    int maxEmployees() const { return mMaxEmployees; }
    void setMaxEmployees(int m) { mMaxEmployees = m; }
    int employees() const { return mEmployees; }
    void setEmployees(int e) { mEmployees = e; }

private:
    bool mShutDown = false;
    int mMaxEmployees;
    int mEmployees = 0;
};
