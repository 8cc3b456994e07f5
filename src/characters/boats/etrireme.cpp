/*
 * Draws a fighting boat's overlay, decides whether the boat may take orders, and turns a click
 * into separate water targets. commandGroup passes the boats to groupTargets, which finds one
 * gathering tile near the click and then searches from it once per boat. The results are matched
 * to the boats by index and handed to each boat's fighting action.
 */
#include "characters/boats/etrireme.h"

#include <cmath>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/epathfinder.h"
#include "board/etile.h"
#include "buildings/military/etriremewharf.h"
#include "characters/actions/efightingaction.h"
#include "characters/actions/etriremeaction.h"
#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

namespace {
// Open water: a water tile whose neighbours are all water.
bool triremeOpenWater(const eTileBase* t) {
    return t && t->terrain() == eTerrain::water && !t->isTerrainBorder(eTerrain::water);
}
}

eTrireme::eTrireme(eGameBoard* board)
    : eBoatBase(board, eCharacterSpriteSet::trireme, 121), eFightingCharacter(this) {
    setRange(5);
    // The overlay is drawn like a carter's cart.
    setHasOverlay(true);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::trireme);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::triremeOverlay);
}

eCharacter::eOverlay eTrireme::overlay(int size) const {
    const eCharacterActionType at = actionType();
    using enum eCharacterActionType;
    // Every action type other than die, fight and fight2 falls to group 0, so a standing boat
    // shows the walking overlay too.
    const int group = at == die ? 2 : (at == fight || at == fight2 ? 1 : 0);
    const eSpriteGroup g = characterSpriteGroup(size, eCharacterSpriteSet::triremeOverlay, group);
    const eTextureCollection* const coll = g.forDirection(static_cast<int>(rotatedOrientation()));
    eOverlay result;
    result.texture = at == die ? animationTexture(coll, false, true, false)
                             : animationTexture(coll, true, false, false);
    return result;
}

bool eTrireme::isCommandable() const {
    const auto* const a = dynamic_cast<const eTriremeAction*>(action().get());
    if(!a) return false;
    const eTriremeWharf* const home = a->homeWharf();
    return home && !home->abroad() && !home->triremeLost();
}

void eTrireme::commandGroup(const std::vector<eCharacter*>& triremes, int x, int y,
                            eGameBoard* board) {
    const std::vector<eTile*> targets = groupTargets(triremes, x, y, board);
    // The list may be shorter than the selection; boats past its end keep what they were doing.
    // Since groupTargets stops at a null boat, every index below its size has a boat behind it.
    for(size_t i = 0; i < targets.size(); i++) {
        eCharacter* const trireme = triremes[i];
        if(auto* const a = dynamic_cast<eFightingAction*>(trireme->action().get())) {
            a->goTo(targets[i]->x(), targets[i]->y(), 0);
        }
    }
}

std::vector<eTile*> eTrireme::groupTargets(const std::vector<eCharacter*>& triremes, int x,
                                           int y, eGameBoard* board) {
    std::vector<eTile*> targets;
    if(triremes.empty() || !board || !triremes.front()) return targets;
    // The first boat's board city decides for the whole group which water counts.
    const eCityId c = triremes.front()->boardCityId();
    const int w = board->width();
    const int h = board->height();
    eTile* gathering = nullptr;
    // Radius 0 is tried first and the loop ends after the first radius that gives a tile, so
    // nearer rings win.
    for(int radius = 0; radius <= 8 && !gathering; radius++) {
        iterateSquareRing(radius, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(board, x + dx, y + dy);
            if(!t || t->cityId() != c) return false;
            // Keeps the gathering tile off the map's edge: at a width of 40, columns 2 to 38 pass.
            if(t->column() < 2 || t->column() > w - 2) return false;
            if(t->row() < 4 || t->row() > h - 4) return false;
            if(!triremeOpenWater(t)) return false;
            gathering = t;
            return true;
        }, 3);
    }
    if(!gathering) return targets;
    SDL_Rect area{0, 0, 0, 0};
    if(const eBoardCity* const city = board->boardCity(c)) area = city->bounds();
    for(eCharacter* const trireme : triremes) {
        // Every trireme needs its own target; a missing one ends the orders.
        if(!trireme) break;
        ePathFinder finder([](eTileBase* t) { return triremeOpenWater(t); },
                           [&targets](eTileBase* t) {
                               // The list is captured by reference, so each search sees the
                               // targets given out before it. With one at (10, 10), (12, 12) is
                               // about 2.83 away and refused, while (13, 10) is exactly 3 away and
                               // accepted.
                               if(!triremeOpenWater(t)) return false;
                               for(const eTile* const g : targets) {
                                   const double dx = t->x() - g->x();
                                   const double dy = t->y() - g->y();
                                   if(std::sqrt(dx * dx + dy * dy) < 3) return false;
                               }
                               return true;
                           });
        if(!finder.findPath(area, gathering, 100, true, w, h)) break;
        eTile* const target = tileAtXY(board, finder.endX(), finder.endY());
        if(!target) break;
        targets.push_back(target);
    }
    return targets;
}
