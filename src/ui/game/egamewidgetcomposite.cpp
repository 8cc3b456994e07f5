// The build modes whose release is more than one standard placement:
// erase, shore buildings, trade posts, the horse ranch, gatehouse,
// stadium, palace, agoras, monuments, sanctuaries, heroes' halls,
// pyramids and the hippodrome.
#include <algorithm>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdpointer.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/culture/estadium.h"
#include "buildings/eroad.h"
#include "buildings/military/egatehouse.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/production/efishery.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/eurchinquay.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/esanctuarylayout.h"
#include "buildings/services/epalace.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eaibuild.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "text/egametexts.h"
#include "ui/game/ebuildingcreators.h"
#include "ui/game/ebuildpreview.h"
#include "ui/game/ebuildrelease.h"
#include "ui/game/ebuildtools.h"
#include "ui/game/eeraseselection.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"

// Carries out the release of the mouse button for build modes that need more than one standard
// placement. handleCompositeRelease, at the end, picks a release function by mode number. That
// function reads the hovered tile from the shared eBuildRelease, tests the site and then either
// links tiles and buildings by hand or goes through the board's own placement. Composite buildings
// have their parts tested before the first one is placed, so a refused site leaves no half behind.
// Erasing can outlast the release: eEraseCopy keeps the chosen buildings, sorted in three sets,
// until a question is answered.
struct eEraseCopy {
    std::vector<eStdPointer<eBuilding>> sets[3];
};

// Runs when the player accepts the question raised by eraseRect. It sorts the kept pointers back
// into an eEraseSelection by index, so the order of the three sets here must match the one in
// eraseRect.
void eraseConfirmed(eGameWidget& view, int playerId, int cost, const eEraseCopy& copy) {
    eEraseSelection sel;
    std::set<eBuilding*>* const sets[3] = {&sel.plainBuildings, &sel.palaceAndSanctuaries,
                                           &sel.agorasWithVendors};
    for(int i = 0; i < 3; i++) {
        for(const auto& p : copy.sets[i]) {
            eBuilding* const b = p.get();
            // Buildings may have gone since the question was shown, and eraseRect has already made
            // a first erasing pass. Dropping null and deleted ones keeps them from being erased
            // and charged again.
            if(b && !b->deleted()) sets[i]->insert(b);
        }
    }
    const int n = eraseBuildingSets(sel, true);
    eGameBoard* const board = view.board();
    // The price is added as a negative amount: 3 erased buildings at a cost of 2 add -6 drachmas.
    // The editor pays nothing.
    if(board && !view.editorMode() && board->boardPlayer(playerId)) {
        board->addPlayerDrachmas(playerId, -n * cost, 8);
    }
}

namespace {

eGameMenu* releaseMenu(const eBuildRelease& r) { return r.view.gameMenu(); }

void clearReleaseMode(const eBuildRelease& r) {
    if(eGameMenu* const m = releaseMenu(r)) m->clearBuildMode();
}

// The tile belongs to the viewed city and, outside the editor, the city
// to the player.
bool cityTileOk(const eBuildRelease& r, const eTile* t) {
    // A null tile fails here, so rectangles reaching past the map are refused by cityRectOk
    // without a bounds test of their own.
    if(!t || t->cityId() != r.view.viewedCity()) return false;
    if(r.view.editorMode()) return true;
    eWorldBoard* const world = r.board.worldBoard();
    return world && world->cityPlayer(t->cityId()) == r.player;
}

// The ends x0 + w and y0 + h are not included: (5, 8, 2, 2) tests tiles 5 to 6 by 8 to 9. One bad
// tile refuses the whole rectangle.
bool cityRectOk(const eBuildRelease& r, int x0, int y0, int w, int h) {
    for(int x = x0; x < x0 + w; x++) {
        for(int y = y0; y < y0 + h; y++) {
            if(!cityTileOk(r, tileAtXY(&r.board, x, y))) return false;
        }
    }
    return true;
}

// The rectangle passes the site test and the placement's own stricter
// rule (no building but a road below higher ground), so a part placed
// there will stand.
bool placeableRect(const eBuildRelease& r, int x0, int y0, int w, int h) {
    // canBuildRect takes its ends as one past the last tile, hence x0 + w and y0 + h.
    if(!r.board.canBuildRect(x0, x0 + w, y0, y0 + h, r.view.editorMode(), r.view.viewedCity(),
                             r.player, false, false, 0)) {
        return false;
    }
    for(int x = x0; x < x0 + w; x++) {
        for(int y = y0; y < y0 + h; y++) {
            const eTile* const t = tileAtXY(&r.board, x, y);
            if(!t || t->elevationEdge()) return false;
        }
    }
    return true;
}

// placeableRect of the footprint anchored at (x, y).
bool placeableAt(const eBuildRelease& r, int x, int y, int w, int h) {
    // anchorFootprint turns the anchor into the rectangle's first corner by changing x and y. They
    // are this function's own copies, so the caller's coordinates stay as they were.
    eGameBoard::anchorFootprint(w, h, x, y);
    return placeableRect(r, x, y, w, h);
}

// Fills in the viewed city, the player and the editor flag from the release, and hands back the
// board's answer. Its callers here make no r.charge call of their own.
bool placeReleaseAt(eBuildRelease& r, int x, int y, int w, int h, const eBuildingCreator& creator) {
    return r.board.placeBuildingAt(x, y, w, h, r.view.viewedCity(), r.player,
                                   r.view.editorMode(), creator, false, false);
}

// Wraps a building that already exists as a creator, so that parts can be made and tied to each
// other before they are placed. Each call returns the same object, so one creator serves one
// placement only.
template <typename T>
eBuildingCreator holdingCreator(const std::shared_ptr<T>& b) {
    return [b]() -> std::shared_ptr<eBuilding> { return b; };
}

// Links the building to every existing tile of the rectangle, x-major.
void linkRect(const eBuildRelease& r, const std::shared_ptr<eBuilding>& b, int x0, int y0, int w,
              int h) {
    for(int x = x0; x < x0 + w; x++) {
        for(int y = y0; y < y0 + h; y++) {
            // The link goes both ways, tile to building and building to tile. No ownership or site
            // test is made here, so callers must have checked the rectangle first.
            if(eTile* const t = tileAtXY(&r.board, x, y)) {
                t->setBuilding(b);
                b->addUnderTile(t);
            }
        }
    }
}

// Whether the first water tile of the rectangle reaches the river entry.
bool waterConnected(const eBuildRelease& r, int x0, int y0, int w, int h) {
    for(int x = x0; x < x0 + w; x++) {
        for(int y = y0; y < y0 + h; y++) {
            const eTile* const t = tileAtXY(&r.board, x, y);
            // The first water tile found decides; later ones are not looked at. A rectangle
            // without water counts as not connected.
            if(t && t->terrain() == eTerrain::water) return r.view.isRiverConnected(x, y);
        }
    }
    return false;
}

// Walks the dragged rectangle once. Forest is cleared on the spot, while buildings are only
// gathered and then erased together after the walk, so no building disappears while its tiles are
// still being visited. A palace, a sanctuary or an agora with vendors among them leads to a
// question.
eReleaseEnd eraseRect(eBuildRelease& r) {
    eEraseSelection sel;
    const int cost = r.cost(0);
    int sum = 0;
    eWorldBoard* const world = r.board.worldBoard();
    for(int x = r.minX; x <= r.maxX; x++) {
        for(int y = r.minY; y <= r.maxY; y++) {
            if(!r.view.inDragSight(x, y)) continue;
            eTile* const t = tileAtXY(&r.board, x, y);
            if(!t) continue;
            // Outside the editor the tile's city must belong to the player, but unlike in
            // cityTileOk it need not be the viewed one.
            if(!r.view.editorMode() && (!world || world->cityPlayer(t->cityId()) != r.player)) {
                continue;
            }
            if(const auto& b = t->building()) {
                // A building takes precedence over the terrain under it, and a burning one is left
                // alone. The selection holds sets, so a building covering several dragged tiles is
                // entered once and paid for once.
                if(!b->isOnFire()) addToEraseSets(sel, b.get());
            } else if(t->terrain() == eTerrain::forest ||
                      t->terrain() == eTerrain::choppedForest) {
                t->setTerrain(eTerrain::dry);
                if(eBoardCity* const city = r.board.boardCity(t->cityId())) {
                    city->incForestTileChanges();
                }
                sum += cost;
            }
        }
    }
    const int erased = eraseBuildingSets(sel, false);
    // Cleared forest tiles and erased buildings cost the same. With a cost of 2, three forest
    // tiles and two buildings come to 6 + 4 = 10.
    r.charge(sum + cost * erased);
    r.board.markTerrainChanged();
    int title = 0;
    int text = 0;
    // Only one question is shown. When both guarded sets hold something, the palace and sanctuary
    // text wins, but the answer still covers both, since all three sets are copied below.
    if(!sel.palaceAndSanctuaries.empty()) {
        title = 104;
        text = 105;
    } else if(!sel.agorasWithVendors.empty()) {
        title = 16;
        text = 17;
    } else {
        return eReleaseEnd::returnFalse;
    }
    // The selection holds raw pointers and ends with this function, while the answer may come much
    // later. The copy is shared so that the callback can be copied without copying the lists.
    auto copy = std::make_shared<eEraseCopy>();
    const std::set<eBuilding*>* const sets[3] = {&sel.plainBuildings, &sel.palaceAndSanctuaries,
                                                 &sel.agorasWithVendors};
    for(int i = 0; i < 3; i++) {
        for(eBuilding* const b : *sets[i]) copy->sets[i].emplace_back(b);
    }
    // The callback takes the view, player and cost by value instead of holding on to r, which
    // belongs to this release alone.
    eGameWidget* const v = &r.view;
    const int player = r.player;
    r.view.showQuestion(gameText(5, title), gameText(5, text),
                        [v, player, cost, copy]() { eraseConfirmed(*v, player, cost, *copy); });
    return eReleaseEnd::closing;
}

// Places a fishery or an urchin quay, which differ only in class and cost index. shoreSite2x2
// accepts the hovered shore and fills in the orientation o that the building is made with.
eReleaseEnd releaseShore2x2(eBuildRelease& r, bool fishery) {
    const int hx = r.view.hoverX();
    const int hy = r.view.hoverY();
    int o = 0;
    if(!r.view.shoreSite2x2(hx, hy, o) || !cityRectOk(r, hx, hy - 1, 2, 2)) {
        return eReleaseEnd::closing;
    }
    r.placed = true;
    std::shared_ptr<eBuilding> b;
    if(fishery) b = makeSelfRef<eFishery>(&r.board, o, r.view.viewedCity());
    else b = makeSelfRef<eUrchinQuay>(&r.board, o, r.view.viewedCity());
    b->setCentreTile(tileAtXY(&r.board, hx, hy));
    // The hovered tile is the corner with the lowest x and the highest y: hovering (5, 9) covers 5
    // to 6 by 8 to 9. The same rectangle must be used in cityRectOk, setTileRect and linkRect.
    b->setTileRect({hx, hy - 1, 2, 2});
    linkRect(r, b, hx, hy - 1, 2, 2);
    r.charge(r.cost(fishery ? 28 : 29));
    return eReleaseEnd::closing;
}

// Works like releaseShore2x2, but on a 3 by 3 site centred on the hovered tile, with the further
// demand that its water reaches the river entry. Hovering (5, 9) covers 4 to 6 by 8 to 10.
eReleaseEnd releaseWharf(eBuildRelease& r) {
    const int hx = r.view.hoverX();
    const int hy = r.view.hoverY();
    int o = 0;
    if(!r.view.shoreSite3x3(hx, hy, o) || !cityRectOk(r, hx - 1, hy - 1, 3, 3)) {
        return eReleaseEnd::closing;
    }
    r.placed = true;
    if(!waterConnected(r, hx - 1, hy - 1, 3, 3)) {
        r.tip(25);
        return eReleaseEnd::closing;
    }
    const auto w = makeSelfRef<eTriremeWharf>(&r.board, o, r.view.viewedCity());
    w->setCentreTile(tileAtXY(&r.board, hx, hy));
    w->setTileRect({hx - 1, hy - 1, 3, 3});
    linkRect(r, w, hx - 1, hy - 1, 3, 3);
    r.charge(r.cost(60));
    return eReleaseEnd::closing;
}

// The world city a new trade post trades with; null for an index that
// names none.
std::shared_ptr<eWorldCity> tradeCity(const eBuildRelease& r) {
    eWorldBoard* const world = r.board.worldBoard();
    // Without a menu the index is -1, which the range test below turns into null. Callers then
    // build no trade post.
    const int i = releaseMenu(r) ? releaseMenu(r)->tradeCityIndex() : -1;
    if(!world || i < 0 || i >= static_cast<int>(world->cities().size())) return nullptr;
    return world->cityAt(i);
}

// Places a pier on the shore and its trade post inland as one unit. The pier is linked to its
// tiles by hand, while the trade post goes through the board's placement.
eReleaseEnd releasePier(eBuildRelease& r) {
    const int hx = r.view.hoverX();
    const int hy = r.view.hoverY();
    const eCityId city = r.view.viewedCity();
    int o = 0;
    if(!r.view.canBuildPier(hx, hy, o, city, r.player, r.view.editorMode()) ||
       !cityRectOk(r, hx, hy - 1, 2, 2)) {
        return eReleaseEnd::closing;
    }
    r.placed = true;
    if(!waterConnected(r, hx, hy - 1, 2, 2)) {
        r.tip(25);
        return eReleaseEnd::closing;
    }
    // Offset from the hovered tile to the trade post's anchor, indexed by the pier's orientation,
    // which must be 0 to 3. With o = 1 and the pointer at (20, 30), the post is anchored at (17,
    // 30).
    static const int anchors[4][2] = {{0, 3}, {-3, 0}, {0, -3}, {3, 0}};
    const int ax = hx + anchors[o][0];
    const int ay = hy + anchors[o][1];
    const auto worldCity = tradeCity(r);
    // Both parts stand or neither: the trade post's site passes the
    // placement's own rule first.
    if(!worldCity || !placeableAt(r, ax, ay, 4, 4)) return eReleaseEnd::closing;
    const auto p = makeSelfRef<ePier>(&r.board, o, city);
    p->setCentreTile(tileAtXY(&r.board, hx, hy));
    p->setTileRect({hx, hy - 1, 2, 2});
    linkRect(r, p, hx, hy - 1, 2, 2);
    const auto post = makeSelfRef<eTradePost>(&r.board, worldCity.get(), city, 1);
    // The post learns its pier and orientation before it is placed, and the pier is given the post
    // afterwards. Both refer to each other by plain pointer.
    post->setPierOrientation(o);
    post->setUnpackBuilding(p.get());
    placeReleaseAt(r, ax, ay, 4, 4, holdingCreator(post));
    p->setTradePost(post.get());
    clearReleaseMode(r);
    return eReleaseEnd::closing;
}

eReleaseEnd releaseTradePost(eBuildRelease& r) {
    // An index that names no world city places nothing. The build mode ends in either case.
    if(const auto worldCity = tradeCity(r)) {
        r.placed = placeReleaseAt(r, r.view.hoverX(), r.view.hoverY(), 4, 4,
                           tradePostCreator(r.view, worldCity));
    }
    clearReleaseMode(r);
    return eReleaseEnd::closing;
}

// Places a ranch and its enclosure together. Both sites are tested while the ground is still bare,
// so neither test sees the other part, and the offsets must keep the two footprints apart.
eReleaseEnd releaseHorseRanch(eBuildRelease& r) {
    const int hx = r.view.hoverX();
    const int hy = r.view.hoverY();
    if(!placeableAt(r, hx, hy, 3, 3)) return eReleaseEnd::returnTrue;
    static const int offsets[4][2] = {{3, 0}, {-1, -3}, {-4, 1}, {0, 4}};
    // The mask keeps the rotation within the four rows of the table: 5 becomes 1. With rotation 0
    // and the pointer at (10, 10), the enclosure is anchored at (13, 10).
    const int rot = r.view.previewRotation() & 3;
    const int ex = hx + offsets[rot][0];
    const int ey = hy + offsets[rot][1];
    if(!placeableAt(r, ex, ey, 4, 4)) return eReleaseEnd::returnTrue;
    r.placed = true;
    const eCityId city = r.view.viewedCity();
    const auto ranch = makeSelfRef<eHorseRanch>(&r.board, city);
    const auto enclosure = makeSelfRef<eHorseRanchEnclosure>(&r.board, city);
    // Ranch and enclosure are tied to each other before placement, so each already knows its
    // partner when the board receives it.
    enclosure->setRanch(ranch.get());
    ranch->setEnclosure(enclosure.get());
    placeReleaseAt(r, hx, hy, 3, 3, holdingCreator(ranch));
    placeReleaseAt(r, ex, ey, 4, 4, holdingCreator(enclosure));
    r.tip(187);
    // The second tip is for a city that could build a wheat farm but has none yet. A city without
    // a board city counts as having none.
    if(r.board.isBuildingAvailable(city, eBuildingMode::wheatFarm)) {
        const eBoardCity* const c = r.board.boardCity(city);
        if(!c || c->countBuildingsMatching(eBuildingType::wheatFarm) == 0) r.tip(188);
    }
    return eReleaseEnd::closing;
}

// Lays a strip of 5 by 2 tiles: a 2 by 2 block, two gate tiles side by side and a second 2 by 2
// block. Hovering (10, 20) unflipped gives blocks at x 10 to 11 and 13 to 14 with the gates at x
// 12, all on y 19 to 20. Flipped, the strip runs along y from h - 1 to h + 3.
eReleaseEnd releaseGatehouse(eBuildRelease& r) {
    const int k = r.view.hoverX();
    const int h = r.view.hoverY();
    const bool flipped = r.view.previewFlipped();
    const bool editor = r.view.editorMode();
    const eCityId city = r.view.viewedCity();
    const auto rect = [&](int x0, int x1, int y0, int y1) {
        return r.board.canBuildRect(x0, x1, y0, y1, editor, city, r.player, false, false, 0);
    };
    if(!rect(k, k + 2, h - 1, h + 1)) return eReleaseEnd::returnTrue;
    eTile* gates[2] = {flipped ? tileAtXY(&r.board, k, h + 1) : tileAtXY(&r.board, k + 2, h - 1),
                       flipped ? tileAtXY(&r.board, k + 1, h + 1) : tileAtXY(&r.board, k + 2, h)};
    for(eTile* const g : gates) {
        if(!g) return eReleaseEnd::returnTrue;
        // A gate may stand on an existing road, so such a tile skips the site test, which would
        // otherwise ask for free ground.
        if(!g->hasRoad() && !rect(g->x(), g->x() + 1, g->y(), g->y() + 1)) {
            return eReleaseEnd::returnTrue;
        }
        // Needed because a road tile has skipped canBuildRect, the test that is given the city and
        // the player.
        if(!cityTileOk(r, g)) return eReleaseEnd::returnTrue;
    }
    const bool second = flipped ? rect(k, k + 2, h + 2, h + 4) : rect(k + 3, k + 5, h - 1, h + 1);
    if(!second) return eReleaseEnd::returnTrue;
    // From here on the board changes, old roads included, so every refusal has to come before this
    // line.
    const auto g = makeSelfRef<eGatehouse>(&r.board, flipped, city);
    const int w = flipped ? 2 : 5;
    const int hh = flipped ? 5 : 2;
    g->setTileRect({k, h - 1, w, hh});
    for(int x = k; x < k + w; x++) {
        for(int y = h - 1; y < h - 1 + hh; y++) {
            eTile* const t = tileAtXY(&r.board, x, y);
            if(!t) continue;
            // A gate tile's old road goes before the gatehouse's own.
            if(t == gates[0] || t == gates[1]) {
                if(const auto& old = t->building()) old->erase();
            }
            t->setBuilding(g);
            g->addUnderTile(t);
            g->setCentreTile(t);
        }
    }
    // The gate roads come after the loop that gave every tile to the gatehouse. They then become
    // the building of their two tiles, while the gatehouse still counts those tiles among its own.
    for(eTile* const t : gates) {
        const auto road = newRoad(r.board, city);
        road->setTileRect({t->x(), t->y(), 1, 1});
        road->setCoveringGatehouse(g.get());
        road->addUnderTile(t);
        t->setBuilding(road);
        road->setCentreTile(t);
    }
    r.placed = true;
    r.charge(r.cost(59));
    return eReleaseEnd::closing;
}

// A city that already has its stadium is refused. The 10 by 5 site is tested as two 5 by 5 halves
// and then placed as a single building.
eReleaseEnd releaseStadium(eBuildRelease& r) {
    const eCityId city = r.view.viewedCity();
    if(r.board.cityHasFlag(city)) return eReleaseEnd::returnTrue;
    const bool flipped = r.view.previewFlipped();
    const int hx = r.view.hoverX();
    const int hy = r.view.hoverY();
    const int w = flipped ? 5 : 10;
    const int h = flipped ? 10 : 5;
    eTile* const a = tileAtXY(&r.board, hx, hy);
    // The second half lies five tiles further along the long side: (15, 10) for a first half at
    // (10, 10) unflipped. A missing first tile leaves b null too, and the loop refuses either.
    eTile* const b = a ? a->tileRel(flipped ? 0 : 5, flipped ? 5 : 0) : nullptr;
    for(eTile* const t : {a, b}) {
        if(!t || !r.board.canBuildAt(t->x(), t->y(), 5, 5, r.view.editorMode(), city, r.player)) {
            return eReleaseEnd::returnTrue;
        }
    }
    r.placed = placeReleaseAt(r, hx, hy, w, h, buildingCreator(r.view, eBuildingMode::stadium));
    clearReleaseMode(r);
    const eBoardCity* const c = r.board.boardCity(city);
    // Tip 227 is for a city without a gymnasium.
    if(!c || c->countBuildingsMatching(eBuildingType::gymnasium) == 0) r.tip(227);
    return eReleaseEnd::closing;
}

// Places the palace with a ring of tiles around it. The ring is walked twice by the same function,
// first to test with no palace set and then to place, so both passes cover the same tiles.
eReleaseEnd releasePalace(eBuildRelease& r) {
    const eCityId city = r.view.viewedCity();
    if(r.board.cityHasPalace(city)) return eReleaseEnd::returnTrue;
    if(r.board.cityHasInvasions(city)) {
        r.tip(33);
        return eReleaseEnd::returnTrue;
    }
    const bool flipped = r.view.previewFlipped();
    const int hx = r.view.hoverX();
    const int hy = r.view.hoverY();
    // With the pointer at (10, 10) and no flip, the ring spans x 8 to 16 and y 7 to 12.
    const int w = flipped ? 4 : 8;
    const int h = flipped ? 8 : 4;
    // The ring: x0..x0 + 8 by y0..y0 + 5 (flipped x0..x0 + 5 by y0..y0 + 8),
    // both ends included, less the palace's own rectangle.
    ePalaceRing ring{&r.view, city, r.player, hx - 2, hy - 3, w, h,
                     hx - 2 + (flipped ? 6 : 9), hy - 3 + (flipped ? 9 : 6), nullptr};
    // Every part by the placement's own rule before any is placed.
    bool strict = true;
    const bool passed = forEachPalaceRingTile(ring, [&](int x, int y) {
        const eTile* const t = tileAtXY(&r.board, x, y);
        // The callback returns nothing and cannot stop the walk, so a bad tile is remembered in
        // strict and judged afterwards.
        if(!t || t->elevationEdge()) strict = false;
    });
    if(!passed || !strict) return eReleaseEnd::returnTrue;
    eTile* const a = tileAtXY(&r.board, hx, hy);
    // The body is tested as two 4 by 4 halves, the second four tiles along the long side.
    eTile* const b = a ? a->tileRel(flipped ? 0 : 4, flipped ? 4 : 0) : nullptr;
    for(eTile* const t : {a, b}) {
        if(!t || !placeableAt(r, t->x(), t->y(), 4, 4)) return eReleaseEnd::returnTrue;
    }
    // The palace is made only once every test has passed, and before the second walk, because
    // placePalaceTile gets it through the ring.
    ring.palace = newPalace(r.board, flipped, city);
    forEachPalaceRingTile(ring, [&ring](int x, int y) { placePalaceTile(ring, x, y); });
    r.placed = placeReleaseAt(r, hx, hy, w, h, holdingCreator(ring.palace));
    clearReleaseMode(r);
    return eReleaseEnd::closing;
}

// findAgoraSite looks for a stretch of road near the hovered tile and fills in the site's tiles
// and orientation. An empty list means that no agora fits.
eReleaseEnd releaseAgora(eBuildRelease& r, bool grand) {
    eTile* const hover = tileAtXY(&r.board, r.view.hoverX(), r.view.hoverY());
    if(!hover) return eReleaseEnd::returnFalse;
    const eCityId city = r.view.viewedCity();
    std::vector<eTile*> sites;
    int o = 0;
    r.view.findAgoraSite(sites, hover, grand, o, city, r.player);
    if(sites.empty()) return eReleaseEnd::returnFalse;
    std::shared_ptr<eAgoraBase> a;
    if(grand) a = newGrandAgora(o, r.board, city);
    else a = newCommonAgora(o, r.board, city);
    r.placed = true;
    int minX = sites.front()->x();
    int minY = sites.front()->y();
    int roads = 0;
    for(eTile* const t : sites) {
        minX = std::min(minX, t->x());
        minY = std::min(minY, t->y());
        // Road tiles stay roads and are only told of their agora, while the others become the
        // agora's own ground. The fourth road tile in list order becomes the centre tile.
        if(const auto road = dynamic_cast<eRoad*>(t->building().get())) {
            road->setAgora(a.get());
            if(++roads == 4) a->setCentreTile(t);
        } else {
            a->addUnderTile(t);
        }
    }
    const bool alongY = o < 2;
    const int depth = grand ? 5 : 3;
    // The corner comes from the smallest x and y seen, so the order of the tiles does not matter.
    // The long side is always 6: a common agora with o = 0 is 3 by 6, a grand one with o = 2 is 6
    // by 5.
    a->setTileRect({minX, minY, alongY ? depth : 6, alongY ? 6 : depth});
    a->fillEmptySpaces();
    r.charge(r.cost(static_cast<int>(a->type())));
    r.tip(228);
    return eReleaseEnd::closing;
}

eReleaseEnd releaseCommemorative(eBuildRelease& r) {
    // Modes 77 to 85 give kinds 0 to 8, so mode 80 is kind 3.
    const int kind = static_cast<int>(r.mode) - 77;
    if(placeReleaseAt(r, r.view.hoverX(), r.view.hoverY(), 3, 3, commemorativeCreator(r.view, kind))) {
        r.board.buildingBuilt(r.view.viewedCity(), eBuildingType::commemorative, kind);
        // The board is told of the new monument before it is asked whether more are available. The
        // mode stays on while the answer is yes.
        if(!r.board.isBuildingAvailable(r.view.viewedCity(), r.mode)) clearReleaseMode(r);
    }
    return eReleaseEnd::closing;
}

// Needs a 4 by 4 site, of which the monument takes 2 by 2 and single tiles fill the rest. The
// monument must come first, because the tiles are linked to it.
eReleaseEnd releaseGodMonument(eBuildRelease& r) {
    const int hx = r.view.hoverX();
    const int hy = r.view.hoverY();
    const eCityId city = r.view.viewedCity();
    if(!r.board.canBuildAt(hx, hy, 4, 4, r.view.editorMode(), city, r.player)) {
        return eReleaseEnd::returnTrue;
    }
    // The monument's own 2 x 2 must stand by the placement's rule.
    if(!placeableAt(r, hx, hy, 2, 2)) return eReleaseEnd::returnTrue;
    // Modes 86 to 99 give gods 0 to 13.
    const int god = static_cast<int>(r.mode) - 86;
    const auto m = makeSelfRef<eGodMonument>(static_cast<eGodType>(god), 0, &r.board, city);
    const bool ok = placeReleaseAt(r, hx, hy, 2, 2, holdingCreator(m));
    if(ok) {
        // The creator gets the address of the local pointer m, so it is used only inside this
        // block.
        const auto tiles = godMonumentTileCreator(r.view, &m);
        for(int x = hx - 1; x <= hx + 2; x++) {
            for(int y = hy - 2; y <= hy + 1; y++) {
                // Hovering (10, 10) visits 9 to 12 by 8 to 11. The monument already standing keeps
                // its own tiles from passing the test, and any other tile that fails is skipped
                // without undoing the rest.
                if(placeableAt(r, x, y, 1, 1) && placeReleaseAt(r, x, y, 1, 1, tiles)) {
                    linkGodMonumentTile(r.board, x, y, *m);
                }
            }
        }
        r.board.buildingBuilt(city, eBuildingType::godMonument, god);
        if(!r.board.isBuildingAvailable(city, r.mode)) clearReleaseMode(r);
    }
    return eReleaseEnd::closing;
}

// Outside the editor, the city's sanctuary limit and then its marble are checked before the layout
// is looked up. Each refusal explains itself with a tip where there is one.
eReleaseEnd releaseSanctuary(eBuildRelease& r) {
    const eCityId city = r.view.viewedCity();
    const bool editor = r.view.editorMode();
    const int limit = r.board.citySanctuaryLimit(city);
    const int count = static_cast<int>(r.board.citySanctuaries(city).size());
    if(!editor && count >= limit) {
        if(limit < 2) r.tip(230);
        else if(limit <= 4) r.tip(229 + limit);
        return eReleaseEnd::returnFalse;
    }
    const eBuildingType type = buildingTypeOfMode(r.mode);
    const int marble = sanctuaryMarbleCost(static_cast<int>(type) - 96);
    const int have = r.board.cityResourceCount(city, eResourceType::marble);
    if(!editor && have < marble) {
        std::string text = gameText(19, 201);
        const std::string key = "[warning_amount]";
        const auto at = text.find(key);
        // Puts the needed amount into the message. A text without the marker is shown unchanged.
        if(at != std::string::npos) text.replace(at, key.size(), std::to_string(marble));
        r.view.showTip(ePlayerCityTarget(1, city), text);
        if(r.board.isBuildingAvailable(city, eBuildingMode::masonryShop)) r.tip(202);
        return eReleaseEnd::returnFalse;
    }
    const bool flipped = r.view.previewFlipped();
    const eSanctuaryLayout* const layout = sanctuaryLayout(type, flipped);
    if(!layout) return eReleaseEnd::closing;
    const int w = layout->rows();
    const int h = layout->cellsPerRow();
    // Centres the layout on the hovered tile, with its rows along x and its cells along y. Seven
    // rows at x 20 start at 20 - 3 = 17 and end at 23.
    const int x0 = r.view.hoverX() - w / 2;
    const int y0 = r.view.hoverY() - h / 2;
    r.placed = r.board.build(x0, x0 + w, y0, y0 + h, type, flipped, city, r.player, editor);
    if(r.placed) clearReleaseMode(r);
    return eReleaseEnd::closing;
}

eReleaseEnd releaseHerosHall(eBuildRelease& r) {
    const eBuildingType type = buildingTypeOfMode(r.mode);
    if(placeReleaseAt(r, r.view.hoverX(), r.view.hoverY(), 4, 4, herosHallCreator(r.view, type))) {
        r.board.buildingBuilt(r.view.viewedCity(), type, -1);
        // A placed hall ends the mode at once, with no question about availability as for the
        // monuments.
        clearReleaseMode(r);
    }
    return eReleaseEnd::closing;
}

eReleaseEnd releasePyramid(eBuildRelease& r) {
    const eBuildingType type = buildingTypeOfMode(r.mode);
    const bool flipped = r.view.previewFlipped();
    // The site the preview marks.
    int x0 = 0;
    int y0 = 0;
    int w = 0;
    int h = 0;
    // monumentSite has to run first, since it fills in the rectangle that placePyramid reads. A
    // failure of either leaves the build mode on.
    if(!monumentSite(r.mode, flipped, r.view.hoverX(), r.view.hoverY(), x0, y0, w, h) ||
       !r.board.placePyramid(x0, x0 + w, y0, y0 + h, type, flipped, r.view.viewedCity(),
                             r.player, r.view.editorMode())) {
        return eReleaseEnd::returnTrue;
    }
    clearReleaseMode(r);
    return eReleaseEnd::closing;
}

eReleaseEnd releaseHippodromePiece(eBuildRelease& r) {
    // The variants are refreshed first so that the one read next suits the present hover. A
    // variant of -1 stands for no fitting piece.
    r.view.updateHippodromeVariants();
    const int v = r.view.currentPreviewVariant();
    if(v == -1) {
        r.tip(257);
        return eReleaseEnd::closing;
    }
    r.placed = placeReleaseAt(r, r.view.hoverX(), r.view.hoverY(), 4, 4,
                       hippodromePieceCreator(r.view, v));
    if(r.placed) {
        // A new piece can change how the city's pieces join, so its hippodromes are rebuilt after
        // each successful placement.
        if(eBoardCity* const c = r.board.boardCity(r.view.viewedCity())) c->rebuildHippodromes();
    }
    return eReleaseEnd::closing;
}

// Lays a road across an existing hippodrome piece, through the hovered tile from one side to the
// other. All tiles are gathered and checked before the piece or the roads change.
eReleaseEnd releaseHippodromeCrossing(eBuildRelease& r) {
    const int hx = r.view.hoverX();
    const int hy = r.view.hoverY();
    const auto piece = dynamic_cast<eHippodromePiece*>(r.board.buildingAt(hx, hy));
    if(!piece || piece->type() != eBuildingType::hippodromePiece) return eReleaseEnd::closing;
    eTile* const hover = tileAtXY(&r.board, hx, hy);
    for(int d = 0; d < 8; d++) {
        eTile* const n = hover->neighbour(static_cast<eOrientation>(d));
        const auto road = n ? dynamic_cast<eRoad*>(n->building().get()) : nullptr;
        // Refuses a tile next to a road that already crosses this piece, diagonals included.
        if(road && road->crossedPiece() == piece) return eReleaseEnd::returnTrue;
    }
    // Only straight kinds can be crossed. Kinds 0 and 6 become 4 and 2, while 2 and 4 stay as they
    // are, which also lets a piece take another crossing.
    int o = piece->kind();
    if(o == 0) o = 4;
    else if(o == 6) o = 2;
    else if(o != 2 && o != 4) return eReleaseEnd::returnTrue;
    const SDL_Rect rect = piece->tileRect();
    std::vector<eTile*> tiles;
    const int n = o == 2 ? rect.w : rect.h;
    for(int i = 0; i < n; i++) {
        // Kind 2 is crossed along x, kind 4 along y. For a piece at (8, 8) of 4 by 4 tiles,
        // hovering (10, 9) with kind 2 gives (8, 9) to (11, 9).
        eTile* const t = o == 2 ? tileAtXY(&r.board, rect.x + i, hy)
                                : tileAtXY(&r.board, hx, rect.y + i);
        // The crossing is laid in the viewed city of the player only.
        if(!cityTileOk(r, t)) return eReleaseEnd::returnTrue;
        tiles.push_back(t);
    }
    piece->setKind(o);
    for(int i = 0; i < n; i++) {
        const auto road = placeCrossingRoad(r.view, piece, tiles[static_cast<size_t>(i)]);
        // On a piece four tiles wide these are the two middle tiles; the outer ones stay low.
        if(i == 1 || i == 2) road->raise();
    }
    r.charge(r.cost(192));
    return eReleaseEnd::closing;
}

} // namespace

// Single modes are matched by number first, then the ranges, where each function works out its
// kind or type from the mode. A change to the mode numbers must be carried over to these cases and
// to the offsets subtracted above.
eReleaseEnd handleCompositeRelease(eBuildRelease& r) {
    const int mode = static_cast<int>(r.mode);
    switch(mode) {
    case 1: return eraseRect(r);
    case 19: return releaseShore2x2(r, true);
    case 20: return releaseShore2x2(r, false);
    case 34: return releaseHorseRanch(r);
    case 36: return releaseWharf(r);
    case 39: return releaseGatehouse(r);
    case 45: return releaseStadium(r);
    case 54: return releaseTradePost(r);
    case 55: return releasePier(r);
    case 56: return releaseAgora(r, false);
    case 57: return releaseAgora(r, true);
    case 70: return releasePalace(r);
    case 193: return releaseHippodromePiece(r);
    case 194: return releaseHippodromeCrossing(r);
    default: break;
    }
    if(mode >= 58 && mode <= 64) {
        r.placed = placeAgoraVendorOfMode(r.board, r.mode, r.view.hoverX(), r.view.hoverY(),
                                          r.view.viewedCity());
        return eReleaseEnd::closing;
    }
    if(mode >= 77 && mode <= 85) return releaseCommemorative(r);
    if(mode >= 86 && mode <= 99) return releaseGodMonument(r);
    if(mode >= 117 && mode <= 130) return releaseSanctuary(r);
    if(mode >= 131 && mode <= 138) return releaseHerosHall(r);
    if(mode >= 139 && mode <= 192) return releasePyramid(r);
    // A mode that matches nothing places nothing and simply closes.
    return eReleaseEnd::closing;
}
