/*
 * Picks the sprites of a gatehouse five tiles long and two wide, and frees its roads when it is
 * erased. The board's rotation and mRotated together choose one of two sprite sets; index 0 in a
 * set is an end block, 1 and 2 are the arch pieces over the passage. The two ends are drawn as 2 x
 * 2 blocks with the passage between them.
 */
#include "buildings/military/egatehouse.h"

#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "textures/egametextures.h"

bool gatehouseUsesFirstSet(int rotation, bool rotated) {
    // A rotated gatehouse takes the first set at rotations 1 and 3, an unrotated one at the other
    // rotations, so each quarter turn of the board swaps the set.
    return (rotation == 1 || rotation == 3) == rotated;
}

int gatehouseFirstArchSprite(int rotation, bool rotated) {
    // Rotation 2 gives sprite 1 and rotation 0 gives sprite 2 whichever way the gatehouse lies;
    // mRotated matters just at 1 and 3.
    const bool first = rotation == 2 || (rotation == 3 && rotated) || (rotation == 1 && !rotated);
    return first ? 1 : 2;
}

eGatehouse::eGatehouse(eGameBoard* board, bool rotated, eCityId cityId)
    : eBuilding(board, eBuildingType::gatehouse, rotated ? 2 : 5, rotated ? 5 : 2, cityId),
      mRotated(rotated) {
    setWorking(true);
    eGameTextures::loadGatehouseAndTower();
}

const eTextureCollection* eGatehouse::spriteSet(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    const eBuildingTextures& c = *texs;
    const eGameBoard* const b = getBoard();
    const int rotation = b ? b->rotation() : 0;
    return gatehouseUsesFirstSet(rotation, mRotated) ? &c.gatehouse1 : &c.gatehouse2;
}

std::shared_ptr<eTexture> eGatehouse::setSprite(int size, int index) const {
    const eTextureCollection* const set = spriteSet(size);
    if(!set || index < 0 || index >= set->size()) return nullptr;
    return set->getTexture(index);
}

eBuilding::eTextureEntry eGatehouse::getTextureEntry(int x, int y, int size) const {
    const SDL_Rect& r = tileRect();
    const int dx = x - r.x;
    const int dy = y - r.y;
    eTextureEntry e;
    e.lastFlag = true;
    const bool firstEnd = dx <= 1 && dy <= 1;
    // This test also covers the first end, so it counts only together with !firstEnd. What remains
    // is offset 2 along the length, the passage, which returns an entry without a texture.
    const bool middle = mRotated ? dy < 3 : dx <= 2;
    if(!firstEnd && middle) return e;
    e.texture = setSprite(size, 0);
    e.drawOverlays = true;
    // Each tile of an end reports the same block. With an unrotated gatehouse at (10, 20), tile
    // (14, 21) has dx 4 and gives the block at (13, 20).
    if(firstEnd) e.rect = {r.x, r.y, 2, 2};
    else if(mRotated) e.rect = {r.x, r.y + 3, 2, 2};
    else e.rect = {r.x + 3, r.y, 2, 2};
    return e;
}

std::shared_ptr<eTexture> eGatehouse::firstRoadSprite(int size) const {
    const eGameBoard* const b = getBoard();
    return setSprite(size, gatehouseFirstArchSprite(b ? b->rotation() : 0, mRotated));
}

std::shared_ptr<eTexture> eGatehouse::secondRoadSprite(int size) const {
    const eGameBoard* const b = getBoard();
    // 3 minus the first index turns 1 into 2 and 2 into 1, so the two arch pieces never share a
    // sprite.
    return setSprite(size, 3 - gatehouseFirstArchSprite(b ? b->rotation() : 0, mRotated));
}

eBuilding::eOverlay eGatehouse::firstArchPiece(int size) const {
    eOverlay o;
    o.texture = firstRoadSprite(size);
    o.x = mRotated ? -0.5 : 1.5;
    o.y = mRotated ? 0.5 : -1.5;
    return o;
}

eBuilding::eOverlay eGatehouse::secondArchPiece(int size) const {
    eOverlay o;
    o.texture = secondRoadSprite(size);
    o.x = mRotated ? 0.5 : 1.5;
    o.y = mRotated ? 0.5 : -0.5;
    return o;
}

void eGatehouse::erase() {
    // The roads of the passage stand on tiles of the rectangle that the
    // gatehouse does not own.
    const SDL_Rect r = tileRect();
    eGameBoard* const b = getBoard();
    // The board test sits in the loop condition so that without a board the loop is skipped but
    // the base erase still runs.
    for(int x = r.x; b && x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            eTile* const t = tileAtXY(b, x, y);
            if(!t) continue;
            // The cast gives null for an empty tile and for the gatehouse's own tiles, so only
            // roads are changed. They must let go of the gatehouse before the base class erases
            // it.
            if(auto* const road = dynamic_cast<eRoad*>(t->building().get())) {
                road->setCoveringGatehouse(nullptr);
            }
        }
    }
    eBuilding::erase();
}
