#include "buildings/military/ewall.h"

#include <vector>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "characters/echaracter.h"
#include "textures/egametextures.h"

namespace {
const eBuilding* wallBuildingOf(const eTile* t) { return t ? t->building().get() : nullptr; }

// A wall, a tower or a gatehouse stands on the tile.
bool wallJoins(const eTile* t) {
    const eBuilding* const b = wallBuildingOf(t);
    if(!b) return false;
    const int type = static_cast<int>(b->type());
    return type >= 57 && type <= 59;
}

bool wallIsWall(const eTile* t) {
    const eBuilding* const b = wallBuildingOf(t);
    return b && b->type() == eBuildingType::wall;
}

// The sprite by the joining edges; the corners (top, right, bottom, left)
// are asked only where the table reads them.
template <typename Corner>
int wallSprite(bool ul, bool ur, bool lr, bool ll, const Corner& corner, bool ulWall,
               bool urWall) {
    enum { top, right, bottom, left };
    if(ul && ur && lr && ll) {
        const bool l = corner(left);
        const bool r = corner(right);
        if(corner(bottom)) {
            if(l && r) return 0;
            if(l) return 21;
            if(r) return 19;
            return corner(top) ? 17 : 7;
        }
        return l && r && !corner(top) ? 18 : 22;
    }
    if(ul && ur && lr) return ulWall ? 1 : 32;
    if(ul && ur && ll) return urWall ? 4 : 31;
    if(ul && ur) return 12;
    if(ul && lr && ll) {
        const bool l = corner(left);
        if(corner(bottom)) {
            if(corner(right)) {
                if(l) return 3;
                return corner(top) ? 2 : 7;
            }
            if(l || corner(top)) return ulWall ? 3 : 30;
            return 7;
        }
        return l ? 22 : 35;
    }
    if(ul && lr) return 32;
    if(ul && ll) return corner(left) ? 10 : 28;
    if(ul) return 15;
    if(ur && lr && ll) {
        if(corner(bottom)) return corner(right) ? 29 : 7;
        return 34;
    }
    if(ur && lr) return corner(right) ? 5 : 27;
    if(ur && ll) return 31;
    if(ur) return 16;
    if(lr && ll) return corner(bottom) ? 7 : 22;
    if(lr) return 5;
    if(ll) return 10;
    return 26;
}
}

int wallSpriteIndex(const eTile* tile, int rotation) {
    if(!tile) return 26;
    const int r = ((rotation % 4) + 4) % 4;
    // Upper-left is direction 6 in rotation 0 and turns back by two
    // directions per rotation; the others follow clockwise, and each
    // corner lies one direction further on from its edge.
    const int ulDir = (6 - 2 * r + 8) % 8;
    const auto around = [&](int steps) {
        return tile->neighbour(static_cast<eOrientation>((ulDir + steps) % 8));
    };
    const eTile* const ul = around(0);
    const eTile* const ur = around(2);
    const eTile* const lr = around(4);
    const eTile* const ll = around(6);
    // Top follows upper-left, right upper-right, bottom lower-right and
    // left lower-left.
    const auto corner = [&](int which) { return wallJoins(around(2 * which + 1)); };
    return wallSprite(wallJoins(ul), wallJoins(ur), wallJoins(lr), wallJoins(ll), corner,
                      wallIsWall(ul), wallIsWall(ur));
}

eWall::eWall(eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::wall, 1, 1, cityId) {
    setHitPoints(eNumbers::wall_hp_i);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadWall);
}

eWall::~eWall() {
    eGameBoard* const board = getBoard();
    if(!mArchers || !board || !board->alive()) return;
    const eTile* const t = centreTile();
    if(!t) return;
    // The board's list of characters, not the tile's: while the board is
    // cleared the tile goes before the wall it owns.
    const std::vector<eCharacter*> characters = board->characters();
    for(eCharacter* const c : characters) {
        if(c && c->type() == 43 && c->tile() == t) c->changeTile(nullptr);
    }
}

int eWall::spriteIndex(int rotation) const { return wallSpriteIndex(centreTile(), rotation); }

std::shared_ptr<eTexture> eWall::getTexture(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    const eTextureCollection& coll = texs->wall;
    const eGameBoard* const b = getBoard();
    const int i = spriteIndex(b ? b->rotation() : 0);
    if(i >= coll.size()) return nullptr;
    return coll.getTexture(i);
}
