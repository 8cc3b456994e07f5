#pragma once

#include "board/ecityid.h"

// Whom a tip or message concerns: kind 1 a city (cityId), kind 2 a player
// (playerId), any other kind nobody in particular.
class ePlayerCityTarget {
public:
    ePlayerCityTarget(int kind, eCityId cityId, int playerId = -1)
        : kind(kind), cityId(cityId), playerId(playerId) {}

    int kind;
    eCityId cityId;
    int playerId;
};
