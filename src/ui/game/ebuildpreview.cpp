// The build tool's preview: the temporary buildings of the hovered site,
// their placement test, one verdict for all of them and their sprites.

#include "ui/game/ebuildpreview.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eresourcetype.h"
#include "board/estdselfref.h"
#include "board/eorientation.h"
#include "board/etile.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/aesthetics/ewaterpark.h"
#include "buildings/agoras/evendor.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/culture/estadium.h"
#include "buildings/culture/estadiumrenderer.h"
#include "buildings/ebuildingrenderer.h"
#include "buildings/eroad.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/eelitehousingrenderer.h"
#include "buildings/military/egatehouse.h"
#include "buildings/military/egatehouserenderer.h"
#include "buildings/military/eheroshall.h"
#include "buildings/military/ewall.h"
#include "buildings/military/etower.h"
#include "buildings/eavenue.h"
#include "buildings/production/efishery.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/production/eurchinquay.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/sanctuaries/esanctuarylayout.h"
#include "buildings/services/epalace.h"
#include "buildings/services/epalacerenderer.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eaibuild.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "textures/ebuildingtextures.h"
#include "textures/egametextures.h"
#include "textures/etexturecollection.h"
#include "ui/game/ebuildingcreators.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"

// Exchanges two items field by field. buildPreview uses it to change the order in which the two
// palace halves are drawn.
void swap(ePreviewItem& a, ePreviewItem& b) {
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
    std::swap(a.building, b.building);
    std::swap(a.renderer, b.renderer);
}

// Refuses any site. buildPreview sets it when there is no hippodrome variant to place, so the
// piece is still drawn but marked invalid.
ePlacementTest failingPlacementTest() {
    return [](int, int, int, int) { return false; };
}

// A roadblock goes onto a road that already stands, so this test looks for a plain road without
// one instead of asking for free ground. The closure keeps a reference to the view and must not
// outlive it.
ePlacementTest roadblockPlacementTest(eGameWidget& view) {
    return [&view](int x, int y, int, int) {
        const eTile* const t = tileAtXY(view.board(), x, y);
        if(!t) return false;
        const auto road = dynamic_cast<const eRoad*>(t->building().get());
        if(!road || road->type() != eBuildingType::road) return false;
        const eTerrain terrain = t->terrain();
        if(terrain == eTerrain::water || terrain == eTerrain::quake) return false;
        return !road->roadblock();
    };
}

namespace {

// The world city of the game menu's trade index; null outside the list.
eWorldCity* tradeCity(eGameWidget& view) {
    // The menu's index may be -1 or outside the list, so it is checked against the current number
    // of cities before use. Callers must expect null.
    const eGameBoard* const board = view.board();
    const eWorldBoard* const world = board ? board->worldBoard() : nullptr;
    const eGameMenu* const menu = view.gameMenu();
    const int i = menu ? menu->tradeCityIndex() : -1;
    if(!world || i < 0 || i >= static_cast<int>(world->cities().size())) return nullptr;
    return world->cities()[static_cast<size_t>(i)].get();
}

// The vendor of modes 58-64 and its goods.
std::shared_ptr<eBuilding> vendorOfMode(int mode, eGameBoard* b, eCityId c, eResourceType& goods) {
    // Goods is written on each path, and the default branch also takes mode 64. The caller needs
    // it for the placement test that goes with the vendor.
    switch(mode) {
    case 58: goods = eResourceType::food; return makeSelfRef<eFoodVendor>(b, c);
    case 59: goods = eResourceType::fleece; return makeSelfRef<eFleeceVendor>(b, c);
    case 60: goods = eResourceType::oliveOil; return makeSelfRef<eOilVendor>(b, c);
    case 61: goods = eResourceType::wine; return makeSelfRef<eWineVendor>(b, c);
    case 62: goods = eResourceType::armor; return makeSelfRef<eArmsVendor>(b, c);
    case 63: goods = eResourceType::horse; return makeSelfRef<eHorseVendor>(b, c);
    default: goods = eResourceType::chariot; return makeSelfRef<eChariotVendor>(b, c);
    }
}

// The front-of-list rule of the ranch's enclosure and the pier's post:
// the pair (view rotation, o) is one of the listed ones.
bool inFront(int rotation, int o, const int (&table)[4][2]) {
    // Each table row belongs to one view rotation and names the two orientations for which the
    // attached part goes to the front of the list, where it is drawn before the main building.
    return o == table[rotation & 3][0] || o == table[rotation & 3][1];
}

} // namespace

// Fills the list in drawing order, since the draws are later made from first to last, and sets the
// test that previewVerdict asks for each item. Several items may share one building with different
// renderers when it is drawn in parts. Without a board the list is emptied and the test stays as
// it was.
void buildPreview(eGameWidget& view, eBuildingMode buildMode, int hx, int hy,
                  std::vector<ePreviewItem>& items, ePlacementTest& test) {
    items.clear();
    eGameBoard* const board = view.board();
    if(!board) return;
    const int mode = static_cast<int>(buildMode);
    const eCityId city = view.viewedCity();
    const int player = board->activePlayerId();
    const bool editor = view.editorMode();
    const int rotation = board->rotation() & 3;
    const bool rotated = view.previewFlipped();
    const bool fertile = mode >= 6 && mode <= 11;
    // The default test captures plain values, so it stays the same if the view changes later. The
    // fertile flag is set for modes 6 to 11 only. Cases with other site rules replace the test
    // after this point.
    test = [board, city, player, editor, fertile](int x, int y, int w, int h) {
        return board->canBuildAt(x, y, w, h, editor, city, player, fertile, false);
    };
    const auto add = [&](int x, int y, std::shared_ptr<eBuilding> b,
                         std::shared_ptr<eBuildingRenderer> r = nullptr) {
        items.push_back({x, y, std::move(b), std::move(r)});
    };

    switch(mode) {
    // These modes place no temporary building. The animals (15, 17, 18) are marked by dragMarks
    // and the agoras (56, 57) by agoraMarks instead.
    case 0: case 1: case 15: case 17: case 18: case 56: case 57: case 71: case 194:
        return;
    case 3: {
        const auto road = newRoad(*board, city);
        road->setRoadblock(true);
        add(hx, hy, road);
        test = roadblockPlacementTest(view);
        return;
    }
    case 5: {
        const auto house = makeSelfRef<eEliteHousing>(board, city);
        // Quarter and offset by view rotation, in list order.
        static const int offsets[4][4][3] = {
            {{2, 0, 0}, {3, 2, 0}, {1, 2, 2}, {0, 0, 2}},
            {{2, 0, 2}, {3, 0, 0}, {1, 2, 0}, {0, 2, 2}},
            {{2, 2, 2}, {3, 0, 2}, {1, 0, 0}, {0, 2, 0}},
            {{2, 2, 0}, {3, 2, 2}, {1, 0, 2}, {0, 0, 0}}};
        // Four items share the one house, each with a renderer for its own quarter. At rotation 0
        // the order is quarter 2 on the hovered tile, 3 at +2 in x, 1 at +2 in both and 0 at +2 in
        // y.
        for(const auto& q : offsets[rotation]) {
            add(hx + q[1], hy + q[2], house, makeSelfRef<eEliteHousingRenderer>(q[0], house));
        }
        return;
    }
    case 9: case 10: case 11: {
        // The kinds do not follow the order of the modes: 9 gives kind 1, 10 gives kind 0 and 11
        // gives kind 2.
        const int kind = mode == 9 ? 1 : mode == 10 ? 0 : 2;
        add(hx, hy, makeSelfRef<eResourceBuilding>(board, kind, city));
        return;
    }
    case 19: case 20: case 36: {
        int o = 0;
        if(mode == 36) {
            // This call is made for the orientation o, which the building needs at once; its
            // verdict is ignored here. The test asks again later and drops the orientation. The
            // two-by-two shore buildings below work the same way.
            view.shoreSite3x3(hx, hy, o);
            test = [&view](int x, int y, int, int) {
                int ignored = 0;
                return view.shoreSite3x3(x, y, ignored);
            };
            add(hx, hy, makeSelfRef<eTriremeWharf>(board, o, city));
            return;
        }
        view.shoreSite2x2(hx, hy, o);
        test = [&view](int x, int y, int, int) {
            int ignored = 0;
            return view.shoreSite2x2(x, y, ignored);
        };
        if(mode == 19) add(hx, hy, makeSelfRef<eFishery>(board, o, city));
        else add(hx, hy, makeSelfRef<eUrchinQuay>(board, o, city));
        return;
    }
    case 34: {
        const auto ranch = makeSelfRef<eHorseRanch>(board, city);
        const auto enclosure = makeSelfRef<eHorseRanchEnclosure>(board, city);
        // Ranch and enclosure are linked by plain pointers both ways. The shared pointers in the
        // items list keep both alive until the preview is dropped.
        ranch->setEnclosure(enclosure.get());
        enclosure->setRanch(ranch.get());
        const int r = view.previewRotation() & 3;
        static const int offsets[4][2] = {{3, 0}, {-1, -3}, {-4, 1}, {0, 4}};
        static const int front[4][2] = {{1, 2}, {2, 3}, {0, 3}, {0, 1}};
        add(hx, hy, ranch);
        const ePreviewItem e{hx + offsets[r][0], hy + offsets[r][1], enclosure, nullptr};
        // With preview rotation 1 and view rotation 0, the enclosure lies at (hx - 1, hy - 3), and
        // since 1 is in the row {1, 2} it goes before the ranch. At view rotation 1 the row is {2,
        // 3}, so it goes after.
        if(inFront(rotation, r, front)) items.insert(items.begin(), e);
        else items.push_back(e);
        return;
    }
    case 37: case 38: {
        if(mode == 38) {
            add(hx, hy, makeSelfRef<eTower>(board, city));
            return;
        }
        // With the registration off a temporary wall takes no archers with
        // it when it goes.
        add(hx, hy, makeSelfRef<eWall>(board, city));
        return;
    }
    case 39: {
        const auto gate = makeSelfRef<eGatehouse>(board, rotated, city);
        // Half 0 and half 1 offsets by view rotation, rotated or not.
        static const int offsets[4][2][4] = {
            {{0, 0, 0, 3}, {0, 0, 3, 0}},
            {{0, 3, 0, 0}, {0, 0, 3, 0}},
            {{0, 3, 0, 0}, {3, 0, 0, 0}},
            {{0, 0, 0, 3}, {3, 0, 0, 0}}};
        // The first pair offsets half 0 and the second half 1. At view rotation 0 half 0 is on the
        // hovered tile and half 1 three tiles on, in y when rotated and in x otherwise. The list
        // order stays half 0, then half 1.
        const int* const o = offsets[rotation][rotated ? 0 : 1];
        add(hx + o[0], hy + o[1], gate, makeSelfRef<eGatehouseRenderer>(rotated, 0, gate));
        add(hx + o[2], hy + o[3], gate, makeSelfRef<eGatehouseRenderer>(rotated, 1, gate));
        return;
    }
    case 45: {
        const auto stadium = makeSelfRef<eStadium>(board, rotated, city);
        add(hx, hy, stadium, makeSelfRef<eStadium1Renderer>(stadium));
        // The second half starts five tiles further along the stadium's long side, which is y when
        // rotated and x otherwise.
        add(rotated ? hx : hx + 5, rotated ? hy + 5 : hy, stadium,
            makeSelfRef<eStadium2Renderer>(stadium));
        // The default test is copied first because the new closure replaces it and still calls it.
        // The stadium the city already has is looked up at test time, not when the preview is
        // built.
        const ePlacementTest site = test;
        test = [board, city, site](int x, int y, int w, int h) {
            const eBoardCity* const c = board->boardCity(city);
            return !(c && c->stadium()) && site(x, y, w, h);
        };
        return;
    }
    case 54: {
        eWorldCity* const partner = tradeCity(view);
        // Without a chosen partner the list stays empty, so nothing is drawn even though the
        // verdict on an empty list is true.
        if(!partner) return;
        add(hx, hy, makeSelfRef<eTradePost>(board, partner, city, 0));
        return;
    }
    case 55: {
        eWorldCity* const partner = tradeCity(view);
        if(!partner) return;
        int o = 0;
        view.shoreSite2x2(hx, hy, o);
        // The mask keeps o within 0 to 3, the range of the two tables below.
        o &= 3;
        const auto pier = makeSelfRef<ePier>(board, o, city);
        const auto post = makeSelfRef<eTradePost>(board, partner, city, 1);
        pier->setTradePost(post.get());
        add(hx, hy, pier);
        static const int offsets[4][2] = {{0, 3}, {-3, 0}, {0, -3}, {3, 0}};
        static const int front[4][2] = {{1, 2}, {0, 1}, {0, 3}, {2, 3}};
        const ePreviewItem p{hx + offsets[o][0], hy + offsets[o][1], post, nullptr};
        if(inFront(rotation, o, front)) items.insert(items.begin(), p);
        else items.push_back(p);
        const eCityId c = city;
        const int pl = player;
        test = [&view, c, pl, editor](int x, int y, int w, int h) {
            // One test serves both items and tells them apart by size. An item of more than two
            // tiles either way passes, so only items of at most two by two are put to the pier
            // rule.
            if(w > 2 || h > 2) return true;
            int ignored = 0;
            return view.canBuildPier(x, y, ignored, c, pl, editor);
        };
        return;
    }
    case 58: case 59: case 60: case 61: case 62: case 63: case 64: {
        eResourceType goods = eResourceType::food;
        // This must run before the test is made, because the closure copies goods and would
        // otherwise keep the starting value, food.
        add(hx, hy, vendorOfMode(mode, board, city, goods));
        test = [&view, goods](int x, int y, int, int) { return view.isFreeAgoraSpace(x, y, goods); };
        return;
    }
    case 70: {
        const auto palace = makeSelfRef<ePalace>(board, rotated, city);
        // The palace's tiles border a block of 8 by 4 (4 by 8 when rotated) on three sides.
        // Unrotated, the loops cover 9 by 6 = 54 cells and skip the 32 of the block, which leaves
        // 22 tiles. The side at the far end of the long axis stays open.
        const int xEnd = rotated ? hx + 3 : hx + 6;
        const int yEnd = rotated ? hy + 5 : hy + 2;
        const int bw = rotated ? 4 : 8;
        const int bh = rotated ? 8 : 4;
        for(int x = hx - 2; x <= xEnd; x++) {
            for(int y = hy - 3; y <= yEnd; y++) {
                if(x >= hx - 1 && x < hx - 1 + bw && y >= hy - 2 && y < hy - 2 + bh) continue;
                // The two corners where the border turns get 1: (hx - 2, hy - 3) in both cases,
                // then (hx + 3, hy - 3) when rotated or (hx - 2, hy + 2) when not.
                const bool corner = (x == hx - 2 && y == hy - 3) ||
                                    (rotated ? (x == hx + 3 && y == hy - 3)
                                             : (x == hx - 2 && y == hy + 2));
                const auto t = makeSelfRef<ePalaceTile>(board, corner ? 1 : 0, city);
                palace->addTile(t.get());
                add(x, y, t);
            }
        }
        add(hx, hy, palace, makeSelfRef<ePalace1Renderer>(palace));
        add(rotated ? hx : hx + 4, rotated ? hy + 4 : hy, palace,
            makeSelfRef<ePalace2Renderer>(palace));
        // The two halves were added last, so they are the last two items. At view rotation 2 the
        // second half has to be drawn first. Adding an item between the halves and this line would
        // swap the wrong pair.
        if(rotation == 2) swap(items[items.size() - 2], items[items.size() - 1]);
        const ePlacementTest site = test;
        test = [board, city, site](int x, int y, int w, int h) {
            return !board->cityHasPalace(city) && site(x, y, w, h);
        };
        return;
    }
    case 76:
        add(hx, hy, makeSelfRef<eAvenue>(board, city));
        // The tile is judged by the rule for building next to a road, and the size passed in is
        // ignored.
        test = [board, city, player, editor](int x, int y, int, int) {
            eTile* const t = tileAtXY(board, x, y);
            return t && board->canBuildNextToRoad(t, city, player, editor);
        };
        return;
    case 193: {
        // The variants are refreshed for the current hover before the current one is read; in the
        // other order the piece would show an outdated kind.
        view.updateHippodromeVariants();
        const int kind = view.currentPreviewVariant();
        const auto piece = makeSelfRef<eHippodromePiece>(board, city);
        // A negative variant means that no piece fits. Kind 0 is then drawn in its place, together
        // with a test that fails, so the player still sees something under the cursor.
        piece->setKind(kind < 0 ? 0 : kind);
        if(kind < 0) test = failingPlacementTest();
        add(hx, hy, piece);
        return;
    }
    default: break;
    }
    if(mode >= 77 && mode <= 85) {
        // Modes 77 to 85 map to 0 to 8, so mode 80 makes number 3.
        add(hx, hy, makeSelfRef<eCommemorative>(mode - 77, board, city));
        return;
    }
    if(mode >= 86 && mode <= 99) {
        const auto monument =
            makeSelfRef<eGodMonument>(static_cast<eGodType>(mode - 86), 0, board, city);
        // The monument stands on 4 by 4 tiles, from hx - 1 to hx + 2 and from hy - 2 to hy + 1.
        // The 16 tiles are added before the monument so that it is drawn over them.
        for(int x = hx - 1; x <= hx + 2; x++) {
            for(int y = hy - 2; y <= hy + 1; y++) {
                const auto t = makeSelfRef<eGodMonumentTile>(board, city);
                t->setMonument(monument.get());
                monument->addTile(t.get());
                add(x, y, t);
            }
        }
        add(hx, hy, monument);
        return;
    }
    // This is the range monumentSite accepts. Those modes get tile marks from paintHoverPreview
    // rather than temporary buildings. Modes 131 to 138 are cut out because they are heroes'
    // halls, handled next.
    if(mode >= 117 && mode <= 192 && (mode < 131 || mode > 138)) return;
    if(mode >= 131 && mode <= 138) {
        const eBuildingType hall = buildingTypeOfMode(buildMode);
        add(hx, hy, makeSelfRef<eHerosHall>(board, heroTypeFromHallType(hall), city));
        return;
    }
    // Every other mode: its building, at the hovered tile.
    if(const eBuildingCreator creator = buildingCreator(view, buildMode)) {
        if(auto b = creator()) add(hx, hy, std::move(b));
    }
}

// Moves the drawing point by whole tiles so that a square building of even size keeps its place
// when the view turns. Sizes 2 and 4 move one way and 6 another: at rotation 2 the point (10, 20)
// becomes (9, 21) for size 2 and (9, 19) for size 6. Other sizes, and footprints that are not
// square, stay put.
void anchorCorrection(int w, int h, int rotation, double& px, double& py) {
    if(w != h) return;
    const bool small = w == 2 || w == 4;
    switch(rotation & 3) {
    case 1:
        if(small) py += 1;
        else if(w == 6) px -= 1;
        break;
    case 2:
        if(small) {
            px -= 1;
            py += 1;
        } else if(w == 6) {
            px -= 1;
            py -= 1;
        }
        break;
    case 3:
        if(small) px -= 1;
        else if(w == 6) py -= 1;
        break;
    default: break;
    }
}

// Gives one verdict for the whole list: a single failing item makes the preview invalid. It also
// creates the missing renderers, which previewDraws relies on, so it has to run first.
bool previewVerdict(std::vector<ePreviewItem>& items, const ePlacementTest& test) {
    bool valid = true;
    for(ePreviewItem& item : items) {
        if(!item.building) continue;
        if(!item.renderer) item.renderer = makeSelfRef<eBuildingRenderer>(item.building);
        // The loop goes on after a failure, because leaving early would leave later items without
        // a renderer and they would not be drawn. An empty test counts as a refusal.
        if(!test || !test(item.x, item.y, item.renderer->width(), item.renderer->height())) {
            valid = false;
        }
    }
    return valid;
}

// Ends a preview. The tiles of a palace or monument are detached from it while both still exist,
// because clearing the list releases them and no tile should be left referring to a building that
// is gone. A palace appears twice in the list, once per half, and detaching its tiles again
// changes nothing.
void dropPreview(std::vector<ePreviewItem>& items) {
    for(ePreviewItem& item : items) {
        if(const auto palace = dynamic_cast<ePalace*>(item.building.get())) {
            for(ePalaceTile* const t : palace->tiles()) t->setPalace(nullptr);
        } else if(const auto monument = dynamic_cast<eGodMonument*>(item.building.get())) {
            for(eGodMonumentTile* const t : monument->tiles()) t->setMonument(nullptr);
        }
    }
    items.clear();
}

// Turns the items into draws, the base texture first and then its overlays, in list order. Items
// without a renderer are skipped, so previewVerdict must have run. The same altitude a is passed
// for each item, wherever it lies.
std::vector<ePreviewDraw> previewDraws(eGameWidget& view, std::vector<ePreviewItem>& items,
                                       bool valid, int sizeIndex, int rotation, int a,
                                       const eDrawPointFunction& drawPoint) {
    std::vector<ePreviewDraw> draws;
    eTile* const hovered = tileAtXY(view.board(), view.hoverX(), view.hoverY());
    for(ePreviewItem& item : items) {
        if(!item.building || !item.renderer) continue;
        eBuilding& b = *item.building;
        // The building is tied to the hovered tile before its textures are fetched, so a renderer
        // that reads the building's tiles has one to look at. The test for an empty list keeps a
        // building shared by several items from getting the tile twice.
        b.setCentreTile(hovered);
        if(hovered && b.underTiles().empty()) b.addUnderTile(hovered);
        const int w = item.renderer->width();
        const int h = item.renderer->height();
        double px = 0;
        double py = 0;
        if(drawPoint) drawPoint(item.x, item.y, w, h, a, px, py);
        anchorCorrection(w, h, rotation, px, py);
        if(auto texture = item.renderer->getTexture(sizeIndex)) {
            draws.push_back({px, py, std::move(texture), true, valid});
        }
        for(auto& o : item.renderer->getOverlays(sizeIndex)) {
            if(!o.texture) continue;
            // Overlay offsets are added to the corrected point, so the overlays move together with
            // the base texture.
            draws.push_back({px + o.x, py + o.y, std::move(o.texture), o.alignBottom, valid});
        }
    }
    return draws;
}

// Gives the rectangle a sanctuary (modes 117 to 130) or a pyramid (139 to 192) would cover around
// the hovered tile. Any other mode returns false and leaves the outputs untouched.
bool monumentSite(eBuildingMode buildMode, bool rotated, int hx, int hy, int& x0, int& y0,
                  int& w, int& h) {
    const int mode = static_cast<int>(buildMode);
    if(mode < 117 || mode > 192 || (mode >= 131 && mode <= 138)) return false;
    const eBuildingType type = buildingTypeOfMode(buildMode);
    if(mode <= 130) {
        const eSanctuaryLayout* const layout = sanctuaryLayout(type, rotated);
        // A sanctuary without a layout shows nothing.
        if(!layout) return false;
        w = layout->rows();
        h = layout->cellsPerRow();
    } else {
        const auto size = pyramidFootprint(type, rotated);
        w = size.first;
        h = size.second;
    }
    // Integer division centres the site: a width of 5 runs from hx - 2 to hx + 2, and a width of 4
    // from hx - 2 to hx + 1.
    x0 = hx - w / 2;
    y0 = hy - h / 2;
    return w > 0 && h > 0;
}

// Lists the coordinates across a hippodrome piece with the picture entry for each, in drawing
// order. Kinds 0 and 6 are treated as 4 and 2; any kind other than these four gives an empty list,
// as does a length of 0.
std::vector<eCrossingPiece> crossingPieces(int pieceKind, int rotation, int first, int length) {
    int d = pieceKind;
    if(d == 0) d = 4;
    else if(d == 6) d = 2;
    if(d != 2 && d != 4) return {};
    // Start, middle and end entries and whether the order descends.
    struct eRow {
        int start;
        int middle;
        int end;
        bool descending;
    };
    static const eRow alongX[4] = {{11, 12, 13, false}, {10, 9, 8, false},
                                   {13, 12, 11, true}, {8, 9, 10, true}};
    static const eRow alongY[4] = {{10, 9, 8, false}, {13, 12, 11, true},
                                   {8, 9, 10, true}, {11, 12, 13, false}};
    const eRow& row = (d == 2 ? alongX : alongY)[rotation & 3];
    std::vector<eCrossingPiece> pieces;
    for(int i = 0; i < length; i++) {
        const int c = first + i;
        // The start is tested first, so a length of 1 gives the start entry alone. For kind 2,
        // rotation 0, first 10 and length 4 the pairs are (10, 11), (11, 12), (12, 12) and (13,
        // 13).
        const int entry = i == 0 ? row.start : i == length - 1 ? row.end : row.middle;
        pieces.push_back({c, entry});
    }
    // Reversing changes the order only; each coordinate keeps its entry. The example above at
    // rotation 2 yields (13, 11), (12, 12), (11, 12), (10, 13).
    if(row.descending) std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

// Runs one whole preview per call: build the items, judge them, draw them and drop them. Nothing
// is kept between calls, so the picture follows the hover and the board as they are now.
void paintHoverPreview(eGameWidget& view, int sizeIndex, int a,
                       const std::shared_ptr<eTexture>& tileMark,
                       const eDrawPointFunction& drawPoint,
                       const std::function<void(const ePreviewDraw&)>& draw) {
    eGameBoard* const board = view.board();
    const eGameMenu* const menu = view.gameMenu();
    if(!board || !menu || !draw) return;
    const eBuildingMode mode = menu->buildMode();
    const int hx = view.hoverX();
    const int hy = view.hoverY();
    if(!tileAtXY(board, hx, hy)) return;
    // Only the temporary buildings depend on the menu being visible; the tile marks of sanctuaries
    // and pyramids further down are drawn either way.
    if(menu->isVisible()) {
        std::vector<ePreviewItem> items;
        ePlacementTest test;
        buildPreview(view, mode, hx, hy, items, test);
        const bool valid = previewVerdict(items, test);
        for(const ePreviewDraw& d :
            previewDraws(view, items, valid, sizeIndex, board->rotation(), a, drawPoint)) {
            draw(d);
        }
        dropPreview(items);
    }
    int x0 = 0;
    int y0 = 0;
    int w = 0;
    int h = 0;
    if(monumentSite(mode, view.previewFlipped(), hx, hy, x0, y0, w, h)) {
        // The upper bounds are exclusive, like those of the loops below. One verdict covers the
        // whole rectangle, so a single bad tile marks the entire site as invalid.
        const bool valid = board->canBuildRect(x0, x0 + w, y0, y0 + h, view.editorMode(),
                                               view.viewedCity(), board->activePlayerId(),
                                               false, false, 0);
        for(int x = x0; x < x0 + w; x++) {
            for(int y = y0; y < y0 + h; y++) {
                const eTile* const t = tileAtXY(board, x, y);
                // An occupied tile gets no mark of its own, but it still took part in the verdict
                // above.
                if(!t || t->building()) continue;
                ePreviewDraw d;
                d.texture = tileMark;
                d.valid = valid;
                d.plain = valid;
                if(drawPoint) drawPoint(x, y, 1, 1, t->halfAltitude(), d.x, d.y);
                draw(d);
            }
        }
    }
}

// Reports two separate things about the hovered hippodrome piece: whether a road beside it already
// crosses it (found), and which tiles a new crossing would take. Found may be true while the piece
// stays null, namely when the piece's kind allows no crossing.
eCrossingPreview crossingPreview(eGameBoard& board, int hx, int hy, int rotation) {
    eCrossingPreview preview;
    eTile* const hover = tileAtXY(&board, hx, hy);
    if(!hover) return preview;
    const auto piece = dynamic_cast<eHippodromePiece*>(hover->building().get());
    if(!piece || piece->type() != eBuildingType::hippodromePiece) return preview;
    for(int d = 0; d < 8; d++) {
        const eTile* const n = hover->neighbour(static_cast<eOrientation>(d));
        const auto road = n ? dynamic_cast<const eRoad*>(n->building().get()) : nullptr;
        if(road && road->type() == eBuildingType::road && road->crossedPiece() == piece) {
            preview.found = true;
        }
    }
    const int kind = piece->kind();
    const SDL_Rect r = piece->tileRect();
    // The tiles the crossing tool lays: the hovered row (or column) across
    // the piece.
    const bool alongX = kind == 6 || kind == 2;
    // The span comes from the piece's own rectangle, while the other coordinate comes from the
    // hover. For kind 2 with r.x = 10, r.w = 4 and hy = 7, the tiles are (10, 7) to (13, 7).
    const auto pieces = crossingPieces(kind, rotation, alongX ? r.x : r.y, alongX ? r.w : r.h);
    if(pieces.empty()) return preview;
    preview.piece = piece;
    for(const eCrossingPiece& c : pieces) {
        if(alongX) preview.tiles.push_back({c.coordinate, hy, c.entry});
        else preview.tiles.push_back({hx, c.coordinate, c.entry});
    }
    return preview;
}

std::shared_ptr<eTexture> previewEntry(const eTextureCollection& collection, int index) {
    // An index outside the collection gives null instead of a lookup, so callers must cope with a
    // missing texture.
    if(index < 0 || index >= collection.size()) return nullptr;
    return collection.getTexture(index);
}

// Works out the marks and the counter for the area between the pressed and the hovered tile. The
// order of the drag does not matter, as the bounds are sorted first. Before a drag begins only the
// animal tools show anything.
eDragMarks dragMarks(eGameWidget& view, eBuildingMode buildMode, bool dragging, int sizeIndex,
                     const std::shared_ptr<eTexture>& tileMark, const eDrawPointFunction& drawPoint) {
    eDragMarks marks;
    eGameBoard* const board = view.board();
    if(!board) return marks;
    const int mode = static_cast<int>(buildMode);
    const eCityId city = view.viewedCity();
    const int player = board->activePlayerId();
    const bool editor = view.editorMode();
    const int hx = view.hoverX();
    const int hy = view.hoverY();
    const int minX = std::min(hx, view.pressX());
    const int maxX = std::max(hx, view.pressX());
    const int minY = std::min(hy, view.pressY());
    const int maxY = std::max(hy, view.pressY());
    const auto mark = [&](int x, int y, int a, const std::shared_ptr<eTexture>& texture, bool valid,
                          bool plain) {
        ePreviewDraw d;
        d.texture = texture;
        d.valid = valid;
        d.plain = plain;
        if(drawPoint) drawPoint(x, y, 1, 1, a, d.x, d.y);
        marks.draws.push_back(d);
    };
    const auto free = [board](int x, int y) {
        const eTile* const t = tileAtXY(board, x, y);
        return t && !t->building() ? t : nullptr;
    };
    const bool animals = mode == 15 || mode == 17 || mode == 18;

    if(!dragging) {
        if(!animals) return marks;
        marks.shown = true;
        const eTile* const t = tileAtXY(board, hx, hy);
        if(!t) return marks;
        const int room = board->freeAnimalSlots(city, buildingTypeOfMode(buildMode));
        // An animal takes two tiles, the hovered one and the next in y. Both marks use the
        // altitude of the first tile so that they lie level.
        const bool valid = room >= 1 && board->canBuildAt(hx, hy, 1, 2, editor, city, player, true, true);
        mark(hx, hy, t->halfAltitude(), tileMark, valid, false);
        mark(hx, hy + 1, t->halfAltitude(), tileMark, valid, false);
        return marks;
    }
    marks.counted = true;

    if(mode >= 9 && mode <= 11) {
        marks.shown = true;
        std::shared_ptr<eTexture> tree;
        if(const eBuildingTextures* const bt = buildingTexturesOfSize(sizeIndex)) {
            // Mode 9 takes the vine, 10 the olive tree and 11 the orange tree. If the textures are
            // not there the tree stays null, but the sites are still counted.
            const eTextureCollection& c = mode == 9 ? bt->vine : mode == 10 ? bt->oliveTree
                                                                            : bt->orangeTree;
            tree = previewEntry(c, 0);
        }
        for(int x = minX; x <= maxX; x++) {
            for(int y = minY; y <= maxY; y++) {
                if(!view.inDragSight(x, y)) continue;
                const eTile* const t = free(x, y);
                if(!t || t->terrain() != eTerrain::fertile) continue;
                mark(x, y, t->halfAltitude(), tree, true, false);
                marks.a++;
            }
        }
        return marks;
    }
    if(animals) {
        marks.shown = true;
        const int room = board->freeAnimalSlots(city, buildingTypeOfMode(buildMode));
        int k = 1;
        for(int x = minX; x <= maxX; x++) {
            for(int y = minY; y <= maxY; y++) {
                if(!view.inDragSight(x, y)) continue;
                const eTile* const t1 = free(x, y);
                const eTile* const t2 = free(x, y + 1);
                if(!t1 || !t2) continue;
                // One fertile tile of the two is enough.
                if(t1->terrain() != eTerrain::fertile && t2->terrain() != eTerrain::fertile) continue;
                // Here k is the number of the animal being placed. Sites beyond the free slots are
                // still marked, as invalid, and still counted: with room for 2 and three sites in
                // the area, the third is invalid and the counter shows 3.
                const bool valid = k <= room;
                mark(x, y, t1->halfAltitude(), tileMark, valid, false);
                mark(x, y + 1, t1->halfAltitude(), tileMark, valid, false);
                k++;
                // Together with the loop's own step this moves on by two, so the next animal in
                // the column does not overlap this one.
                y++;
            }
        }
        marks.a = k - 1;
        return marks;
    }
    if(mode == 37 || mode == 72 || mode == 76) {
        marks.shown = true;
        marks.b = 0;
        for(int x = minX; x <= maxX; x++) {
            for(int y = minY; y <= maxY; y++) {
                if(!view.inDragSight(x, y)) continue;
                eTile* const t = tileAtXY(board, x, y);
                if(!t || t->building()) continue;
                // Terrain is tested as a bit mask, so a tile passes when it shares a bit with
                // buildable.
                if(!(static_cast<int>(t->terrain()) & static_cast<int>(eTerrain::buildable))) continue;
                if(mode == 76 && !board->canBuildNextToRoad(t, city, player, editor)) continue;
                mark(x, y, t->halfAltitude(), tileMark, true, true);
                // The counter gives the reach from the hovered tile to the farthest marked one,
                // not the number of marks. With hx = 5 and marks as far as x = 2, a is 4.
                marks.a = std::max(marks.a, std::abs(hx - x) + 1);
                marks.b = std::max(marks.b, std::abs(hy - y) + 1);
            }
        }
        return marks;
    }
    if(mode == 4) {
        marks.shown = true;
        // The tiles the sites taken so far cover, over the drag's area
        // widened by the row above and the column and row beyond it.
        const int gx = minX;
        const int gy = minY - 1;
        const int gw = maxX - minX + 2;
        const int gh = maxY - minY + 3;
        // A site started at maxX or maxY reaches one tile further, and rows start at minY - 1, so
        // the grid needs that margin to keep cell in range. For x from 3 to 6 and y from 2 to 4,
        // it spans x 3 to 7 and y 1 to 5.
        std::vector<char> covered(static_cast<size_t>(gw) * static_cast<size_t>(gh), 0);
        std::vector<char> columns(static_cast<size_t>(gw), 0);
        std::vector<char> rows(static_cast<size_t>(gh), 0);
        const auto cell = [&](int x, int y) -> char& {
            return covered[static_cast<size_t>(y - gy) * static_cast<size_t>(gw) +
                           static_cast<size_t>(x - gx)];
        };
        for(int x = minX; x <= maxX; x++) {
            for(int y = minY - 1; y <= maxY; y++) {
                // Sites are taken greedily, down each column in turn. A site that would touch a
                // tile already taken is skipped, so no two sites overlap.
                if(cell(x, y) || cell(x + 1, y) || cell(x, y + 1) || cell(x + 1, y + 1)) continue;
                if(!view.rectInDragSight(x, y, 2, 2)) continue;
                const eTile* const t = tileAtXY(board, x, y);
                if(!t || !board->canBuildRect(x, x + 2, y, y + 2, editor, city, player, false, false, 0)) {
                    continue;
                }
                const int a = t->halfAltitude();
                for(const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                    cell(x + dx, y + dy) = 1;
                    columns[static_cast<size_t>(x + dx - gx)] = 1;
                    rows[static_cast<size_t>(y + dy - gy)] = 1;
                    mark(x + dx, y + dy, a, tileMark, true, true);
                }
            }
        }
        // A site is two tiles wide and two deep, so the touched columns and rows are halved. Sites
        // at x = 3 and x = 5 touch four columns, which makes a = 2.
        marks.a = static_cast<int>(std::count(columns.begin(), columns.end(), 1)) / 2;
        marks.b = static_cast<int>(std::count(rows.begin(), rows.end(), 1)) / 2;
        return marks;
    }
    // The other tools show no drag marks and no counter.
    marks.counted = false;
    return marks;
}

namespace {

// Which listed tiles of an agora site get a two-by-two stall: the first of
// its two entries.
bool twoByTwoStall(bool grand, int d, int i, int count) {
    // A stall takes two neighbouring list entries, and only the first may match, or it would be
    // drawn twice. For a grand agora the stalls lie at fixed places in the list, and directions
    // other than 0 and 2 have none.
    if(grand) {
        if(d == 0) return i == 13 || i == 15 || i == 17 || i == 25 || i == 27 || i == 29;
        if(d == 2) return i == 6 || i == 8 || i == 10 || i == 30 || i == 32 || i == 34;
        return false;
    }
    switch(d) {
    case 0: return i == 7 || i == 9 || i == 11;
    // From 13 on each second entry starts a stall (13, 15, 17 and so on) up to the end of the
    // list, so the length of the site decides how many there are.
    case 1: return i >= 13 && i < count && (i - 13) % 2 == 0;
    case 2: return i >= 12 && i < count && (i - 12) % 2 == 0;
    case 3: return i == 6 || i == 8 || i == 10;
    default: return false;
    }
}

} // namespace

// Draws the agora that would be laid at the hovered tile. findAgoraSite supplies the tiles and the
// direction d, and the position of a tile in that list decides what is drawn on it. If no site is
// found, an invalid outline is shown around the hover instead.
eDragMarks agoraMarks(eGameWidget& view, eBuildingMode buildMode, int rotation,
                      const std::shared_ptr<eTexture>& tileMark,
                      const std::shared_ptr<eTexture>& strip, const eTextureCollection* oneTile,
                      const eTextureCollection* twoByTwo, const eDrawPointFunction& drawPoint) {
    eDragMarks marks;
    eGameBoard* const board = view.board();
    const int mode = static_cast<int>(buildMode);
    if(!board || (mode != 56 && mode != 57)) return marks;
    marks.shown = true;
    const bool grand = mode == 57;
    const int hx = view.hoverX();
    const int hy = view.hoverY();
    eTile* const hover = tileAtXY(board, hx, hy);
    std::vector<eTile*> site;
    int d = 0;
    view.findAgoraSite(site, hover, grand, d, view.viewedCity(), board->activePlayerId());
    const auto put = [&](int x, int y, int w, int a, const std::shared_ptr<eTexture>& texture,
                         bool valid) {
        ePreviewDraw draw;
        draw.texture = texture;
        draw.valid = valid;
        if(drawPoint) drawPoint(x, y, w, w, a, draw.x, draw.y);
        marks.draws.push_back(draw);
    };
    if(site.empty()) {
        const int a = hover ? hover->halfAltitude() : 0;
        // The outline is 6 tiles long in y and 3 wide, or 5 for a grand agora. Tiles beyond the
        // edge of the board are left out.
        const int half = grand ? 2 : 1;
        const auto onBoard = [board](int x, int y) { return tileAtXY(board, x, y) != nullptr; };
        for(int x = hx - half; x <= hx + half; x++) {
            for(int y = hy - 3; y <= hy + 2; y++) {
                if(onBoard(x, y)) put(x, y, 1, a, tileMark, false);
            }
        }
        // The strip runs down the middle column of a grand agora but along the first column of an
        // ordinary one.
        const int column = grand ? hx : hx - 1;
        for(int y = hy - 3; y <= hy + 2; y++) {
            if(onBoard(column, y)) put(column, y, 1, a, strip, false);
        }
        return marks;
    }
    const int count = static_cast<int>(site.size());
    for(int i = 0; i < count; i++) {
        const eTile* const t = site[static_cast<size_t>(i)];
        if(!t) continue;
        // The first six tiles of the list take one-tile pictures. The tile's own seed picks the
        // picture, so it does not change from one frame to the next.
        if(i <= 5) {
            if(oneTile && !oneTile->empty()) {
                put(t->x(), t->y(), 1, t->halfAltitude(),
                    previewEntry(*oneTile, t->seed() % oneTile->size()), true);
            }
        } else if(twoByTwoStall(grand, d, i, count)) {
            if(twoByTwo && !twoByTwo->empty()) {
                put(t->x(), t->y(), 2, t->halfAltitude(),
                    previewEntry(*twoByTwo, t->seed() % twoByTwo->size()), true);
                // The helper knows nothing of the view rotation, so the draw it has just added is
                // corrected here, by the same rule previewDraws uses for buildings of two by two.
                ePreviewDraw& last = marks.draws.back();
                anchorCorrection(2, 2, rotation, last.x, last.y);
            }
        }
    }
    return marks;
}
