#include "buildings/pyramids/epyramidelement.h"

#include "buildings/pyramids/epyramid.h"

namespace {
bool blackLevel(const ePyramid* pyramid, int level) {
    return pyramid && pyramid->blackLevel(level);
}

std::vector<eSanctCost> elementStages(const ePyramid* pyramid,
                                      const std::vector<eSanctCost>& ownStages, int level) {
    std::vector<eSanctCost> stages;
    for(int l = 0; l < level; l++) {
        eSanctCost unit;
        if(blackLevel(pyramid, l)) unit.blackMarble = 1;
        else unit.marble = 1;
        const std::vector<eSanctCost> group{unit, {}, unit, {}};
        stages.insert(stages.begin(), group.begin(), group.end());
    }
    stages.insert(stages.end(), ownStages.begin(), ownStages.end());
    return stages;
}

// White or black variant of a one-stage element by its own level.
std::vector<eSanctCost> byMaterial(const ePyramid* pyramid, int level,
                                   const eSanctCost& white, const eSanctCost& black) {
    return {blackLevel(pyramid, level) ? black : white};
}
}

ePyramidElement::ePyramidElement(const ePyramid* pyramid,
                                 const std::vector<eSanctCost>& ownStages, eGameBoard* board,
                                 eBuildingType type, int level, int size, eCityId cityId)
    : eSanctBuilding(elementStages(pyramid, ownStages, level), board, type, 1, 1, cityId),
      mLevel(level), mSize(size) {}

ePyramidBuildingPart::ePyramidBuildingPart(const ePyramid* pyramid, eGameBoard* board,
                                           int level, eCityId cityId)
    : ePyramidElement(pyramid, {}, board, eBuildingType::pyramidBuildingPart, level, 1,
                      cityId) {}

void ePyramidBuildingPart::setMainElement(ePyramidElement* element, int role) {
    mMainElement = element;
    mRole = role;
}

ePyramidWall::ePyramidWall(const ePyramid* pyramid, eGameBoard* board, int direction,
                           int level, int shape, eCityId cityId)
    : ePyramidElement(pyramid, byMaterial(pyramid, level, {0, 2, 0, 1, 0}, {0, 0, 0, 1, 2}),
                      board, eBuildingType::pyramidWall, level, 1, cityId),
      mDirection(direction), mShape(shape) {}

ePyramidTop::ePyramidTop(const ePyramid* pyramid, eGameBoard* board, int level,
                         eCityId cityId)
    : ePyramidElement(pyramid, byMaterial(pyramid, level, {0, 2, 0, 0, 0}, {0, 0, 0, 0, 2}),
                      board, eBuildingType::pyramidTop, level, 1, cityId) {}

ePyramidStatue::ePyramidStatue(const ePyramid* pyramid, eGameBoard* board, int level,
                               eGodType god, int orientation, eCityId cityId)
    : ePyramidElement(pyramid, {{0, 0, 1, 0, 0}}, board, eBuildingType::pyramidStatue, level,
                      1, cityId),
      mGod(god), mOrientation(orientation) {}

ePyramidMonument::ePyramidMonument(const ePyramid* pyramid, eGameBoard* board, int level,
                                   eGodType god, int orientation, eCityId cityId)
    : ePyramidElement(pyramid, {{0, 2, 0, 0, 0}, {0, 3, 0, 0, 0}}, board,
                      eBuildingType::pyramidMonument, level, 2, cityId),
      mGod(god), mOrientation(orientation) {}

ePyramidTile::ePyramidTile(const ePyramid* pyramid, eGameBoard* board, int level, int variant,
                           eCityId cityId)
    : ePyramidElement(pyramid, byMaterial(pyramid, level, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 1}),
                      board, eBuildingType::pyramidTile, level, 1, cityId),
      mVariant(variant) {}

ePyramidAltar::ePyramidAltar(const ePyramid* pyramid, eGameBoard* board, int level,
                             eCityId cityId)
    : ePyramidElement(pyramid, {{0, 4, 0, 0, 0}}, board, eBuildingType::pyramidAltar, level,
                      2, cityId) {}

ePyramidTemple::ePyramidTemple(const ePyramid* pyramid, eGameBoard* board, int level,
                               eCityId cityId)
    : ePyramidElement(pyramid, {{2, 2, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}}, board,
                      eBuildingType::pyramidTemple, level, 4, cityId) {}

ePyramidObservatory::ePyramidObservatory(const ePyramid* pyramid, eGameBoard* board,
                                         int level, eCityId cityId)
    : ePyramidElement(pyramid, {{5, 5, 0, 0, 0}}, board, eBuildingType::pyramidObservatory,
                      level, 5, cityId) {}

ePyramidMuseum::ePyramidMuseum(const ePyramid* pyramid, eGameBoard* board, int level,
                               eCityId cityId)
    : ePyramidElement(pyramid, {{10, 10, 0, 0, 0}}, board, eBuildingType::pyramidMuseum,
                      level, 6, cityId) {}
