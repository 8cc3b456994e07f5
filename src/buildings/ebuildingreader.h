#pragma once

#include <memory>

#include "buildings/ebuildingtype.h"

class eBuilding;
class eGameBoard;
class eReadStream;
class eWriteStream;

// The record that follows a building's int32 type in a saved board: int32
// city id, the values the class needs before it can be constructed (its
// header), then the building's own body (its read and write).
//
// Reads the record of a building of the type, constructs the building (it
// registers itself with board and city), queues the fix-ups of the
// references its header holds and lets it read its body. Types -1, 0, 41,
// 70 and 192 carry the city id only and give no building. A type outside
// -1..192 or a header value out of range fails the stream naming it and
// gives no building; nothing more of the record is read then. The board
// does not keep the result: the tiles the building stands on hold it.
std::shared_ptr<eBuilding> readBuilding(eGameBoard* board, eBuildingType type,
                                        eReadStream& src);
// Writes the record readBuilding reads (without the type).
void writeBuilding(const eBuilding* building, eWriteStream& dst);
