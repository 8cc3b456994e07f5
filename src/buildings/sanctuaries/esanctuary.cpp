#include "buildings/sanctuaries/esanctuary.h"

#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "buildings/sanctuaries/egodsanctuaries.h"
#include "buildings/sanctuaries/esanctuarywithwarriors.h"
#include "characters/echaracter.h"

eSanctuary::eSanctuary(eGameBoard* board, eBuildingType type, int width, int height,
                       int maxEmployees, eCityId cityId)
    : eMonument(board, type, width, height, maxEmployees, cityId) {
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId)) city->sanctuaries().push_back(this);
}

eSanctuary::~eSanctuary() {
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) std::erase(city->sanctuaries(), this);
}

eGodType eSanctuary::godType() const {
    const int t = static_cast<int>(type());
    if(t < 97 || t > 109) return eGodType::aphrodite;
    return static_cast<eGodType>(t - 96);
}

void eSanctuary::partBuilt() {
    if(progress() < 100) return;
    // The completion (the god's gifts on the special tiles, the message)
    // comes with the sanctuaries' own behaviour.
}

std::shared_ptr<eSanctuary> createSanctuary(eBuildingType type, int width, int height,
                                            eGameBoard* board, eCityId cityId) {
    switch(type) {
    case eBuildingType::sanctuaryAphrodite:
        return makeSelfRef<eAphroditeSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryApollo:
        return makeSelfRef<eApolloSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryAres:
        return makeSelfRef<eAresSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryArtemis:
        return makeSelfRef<eArtemisSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryAthena:
        return makeSelfRef<eAthenaSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryAtlas:
        return makeSelfRef<eAtlasSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryDemeter:
        return makeSelfRef<eDemeterSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryDionysus:
        return makeSelfRef<eDionysusSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryHades:
        return makeSelfRef<eHadesSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryHephaestus:
        return makeSelfRef<eHephaestusSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryHera:
        return makeSelfRef<eHeraSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryHermes:
        return makeSelfRef<eHermesSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryKoralith:
        return makeSelfRef<eKoralithSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryTesk:
        return makeSelfRef<eTeskSanctuary>(width, height, board, cityId);
    default: return nullptr;
    }
}

int sanctuaryMarbleCost(int god) {
    static const int costs[14] = {11, 20, 13, 20, 24, 25, 27, 8, 37, 13, 30, 9, 37, 48};
    if(god < 0 || god > 13) return 0;
    return costs[god];
}
