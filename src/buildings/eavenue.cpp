/*
 * Chooses an avenue tile's image from the roads and avenues around it and passes what is provided
 * to the tile on to nearby buildings. To find the image, spriteIndex turns the view rotation into
 * map directions, sorts the joined sides into crossings, corners, straights and ends, and hands
 * getTexture a list and an entry. Straights get a repeating pattern from their position, varied by
 * the building's seed.
 */
#include "buildings/eavenue.h"

#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/etile.h"
#include "textures/egametextures.h"

namespace {
bool avenueJoined(const eTile* t) {
    if(!t) return false;
    const eBuildingType type = t->buildingType();
    return type == eBuildingType::road || type == eBuildingType::avenue;
}

bool avenueOn(const eTile* t) { return t && t->buildingType() == eBuildingType::avenue; }

// The decoration test of one tile along the axis first-second.
bool avenueDecorationTest(const eTile* t, eOrientation first, eOrientation second) {
    if(!t) return true;
    const eTile* const side1 = t->neighbour(first);
    const eTile* const side2 = t->neighbour(second);
    if(!avenueOn(side1) || !avenueOn(side2)) return true;
    const eTile* const far1 = side1->neighbour(first);
    const eTile* const far2 = side2->neighbour(second);
    // The next tile on each side must be an avenue, but the one beyond may also be missing, so the
    // map edge does not break the pattern.
    if((far1 && !avenueOn(far1)) || (far2 && !avenueOn(far2))) return true;
    // False marks the special tile that avenueDecoratedEntry looks for: (3, 7) sums to 10 and
    // qualifies, (3, 8) does not.
    return positiveModulo(t->x() + t->y(), 5) != 0;
}

// The entry of a decorated straight avenue along the axis first-second.
int avenueDecoratedEntry(const eTile* tile, eOrientation first, eOrientation second, int seed) {
    const bool c = avenueDecorationTest(tile, first, second);
    const bool d = avenueDecorationTest(tile->neighbour(first), first, second);
    const bool e = avenueDecorationTest(tile->neighbour(second), first, second);
    if(!c) {
        static constexpr int kPlain[3] = {4, 6, 7};
        return kPlain[positiveModulo(seed, 3)];
    }
    // A tile beside a special one gets 3 when that one lies towards first and 5 when it lies
    // towards second.
    if(!d) return 3;
    if(e) {
        static constexpr int kDecorated[4] = {0, 1, 2, 8};
        return kDecorated[positiveModulo(seed, 4)];
    }
    return 5;
}

eOrientation avenueScreenDirection(int k, int rotation) {
    // Each view rotation shifts directions by two of the eight: k = 0 at rotation 1 gives -2,
    // wrapped to 6.
    return static_cast<eOrientation>(positiveModulo(k - 2 * rotation, 8));
}
}

eTile* tileAtXPlusYPlus(const eTile* tile) { return tile ? tile->tileRel(1, 1) : nullptr; }

eTile* tileAtXMinusYPlus(const eTile* tile) { return tile ? tile->tileRel(-1, 1) : nullptr; }

eAvenue::eAvenue(eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::avenue, 1, 1, cityId) {
    eGameTextures::loadAvenue();
}

bool eAvenue::spriteIndex(int& list, int& entry) const {
    const eTile* const tile = centreTile();
    eGameBoard* const board = getBoard();
    if(!tile || !board) return false;
    const int r = board->rotation();
    // Screen order: 0 top right, 1 right, 2 bottom right, 3 bottom,
    // 4 bottom left, 5 left, 6 top left, 7 top.
    const eOrientation dirQ = avenueScreenDirection(0, r);
    const eOrientation dirS = avenueScreenDirection(2, r);
    const eOrientation dirRr = avenueScreenDirection(4, r);
    const eOrientation dirP = avenueScreenDirection(6, r);
    const bool p = avenueJoined(tile->neighbour(dirP));
    const bool s = avenueJoined(tile->neighbour(dirS));
    const bool q = avenueJoined(tile->neighbour(dirQ));
    const bool rr = avenueJoined(tile->neighbour(dirRr));
    if(p && s && rr && q) {
        const bool bottom = avenueJoined(tile->neighbour(avenueScreenDirection(3, r)));
        const bool left = avenueJoined(tile->neighbour(avenueScreenDirection(5, r)));
        const bool right = avenueJoined(tile->neighbour(avenueScreenDirection(1, r)));
        list = 4;
        // The first missing diagonal decides, bottom before right; with both joined, left chooses
        // between 2 and 3.
        entry = !bottom ? 0 : !right ? 1 : 2 + (left ? 1 : 0);
    } else if(q && s && !p && !rr) {
        list = 4;
        entry = 4;
    } else if(rr && s && !p && !q) {
        list = 4;
        entry = 5;
    } else if(rr && p && !s && !q) {
        list = 4;
        entry = 6;
    } else if(p && s) {
        // Four joined sides were handled above, so at most one of q and rr is joined here.
        list = q ? 0 : 1;
        entry = avenueDecoratedEntry(tile, dirP, dirS, seed());
    } else if(p && q && !s && !rr) {
        list = 4;
        entry = 7;
    } else if(!(rr && q)) {
        // Only tiles with one joined side or none get here; rr together with q goes to the last
        // branch.
        list = 0;
        entry = 0;
    } else {
        list = p ? 2 : 3;
        entry = avenueDecoratedEntry(tile, dirQ, dirRr, seed());
    }
    return true;
}

std::shared_ptr<eTexture> eAvenue::getTexture(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    int list = 0;
    int entry = 0;
    if(!spriteIndex(list, entry)) return nullptr;
    const auto& lists = texs->avenue;
    if(list >= static_cast<int>(lists.size())) return nullptr;
    const eTextureCollection& coll = lists[static_cast<size_t>(list)];
    if(entry >= coll.size()) return nullptr;
    return coll.getTexture(entry);
}

int eAvenue::provide(int kind, int amount) {
    const eTile* const tile = centreTile();
    if(!tile) return eBuilding::provide(kind, amount);
    int left = amount;
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            const eTile* const t = tile->tileRel(dx, dy);
            if(!t) continue;
            const auto b = t->building();
            // Other avenues are skipped because their provide would offer the amount back here and
            // could recurse without end.
            if(!b || b->type() == eBuildingType::avenue) continue;
            // Each building is offered only what is left: if 10 arrive and two buildings take 4
            // and 3, the result is 7. A building covering several of the nine tiles is asked once
            // per tile.
            left -= b->provide(kind, left);
            if(left <= 0) return amount;
        }
    }
    return amount - left;
}
