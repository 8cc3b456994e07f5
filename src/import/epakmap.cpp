#include "import/epakmap.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "buildings/markers/ebanner.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "import/epakconversions.h"
#include "import/epakgrid.h"
#include "import/epakworld.h"
#include "import/qfile.h"

namespace {
// The older game keeps every map in a 228 x 228 square.
constexpr int kGrid = 228;
constexpr int kHalfGrid = 114;

// A cell of the older grids: x the column, y the row, counted from the
// corner of the map's square.
struct ePakPoint {
    uint16_t x = 0;
    uint16_t y = 0;
};
using ePakPoints = std::vector<ePakPoint>;

// n x values, then n y values; spaced lists have two unused bytes after
// each value.
ePakPoints readPoints(QFile& reader, int n, bool spaced = false) {
    ePakPoints points(n);
    for(const auto field : {&ePakPoint::x, &ePakPoint::y}) {
        for(auto& p : points) {
            p.*field = reader.readU16();
            if(spaced) reader.skip(2);
        }
    }
    return points;
}

ePakPoint readPoint(QFile& reader) {
    ePakPoint p;
    p.x = reader.readU16();
    p.y = reader.readU16();
    return p;
}

// What a map block gives the board, read in the block's order.
struct ePakMapFields {
    std::unique_ptr<ePakGrid> terrain;
    std::unique_ptr<ePakGrid> scrub;
    std::unique_ptr<ePakGrid> heights;
    int32_t size = 0;
    ePakPoints wolves;
    ePakPoints fish;
    ePakPoints urchins;
    ePakPoints landInvasions;
    ePakPoints seaInvasions;
    ePakPoints deer;
    ePakPoint entry;
    ePakPoint exit;
    ePakPoints disasters;
    ePakPoint riverEntry;
    ePakPoint riverExit;
    ePakPoints boars;
    ePakPoints monsters;
    ePakPoints disembarks;
    ePakPoints landslides;
};

// What a cell of the terrain grid makes of its tile: the first rule whose
// bits match wins (any of the bits, or all of them).
enum class eCellKind {
    forest,
    rock,
    keep,
    ramp,
    road,
    water,
    marble,
    orichalc,
    fertile,
    beachOrScrub,
    marsh,
    scrub
};

struct eTerrainRule {
    uint32_t bits;
    bool allBits;
    eCellKind kind;
};

constexpr std::array<eTerrainRule, 13> kTerrainRules = {{
    {0x1, false, eCellKind::forest},
    {0x2, false, eCellKind::rock},
    {0x10000000 | 0x20 | 0x8, false, eCellKind::keep},
    {0x200, false, eCellKind::ramp},
    {0x40, false, eCellKind::road},
    {0x4, false, eCellKind::water},
    {0x20000, false, eCellKind::marble},
    {0x100000 | 0x200000, true, eCellKind::orichalc},
    {0x4000, false, eCellKind::keep},
    {0x800, false, eCellKind::fertile},
    {0x80, false, eCellKind::beachOrScrub},
    {0x40000, false, eCellKind::marsh},
    {0x1000000, false, eCellKind::keep},
}};

eCellKind cellKind(uint32_t flags) {
    for(const auto& rule : kTerrainRules) {
        const uint32_t match = flags & rule.bits;
        if(rule.allBits ? match == rule.bits : match != 0) return rule.kind;
    }
    return eCellKind::scrub;
}

// Terrain, scrub, ramp, road and site flags of one tile from its cell.
void applyTerrainCell(eTile* tile, uint32_t flags, int scrubCell, std::vector<eTile*>& ramps) {
    const double scrub = scrubCell * 0.01;
    switch(cellKind(flags)) {
    case eCellKind::forest: tile->setTerrain(eTerrain::forest); break;
    case eCellKind::rock: {
        const bool copper = (flags & 0x100000) != 0;
        const bool silver = (flags & 0x200000) != 0;
        tile->setTerrain(copper && !silver   ? eTerrain::copper
                         : silver && !copper ? eTerrain::silver
                                             : eTerrain::flatStones);
        break;
    }
    case eCellKind::keep: break;
    case eCellKind::ramp:
        if(flags & 0x800000) ramps.push_back(tile);
        if(flags & 0x400) tile->setWalkableSlope(true);
        if(flags & 0x40) pakPlaceRoad(tile);
        break;
    case eCellKind::road: pakPlaceRoad(tile); break;
    case eCellKind::water: tile->setTerrain(eTerrain::water); break;
    case eCellKind::marble:
        tile->setTerrain((flags & 0x100000) ? eTerrain::blackMarble : eTerrain::marble);
        break;
    case eCellKind::orichalc: tile->setTerrain(eTerrain::orichalc); break;
    case eCellKind::fertile:
        tile->setTerrain(eTerrain::fertile);
        tile->setScrub(scrub);
        break;
    case eCellKind::beachOrScrub:
        if(flags & 0x10000) tile->setTerrain(eTerrain::beach);
        else tile->setScrub(scrub);
        break;
    case eCellKind::marsh: tile->setTerrain(eTerrain::marsh); break;
    case eCellKind::scrub: tile->setScrub(scrub); break;
    }
    if(flags & 0x80000000u) tile->setLandSlideZone(true);
    if(flags & 0x100) tile->setTidalWaveZone(true);
    if(flags & 0x10) tile->setLavaZone(true);
}

// The map block's fields up to the scrub and height grids, with the world
// part of a first map (tables, prices and, after the grids, the details
// and the map picture).
ePakMapFields readFields(QFile& reader, bool first, eWorldBoard* world, eCampaign* campaign) {
    ePakMapFields f;
    reader.skip(6008);
    reader.skipBlock();
    reader.readCompressedGrid();
    f.terrain = reader.readCompressedIntGrid();
    reader.skipBlock();
    reader.readI32();
    reader.readRawGrid();
    reader.skipBlock();
    reader.skip(60);
    f.size = reader.readI32();
    reader.skip(604);
    f.wolves = readPoints(reader, 4);
    f.fish = readPoints(reader, 8);
    f.urchins = readPoints(reader, 8);
    reader.skip(12);
    f.landInvasions.resize(8);
    f.seaInvasions.resize(8);
    for(const auto field : {&ePakPoint::x, &ePakPoint::y}) {
        for(auto* const list : {&f.landInvasions, &f.seaInvasions}) {
            for(auto& p : *list) p.*field = reader.readU16();
        }
    }
    reader.skip(4);
    f.deer = readPoints(reader, 4);
    reader.skip(80);
    f.entry = readPoint(reader);
    f.exit = readPoint(reader);
    f.disasters = readPoints(reader, 8);
    f.riverEntry = readPoint(reader);
    f.riverExit = readPoint(reader);
    reader.skip(44);
    f.boars = readPoints(reader, 4, true);
    reader.skip(216);
    f.monsters = readPoints(reader, 3, true);
    f.disembarks = readPoints(reader, 3, true);
    reader.skip(276);
    f.landslides = readPoints(reader, 3, true);
    reader.skip(436);
    reader.readCompressedGrid();
    reader.skip(18628);
    ePakWorldTables tables;
    if(first) {
        tables.records = reader.readCompressedBytes();
        tables.routes = reader.readCompressedBytes();
        reader.readCompressedBytes();
        reader.readCompressedBytes();
    } else {
        for(int i = 0; i < 4; i++) reader.skipBlock();
    }
    reader.skip(4);
    const int prices = first ? readPakPrices(reader, campaign, tables.expansion()) : 0;
    reader.skip((35 - prices) * 4);
    f.scrub = reader.readCompressedGrid();
    f.heights = reader.readCompressedGrid();
    if(first) {
        reader.readCompressedBytes();
        tables.details = reader.readCompressedBytes();
        if(reader.ok && world) {
            world->setMapImageId(pakMapId(reader.readU8()));
            readPakWorld(tables, *world, reader.isAtlantean);
        }
    }
    return f;
}

// The player's city of map k (from 1): the world's first parent city for
// the first map, its (k - 1)-th colony for a later one; -1 when none.
eCityId playerCityOfMap(const eWorldBoard* world, int k) {
    if(!world) return -1;
    int colonies = 0;
    for(const auto& c : world->cities()) {
        if(!c) continue;
        if(k == 1 && c->isParentCity()) return c->cityId();
        if(k >= 2 && c->isColony() && ++colonies == k - 1) return c->cityId();
    }
    return -1;
}

// The board of a map of size w: columns and rows.
void diamondBoardSize(int w, int& columns, int& rows) {
    columns = w / 2;
    if(columns % 2 == 1) columns++;
    rows = w + 1;
    if(w % 2 == 0) rows++;
}

// Calls f(m, j, c, r) for each cell (m, j) of the older grids that the
// diamond of a map of size w lays onto the board's storage cell (c, r),
// which may lie off the board.
template <typename F>
void forEachDiamondCell(int w, const F& f) {
    const int off = (kGrid - w) / 2;
    const int h = w / 2;
    const int e = h % 2 == 0 ? 1 : 0;
    for(int j = off; j < off + w; j++) {
        const int from = j < kHalfGrid ? off - 1 + (kHalfGrid - j) : j + off - kHalfGrid;
        const int to = j < kHalfGrid ? j - off + kHalfGrid + 1 : 3 * kHalfGrid - j - off;
        for(int m = from; m < to; m++) {
            const int r = m + j - 2 * off - e - h + 2;
            const int c = (m - j + (r % 2 == 0 ? 1 : 0)) / 2 - w / 4 + h - 1;
            f(m, j, c, r);
        }
    }
}

// A tile's altitude is one signed byte holding twice the height: the
// highest height a map cell may give.
constexpr int kMaxHeight = INT8_MAX / 2;

// Whether every height the diamond lays onto a tile fits a tile's
// altitude; else prints the first cell that does not.
bool heightsFit(const ePakMapFields& f, int map) {
    const int w = f.size;
    const int off = (kGrid - w) / 2;
    int columns = 0;
    int rows = 0;
    diamondBoardSize(w, columns, rows);
    bool fit = true;
    forEachDiamondCell(w, [&](int m, int j, int c, int r) {
        if(!fit || c < 0 || c >= columns || r < 0 || r >= rows) return;
        const int height = f.heights->byteAt(m, j);
        if(height <= kMaxHeight) return;
        std::printf("Map %i height %i at cell (%i, %i) above %i\n", map, height, m - off,
                    j - off, kMaxHeight);
        fit = false;
    });
    return fit;
}

// Lays the map's cells onto the board's tiles; returns the tiles by map
// cell (row by row, size x size, null where a cell has no tile).
std::vector<eTile*> layDiamond(eGameBoard& board, const ePakMapFields& f, bool atlantean,
                               std::vector<eTile*>& ramps) {
    const int w = f.size;
    const int off = (kGrid - w) / 2;
    std::vector<eTile*> cells(static_cast<size_t>(w) * w, nullptr);
    forEachDiamondCell(w, [&](int m, int j, int c, int r) {
        eTile* const tile = board.tileAtCell(c, r);
        if(!tile) return;
        const int row = j - off;
        const int column = m - off;
        if(row >= 0 && row < w && column >= 0 && column < w) {
            cells[static_cast<size_t>(row) * w + column] = tile;
        }
        tile->setRainforest(atlantean);
        // Twice the height; the slope flags follow for the whole board
        // once every altitude is in place.
        tile->setAltitude(2 * f.heights->byteAt(m, j));
        applyTerrainCell(tile, static_cast<uint32_t>(f.terrain->intAt(m, j)),
                         f.scrub->byteAt(m, j), ramps);
    });
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) board.tileAtCell(c, r)->updateSlopeFlags();
    }
    return cells;
}

// A ramp tile rises to meet a neighbour one level above it, and takes a
// road where a neighbour has one.
void finishRamps(const std::vector<eTile*>& ramps) {
    for(eTile* const tile : ramps) {
        const int a = tile->halfAltitude();
        const bool ramp = tile->walkableSlope();
        for(const auto& [dir, n] : tile->edgeNeighbours()) {
            (void)dir;
            if(ramp && !tile->hasRoad() && n->hasRoad()) pakPlaceRoad(tile);
            if(n->halfAltitude() == a + 1) {
                tile->setAltitude(2 * (a + 1) - 1);
                tile->updateSlopeFlagsAround();
            }
        }
    }
}

void placeMarkers(eGameBoard& board, const ePakMapFields& f, const std::vector<eTile*>& cells) {
    const int w = f.size;
    const auto tileOf = [&](const ePakPoint& p) -> eTile* {
        if(p.x >= w || p.y >= w) return nullptr;
        return cells[static_cast<size_t>(p.y) * w + p.x];
    };
    const auto place = [&](const ePakPoint& p, int type, int id) {
        if(eTile* const t = tileOf(p)) createBanner(id, t, &board, type);
    };
    const auto placeAll = [&](const ePakPoints& points, int type, int firstId) {
        for(size_t i = 0; i < points.size(); i++) {
            place(points[i], type, firstId + static_cast<int>(i));
        }
    };
    place(f.entry, 3, 1);
    place(f.exit, 4, 1);
    place(f.riverEntry, 11, 1);
    place(f.riverExit, 12, 1);
    placeAll(f.disasters, 6, 1);
    placeAll(f.landInvasions, 2, 1);
    placeAll(f.seaInvasions, 8, 9);
    placeAll(f.wolves, 7, 1);
    placeAll(f.deer, 1, 1);
    placeAll(f.boars, 0, 1);
    placeAll(f.monsters, 5, 1);
    placeAll(f.disembarks, 9, 1);
    placeAll(f.landslides, 13, 1);
    for(const auto& p : f.fish) {
        if(eTile* const t = tileOf(p)) t->setFish(true);
    }
    for(const auto& p : f.urchins) {
        if(eTile* const t = tileOf(p)) t->setUrchin(true);
    }
}

// The board's first row and the odd rows of its last column lie outside
// the map's square: they copy their inner neighbour.
void fillEdges(eGameBoard& board) {
    const auto copyFrom = [&board](eTile* t, int dx, int dy) {
        if(!t) return;
        const eTile* const n = tileAtXY(&board, t->x() + dx, t->y() + dy);
        if(!n) return;
        t->setTerrain(n->terrain());
        t->setScrub(n->scrub());
        t->setAltitude(n->altitude());
        t->updateSlopeFlagsAround();
    };
    for(int c = 0; c < board.width(); c++) copyFrom(board.tileAtCell(c, 0), 1, 1);
    for(int r = 1; r < board.height(); r += 2) copyFrom(board.tileAtCell(board.width() - 1, r), -1, 1);
}

// Dry tiles with beach on two or more edges become beach; every tile is
// judged before any changes.
void growBeaches(eGameBoard& board) {
    std::vector<eTile*> beaches;
    board.forEachTileInView([&beaches](eTile* t) {
        if(t->terrain() != eTerrain::dry) return;
        int n = 0;
        for(const eTile* const e : {t->topLeft(), t->topRight(), t->bottomRight(), t->bottomLeft()}) {
            if(e && e->terrain() == eTerrain::beach) n++;
        }
        if(n >= 2) beaches.push_back(t);
    });
    for(eTile* const t : beaches) t->setTerrain(eTerrain::beach);
}
}

void pakPlaceRoad(eTile* tile) {
    if(!tile || tile->building()) return;
    eGameBoard* const board = tile->board();
    const auto road = makeSelfRef<eRoad>(board, tile->cityId());
    road->addUnderTile(tile);
    road->setCentreTile(tile);
    road->setTileRect({tile->x(), tile->y(), 1, 1});
    tile->setBuilding(road);
}

bool readMap(QFile& reader, eGameBoard* board, eCampaign* campaign, eCityId& cityId) {
    cityId = -1;
    const int map = reader.nextMap++;
    if(map < 0 || map >= reader.mapCount()) {
        std::printf("No map block %i\n", map);
        return false;
    }
    const bool first = reader.nextMap == 1;
    eWorldBoard* const world = board && board->worldBoard() ? board->worldBoard()
                               : campaign                   ? &campaign->worldBoard
                                                            : nullptr;
    reader.seek(reader.mapOffsets[map]);
    ePakMapFields f = readFields(reader, first, world, campaign);
    const int w = f.size;
    if(!reader.ok || !f.terrain || !f.scrub || !f.heights || !board) {
        std::printf("Map %i could not be read\n", map);
        return false;
    }
    if(w < 2 || w > kGrid || w > reader.gridSize) {
        std::printf("Map %i has an invalid size %i\n", map, w);
        return false;
    }
    if(!heightsFit(f, map)) return false;

    int columns = 0;
    int rows = 0;
    diamondBoardSize(w, columns, rows);
    board->resize(columns, rows);
    cityId = playerCityOfMap(world, reader.nextMap);
    if(cityId != -1) {
        // The workers' copies of the city are made with its first task, as
        // for a loaded board: every tile is about to change.
        eBoardCity* const city = board->addBoardCity(cityId, false);
        board->addBoardPlayer(0);
        city->setAtlantean(reader.isAtlantean);
    }
    board->assignAllTilesToCity(cityId);

    std::vector<eTile*> ramps;
    const auto cells = layDiamond(*board, f, reader.isAtlantean, ramps);
    finishRamps(ramps);
    f.terrain.reset();
    f.scrub.reset();
    f.heights.reset();
    placeMarkers(*board, f, cells);
    fillEdges(*board);
    growBeaches(*board);
    board->rebuildFirstMineRegions();
    board->rebuildSecondMineRegions();
    return true;
}
