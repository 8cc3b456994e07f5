#pragma once

#include <memory>

#include "board/ecityid.h"

class eGameBoard;
class ePalace;
class eRoad;
class eCommonAgora;
class eGrandAgora;
struct eAIBuilding;

// Checks and clears the planned site (and the second site of a sea trade
// post or a horse ranch), then builds the planned building; false when it
// already stands, the site is taken or the placement fails. In free mode
// nothing is charged and the site is neither tested for occupants nor
// cleared.
bool tryBuildAIBuilding(eGameBoard& board, int playerId, eCityId cityId, bool free,
                        const eAIBuilding& planned);
// Builds the planned type with the planned settings; for types made of two
// buildings true only when both stand.
bool buildAIBuilding(const eAIBuilding& planned, int playerId, eCityId cityId, eGameBoard& board,
                     bool free);
// Whether buildAIBuilding can build the type at all.
bool aiBuildableType(int type);

std::shared_ptr<eRoad> newRoad(eGameBoard& board, eCityId cityId);
std::shared_ptr<ePalace> newPalace(eGameBoard& board, bool rotated, eCityId cityId);
std::shared_ptr<eCommonAgora> newCommonAgora(int orientation, eGameBoard& board, eCityId cityId);
std::shared_ptr<eGrandAgora> newGrandAgora(int orientation, eGameBoard& board, eCityId cityId);
