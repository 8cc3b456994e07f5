#pragma once

#include <functional>
#include <memory>

#include "board/egameboard.h"
#include "buildings/ebuildingmode.h"
#include "buildings/ebuildingtype.h"

class eGameWidget;
class eTile;
class eWorldCity;
class eGodMonument;

using eBuildingCreator = eGameBoard::eBuildingCreator;

// The creator of the building a single-site build mode places (modes 4-8,
// 12-14, 16, 21-33, 35, 38, 40-53, 65-69, 100-116 and the hippodrome
// piece): it reads the view's board and viewed city when the board calls
// it; the stadium also the view's flip, the water park the variant clock.
// Empty for the other modes.
eBuildingCreator buildingCreator(eGameWidget& view, eBuildingMode mode);
// The road of the viewed city.
eBuildingCreator roadCreator(eGameWidget& view);
// The trade post by land for the world city.
eBuildingCreator tradePostCreator(eGameWidget& view, const std::shared_ptr<eWorldCity>& city);
eBuildingCreator commemorativeCreator(eGameWidget& view, int kind);
eBuildingCreator herosHallCreator(eGameWidget& view, eBuildingType hallType);
eBuildingCreator hippodromePieceCreator(eGameWidget& view, int kind);
// A monument tile of the monument *monument points at; the placer links
// it with linkGodMonumentTile once the board has placed it.
eBuildingCreator godMonumentTileCreator(eGameWidget& view,
                                        const std::shared_ptr<eGodMonument>* monument);
// Links the monument tile standing on (x, y) to the monument both ways;
// nothing when no monument tile stands there.
void linkGodMonumentTile(eGameBoard& board, int x, int y, eGodMonument& monument);

// The tile action of the orchards (modes 9-11), walls (37), parks (72) and
// columns (73-75): a one-tile building on each tile it is given; walls
// and parks set *placed when one stands.
std::function<void(eTile*)> placingTileAction(eGameWidget& view, eBuildingMode mode, int playerId,
                                              bool* placed);
