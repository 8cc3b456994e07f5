#pragma once

#include "buildings/services/epatrolbuildingbase.h"

// The patrol building every service and culture building derives from: a
// sprite and one animated overlay on top of the patrol behaviour.
class ePatrolBuilding : public ePatrolBuildingBase {
public:
    ePatrolBuilding(eGameBoard* board, const eCharacterGenerator& charGen,
                    const eActionGenerator& actGen, eBuildingType type,
                    int width, int height, int maxEmployees, eCityId cityId);

    double animationSpeed() const { return mAnimationSpeed; }
    void setAnimationSpeed(double s) { mAnimationSpeed = s; }

private:
    double mOverlayX = 0.;
    double mOverlayY = 0.;
    double mAnimationSpeed = 1.;
};
