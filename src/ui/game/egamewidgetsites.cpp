// The site tests and path tools of the build modes: shore sites, the pier
// and its trade post, road and column paths, bridge spans, river links and
// agora sites. None of them changes the board.
#include <SDL_rect.h>

#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eknownendpathfinder.h"
#include "board/epathfinder.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/eroad.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldboard.h"
#include "ui/game/ebuildpaths.h"
#include "ui/game/egamewidget.h"

namespace {

// Exists, holds no building and no character, is not below higher ground,
// and carries only markers that do not block building.
bool freeForShoreBuilding(const eTile* tile) {
    // The null test comes first because the tests after it read the tile.
    if(!tile || tile->building() || !tile->characters().empty()) return false;
    if(tile->elevationEdge()) return false;
    for(const auto& b : tile->banners()) {
        const int k = b ? b->type() : -1;
        // A null entry counts as kind -1, which is not in the accepted list, so it blocks the site
        // just as an unlisted marker does.
        if(k != 5 && k != 6 && k != 10 && k != 13) return false;
    }
    return true;
}

// The match is exact, not by bit mask: a tile that carries t together with another terrain bit
// fails, and so does a null tile.
bool siteTerrainIs(const eTile* tile, eTerrain t) { return tile && tile->terrain() == t; }

// A search from the hovered tile to the pressed tile over the tiles the
// entry test accepts: tiles up to 100 steps away are expanded, so the
// pressed tile is found up to 101 steps away. The finder's grid only
// reaches as far as its limit, so the search runs with 101 and takes an
// end no further than 101 steps: with every step costing 1 the breadth-
// first order is the same, and so is the path found.
bool pathToPressTile(const eGameWidget& view, const ePathFinderBase::eTileTest& enter,
                     std::vector<eOrientation>& path) {
    constexpr int expanded = 100;
    eGameBoard* const board = view.board();
    if(!board) return false;
    eTile* const start = tileAtXY(board, view.hoverX(), view.hoverY());
    if(!start) return false;
    const int px = view.pressX();
    const int py = view.pressY();
    ePathFinder finder(enter, [px, py](eTileBase* t) { return t->x() == px && t->y() == py; });
    const SDL_Rect bounds{0, 0, board->width(), board->height()};
    if(!finder.findPath(bounds, start, expanded + 1, true, board->width(), board->height())) {
        return false;
    }
    if(finder.distance() > expanded + 1) return false;
    // The list is cleared only once a path within reach is known, so a search that finds none
    // leaves the caller's old directions in place.
    path.clear();
    return finder.extractDirections(path);
}

} // namespace

// Accepts just the centre tile of an agora space, so the other tiles of the same space give false.
// A space whose agora already has a vendor for mask is refused, as is one without an agora.
bool eGameWidget::isFreeAgoraSpace(int x, int y, eResourceType mask) const {
    eTile* const tile = tileAtXY(mBoard.get(), x, y);
    if(!tile) return false;
    const auto space = dynamic_cast<eAgoraSpace*>(tile->building().get());
    if(!space || space->type() != eBuildingType::agoraSpace) return false;
    if(space->centreTile() != tile) return false;
    const eAgoraBase* const agora = space->agora();
    return agora && !agora->vendor(mask);
}

// Searches from the tile to the viewed city's river entry over tiles whose terrain is exactly
// water, with a limit of 1000. A tile that is not water, or a city without an entry tile, gives
// false before any search.
bool eGameWidget::isRiverConnected(int x, int y) const {
    eGameBoard* const board = mBoard.get();
    eTile* const tile = tileAtXY(board, x, y);
    if(!siteTerrainIs(tile, eTerrain::water)) return false;
    eTile* const entry = board->riverEntryTile(mViewedCity);
    if(!entry) return false;
    if(entry == tile) return true;
    eKnownEndPathFinder finder([](eTileBase* t) { return t->terrain() == eTerrain::water; },
                               entry);
    const SDL_Rect bounds{0, 0, board->width(), board->height()};
    return finder.findPath(bounds, tile, 1000, true, board->width(), board->height());
}

// The footprint is x to x + 1 and y - 1 to y, so (x, y) is not its lowest corner. All four tiles
// must be free, but the shore tests look from (x, y) alone. The first test that passes gives the
// orientation, which stays untouched on false.
bool eGameWidget::shoreSite2x2(int x, int y, int& orientation) const {
    eGameBoard* const board = mBoard.get();
    for(int dx = 0; dx < 2; dx++) {
        for(int dy = -1; dy <= 0; dy++) {
            if(!freeForShoreBuilding(tileAtXY(board, x + dx, y + dy))) return false;
        }
    }
    eTile* const tile = tileAtXY(board, x, y);
    bool (*const tests[4])(eTile*) = {isShoreSiteA, isShoreSiteB, isShoreSiteC, isShoreSiteD};
    for(int o = 0; o < 4; o++) {
        if(tests[o](tile)) {
            orientation = o;
            return true;
        }
    }
    return false;
}

bool eGameWidget::shoreSite3x3(int x, int y, int& orientation) const {
    eGameBoard* const board = mBoard.get();
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            if(!freeForShoreBuilding(tileAtXY(board, x + dx, y + dy))) return false;
        }
    }
    struct eRow {
        int ax, ay, bx, by;
        bool (*test)(eTile*);
    };
    // Each row holds the offsets of two tiles from the centre and the shore test both must pass;
    // the row's index is the orientation. For orientation 1 these are (x, y) and (x, y + 1). The
    // rows are tried in order, so an earlier orientation wins when several fit.
    const eRow rows[4] = {{-1, 0, 0, 0, isShoreSiteA},
                          {0, 0, 0, 1, isShoreSiteB},
                          {-1, 1, 0, 1, isShoreSiteC},
                          {-1, 1, -1, 0, isShoreSiteD}};
    for(int o = 0; o < 4; o++) {
        const eRow& r = rows[o];
        eTile* const a = tileAtXY(board, x + r.ax, y + r.ay);
        eTile* const b = tileAtXY(board, x + r.bx, y + r.by);
        if(a && b && r.test(a) && r.test(b)) {
            orientation = o;
            return true;
        }
    }
    return false;
}

bool eGameWidget::canBuildPier(int x, int y, int& orientation, eCityId cityId, int playerId,
                               bool editor) const {
    int o = 0;
    if(!shoreSite2x2(x, y, o)) return false;
    // Offsets from the pier's tile to the lowest corner of the 4 x 4 trade post, by orientation.
    // They place it flush against the 2 x 2 pier: at orientation 0 the pier covers y - 1 to y and
    // the post y + 1 to y + 4; at orientation 3 the post starts at x + 2, just past the pier's x +
    // 1.
    static const int offsets[4][2] = {{-1, 1}, {-4, -2}, {-1, -5}, {2, -2}};
    const int x0 = x + offsets[o][0];
    const int y0 = y + offsets[o][1];
    if(!mBoard->canBuildRect(x0, x0 + 4, y0, y0 + 4, editor, cityId, playerId, false, false, 0)) {
        return false;
    }
    // Written only after both the shore and the post have passed, so a pier without room for its
    // post leaves the caller's orientation alone.
    orientation = o;
    return true;
}

bool eGameWidget::canBuildNextToRoad(eTile* tile, eCityId cityId, int playerId,
                                     bool editor) const {
    eGameBoard* const board = mBoard.get();
    return board && tile && board->canBuildNextToRoad(tile, cityId, playerId, editor);
}

bool eGameWidget::findRoadPath(std::vector<eOrientation>& path) const {
    // The editor accepts a wider set of terrains. One bit shared with the mask is enough for a
    // tile to pass.
    const eTerrain mask = mEditorMode ? static_cast<eTerrain>(59) : eTerrain::buildable;
    return pathToPressTile(*this, [mask](eTileBase* t) {
        if(static_cast<int>(t->terrain() & mask) == 0) return false;
        // An empty tile's type is negative.
        const int b = static_cast<int>(t->buildingType());
        // Existing roads stay passable, so a new road may run along or across them; other
        // buildings with a positive type stop the path.
        if(b > 0 && b != static_cast<int>(eBuildingType::road)) return false;
        return !t->elevationEdge() || t->walkableSlope();
    }, path);
}

// Stricter than the road search: the terrain mask is the same in the editor, and a tile under
// higher ground is refused even if its slope can be walked. Building types 72 to 74 may be
// crossed.
bool findColumnPath(const eGameWidget& view, std::vector<eOrientation>& path) {
    return pathToPressTile(view, [](eTileBase* t) {
        if(static_cast<int>(t->terrain() & eTerrain::buildable) == 0) return false;
        if(t->elevationEdge()) return false;
        const int b = static_cast<int>(t->buildingType());
        return b <= 0 || (b >= 72 && b <= 74);
    }, path);
}

// Collects the tiles of a bridge from p to the far side in walking order. On failure the list
// comes back empty, but alongY may already be true, so read it only after a true result.
bool findBridgeSpan(const eGameWidget& view, eTile* p, eTerrain t, std::vector<eTile*>& tiles,
                    bool& alongY) {
    (void)view;
    tiles.clear();
    alongY = false;
    if(!p || p->building() || !p->isTerrainBorder(t)) return false;
    eTile* const xm = p->neighbour(eOrientation::topLeft);
    eTile* const xp = p->neighbour(eOrientation::bottomRight);
    eTile* const ym = p->neighbour(eOrientation::topRight);
    eTile* const yp = p->neighbour(eOrientation::bottomLeft);
    if(!xm || !xp || !ym || !yp) return false;
    // The walk goes along one axis; the sides are the other axis.
    const auto walk = [&](eTile* minus, eTile* plus, eOrientation dMinus, eOrientation dPlus,
                          eOrientation side1, eOrientation side2, eTile* s1, eTile* s2) {
        eOrientation d;
        // The bridge runs towards the side where t continues. With t on both sides p lies in the
        // middle of a stretch and is refused; with t on neither, the walk ends at once and the
        // span is p alone.
        if(plus->terrain() == t) {
            if(minus->terrain() == t) return false;
            d = dPlus;
        } else {
            d = dMinus;
        }
        tiles.push_back(p);
        eTile* last = p;
        for(;;) {
            eTile* const next = last->neighbour(d);
            // A bridge tile ends the walk before it is added. If its terrain is still t, the test
            // of the tile beyond then rejects the span, so a new bridge cannot run into an old
            // one.
            if(!next || next->isBridge() || next->terrain() != t) break;
            tiles.push_back(next);
            last = next;
            // The border tile at the far side belongs to the span. With three tiles of t after p,
            // the third being a border, the list holds four tiles.
            if(next->isTerrainBorder(t)) break;
        }
        eTile* const a = last->neighbour(side1);
        eTile* const b = last->neighbour(side2);
        eTile* const beyond = last->neighbour(d);
        if(!a || !b || !beyond) return false;
        if(!a->isTerrainBorder(t) || !b->isTerrainBorder(t)) return false;
        if(beyond->terrain() == t) return false;
        return !s1->building() && !s2->building();
    };
    bool ok = false;
    // The x axis is tried first. If both pairs of neighbours are borders and the walk along x
    // fails, the y axis is not tried.
    if(ym->isTerrainBorder(t) && yp->isTerrainBorder(t)) {
        ok = walk(xm, xp, eOrientation::topLeft, eOrientation::bottomRight, eOrientation::topRight,
                  eOrientation::bottomLeft, ym, yp);
    } else if(xm->isTerrainBorder(t) && xp->isTerrainBorder(t)) {
        alongY = true;
        ok = walk(ym, yp, eOrientation::topRight, eOrientation::bottomLeft, eOrientation::topLeft,
                  eOrientation::bottomRight, xm, xp);
    }
    if(!ok) tiles.clear();
    return ok;
}

// Reads the directions from back to front and calls fn before each step, then once for the final
// tile: three directions give four calls, an empty list gives one. Leaving the map ends the walk
// early.
void walkBuildPath(eTile* t, const std::vector<eOrientation>& path,
                   const std::function<void(eTile*)>& fn) {
    for(auto it = path.rbegin(); it != path.rend(); ++it) {
        if(!t) return;
        fn(t);
        t = t->neighbour(*it);
    }
    if(t) fn(t);
}

// The editor skips the ownership test, but the tile must still be empty and belong to the viewed
// city. Outside the editor a missing world board means no.
bool bridgeTileAllowed(const eGameWidget& view, const eTile* t, int player) {
    if(!t || t->building()) return false;
    if(t->cityId() != view.viewedCity()) return false;
    if(view.editorMode()) return true;
    const eGameBoard* const board = view.board();
    const eWorldBoard* const world = board ? board->worldBoard() : nullptr;
    return world && world->cityPlayer(t->cityId()) == player;
}

// A road that already belongs to an agora is not free, which keeps two agoras from sharing one
// stretch.
bool isFreeRoad(eTile* tile) {
    if(!tile || !tile->hasRoad()) return false;
    const auto road = dynamic_cast<eRoad*>(tile->building().get());
    return road && !road->agora();
}

// Builds the site whose road run ends at s, its highest tile. An empty list means no site;
// otherwise it holds 6 road tiles and then 12 band tiles. For o = 2 and s at (10, 10) the run is x
// 5 to 10 at y 10, and the band lies at y 11 and 12.
void eGameWidget::agoraSiteAt(std::vector<eTile*>& tiles, eTile* s, int o, eCityId cityId,
                              int playerId) const {
    tiles.clear();
    eGameBoard* const board = mBoard.get();
    if(!board || !s || o < 0 || o > 3) return;
    const bool alongX = o >= 2;
    // The run: offsets -5..0 along its axis; the band lines beside it.
    const int side = (o == 0 || o == 2) ? 1 : -1;
    std::vector<eTile*> run;
    for(int k = -5; k <= 0; k++) {
        eTile* const t = alongX ? tileAtXY(board, s->x() + k, s->y())
                                : tileAtXY(board, s->x(), s->y() + k);
        if(!isFreeRoad(t)) return;
        run.push_back(t);
    }
    std::vector<eTile*> band;
    for(int line = 1; line <= 2; line++) {
        for(int k = -5; k <= 0; k++) {
            const int x = alongX ? s->x() + k : s->x() + side * line;
            const int y = alongX ? s->y() + side * line : s->y() + k;
            if(!board->canBuildRect(x, x + 1, y, y + 1, mEditorMode, cityId, playerId, false,
                                    false, 0)) {
                return;
            }
            band.push_back(tileAtXY(board, x, y));
        }
    }
    tiles = run;
    tiles.insert(tiles.end(), band.begin(), band.end());
}

// Tries the sites that contain the hovered tile and takes the first that fits, runs along y before
// runs along x. When none fits, tiles is empty and o is unchanged.
void eGameWidget::findAgoraSite(std::vector<eTile*>& tiles, eTile* h, bool both, int& o,
                                eCityId cityId, int playerId) const {
    tiles.clear();
    if(!h) return;
    struct ePhase {
        int x0, y0;
        int first, second, result;
    };
    // Each window of 3 x 3 end tiles keeps h inside the site. In the first, s.y is h.y + 2 to h.y
    // + 4, so the run from s.y - 5 to s.y spans h.y, and s.x to s.x + 2 spans h.x.
    const ePhase phases[4] = {{h->x() - 2, h->y() + 2, 0, 1, 0},
                              {h->x(), h->y() + 2, 1, 0, both ? 0 : 1},
                              {h->x() + 2, h->y() - 2, 2, 3, 2},
                              {h->x() + 2, h->y(), 3, 2, both ? 2 : 3}};
    for(const ePhase& ph : phases) {
        for(int x = ph.x0; x <= ph.x0 + 2; x++) {
            for(int y = ph.y0; y <= ph.y0 + 2; y++) {
                eTile* const s = tileAtXY(mBoard.get(), x, y);
                if(!s) continue;
                std::vector<eTile*> first;
                agoraSiteAt(first, s, ph.first, cityId, playerId);
                if(first.empty()) continue;
                if(!both) {
                    tiles = first;
                    o = ph.result;
                    return;
                }
                std::vector<eTile*> second;
                agoraSiteAt(second, s, ph.second, cityId, playerId);
                if(second.empty()) continue;
                // The list of the odd orientation comes first.
                const bool firstOdd = ph.first % 2 == 1;
                // Both lists share the same road run, so the result has 36 entries with the six
                // road tiles in it twice, at 0 to 5 and again at 18 to 23.
                tiles = firstOdd ? first : second;
                const auto& rest = firstOdd ? second : first;
                tiles.insert(tiles.end(), rest.begin(), rest.end());
                o = ph.result;
                return;
            }
        }
    }
}
