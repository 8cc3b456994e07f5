#include "buildings/military/ewall.h"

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

// The sprite by the joining edges and corners.
int wallSprite(bool ul, bool ur, bool lr, bool ll, bool top, bool right, bool bottom,
               bool left, bool ulWall, bool urWall) {
    if(ul && ur && lr && ll) {
        if(bottom) {
            if(left && right) return 0;
            if(left) return 21;
            if(right) return 19;
            return top ? 17 : 7;
        }
        return left && right && !top ? 18 : 22;
    }
    if(ul && ur && lr) return ulWall ? 1 : 32;
    if(ul && ur && ll) return urWall ? 4 : 31;
    if(ul && ur) return 12;
    if(ul && lr && ll) {
        if(bottom) {
            if(right) {
                if(left) return 3;
                return top ? 2 : 7;
            }
            if(left || top) return ulWall ? 3 : 30;
            return 7;
        }
        return left ? 22 : 35;
    }
    if(ul && lr) return 32;
    if(ul && ll) return left ? 10 : 28;
    if(ul) return 15;
    if(ur && lr && ll) {
        if(bottom) return right ? 29 : 7;
        return 34;
    }
    if(ur && lr) return right ? 5 : 27;
    if(ur && ll) return 31;
    if(ur) return 16;
    if(lr && ll) return bottom ? 7 : 22;
    if(lr) return 5;
    if(ll) return 10;
    return 26;
}
}

int wallSpriteIndex(const eTile* tile, int rotation) {
    if(!tile) return 26;
    const int r = ((rotation % 4) + 4) % 4;
    // Upper-left is direction 6 in rotation 0 and turns back by two
    // directions per rotation; the others follow clockwise.
    const int ulDir = (6 - 2 * r + 8) % 8;
    const auto edge = [&](int steps) {
        return tile->neighbour(static_cast<eOrientation>((ulDir + 2 * steps) % 8));
    };
    const eTile* const ul = edge(0);
    const eTile* const ur = edge(1);
    const eTile* const lr = edge(2);
    const eTile* const ll = edge(3);
    return wallSprite(wallJoins(ul), wallJoins(ur), wallJoins(lr), wallJoins(ll),
                      wallJoins(tile->topRotated(r)), wallJoins(tile->rightRotated(r)),
                      wallJoins(tile->bottomRotated(r)), wallJoins(tile->leftRotated(r)),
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
    eTile* const t = centreTile();
    if(!t) return;
    const auto characters = t->characters();
    for(const auto& c : characters) {
        if(c && c->type() == 43) c->changeTile(nullptr);
    }
}

int eWall::spriteIndex(int rotation) const { return wallSpriteIndex(centreTile(), rotation); }

std::shared_ptr<eTexture> eWall::getTexture(int size) const {
    const auto& containers = eGameTextures::buildingTextures;
    if(size < 0 || size >= static_cast<int>(containers.size())) return nullptr;
    const eTextureCollection& coll = containers[static_cast<size_t>(size)].wall;
    const eGameBoard* const b = getBoard();
    const int i = spriteIndex(b ? b->rotation() : 0);
    if(i >= coll.size()) return nullptr;
    return coll.getTexture(i);
}
