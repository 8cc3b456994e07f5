#include "support/soakcity.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/eroad.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/markers/ebanner.h"
#include "buildings/military/etower.h"
#include "buildings/military/ewall.h"
#include "buildings/production/earmory.h"
#include "buildings/production/efarmbase.h"
#include "buildings/production/efoundry.h"
#include "buildings/production/eolivepress.h"
#include "buildings/production/etimbermill.h"
#include "buildings/production/ewinery.h"
#include "buildings/services/efountain.h"
#include "buildings/services/ehospital.h"
#include "buildings/services/emaintenanceoffice.h"
#include "buildings/services/etaxoffice.h"
#include "buildings/services/ewatchpost.h"
#include "buildings/storage/egranary.h"
#include "buildings/storage/ewarehouse.h"
#include "campaign/eworldcity.h"
#include "support/agorapalacetestutil.h"

namespace {
constexpr int sBlock = 10; // roads on every tenth line of x and of y
constexpr eCityId sCity = 0;
constexpr int sPlayer = 0;

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int positiveMod(int a, int b) { return ((a % b) + b) % b; }

// What a 9 x 9 block holds, in the order the blocks take them.
enum eBlockKind {
    houses,
    elite,
    farms,
    stores,
    agoras,
    services,
    woods,
    copper,
    processing,
    wall
};

constexpr eBlockKind sPattern[] = {houses, farms,  houses, agoras,   stores,  houses, services,
                                   elite,  houses, processing, farms, houses, woods,  stores,
                                   houses, agoras, copper, services, houses, wall};
constexpr int sPatternLength = sizeof(sPattern) / sizeof(sPattern[0]);

// The board the soak city is laid out for; larger boards repeat it.
constexpr int sBaseColumns = 100;
constexpr int sBaseRows = 200;
// The kind of the block that takes the palace.
constexpr int sPalaceBlock = -1;

struct eBlock {
    int x0;
    int y0;
};

bool onBoard(int columns, int rows, int x, int y) {
    int c;
    int r;
    boardToGrid(x, y, c, r);
    return c >= 0 && c < columns && r >= 0 && r < rows;
}

// The blocks whose every tile, roads around included, lies on a board of
// that many columns and rows, in rows of blocks from the top.
// The smallest and largest board coordinates of a board of that many
// columns and rows.
struct eExtent {
    int minX = INT_MAX;
    int maxX = INT_MIN;
    int minY = INT_MAX;
    int maxY = INT_MIN;
};

eExtent extentOf(int columns, int rows) {
    eExtent e;
    for(int r = 0; r < rows; r++) {
        for(int c = 0; c < columns; c++) {
            int x;
            int y;
            gridToBoard(c, r, x, y);
            e.minX = std::min(e.minX, x);
            e.maxX = std::max(e.maxX, x);
            e.minY = std::min(e.minY, y);
            e.maxY = std::max(e.maxY, y);
        }
    }
    return e;
}

std::vector<eBlock> wholeBlocks(int columns, int rows) {
    const eExtent e = extentOf(columns, rows);
    std::vector<eBlock> blocks;
    if(e.minX > e.maxX) return blocks;
    for(int by = floorDiv(e.minY, sBlock); by <= floorDiv(e.maxY, sBlock); by++) {
        for(int bx = floorDiv(e.minX, sBlock); bx <= floorDiv(e.maxX, sBlock); bx++) {
            const int x0 = bx * sBlock;
            const int y0 = by * sBlock;
            bool whole = true;
            for(int x = x0; x <= x0 + sBlock && whole; x++) {
                for(int y = y0; y <= y0 + sBlock && whole; y++) {
                    whole = onBoard(columns, rows, x, y);
                }
            }
            if(whole) blocks.push_back({x0, y0});
        }
    }
    return blocks;
}

// The kind of each block of the soak city's own board, by its top-left
// corner: the palace takes the block nearest the middle of the board, the
// others the pattern in order.
std::map<std::pair<int, int>, int> baseLayout() {
    std::map<std::pair<int, int>, int> kinds;
    const auto blocks = wholeBlocks(sBaseColumns, sBaseRows);
    if(blocks.empty()) return kinds;
    const eExtent e = extentOf(sBaseColumns, sBaseRows);
    const int midX = (e.minX + e.maxX) / 2;
    const int midY = (e.minY + e.maxY) / 2;
    const auto palace = std::min_element(blocks.begin(), blocks.end(),
                                         [&](const eBlock& a, const eBlock& c) {
        const auto d = [&](const eBlock& k) {
            return std::abs(k.x0 + 5 - midX) + std::abs(k.y0 + 5 - midY);
        };
        return d(a) < d(c);
    });
    int next = 0;
    for(auto it = blocks.begin(); it != blocks.end(); ++it) {
        if(it == palace) {
            kinds[{it->x0, it->y0}] = sPalaceBlock;
            continue;
        }
        kinds[{it->x0, it->y0}] = sPattern[next % sPatternLength];
        next++;
    }
    return kinds;
}

// A vendor of class T in the agora's space i, as the build tool puts it.
template <typename T>
int putVendor(eGameBoard& board, eAgoraBase& agora, int i, eResourceType resource) {
    const auto [x, y] = agora.spacePosition(i);
    return placeTestVendor<T>(board, x, y, resource, sCity) != nullptr ? 1 : 0;
}
}

eSoakCity::eSoakCity(int columns, int rows, uint32_t seed, unsigned workers) {
    eNumbers::setDefaults();
    seedRandom(seed);
    mWorld.addCity(std::make_shared<eWorldCity>(sCity));
    mWorld.setCityPlayer(sCity, sPlayer);
    mWorld.setPlayerTeam(sPlayer, 1);
    mWorld.setActivePlayerId(sPlayer);
    mBoard = makeSelfRef<eGameBoard>(&mWorld);
    mBoard->threadPool().setHardwareConcurrency(workers);
    mBoard->resize(columns, rows);
    mCity = mBoard->addBoardCity(sCity);
    mPlayer = mBoard->addBoardPlayer(sPlayer);
    mBoard->assignAllTilesToCity(sCity);
    layOutFunded();
}

eSoakCity::eSoakCity(const std::shared_ptr<eGameBoard>& board, uint32_t seed)
    : mBoard(board), mOwnsBoard(false) {
    eNumbers::setDefaults();
    seedRandom(seed);
    mCity = mBoard->boardCity(sCity);
    mPlayer = mBoard->boardPlayer(sPlayer);
    layOutFunded();
}

void eSoakCity::layOutFunded() {
    // Building the city costs far more than a new episode's treasury.
    mPlayer->setTreasury(1000000000);
    layOut();
    mPlayer->setTreasury(100000000);
}

eSoakCity::~eSoakCity() {
    mBoard->waitForWorkers();
    if(!mOwnsBoard) return;
    mBoard->clear();
    mBoard.reset();
    eNumbers::setDefaults();
}

void eSoakCity::step(int ms, bool topSpeed) {
    eGameBoard& b = *mBoard;
    b.incStateCounter();
    b.scheduleHeatMapTasks();
    b.threadPool().handleFinished();
    b.incTime(ms);
    b.clearPendingDeletes();
    if(topSpeed) b.waitForWorkers();
}

template <typename T>
bool eSoakCity::put(int x, int y, int size, bool fertile) {
    eGameBoard* const b = mBoard.get();
    const auto creator = [b]() -> std::shared_ptr<eBuilding> {
        return makeSelfRef<T>(b, sCity);
    };
    return b->placeBuilding(x, y, x + size - 1, y + size - 1, creator, sPlayer, sCity, false,
                            fertile);
}

void eSoakCity::setTerrain(int x0, int y0, int x1, int y1, int terrain) {
    for(int x = x0; x <= x1; x++) {
        for(int y = y0; y <= y1; y++) {
            if(eTile* const t = tileAtXY(mBoard.get(), x, y)) {
                t->setTerrain(static_cast<eTerrain>(terrain));
            }
        }
    }
}

void eSoakCity::layOut() {
    eGameBoard* const b = mBoard.get();
    const bool tiled = b->width() % sBaseColumns == 0 && b->height() % sBaseRows == 0;
    const auto base = baseLayout();
    eTile* entry = nullptr;
    // Roads first, row by row from the top: on a board that is no tiling
    // of the soak city's own board the first road tile met takes the entry
    // point.
    for(int r = 0; r < b->height(); r++) {
        for(int c = 0; c < b->width(); c++) {
            eTile* const t = b->tileAtCell(c, r);
            if(!t) continue;
            const int x = t->x();
            const int y = t->y();
            if(positiveMod(x, sBlock) != 0 && positiveMod(y, sBlock) != 0) continue;
            b->placeBuilding(x, y, x, y, [b]() -> std::shared_ptr<eBuilding> {
                return makeSelfRef<eRoad>(b, sCity);
            }, sPlayer, sCity);
            mCounts.roads++;
            if(!entry && !tiled) entry = t;
        }
    }
    // On the soak city's own board and its tilings the entry point is the
    // road crossing at the palace block's top corner, in the middle of the
    // board: settlers take the nearest free house, and an entry point on
    // the board's edge would put the entry points of the copies of a tiled
    // board on the seams, where the settlers of one copy fill the houses
    // of its neighbours.
    if(tiled) {
        for(const auto& [corner, kind] : base) {
            if(kind != sPalaceBlock) continue;
            eTile* const t = tileAtXY(b, corner.first, corner.second);
            if(t && t->building() && t->building()->type() == eBuildingType::road) entry = t;
        }
    }
    if(entry) createBanner(0, entry, b, 3);
    // A board tiled by copies of the soak city's own board gives each copy
    // its own entry point where the first copy has it: settlers come from
    // one entry point at a fixed pace, and one stream for four times the
    // houses and jobs would spread the few workers over every employer,
    // starve the city and keep it from growing.
    if(entry && tiled) {
        int id = 1;
        for(int i = 0; i < b->height() / sBaseRows; i++) {
            for(int j = 0; j < b->width() / sBaseColumns; j++) {
                if(i == 0 && j == 0) continue;
                const int u = i * sBaseRows;
                const int v = j * 2 * sBaseColumns;
                eTile* const t = tileAtXY(b, entry->x() + (u + v) / 2, entry->y() + (u - v) / 2);
                if(t && t->building() && t->building()->type() == eBuildingType::road) {
                    createBanner(id++, t, b, 3);
                }
            }
        }
    }
    // A larger board repeats the soak city's own layout: it is tiled by
    // copies of the 100 x 200 board, and a block inside a copy takes the
    // kind of the block it copies. Only the first copy's palace block takes
    // the palace (a city has one), the others stay empty, as do the blocks
    // across the seams between copies: the larger city holds the soak
    // city's buildings four times over and nothing more. Any board that is
    // no such tiling takes the pattern in order.
    bool palacePlaced = false;
    for(const eBlock& block : wholeBlocks(b->width(), b->height())) {
        int kind = -2;
        // x + y is the row, x - y twice the column (plus one on odd rows).
        const int copiesU = b->height() / sBaseRows + 1;
        const int copiesV = b->width() / sBaseColumns + 1;
        for(int i = 0; i < copiesU && kind == -2; i++) {
            for(int j = 0; j < copiesV && kind == -2; j++) {
                const int u = i * sBaseRows;
                const int v = j * 2 * sBaseColumns;
                const int ox = (u + v) / 2;
                const int oy = (u - v) / 2;
                const auto it = base.find({block.x0 - ox, block.y0 - oy});
                if(it != base.end()) kind = it->second;
            }
        }
        if(kind == -2) {
            if(tiled) continue;
            kind = sPattern[mBlock % sPatternLength];
            mBlock++;
        }
        if(kind == sPalaceBlock) {
            if(!palacePlaced) {
                putPalace(block.x0, block.y0);
                palacePlaced = true;
            }
            continue;
        }
        fillBlock(kind, block.x0, block.y0);
    }
}

void eSoakCity::fillBlock(int kind, int x0, int y0) {
    switch(kind) {
    case houses: {
        // A ring of twelve, each beside a road.
        const int ring[][2] = {{1, 1}, {3, 1}, {6, 1}, {8, 1}, {1, 8}, {3, 8},
                               {6, 8}, {8, 8}, {1, 3}, {1, 6}, {8, 3}, {8, 6}};
        for(const auto& p : ring) {
            mCounts.commonHouses += put<eSmallHouse>(x0 + p[0], y0 + p[1], 2);
        }
        break;
    }
    case elite: {
        const int spots[][2] = {{1, 1}, {6, 1}, {1, 6}, {6, 6}};
        for(const auto& p : spots) {
            mCounts.eliteHouses += put<eEliteHousing>(x0 + p[0], y0 + p[1], 4);
        }
        break;
    }
    case farms: {
        setTerrain(x0 + 1, y0 + 1, x0 + 9, y0 + 9, static_cast<int>(eTerrain::fertile));
        const int spots[][2] = {{1, 1}, {4, 1}, {7, 1}, {1, 7}, {4, 7}, {7, 7}};
        int i = 0;
        for(const auto& p : spots) {
            const int x = x0 + p[0];
            const int y = y0 + p[1];
            bool placed = false;
            switch(i++ % 3) {
            case 0: placed = put<eWheatFarm>(x, y, 3, true); break;
            case 1: placed = put<eCarrotFarm>(x, y, 3, true); break;
            default: placed = put<eOnionFarm>(x, y, 3, true); break;
            }
            mCounts.farms += placed;
        }
        break;
    }
    case stores: {
        mCounts.stores += put<eGranary>(x0 + 1, y0 + 1, 4);
        mCounts.stores += put<eGranary>(x0 + 6, y0 + 6, 4);
        mCounts.stores += put<eWarehouse>(x0 + 1, y0 + 7, 3);
        if(put<eWarehouse>(x0 + 7, y0 + 1, 3)) {
            mCounts.stores++;
            // The goods no workshop of the city makes: raw for the olive
            // presses and wineries, fleece for the vendors.
            if(auto* const w = dynamic_cast<eWarehouse*>(
                       mBoard->buildingAt(x0 + 7, y0 + 1))) {
                w->add(eResourceType::olives, 12);
                w->add(eResourceType::grapes, 12);
                w->add(eResourceType::fleece, 8);
            }
        }
        break;
    }
    case agoras:
        putAgora(x0, y0, true);
        putAgora(x0, y0, false);
        break;
    case services:
        mCounts.services += put<eHospital>(x0 + 1, y0 + 1, 4);
        mCounts.services += put<eFountain>(x0 + 8, y0 + 1, 2);
        mCounts.services += put<eMaintenanceOffice>(x0 + 8, y0 + 4, 2);
        mCounts.services += put<eFountain>(x0 + 1, y0 + 6, 2);
        mCounts.services += put<eWatchpost>(x0 + 1, y0 + 8, 2);
        mCounts.services += put<eTaxOffice>(x0 + 4, y0 + 8, 2);
        mCounts.services += put<eMaintenanceOffice>(x0 + 8, y0 + 8, 2);
        break;
    case woods:
        setTerrain(x0 + 1, y0 + 4, x0 + 9, y0 + 9, static_cast<int>(eTerrain::forest));
        mCounts.workshops += put<eTimberMill>(x0 + 1, y0 + 1, 2);
        mCounts.workshops += put<eTimberMill>(x0 + 8, y0 + 1, 2);
        break;
    case copper:
        setTerrain(x0 + 1, y0 + 5, x0 + 9, y0 + 9, static_cast<int>(eTerrain::copper));
        mCounts.workshops += put<eFoundry>(x0 + 1, y0 + 3, 2);
        mCounts.workshops += put<eArmory>(x0 + 8, y0 + 1, 2);
        mCounts.workshops += put<eFoundry>(x0 + 4, y0 + 1, 2);
        break;
    case processing:
        mCounts.workshops += put<eOlivePress>(x0 + 1, y0 + 1, 2);
        mCounts.workshops += put<eWinery>(x0 + 8, y0 + 1, 2);
        mCounts.workshops += put<eWinery>(x0 + 1, y0 + 8, 2);
        mCounts.workshops += put<eOlivePress>(x0 + 8, y0 + 8, 2);
        break;
    case wall:
        putWall(x0, y0);
        break;
    default:
        break;
    }
}

void eSoakCity::putAgora(int x0, int y0, bool left) {
    eGameBoard& b = *mBoard;
    // The agora's strip of road is the block's road line: on the left the
    // agora of orientation 0 keeps its road in its first column, on the
    // right the one of orientation 1 in its last.
    const int x = left ? x0 : x0 + sBlock - 2;
    const int y = y0 + 1;
    const auto agora = placeTestAgora<eCommonAgora>(b, x, y, left ? 0 : 1, sCity);
    const int roadX = left ? x : x + 2;
    for(int ry = y; ry < y + agora->height(); ry++) {
        eTile* const t = tileAtXY(&b, roadX, ry);
        if(auto* const road = t ? dynamic_cast<eRoad*>(t->building().get()) : nullptr) {
            road->setAgora(agora.get());
        }
    }
    mCounts.agoras++;
    if(left) {
        mCounts.vendors += putVendor<eFoodVendor>(b, *agora, 0, eResourceType::food);
        mCounts.vendors += putVendor<eFleeceVendor>(b, *agora, 1, eResourceType::fleece);
        mCounts.vendors += putVendor<eOilVendor>(b, *agora, 2, eResourceType::oliveOil);
    } else {
        mCounts.vendors += putVendor<eWineVendor>(b, *agora, 0, eResourceType::wine);
        mCounts.vendors += putVendor<eArmsVendor>(b, *agora, 1, eResourceType::armor);
        mCounts.vendors += putVendor<eFoodVendor>(b, *agora, 2, eResourceType::food);
    }
}

void eSoakCity::putPalace(int x0, int y0) {
    placeTestPalace(*mBoard, x0 + 1, y0 + 1, false, sCity);
}

void eSoakCity::putWall(int x0, int y0) {
    eGameBoard* const b = mBoard.get();
    mCounts.towers += put<eTower>(x0 + 1, y0 + 1, 2);
    mCounts.towers += put<eTower>(x0 + 8, y0 + 1, 2);
    // Two tiles thick between the towers, where archers walk.
    for(int x = x0 + 3; x <= x0 + 7; x++) {
        for(int y = y0 + 1; y <= y0 + 2; y++) {
            mCounts.walls += b->placeBuilding(x, y, x, y, [b]() -> std::shared_ptr<eBuilding> {
                return makeSelfRef<eWall>(b, sCity);
            }, sPlayer, sCity);
        }
    }
}
