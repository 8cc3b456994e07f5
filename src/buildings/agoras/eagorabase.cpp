#include "buildings/agoras/eagorabase.h"

eAgoraBase::eAgoraBase(eGameBoard* board, const eCharacterGenerator& charGen,
                       const eActionGenerator& actGen, eBuildingType type, int width,
                       int height, int spaceCount, int orientation, eCityId cityId)
    : ePatrolBuildingBase(board, charGen, actGen, type, width, height, 0, cityId),
      mSpaceCount(spaceCount), mOrientation(orientation),
      mSpaces(static_cast<size_t>(spaceCount > 0 ? spaceCount : 0)) {}
