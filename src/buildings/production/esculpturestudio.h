#pragma once

#include "buildings/production/eprocessingbuilding.h"

// The sculpture studio (type 55): four bronze make one sculpture.
class eSculptureStudio : public eProcessingBuilding {
public:
    eSculptureStudio(eGameBoard* board, eCityId cityId);
};
