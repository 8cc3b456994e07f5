#pragma once

#include <functional>
#include <memory>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "buildings/ebuildingmode.h"

class eGameBoard;
class eGameWidget;
class eTile;
class eBuilding;
class ePalace;
class eRoad;
class eHippodromePiece;

using eTileAction = std::function<void(eTile*)>;

// The marker tools of the scenario editor: each puts one marker of its
// kind with the id on the tile (a city keeps one marker of a kind and id:
// the marker taken last along a drag stays).
void addBoarSpawner(eGameBoard& board, eTile* tile, int id);
void addDeerSpawner(eGameBoard& board, eTile* tile, int id);
void addEntryPoint(eGameBoard& board, eTile* tile, int id);
void addExitPoint(eGameBoard& board, eTile* tile, int id);
void addRiverEntryPoint(eGameBoard& board, eTile* tile, int id);
void addRiverExitPoint(eGameBoard& board, eTile* tile, int id);
void addLandInvasionPoint(eGameBoard& board, eTile* tile, int id);
void addSeaInvasionPoint(eGameBoard& board, eTile* tile, int id);
void addDisembarkPoint(eGameBoard& board, eTile* tile, int id);
void addMonsterPoint(eGameBoard& board, eTile* tile, int id);
void addDisasterPoint(eGameBoard& board, eTile* tile, int id);
void addLandSlidePoint(eGameBoard& board, eTile* tile, int id);
// The marker tool of a terrain editor tool id (1040, 1041, 1046-1053,
// 1058, 1059) with its id; empty for other tools.
eTileAction markerTool(eGameWidget& view, int tool, int id);

// The domestic-animal tool of mode 15 (goats), 17 (sheep) or 18 (cattle):
// one animal per tile while the city's pens have room; with no room the
// two tips once and nothing more in this release.
eTileAction makeAnimalTool(eGameWidget& view, eBuildingMode mode, int playerId, bool* placed);
// The avenue tool: an avenue on each tile next to a road.
eTileAction makeAvenueTool(eGameWidget& view, int playerId, bool* placed);

// The ring of palace tiles: x0..xEnd - 1 by y0..yEnd - 1 less the palace's
// own rectangle x0 + 1..x0 + width by y0 + 1..y0 + height.
struct ePalaceRing {
    eGameWidget* view;
    eCityId cityId;
    int playerId;
    int x0;
    int y0;
    int width;
    int height;
    int xEnd;
    int yEnd;
    std::shared_ptr<ePalace> palace;
};
// Tests every ring tile (false at the first failure) and, with a
// function, calls it for each tile that passed.
bool forEachPalaceRingTile(const ePalaceRing& ring, const std::function<void(int, int)>& fn);
// A palace tile for the ring tile (x, y), a corner at the ends of the
// ring's closed side; not yet linked to the ring's palace.
std::shared_ptr<eBuilding> makePalaceTile(const ePalaceRing& ring, int x, int y);
// Places the palace tile of (x, y) through the board and, once placed,
// links it to the ring's palace; a refused tile leaves the palace's list
// as it was.
void placePalaceTile(const ePalaceRing& ring, int x, int y);

// A road of the viewed city across the hippodrome piece on the tile.
std::shared_ptr<eRoad> placeCrossingRoad(eGameWidget& view, eHippodromePiece* piece, eTile* tile);

// A copy of an erase selection that the erase question keeps until it is
// answered: weak references, so that a building gone meanwhile is skipped.
struct eEraseCopy;
// The erase question accepted: erases the copy's buildings (the palace and
// sanctuary parts and agoras with vendors as well) and charges cost for
// each one erased, unless the view edits a scenario.
void eraseConfirmed(eGameWidget& view, int playerId, int cost, const eEraseCopy& copy);

// The vendor tool: a vendor of class T (one of the seven vendors) for the
// city into the empty agora space whose centre tile is (x, y), unless the
// space's agora is not the city's or already has a vendor of the resource;
// charged to the human player outside the editor. True when placed.
template <typename T>
bool placeAgoraVendor(eGameBoard& board, int x, int y, eResourceType resource, eCityId city);
// The vendor tool of build mode 58-64 with its vendor and resource.
bool placeAgoraVendorOfMode(eGameBoard& board, eBuildingMode mode, int x, int y, eCityId city);
