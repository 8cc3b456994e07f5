#pragma once

#include "board/ecityid.h"

class QFile;
class eCampaign;
class eGameBoard;
class eTile;

// Reads the map block at reader.mapOffsets[reader.nextMap] into the board
// and moves nextMap on, whatever the outcome. The first map block of an
// adventure also carries the campaign's world (cities, labels, water
// routes and the world map picture, into the board's world board) and the
// goods' prices (into the campaign); they are imported before the board is
// touched, so also when the map is then refused.
//
// The board is resized to the map, its tiles take terrain, height, scrub,
// roads, site flags, markers and fish and urchin spots, and the player's
// city is put on it: the world's parent city for the first map, its
// (k - 1)-th colony for map k. cityId is that city's id, or -1 (every tile
// is then neutral).
//
// False, with the board untouched and cityId -1, when no map block is
// left, the reader's ok flag is clear after the reads, the terrain, scrub
// or height grid failed, the map's size is not 2 to 228, or a height laid
// onto a tile lies above 63 (a tile's altitude, twice the height, is one
// signed byte; the message names the cell).
bool readMap(QFile& reader, eGameBoard* board, eCampaign* campaign, eCityId& cityId);

// Lays a road of the tile's city on the tile; nothing when the tile is
// null or something stands on it already.
void pakPlaceRoad(eTile* tile);
