/*
 * Binds each of twelve sanctuary classes to its building type and its limit of employees, and
 * leaves everything else to eSanctuary. The type has to be right at construction, because the base
 * constructor already derives the god from it to load textures, and later the completion gifts
 * follow from it too. Width, height, board and city pass through unchanged.
 */
#include "buildings/sanctuaries/egodsanctuaries.h"

// The argument order differs from the base: the board stands third here but first in eSanctuary,
// followed by the type and the size.
eAphroditeSanctuary::eAphroditeSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryAphrodite, width, height, 60, cityId) {}

eApolloSanctuary::eApolloSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryApollo, width, height, 60, cityId) {}

eAthenaSanctuary::eAthenaSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryAthena, width, height, 60, cityId) {}

eAtlasSanctuary::eAtlasSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryAtlas, width, height, 60, cityId) {}

eDemeterSanctuary::eDemeterSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryDemeter, width, height, 60, cityId) {}

eDionysusSanctuary::eDionysusSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryDionysus, width, height, 60, cityId) {}

eHadesSanctuary::eHadesSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryHades, width, height, 60, cityId) {}

eHephaestusSanctuary::eHephaestusSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryHephaestus, width, height, 60, cityId) {}

eHeraSanctuary::eHeraSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryHera, width, height, 60, cityId) {}

eHermesSanctuary::eHermesSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryHermes, width, height, 60, cityId) {}

eKoralithSanctuary::eKoralithSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryKoralith, width, height, 60, cityId) {}

// The one sanctuary here with 75 employees at most; the other eleven take 60.
eTeskSanctuary::eTeskSanctuary(int width, int height, eGameBoard* board, eCityId cityId)
    : eSanctuary(board, eBuildingType::sanctuaryTesk, width, height, 75, cityId) {}
