#include "buildings/sanctuaries/esanctuarywithwarriors.h"

#include "characters/soldiers/esoldierbanner.h"

eAresSanctuary::eAresSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuaryWithWarriors(board, eBuildingType::sanctuaryAres, width, height, 60, cityId) {}

eArtemisSanctuary::eArtemisSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuaryWithWarriors(board, eBuildingType::sanctuaryArtemis, width, height, 60,
                             cityId) {}
