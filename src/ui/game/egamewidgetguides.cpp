// Patrol guide editing on the game view: the selected patrol building, its
// panel and its route previews; and the tests the painter asks for the
// buildings an erase drag would take and the building a click would select.
#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/epathfinder.h"
#include "board/etile.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/agoras/evendor.h"
#include "buildings/ebuilding.h"
#include "buildings/emonument.h"
#include "buildings/eroad.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/services/epalace.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eframedwidget.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"

namespace {

const std::string& directionText(bool both) {
    return languageText(both ? "both_directions" : "one_direction");
}

// The types whose classes an erase test follows to other buildings; every
// other type (sanctuary parts aside) is tested by its own rectangle.
bool linkedEraseType(eBuildingType type) {
    // A type has to stand in this list for isBuildingInEraseArea to reach its chain of casts; a
    // new rule added there has no effect until its type is named here too.
    switch(type) {
    case eBuildingType::road:
    case eBuildingType::tradePost:
    case eBuildingType::pier:
    case eBuildingType::commonAgora:
    case eBuildingType::grandAgora:
    case eBuildingType::agoraSpace:
    case eBuildingType::foodVendor:
    case eBuildingType::fleeceVendor:
    case eBuildingType::oilVendor:
    case eBuildingType::wineVendor:
    case eBuildingType::armsVendor:
    case eBuildingType::horseVendor:
    case eBuildingType::chariotVendor:
    case eBuildingType::horseRanch:
    case eBuildingType::horseRanchEnclosure:
    case eBuildingType::palace:
    case eBuildingType::palaceTile:
    case eBuildingType::bridge:
    case eBuildingType::godMonument:
    case eBuildingType::godMonumentTile: return true;
    default: return false;
    }
}

} // namespace

// ---- selection and panel ----

ePatrolBuildingBase* eGameWidget::liveSelectedObject() const {
    // A building marked deleted counts as no selection, so callers need only one null test and
    // must ask again in each callback instead of keeping the pointer.
    ePatrolBuildingBase* const b = mSelectedObject.get();
    return b && !b->deleted() ? b : nullptr;
}

// Closes the old panel before opening a new one, so at most one is current. The old one goes
// through deleteLater because the close button calls this method from inside its own press action,
// while that button is still running.
void eGameWidget::setSelectedObject(ePatrolBuildingBase* building) {
    if(mGuidePanel) {
        mGuidePanel->deleteLater();
        mGuidePanel = nullptr;
    }
    if(building) {
        // Mode 1 belongs to guide editing. Deselecting resets the mode to 0 only if it is still 1,
        // so another view mode chosen meanwhile survives.
        mViewMode = 1;
        const int P = padding();
        auto* const panel = new eFramedWidget(window());
        panel->setType(1);
        panel->resize(60 * P, 8 * P);
        addWidget(panel);
        const int menuWidth = mGameMenu ? mGameMenu->width() : 0;
        // Centred in the board area left of the game menu: with a view 1200 wide, a menu of 200
        // and a panel of 300, x is (1200 - 200 - 300) / 2 = 350.
        panel->move((width() - menuWidth - panel->width()) / 2,
                    height() - panel->height() - 2 * P);
        mGuidePanel = panel;
        const auto addButton = [&](const std::string& text) {
            auto* const b = new eButton(text, window());
            b->fitContent();
            panel->addWidget(b);
            b->setY((panel->height() - b->height()) / 2);
            return b;
        };
        addButton(languageText("clear"))->setPressAction([this]() {
            ePatrolBuildingBase* const b = liveSelectedObject();
            if(!b) return;
            // Only the building's guides are emptied; mSavedGuides keeps its copy, so restore
            // still works after a clear.
            b->setPatrolGuides({});
            updateGuidePreview();
        });
        addButton(languageText("restore"))->setPressAction([this]() {
            if(ePatrolBuildingBase* const b = liveSelectedObject()) b->setPatrolGuides(mSavedGuides);
            updateGuidePreview();
        });
        eButton* const direction = addButton(directionText(building->bothDirections()));
        direction->setPressAction([this, direction]() { toggleGuideDirections(direction); });
        addButton(languageText("close"))->setPressAction([this]() { setSelectedObject(nullptr); });
        panel->layoutHorizontally();
        // The guides as they stand at selection are what restore puts back. Selecting the same
        // building again takes a new copy, and edits made before that can no longer be undone.
        mSavedGuides = building->patrolGuides();
    } else if(mViewMode == 1) {
        mViewMode = 0;
    }
    // Must come before the preview update, which reads the building back through
    // liveSelectedObject.
    mSelectedObject = building;
    updateGuidePreview();
}

void eGameWidget::toggleGuideDirections(eButton* button) {
    // The building may have died in this tick.
    ePatrolBuildingBase* const b = liveSelectedObject();
    if(!b) return;
    b->setBothDirections(!b->bothDirections());
    if(button) {
        button->setText(directionText(b->bothDirections()));
        // The two direction texts can differ in width, so the button is fitted again, centred
        // vertically and the whole row laid out anew.
        button->fitContent();
        if(eWidget* const panel = button->parent()) {
            button->setY((panel->height() - button->height()) / 2);
            panel->layoutHorizontally();
        }
    }
    updateGuidePreview();
}

// ---- route previews ----

void eGameWidget::updateGuidePreview() {
    if(ePatrolBuildingBase* const b = liveSelectedObject()) {
        // The task may finish after the view has gone.
        const std::weak_ptr<bool> alive = mAliveGuard;
        // A true result leaves the present previews standing until the callback rebuilds them.
        // With false, or with no live building, the code falls through and empties all four paths.
        if(b->updateGuidedRoutes([this, alive]() {
               if(!alive.expired()) rebuildGuidePaths();
           })) {
            return;
        }
    }
    mGuidePathForward.clear();
    mGuidePathThrough.clear();
    mGuidePathBack.clear();
    mGuidePathReverse.clear();
}

// Runs as the callback of updateGuidedRoutes and reads whatever building is selected by then,
// which need not be the one that asked. Clearing first means a building gone in the meantime
// leaves no stale path behind.
void eGameWidget::rebuildGuidePaths() {
    mGuidePathForward.clear();
    mGuidePathThrough.clear();
    mGuidePathBack.clear();
    mGuidePathReverse.clear();
    ePatrolBuildingBase* const b = liveSelectedObject();
    if(!b) return;
    eTile* const centre = b->centreTile();
    // Turns a list of steps into tiles, starting with the centre tile. A route stored as {c, b, a}
    // is walked a, b, c; a step that leads to no tile ends the walk and keeps the tiles found so
    // far.
    const auto walk = [centre](const std::vector<eOrientation>& route, std::vector<eTile*>& out) {
        if(!centre) return;
        out.push_back(centre);
        eTile* t = centre;
        // The route is kept last step first.
        for(auto it = route.rbegin(); it != route.rend(); ++it) {
            t = t->neighbour(*it);
            if(!t) return;
            out.push_back(t);
        }
    };
    walk(b->forwardRoute(), mGuidePathForward);
    walk(b->reverseRoute(), mGuidePathBack);
    const std::vector<std::pair<int, int>>& guides = b->patrolGuides();
    // The result is ignored on purpose of display: when a leg fails, the legs before it stay in
    // the preview.
    appendGuidePath(mGuidePathThrough, guides);
    if(b->bothDirections()) {
        // Guides A, B, C are followed here as centre to C, C to B, B to A. The search is run again
        // and not just mirrored, since the first leg now starts from the building.
        const std::vector<std::pair<int, int>> reversed(guides.rbegin(), guides.rend());
        appendGuidePath(mGuidePathReverse, reversed);
    }
}

// Joins one leg per guide, each starting where the last one ended: guides A and B give centre to
// A, then A to B. It stops at the first guide without a tile or path and leaves the earlier legs
// in the output.
bool eGameWidget::appendGuidePath(std::vector<eTile*>& out,
                                  const std::vector<std::pair<int, int>>& guides) const {
    const ePatrolBuildingBase* const b = liveSelectedObject();
    if(!b) return false;
    eTile* from = b->centreTile();
    for(const auto& [x, y] : guides) {
        eTile* const to = tileAtXY(mBoard.get(), x, y);
        if(!to) return false;
        if(!guideLegPath(from, to, out)) return false;
        from = to;
    }
    return true;
}

// Searches backwards, from the leg's end until the finder meets its start. The output is only
// touched once everything has succeeded, so a failed leg adds nothing.
bool eGameWidget::guideLegPath(eTile* from, eTile* to, std::vector<eTile*>& out) const {
    eGameBoard* const board = mBoard.get();
    if(!to || !from || !board) return false;
    const eBuilding* const selected = liveSelectedObject();
    // Besides roads and avenues the selected building's own tiles may be entered; without them the
    // first leg could not reach the centre tile it starts from.
    const auto enter = [selected](eTileBase* t) {
        const eBuildingType type = t->buildingType();
        if(type == eBuildingType::road || type == eBuildingType::avenue) return true;
        return selected && static_cast<eTile*>(t)->building().get() == selected;
    };
    const auto cost = [](eTileBase* t) {
        // One avenue tile costs as much as ten road tiles, so the path prefers roads and a leg
        // over avenues uses up its range ten times as fast.
        return t->buildingType() == eBuildingType::avenue ? 10 : 1;
    };
    const int fx = from->x();
    const int fy = from->y();
    ePathFinder finder(enter, [fx, fy](eTileBase* t) { return t->x() == fx && t->y() == fy; });
    // Tiles up to a cost of 100 are expanded, so the end lies up to one
    // entering step further. The finder's grid reaches only as far as its
    // limit: search one further and check the tile before the end.
    constexpr int expanded = 100;
    const SDL_Rect bounds{0, 0, board->width(), board->height()};
    if(!finder.findPath(bounds, to, expanded + 1, true, board->width(), board->height(), cost)) {
        return false;
    }
    // Takes off the cost of entering the last tile reached, which is the leg's start. A road tile
    // there passes at a distance of 101 and fails at 102; an avenue tile passes up to 110.
    if(finder.distance() - cost(from) > expanded) return false;
    std::vector<eTile*> tiles;
    if(!finder.extractTiles(tiles, board)) return false;
    out.insert(out.end(), tiles.begin(), tiles.end());
    return true;
}

// ---- erase tints ----

bool eGameWidget::isInEraseArea(int x, int y) const {
    const bool erasing = (mTerrainEditMenu && mTerrainEditMenu->isVisible()) ||
                         (mGameMenu && mGameMenu->buildMode() == eBuildingMode::erase);
    if(!erasing || !hoverShown()) return false;
    if(x == mHoverX && y == mHoverY) return true;
    if(!mLeftPressed) return false;
    // Both corners count and may lie in either order: pressed at (8, 3) and hovering (5, 6) covers
    // x 5 to 8 and y 3 to 6. Tiles out of sight are left out of a drag.
    return x >= std::min(mPressX, mHoverX) && x <= std::max(mPressX, mHoverX) &&
           y >= std::min(mPressY, mHoverY) && y <= std::max(mPressY, mHoverY) && inDragSight(x, y);
}

bool eGameWidget::isRectInEraseArea(const SDL_Rect& rect) const {
    if(rect.w <= 0 || rect.h <= 0) return false;
    // The hovered tile is in the area whenever there is an area at all, so this one call tests for
    // the erase mode and a shown hover.
    if(!isInEraseArea(mHoverX, mHoverY)) return false;
    const auto inside = [&rect](int x, int y) {
        return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
    };
    if(inside(mHoverX, mHoverY)) return true;
    if(!mLeftPressed) return false;
    // The drag's rectangle, both ends included, meets the rectangle on a
    // tile in sight.
    const int x0 = std::max(std::min(mPressX, mHoverX), rect.x);
    // The -1 turns the rectangle's open end into a last tile. A drag over x 2 to 9 and a rectangle
    // with x 7 and w 4 share 7 to 9; if nothing is shared the start exceeds the end and the loops
    // do not run.
    const int x1 = std::min(std::max(mPressX, mHoverX), rect.x + rect.w - 1);
    const int y0 = std::max(std::min(mPressY, mHoverY), rect.y);
    const int y1 = std::min(std::max(mPressY, mHoverY), rect.y + rect.h - 1);
    for(int x = x0; x <= x1; x++) {
        for(int y = y0; y <= y1; y++) {
            if(inDragSight(x, y)) return true;
        }
    }
    return false;
}

bool eGameWidget::isAgoraInEraseArea(eAgoraBase* agora) const {
    if(!agora) return false;
    const SDL_Rect& r = agora->tileRect();
    // A cheap rejection before the tile by tile search. Touching the rectangle is not enough by
    // itself, since a tile in it may hold no building or just a vendor.
    if(!isRectInEraseArea(r)) return false;
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            if(!isInEraseArea(x, y)) continue;
            const eTile* const t = tileAtXY(mBoard.get(), x, y);
            const eBuilding* const b = t ? t->building().get() : nullptr;
            // A vendor alone does not mark its agora.
            if(b && !dynamic_cast<const eVendor*>(b)) return true;
        }
    }
    return false;
}

bool eGameWidget::isBuildingInEraseArea(eBuilding* building) const {
    if(!building) return false;
    if(!isInEraseArea(mHoverX, mHoverY)) return false;
    // A missing linked building does not touch the area.
    const auto touches = [this](const eBuilding* b) { return b && isRectInEraseArea(b->tileRect()); };
    // A sanctuary part answers for its whole monument, so all parts tint together. This comes
    // before the type list, which does not name them.
    if(const auto part = dynamic_cast<eSanctBuilding*>(building)) return touches(part->monument());
    if(!linkedEraseType(building->type())) return touches(building);

    if(const auto vendor = dynamic_cast<eVendor*>(building)) {
        // The vendor needs its own test because hovering it alone does not mark the agora; a
        // marked agora, on the other hand, takes its vendors along.
        return touches(vendor) || isAgoraInEraseArea(vendor->agora());
    }
    if(const auto space = dynamic_cast<eAgoraSpace*>(building)) {
        return isAgoraInEraseArea(space->agora());
    }
    if(const auto road = dynamic_cast<eRoad*>(building)) {
        // The order decides: bridge, agora, gatehouse, crossed piece. The first that applies gives
        // the answer, and the road's own rectangle counts only when none does. One bridge tile in
        // the area marks every road piece on that bridge.
        if(road->onBridge()) {
            if(!road->centreTile()) return false;
            for(const eTile* const t : road->bridgeTiles()) {
                if(isInEraseArea(t->x(), t->y())) return true;
            }
            return false;
        }
        if(const auto agora = dynamic_cast<eAgoraBase*>(road->agora())) {
            return isAgoraInEraseArea(agora);
        }
        if(eBuilding* const gatehouse = road->coveringGatehouse()) {
            return isBuildingInEraseArea(gatehouse);
        }
        if(eBuilding* const piece = road->crossedPiece()) return isBuildingInEraseArea(piece);
        return touches(road);
    }
    if(const auto agora = dynamic_cast<eAgoraBase*>(building)) return isAgoraInEraseArea(agora);
    if(const auto palace = dynamic_cast<ePalace*>(building)) {
        // Any one of the palace's tiles in the area marks the palace, and since each tile passes
        // the question on to the palace, they all tint as one.
        for(const ePalaceTile* const t : palace->tiles()) {
            const eTile* const c = t->centreTile();
            if(c && isInEraseArea(c->x(), c->y())) return true;
        }
        return touches(palace);
    }
    if(const auto tile = dynamic_cast<ePalaceTile*>(building)) {
        return isBuildingInEraseArea(tile->palace());
    }
    if(const auto monument = dynamic_cast<eGodMonument*>(building)) {
        for(const eGodMonumentTile* const t : monument->tiles()) {
            const eTile* const c = t->centreTile();
            if(c && isInEraseArea(c->x(), c->y())) return true;
        }
        return touches(monument);
    }
    if(const auto tile = dynamic_cast<eGodMonumentTile*>(building)) {
        return isBuildingInEraseArea(tile->monument());
    }
    if(const auto ranch = dynamic_cast<eHorseRanch*>(building)) {
        // Ranch and enclosure test each other's rectangles directly. Calling isBuildingInEraseArea
        // for the partner would bounce between the two without end. The trade post and its pier
        // below follow the same pattern.
        return touches(ranch) || touches(ranch->enclosure());
    }
    if(const auto enclosure = dynamic_cast<eHorseRanchEnclosure*>(building)) {
        return touches(enclosure) || touches(enclosure->ranch());
    }
    if(const auto post = dynamic_cast<eTradePost*>(building)) {
        return touches(post) || touches(dynamic_cast<ePier*>(post->unpackBuilding()));
    }
    if(const auto pier = dynamic_cast<ePier*>(building)) {
        return touches(pier) || touches(pier->tradePost());
    }
    // Reached by a listed type whose object matches none of the casts; it is then judged by its
    // own rectangle.
    return touches(building);
}

// ---- the guide candidate under the mouse ----

bool eGameWidget::isGuideCandidateHovered(eBuilding* building) const {
    const eGameBoard* const board = mBoard.get();
    // Requires that no build mode is active and that the building's city belongs to the active
    // player. It also rejects null, which the second call below relies on.
    const auto passes = [&](const eBuilding* b) {
        if(mGameMenu && mGameMenu->buildMode() != eBuildingMode::none) return false;
        if(!b || !board) return false;
        return playerOfCity(board, b->cityId()) == board->activePlayerId();
    };
    if(!building || !hoverShown()) return false;
    // Only an agora's spaces and vendors stand for another building (their
    // agora): any other is hovered only over its own tiles.
    const int type = static_cast<int>(building->type());
    // Compares positions in the enum, so the agora space and the vendor types must stay together
    // there, with agoraSpace first and chariotVendor last.
    const bool agoraPart = type >= static_cast<int>(eBuildingType::agoraSpace) &&
                           type <= static_cast<int>(eBuildingType::chariotVendor);
    if(!agoraPart) {
        const SDL_Rect& own = building->tileRect();
        if(mHoverX < own.x || mHoverX >= own.x + own.w || mHoverY < own.y || mHoverY >= own.y + own.h) {
            return false;
        }
    }
    if(!passes(building)) return false;
    if(const auto space = dynamic_cast<eAgoraSpace*>(building)) building = space->agora();
    else if(const auto vendor = dynamic_cast<eVendor*>(building)) building = vendor->agora();
    // Asked again because the building may have been replaced by its agora, which can be null.
    if(!passes(building)) return false;
    const auto patrol = dynamic_cast<ePatrolBuildingBase*>(building);
    if(!patrol || !patrol->sendsWalkers()) return false;
    const SDL_Rect& r = patrol->tileRect();
    // For a space or vendor this is the agora's rectangle, so hovering any of its tiles marks
    // every part. With x 10 and w 6, column 15 is inside and 16 is not.
    return mHoverX >= r.x && mHoverX < r.x + r.w && mHoverY >= r.y && mHoverY < r.y + r.h;
}
