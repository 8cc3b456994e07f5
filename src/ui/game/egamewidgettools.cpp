// The per-tile tools of the build action and the terrain editor: markers,
// animals, avenues, the palace ring, crossing roads, the hippodrome
// variants and the terrain tools.
#include <algorithm>
#include <array>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eavenue.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/eroad.h"
#include "buildings/eruins.h"
#include "buildings/markers/ebanner.h"
#include "buildings/services/epalace.h"
#include "campaign/eaibuild.h"
#include "characters/echaracterfactory.h"
#include "text/egametexts.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/game/ebuildpaths.h"
#include "ui/game/ebuildtools.h"
#include "ui/game/egamewidget.h"
#include "ui/game/escrubbrushes.h"

// ---- markers ----

void addBoarSpawner(eGameBoard& board, eTile* tile, int id) { createBanner(id, tile, &board, 0); }
// These functions differ only in the type number given to createBanner, and the numbers do not
// follow the order of the functions: the land invasion point is 2, while the sea invasion and
// disembark points are 8 and 9.
void addDeerSpawner(eGameBoard& board, eTile* tile, int id) { createBanner(id, tile, &board, 1); }
void addEntryPoint(eGameBoard& board, eTile* tile, int id) { createBanner(id, tile, &board, 3); }
void addExitPoint(eGameBoard& board, eTile* tile, int id) { createBanner(id, tile, &board, 4); }
void addRiverEntryPoint(eGameBoard& board, eTile* tile, int id) {
    createBanner(id, tile, &board, 11);
}
void addRiverExitPoint(eGameBoard& board, eTile* tile, int id) {
    createBanner(id, tile, &board, 12);
}
void addLandInvasionPoint(eGameBoard& board, eTile* tile, int id) {
    createBanner(id, tile, &board, 2);
}
void addSeaInvasionPoint(eGameBoard& board, eTile* tile, int id) {
    createBanner(id, tile, &board, 8);
}
void addDisembarkPoint(eGameBoard& board, eTile* tile, int id) {
    createBanner(id, tile, &board, 9);
}
void addMonsterPoint(eGameBoard& board, eTile* tile, int id) { createBanner(id, tile, &board, 5); }
void addDisasterPoint(eGameBoard& board, eTile* tile, int id) {
    createBanner(id, tile, &board, 6);
}
void addLandSlidePoint(eGameBoard& board, eTile* tile, int id) {
    createBanner(id, tile, &board, 13);
}

// Binds a marker type and an id into an action for one tile. A negative type gives an empty
// action, so the result has to be tested before it is called. The action keeps a pointer to the
// view, which must outlive it, and asks for the board on each call, doing nothing without one.
eTileAction markerTool(eGameWidget& view, int tool, int id) {
    const int type = markerTypeOfTool(tool);
    if(type < 0) return {};
    eGameWidget* const v = &view;
    return [v, type, id](eTile* tile) {
        if(eGameBoard* const board = v->board()) createBanner(id, tile, board, type);
    };
}

// ---- animals and avenues ----

eTileAction makeAnimalTool(eGameWidget& view, eBuildingMode mode, int playerId, bool* placed) {
    // Makes the action that puts one animal on a tile while the city's pens have room. A mode
    // other than goat or sheep is treated as cattle. The city is fixed when the action is made;
    // the counts and the editor mode are read at each tile. placed may be null; otherwise it must
    // outlive the action, which sets it on a success and does not clear it on a failure.
    struct eRow {
        eBuildingType marker;
        eBuildingType pen;
        eCharacterType animal;
        int tip1;
        int tip2;
    };
    eRow row{eBuildingType::cattle, eBuildingType::corral, eCharacterType::cattle2, 252, 253};
    if(mode == eBuildingMode::goat) {
        row = {eBuildingType::goat, eBuildingType::dairy, eCharacterType::goat, 215, 216};
    } else if(mode == eBuildingMode::sheep) {
        row = {eBuildingType::sheep, eBuildingType::cardingShed, eCharacterType::sheep, 211, 212};
    }
    // Held by pointer so that copies of the action share it: once the tips have been shown,
    // whichever copy runs next does nothing.
    const auto full = std::make_shared<bool>(false);
    eGameWidget* const v = &view;
    const eCityId cityId = view.viewedCity();
    return [v, row, full, cityId, playerId, placed](eTile* tile) {
        if(*full) return;
        eGameBoard* const board = v->board();
        if(!board) return;
        const eBoardCity* const city = board->boardCity(cityId);
        if(city) {
            // Each pen gives room for eight animals: with 2 pens and 15 animals the room is 16 -
            // 15 = 1 and one more fits, with 16 it is 0.
            const int room = 8 * city->countBuildingsMatching(row.pen) -
                             city->countBuildingsMatching(row.marker);
            if(room >= 1) {
                const eCharacterType animal = row.animal;
                const bool ok = board->placeAnimal(tile, row.marker, [animal](eGameBoard& b) {
                    return createCharacter(animal, &b);
                }, cityId, playerId, v->editorMode());
                if(placed) *placed = *placed || ok;
                return;
            }
        }
        // Reached without a city as well as without room: the two tips show and the action is
        // spent. A placement that merely fails on its tile has returned above and leaves the
        // action usable for the next one.
        const ePlayerCityTarget target{1, cityId, -1};
        v->showTip(target, gameText(19, row.tip1));
        v->showTip(target, gameText(19, row.tip2));
        *full = true;
    };
}

// Makes the action that places a one-tile avenue. The tile must be found on the board and pass
// canBuildNextToRoad before placeBuilding is tried. A refused tile leaves *placed as it was, so
// one success in a stroke is enough to make it true.
eTileAction makeAvenueTool(eGameWidget& view, int playerId, bool* placed) {
    eGameWidget* const v = &view;
    const eCityId cityId = view.viewedCity();
    return [v, cityId, playerId, placed](eTile* tile) {
        eGameBoard* const board = v->board();
        if(!board || !tile || !tileAtXY(board, tile->x(), tile->y())) return;
        if(!board->canBuildNextToRoad(tile, cityId, playerId, v->editorMode())) return;
        const bool ok = board->placeBuilding(tile->x(), tile->y(), tile->x(), tile->y(),
                                             [board, cityId]() -> std::shared_ptr<eBuilding> {
                                                 return makeSelfRef<eAvenue>(board, cityId);
                                             },
                                             playerId, cityId, v->editorMode(), false, true, 0);
        if(placed) *placed = *placed || ok;
    };
}

// ---- palace ring and crossing roads ----

bool forEachPalaceRingTile(const ePalaceRing& r, const std::function<void(int, int)>& fn) {
    // Visits the tiles of the rectangle x0 to xEnd and y0 to yEnd, ends excluded, that lie outside
    // the palace itself. With x0 = 10 and width = 4, columns 11 to 14 are skipped where y is
    // inside too. The walk stops with false at the first tile that cannot be built on, when fn may
    // already have run for earlier ones; an empty fn makes it a pure test of the ring.
    eGameBoard* const board = r.view->board();
    if(!board) return false;
    for(int x = r.x0; x < r.xEnd; x++) {
        for(int y = r.y0; y < r.yEnd; y++) {
            if(x >= r.x0 + 1 && x <= r.x0 + r.width && y >= r.y0 + 1 && y <= r.y0 + r.height) {
                continue;
            }
            // The bounds go in as x, x + 1, y, y + 1 for a single tile, whereas placeBuilding
            // takes x, y, x, y.
            if(!board->canBuildRect(x, x + 1, y, y + 1, r.view->editorMode(), r.cityId,
                                    r.playerId, false, false, 0)) {
                return false;
            }
            if(fn) fn(x, y);
        }
    }
    return true;
}

// Two tiles of the ring are made as corners, with 1 instead of 0: the one at (x0, y0) and a second
// at the far end of the x side when the preview is flipped, of the y side otherwise. With x0 = 10,
// y0 = 20, xEnd = 16 and yEnd = 26 the second is (15, 20) or (10, 25).
std::shared_ptr<eBuilding> makePalaceTile(const ePalaceRing& r, int x, int y) {
    bool corner = x == r.x0 && y == r.y0;
    if(!corner) {
        corner = r.view->previewFlipped() ? (x == r.xEnd - 1 && y == r.y0)
                                          : (x == r.x0 && y == r.yEnd - 1);
    }
    // Linked to the palace by the placer, once the board has placed it.
    return makeSelfRef<ePalaceTile>(r.view->board(), corner ? 1 : 0, r.cityId);
}

// Places one ring tile and then links it to the palace. The new building is read back from the
// tile because the maker hands it straight to placeBuilding. A refused placement links nothing,
// and a ring without a palace still gets its tiles.
void placePalaceTile(const ePalaceRing& r, int x, int y) {
    eGameBoard* const board = r.view->board();
    eTile* const t = board ? tileAtXY(board, x, y) : nullptr;
    if(!t) return;
    if(!board->placeBuilding(x, y, x, y, [&r, x, y]() { return makePalaceTile(r, x, y); },
                             r.playerId, r.cityId, r.view->editorMode(), false, false, 0)) {
        return;
    }
    if(auto* const tile = dynamic_cast<ePalaceTile*>(t->building().get())) {
        if(r.palace) r.palace->addTile(tile);
    }
}

// Puts a road on a tile of the track and ties it to the piece it crosses. placeBuilding is not
// used, so the centre tile, the rectangle and both directions of the link between road and tile
// are set by hand and must agree. The board and the tile must exist. hippodromePieceAt reads the
// crossed piece back, so the track is still found where the road lies.
std::shared_ptr<eRoad> placeCrossingRoad(eGameWidget& view, eHippodromePiece* piece,
                                         eTile* tile) {
    const auto road = newRoad(*view.board(), view.viewedCity());
    road->setCentreTile(tile);
    road->setTileRect({tile->x(), tile->y(), 1, 1});
    tile->setBuilding(road);
    road->addUnderTile(tile);
    road->setCrossedPiece(piece);
    return road;
}

// ---- preview variants ----

int eGameWidget::currentPreviewVariant() const {
    // An empty list has to be caught here, as the remainder by 0 below is undefined. Otherwise
    // each variant lasts 150 units of preview time and the list starts over: with {0, 4} and a
    // time of 320, 320 / 150 = 2 and 2 % 2 = 0, so variant 0 shows again.
    if(mPreviewVariants.empty()) return -1;
    const int n = static_cast<int>(mPreviewVariants.size());
    return mPreviewVariants[static_cast<size_t>((mPreviewTime / 150) % n)];
}

namespace {

// The hippodrome piece on the tile, or the piece a road there crosses.
eBuilding* hippodromePieceAt(eGameBoard* board, int x, int y) {
    eTile* const tile = tileAtXY(board, x, y);
    if(!tile) return nullptr;
    eBuilding* const b = tile->building().get();
    if(!b) return nullptr;
    if(b->type() == eBuildingType::hippodromePiece) return b;
    if(const auto road = dynamic_cast<eRoad*>(b)) return road->crossedPiece();
    return nullptr;
}

} // namespace

// Rebuilds the list of piece kinds that fit at the hover tile. A city without pieces may start
// with any of the eight. Otherwise the kinds that meet the joining neighbours are taken, less
// those that would open onto a neighbour that does not join. With no joining neighbour the list
// stays empty and currentPreviewVariant returns -1.
void eGameWidget::updateHippodromeVariants() {
    mPreviewVariants.clear();
    eGameBoard* const board = mBoard.get();
    const eBoardCity* const city = board ? board->boardCity(mViewedCity) : nullptr;
    if(!city || city->countBuildingsMatching(eBuildingType::hippodromePiece) == 0) {
        mPreviewVariants = {0, 1, 2, 3, 4, 5, 6, 7};
        return;
    }
    // One edge of the 4 by 4 tiles the new piece would cover, given by the two tiles just outside
    // the ends of that edge.
    struct eSide {
        int ax, ay, bx, by;
        // The kinds of neighbour that have an end facing this edge. They equal the opens of the
        // opposite side.
        std::array<int, 4> joins;
        // The kinds of the new piece that have an end on this edge.
        std::array<int, 4> opens;
    };
    const int hx = mHoverX;
    const int hy = mHoverY;
    // With the hover at (10, 10) the piece covers x 9 to 12 and y 8 to 11, so the first side looks
    // at (8, 8) and (8, 11).
    const eSide sides[4] = {{hx - 2, hy - 2, hx - 2, hy + 1, {0, 4, 5, 7}, {0, 1, 3, 4}},
                            {hx - 1, hy - 3, hx + 2, hy - 3, {1, 2, 6, 7}, {2, 3, 5, 6}},
                            {hx + 3, hy - 2, hx + 3, hy + 1, {0, 1, 3, 4}, {0, 4, 5, 7}},
                            {hx - 1, hy + 2, hx + 2, hy + 2, {2, 3, 5, 6}, {1, 2, 6, 7}}};
    bool has[4] = {};
    bool joins[4] = {};
    for(int i = 0; i < 4; i++) {
        const eSide& s = sides[i];
        eBuilding* const a = hippodromePieceAt(board, s.ax, s.ay);
        // Both ends must lie on the same piece. A neighbour shifted along the edge counts as none
        // and neither joins nor excludes a kind.
        if(!a || a != hippodromePieceAt(board, s.bx, s.by)) continue;
        has[i] = true;
        const int kind = static_cast<eHippodromePiece*>(a)->kind();
        joins[i] = std::find(s.joins.begin(), s.joins.end(), kind) != s.joins.end();
    }
    const bool A = joins[0], B = joins[1], C = joins[2], D = joins[3];
    std::vector<int> list;
    // Each list is the overlap of the opens of the joining sides: A has {0, 1, 3, 4} and C has {0,
    // 4, 5, 7}, so together they leave {0, 4}. Pairs must be tested before single sides; with
    // three joining sides the first matching pair decides.
    if(A && C) list = {0, 4};
    else if(A && D) list = {1};
    else if(B && D) list = {2, 6};
    else if(A && B) list = {3};
    else if(B && C) list = {5};
    else if(C && D) list = {7};
    else if(A) list = {0, 1, 3, 4};
    else if(B) list = {2, 3, 5, 6};
    else if(C) list = {0, 4, 5, 7};
    else if(D) list = {1, 2, 6, 7};
    // A neighbour that is there but does not join rules out the kinds opening towards it. If only
    // A joins and an unjoined piece lies on side D, {0, 1, 3, 4} loses 1 and becomes {0, 3, 4}.
    for(int i = 0; i < 4; i++) {
        if(!has[i] || joins[i]) continue;
        const auto& opens = sides[i].opens;
        std::erase_if(list, [&opens](int k) {
            return std::find(opens.begin(), opens.end(), k) != opens.end();
        });
    }
    mPreviewVariants = list;
}

// ---- terrain tools ----

namespace {

// Keeps an altitude in the even range a tile stores.
int clampToolAltitude(int a) { return std::clamp(a, -128, 126); }

// Altitude and slope flags have to change together, so the altitude tools below go through here
// instead of calling setAltitude themselves.
void setToolAltitude(eTile* tile, int a) {
    tile->setAltitude(a);
    tile->updateSlopeFlagsAround();
}

} // namespace

void slopeTool(eTile* tile) {
    if(!tile) return;
    // Read once, because the loop changes the altitude as it goes. Two units of altitude make a
    // level, so altitudes 4 and 5 are both level 2.
    const int level = tile->altitude() / 2;
    for(const eOrientation d : {eOrientation::topRight, eOrientation::bottomRight,
                                eOrientation::bottomLeft, eOrientation::topLeft}) {
        const eTile* const n = tile->neighbour(d);
        if(!n) continue;
        const int nl = n->altitude() / 2;
        if(nl > level && tile->altitude() % 2 == 0) setToolAltitude(tile, 2 * nl - 1);
        else setToolAltitude(tile, 2 * level);
    }
}

// Turns the menu's current tool into an action for one tile. The result can be empty, as without a
// board or menu or for tool 1025, and must be tested before use. Tool and parameter are read now,
// so a later change in the menu needs a new action.
std::function<void(eTile*)> eGameWidget::terrainTool() const {
    eGameBoard* const board = mBoard.get();
    if(!board || !mTerrainEditMenu) return {};
    const int tool = mTerrainEditMenu->currentTool();
    const int p = mTerrainEditMenu->toolParameter();
    // Moves by whole levels and drops an odd unit: altitude 5 raised by one level is (2 + 1) * 2 =
    // 6. At the top, 126 raised by two levels would be 130 and is clamped to 126.
    const auto step = [](int levels) {
        return [levels](eTile* t) { setToolAltitude(t, clampToolAltitude((t->altitude() / 2 + levels) * 2)); };
    };
    switch(tool) {
    case 1025: return {};
    case 1026: return addScrub;
    case 1027: return makeScrubAreaTool(&mBrushTiles);
    case 1028: return removeScrub;
    case 1029: return softenScrub;
    case 1030: return [](eTile* t) { t->setRainforest(true); };
    case 1031: return [](eTile* t) { t->setRainforest(false); };
    case 1032: return step(1);
    case 1033: return step(-1);
    case 1034: return step(2);
    case 1035: return step(-2);
    case 1036: {
        const eTile* const press = tileAtXY(board, mPressX, mPressY);
        if(!press) return {};
        // Taken from the pressed tile when the action is made, so the tiles it is run on share one
        // even altitude: a press on 7 levels them to 6.
        const int a = 2 * (press->altitude() / 2);
        return [a](eTile* t) { setToolAltitude(t, a); };
    }
    case 1037: return [](eTile* t) { setToolAltitude(t, 0); };
    case static_cast<int>(eTerrainTool::slope): return slopeTool;
    case static_cast<int>(eTerrainTool::climbable):
        // Flips the flag instead of setting it, as the fish, urchin and zone tools below also do,
        // so a tile visited twice ends as it began.
        return [](eTile* t) { t->setWalkableSlope(!t->walkableSlope()); };
    case 1042: return [](eTile* t) { t->setFish(!t->fish()); };
    case 1043: return [](eTile* t) { t->setUrchin(!t->urchin()); };
    case 1044:
        return [](eTile* t) {
            if(const auto& b = t->building()) b->setOnFire(true);
        };
    case 1045: {
        // The cast is needed because this method is const while the action places a building
        // through the view. The city is read when the action runs, not when it is made as in the
        // avenue tool, and false is passed in place of the editor mode.
        eGameWidget* const v = const_cast<eGameWidget*>(this);
        return [v](eTile* t) {
            eGameBoard* const b = v->board();
            if(!b || !t || !tileAtXY(b, t->x(), t->y())) return;
            const eCityId c = v->viewedCity();
            b->placeBuilding(t->x(), t->y(), t->x(), t->y(),
                             [b, c]() -> std::shared_ptr<eBuilding> {
                                 return makeSelfRef<eRuins>(b, c);
                             },
                             v->humanPlayer(), c, false, false, false, 0);
        };
    }
    case 1054: return [](eTile* t) { t->setTerrain(eTerrain::quake); };
    case 1055: return [](eTile* t) { t->setLavaZone(!t->lavaZone()); };
    case 1056: return [](eTile* t) { t->setTidalWaveZone(!t->tidalWaveZone()); };
    case 1057: return [](eTile* t) { t->setLandSlideZone(!t->landSlideZone()); };
    // The menu's parameter is a city id here, and the id of the marker in the cases below.
    case 1060: return [p](eTile* t) { t->setCityId(p); };
    case 1040: case 1041: case 1046: case 1047: case 1048: case 1049:
    case 1050: case 1051: case 1052: case 1053: case 1058: case 1059:
        return markerTool(*const_cast<eGameWidget*>(this), tool, p);
    default: {
        // A tool number without a case of its own is used directly as a terrain value, so a new
        // tool that is not a terrain needs a case above.
        const eTerrain terrain = static_cast<eTerrain>(tool);
        return [terrain](eTile* t) { t->setTerrain(terrain); };
    }
    }
}
