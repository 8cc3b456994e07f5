// What a release of the left mouse button builds: the terrain tool in the
// editor, else the build mode of the game menu behind the money guard.
#include <algorithm>

#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "campaign/eaibuild.h"
#include "campaign/eworldboard.h"
#include "campaign/edifficulty.h"
#include "text/egametexts.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/game/ebuildingcreators.h"
#include "ui/game/ebuildpaths.h"
#include "ui/game/ebuildrelease.h"
#include "ui/game/ebuildtools.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eminimap.h"

// Takes a positive price and books it as a negative change of the player's drachmas. Editor mode
// books nothing, so callers need no check of their own before charging.
void eBuildRelease::charge(int amount) const {
    if(!view.editorMode()) board.addPlayerDrachmas(player, -amount, 8);
}

// The price depends on the player's difficulty. The argument is a building type, not a build mode:
// the two numberings differ, as in the bridge branch, where mode 71 is priced as type 70.
int eBuildRelease::cost(int type) const {
    return buildingCost(board.playerDifficulty(player), static_cast<eBuildingType>(type));
}

// The index picks a text within group 19, and the tip is aimed at the viewed city.
void eBuildRelease::tip(int index) const {
    view.showTip(ePlayerCityTarget(1, view.viewedCity()), gameText(19, index));
}

int eGameWidget::humanPlayer() const {
    eGameBoard* const board = mBoard.get();
    return board ? board->activePlayerId() : -1;
}

namespace {

// One building at the hovered tile: its footprint side, whether it needs
// fertile ground and whether a success plays the sound.
struct eSingleSite {
    int mode;
    int size;
    bool fertile;
    // False for modes 107 to 112, which therefore build silently.
    bool placed;
};

// The release handler looks here before its other branches, so a row added for a mode handled
// further down, such as 9, would take that branch over. The lookup stops at the first match, so a
// second row for the same mode would have no effect.
constexpr eSingleSite kSingleSites[] = {
    {5, 4, false, true},    {6, 3, true, true},     {7, 3, true, true},
    {8, 3, true, true},     {12, 2, false, true},   {13, 2, false, true},
    {14, 2, false, true},   {16, 2, false, true},   {21, 2, false, true},
    {22, 4, false, true},   {23, 2, false, true},   {24, 2, false, true},
    {25, 2, false, true},   {26, 2, false, true},   {27, 2, false, true},
    {28, 2, false, true},   {29, 2, false, true},   {30, 2, false, true},
    {31, 2, false, true},   {32, 2, false, true},   {33, 2, false, true},
    {35, 4, false, true},   {38, 2, false, true},   {40, 2, false, true},
    {41, 3, false, true},   {42, 5, false, true},   {43, 3, false, true},
    {44, 3, false, true},   {46, 2, false, true},   {47, 5, false, true},
    {48, 3, false, true},   {49, 4, false, true},   {50, 3, false, true},
    {51, 6, false, true},   {52, 4, false, true},   {53, 3, false, true},
    {65, 2, false, true},   {66, 2, false, true},   {67, 4, false, true},
    {68, 2, false, true},   {69, 2, false, true},   {100, 1, false, true},
    {101, 2, false, true},  {102, 2, false, true},  {103, 3, false, true},
    {104, 4, false, true},  {105, 2, false, true},  {106, 1, false, true},
    {107, 1, false, false}, {108, 1, false, false}, {109, 2, false, false},
    {110, 2, false, false}, {111, 3, false, false}, {112, 3, false, false},
    {113, 3, false, true},  {114, 3, false, true},  {115, 4, false, true},
    {116, 4, false, true}};

// Null means the mode is not a single building and one of the later branches has to deal with it.
const eSingleSite* singleSiteOfMode(int mode) {
    for(const eSingleSite& s : kSingleSites) {
        if(s.mode == mode) return &s;
    }
    return nullptr;
}

// A viewed city that the board does not know counts as having none, so the tips about missing
// buildings still appear.
bool cityHasType(const eBuildRelease& r, int type) {
    const eBoardCity* const city = r.board.boardCity(r.view.viewedCity());
    return city && city->countBuildingsMatching(static_cast<eBuildingType>(type)) > 0;
}

bool modeAvailable(const eBuildRelease& r, int mode) {
    return r.board.isBuildingAvailable(r.view.viewedCity(), static_cast<eBuildingMode>(mode));
}

// The tips that point at missing supply or partner buildings, shown after
// every attempt.
void supplyTips(const eBuildRelease& r, int mode) {
    // Shows one or two tips when the city has no building of the type; a b of -1 means there is no
    // second tip.
    const auto missing = [&](int type, int a, int b = -1) {
        if(cityHasType(r, type)) return;
        r.tip(a);
        if(b >= 0) r.tip(b);
    };
    // Stays quiet when the city could not build the partner anyway. The partner is named twice,
    // first by mode and then by type: mode 10 goes with type 21, mode 9 with type 22.
    const auto ifAvailable = [&](int m, int type, int index) {
        if(modeAvailable(r, m) && !cityHasType(r, type)) r.tip(index);
    };
    switch(mode) {
    case 13: ifAvailable(10, 21, 200); ifAvailable(9, 22, 198); break;
    case 14: missing(18, 219, 220); break;
    case 16: missing(19, 217, 218); break;
    case 22: missing(20, 255, 256); break;
    // Modes 29, 30, 31 and 33 show their first tip unconditionally; only the second depends on
    // what the city has.
    case 29: r.tip(197); ifAvailable(9, 22, 198); break;
    case 30: r.tip(199); ifAvailable(10, 21, 200); break;
    case 31: r.tip(196); ifAvailable(24, 52, 195); break;
    case 33: r.tip(194); ifAvailable(24, 52, 195); break;
    case 40: missing(5, 223); break;
    case 41: missing(7, 222); break;
    case 42: missing(6, 226); break;
    case 43: missing(8, 225); break;
    case 47: missing(12, 244); break;
    case 48: missing(11, 243); break;
    case 49: missing(14, 247); break;
    case 50: missing(13, 246); break;
    case 51: missing(12, 248); break;
    case 69:
        if(!r.board.cityHasPalace(r.view.viewedCity())) r.tip(221);
        break;
    default: break;
    }
}

} // namespace

// Each early return skips the closing steps, so a branch that relies on a tile function, the sound
// or the terrain refresh must run through to the end.
bool eGameWidget::handleBuildRelease() {
    eGameBoard* const board = mBoard.get();
    if(!board) return false;
    eBuildRelease r(*this, *board, humanPlayer());
    // Sorting the two corners lets a drag run in any direction: a press at (7, 3) released at (4,
    // 9) gives x 4 to 7 and y 3 to 9, both ends included.
    r.minX = std::min(mPressX, mHoverX);
    r.maxX = std::max(mPressX, mHoverX);
    r.minY = std::min(mPressY, mHoverY);
    r.maxY = std::max(mPressY, mHoverY);
    const bool terrainEditing = mTerrainEditMenu && mTerrainEditMenu->isVisible();

    if(terrainEditing) {
        r.tileFunction = terrainTool();
        if(!r.tileFunction) {
            mBrushTiles.clear();
            return true;
        }
    } else {
        r.mode = mGameMenu ? mGameMenu->buildMode() : eBuildingMode::none;
        const int mode = static_cast<int>(r.mode);
        if(mode != 0) {
            const eBoardPlayer* const p = board->boardPlayer(r.player);
            // A debt of exactly 1000 still passes and -1001 is refused. A player without a board
            // entry counts as having 0 and passes.
            if((p ? p->treasury() : 0) < -1000) {
                showTip(ePlayerCityTarget(2, -1, r.player), gameText(19, 19));
                return false;
            }
        }
        if(mode == 0) return false;
        if(mode <= 194) {
            eTile* const hover = tileAtXY(board, mHoverX, mHoverY);
            const eCityId city = mViewedCity;
            if(const eSingleSite* const s = singleSiteOfMode(mode)) {
                int x = mHoverX;
                int y = mHoverY;
                // This mode shifts its site by one tile on both axes, so hovering (10, 10) builds
                // at (11, 11). The shifted site is tested first, and a refusal ends the release
                // here.
                if(mode == 5) {
                    x++;
                    y++;
                    if(!board->canBuildAt(x, y, 4, 4, mEditorMode, city, r.player)) return true;
                }
                const bool ok = board->placeBuildingAt(x, y, s->size, s->size, city, r.player,
                                                       mEditorMode, buildingCreator(*this, r.mode),
                                                       s->fertile, false);
                if(ok && s->placed) r.placed = true;
                supplyTips(r, mode);
                // Leaves the build mode after one attempt, successful or not. The closing sound is
                // unaffected because r.mode keeps its own copy.
                if(mode == 51 && mGameMenu) mGameMenu->clearBuildMode();
            } else if(mode == 4) {
                const auto creator = buildingCreator(*this, r.mode);
                for(int x = r.minX; x <= r.maxX; x++) {
                    // Starts one row early because the building is placed at y + 1. A click at y
                    // 10 first tests the rectangle from y 9 and places at y 10, the hovered row,
                    // then tries again one row further. Each spot is tested anew, since earlier
                    // placements in the same drag change the board.
                    for(int y = r.minY - 1; y <= r.maxY; y++) {
                        if(!rectInDragSight(x, y, 2, 2)) continue;
                        if(!board->canBuildRect(x, x + 2, y, y + 2, mEditorMode, city, r.player,
                                                false, false, 0)) {
                            continue;
                        }
                        if(!tileAtXY(board, x, y)) continue;
                        if(board->placeBuildingAt(x, y + 1, 2, 2, city, r.player, mEditorMode,
                                                  creator, false, false)) {
                            r.placed = true;
                        }
                    }
                }
            } else if(mode == 2) {
                if(!hover) return false;
                const auto creator = roadCreator(*this);
                const auto road = [&](eTile* t) {
                    board->placeBuildingAt(t->x(), t->y(), 1, 1, city, r.player, mEditorMode,
                                           creator, false, true);
                };
                std::vector<eOrientation> path;
                // The path is walked from the hovered tile; without a path only that tile gets a
                // road. r.placed stays unset, so roads do not trigger the closing sound.
                if(findRoadPath(path)) walkBuildPath(hover, path, road);
                else road(hover);
            } else if(mode >= 73 && mode <= 75) {
                if(!hover) return false;
                // Passes no placed flag, and the branch returns directly, so columns bypass the
                // closing steps.
                const auto column = placingTileAction(*this, r.mode, r.player, nullptr);
                std::vector<eOrientation> path;
                if(findColumnPath(*this, path)) walkBuildPath(hover, path, column);
                else column(hover);
                return true;
            } else if(mode == 71) {
                if(!hover) return false;
                std::vector<eTile*> span;
                bool alongY = false;
                // Water is tried first and quake ground only if that finds nothing. The second
                // result is judged by whether span is empty.
                if(!findBridgeSpan(*this, hover, eTerrain::water, span, alongY)) {
                    findBridgeSpan(*this, hover, eTerrain::quake, span, alongY);
                }
                // all_of is true for an empty range, hence the separate test. One refused tile
                // cancels the whole bridge.
                const bool ok = !span.empty() &&
                                std::all_of(span.begin(), span.end(),
                                            [&](const eTile* t) {
                                                return bridgeTileAllowed(*this, t, r.player);
                                            });
                if(ok) {
                    for(eTile* const t : span) {
                        // Each tile gets its own road object, linked both ways: the tile knows its
                        // building and the road knows the tile under it.
                        const auto road = newRoad(*board, city);
                        road->setCentreTile(t);
                        road->setTileRect({t->x(), t->y(), 1, 1});
                        t->setBuilding(road);
                        road->addUnderTile(t);
                    }
                    // These roads do not go through placeBuildingAt, so the price is charged here
                    // once for the whole span: five tiles cost five times the price of type 70.
                    r.charge(r.cost(70) * static_cast<int>(span.size()));
                }
            } else if(mode == 3) {
                // Only an existing road off a bridge can take a roadblock, and a second release on
                // the same tile changes nothing.
                if(hover && hover->hasRoad() && !hover->isBridge()) {
                    const auto road = dynamic_cast<eRoad*>(hover->building().get());
                    if(road && !road->roadblock()) road->setRoadblock(true);
                }
            } else if(mode == 9 || mode == 10 || mode == 11 || mode == 37 || mode == 72) {
                // Nothing is built yet: the function runs on each tile in the closing steps. It
                // holds a pointer into r, so it must not outlive this call.
                r.tileFunction = placingTileAction(*this, r.mode, r.player, &r.placed);
                if(mode == 72) board->markTerrainChanged();
            } else if(mode == 15 || mode == 17 || mode == 18) {
                r.tileFunction = makeAnimalTool(*this, r.mode, r.player, &r.placed);
            } else if(mode == 76) {
                r.tileFunction = makeAvenueTool(*this, r.player, &r.placed);
                board->markTerrainChanged();
            } else {
                // The composite handler decides whether the closing steps still run; closing only
                // leaves the switch and carries on to them.
                switch(handleCompositeRelease(r)) {
                case eReleaseEnd::closing: break;
                case eReleaseEnd::returnTrue: return true;
                case eReleaseEnd::returnFalse: return false;
                }
            }
        }
    }

    // The closing steps.
    if(r.tileFunction) {
        // Kind 0, also used when there is no terrain menu, fills the list from the dragged
        // rectangle. Other kinds use the tiles already gathered in mBrushTiles.
        const int brush = mTerrainEditMenu ? mTerrainEditMenu->brushKind() : 0;
        if(brush == 0) {
            mBrushTiles.clear();
            for(int x = r.minX; x <= r.maxX; x++) {
                for(int y = r.minY; y <= r.maxY; y++) {
                    if(!inDragSight(x, y)) continue;
                    if(eTile* const t = tileAtXY(board, x, y)) mBrushTiles.push_back(t);
                }
            }
        }
        for(eTile* const t : mBrushTiles) r.tileFunction(t);
        // Must come before the clear, which empties the list the minimap needs.
        markMiniMapTiles(mBrushTiles);
        mBrushTiles.clear();
    }
    if(terrainEditing) {
        const int tool = mTerrainEditMenu->currentTool();
        // The altitudes are recomputed only now, after the tool has run on all its tiles.
        if(tool >= 1032 && tool <= 1037) {
            updateEdgeAltitudes();
            updateAltitudeRange();
        }
        if(tool == 1060) {
            board->updateCityTiles();
            // The borders moved with the tiles: the maps draw every city's
            // tiles again, the neighbours of the painted ones included.
            for(eMiniMap* const map : miniMaps()) map->scheduleCitiesRedraw();
        }
        board->rebuildFirstMineRegions();
        board->rebuildSecondMineRegions();
        board->markTerrainChanged();
    }
    // One sound per release, however many buildings a drag placed; modes whose building type is 1
    // stay silent.
    if(r.placed && static_cast<int>(buildingTypeOfMode(r.mode)) != 1) {
        mPlaceSoundCount++;
        eSounds::playPlaceBuildingSound();
    }
    return true;
}
