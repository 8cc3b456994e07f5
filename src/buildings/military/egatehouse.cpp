#include "buildings/military/egatehouse.h"

#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "textures/egametextures.h"

eGatehouse::eGatehouse(eGameBoard* board, bool rotated, eCityId cityId)
    : eBuilding(board, eBuildingType::gatehouse, rotated ? 2 : 5, rotated ? 5 : 2, cityId),
      mRotated(rotated) {
    setWorking(true);
    eGameTextures::loadGatehouseAndTower();
    // The gatehouse's own tiles drawn piece by piece: not yet available: wire in here
}

void eGatehouse::erase() {
    // The roads of the passage stand on tiles of the rectangle that the
    // gatehouse does not own.
    const SDL_Rect& r = tileRect();
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            eTile* const t = tileAtXY(getBoard(), x, y);
            if(!t) continue;
            if(auto* const road = dynamic_cast<eRoad*>(t->building().get())) {
                road->setCoveringGatehouse(nullptr);
            }
        }
    }
    eBuilding::erase();
}

std::shared_ptr<eTexture> eGatehouse::setSprite(int size, int index) const {
    const auto& containers = eGameTextures::buildingTextures;
    if(size < 0 || size >= static_cast<int>(containers.size())) return nullptr;
    eGameBoard* const board = getBoard();
    const int r = board ? board->rotation() : 0;
    const bool setA = (r == 1 || r == 3) == mRotated;
    const eTextureCollection& set = setA ? containers[size].gatehouse1
                                         : containers[size].gatehouse2;
    if(index < 0 || index >= set.size()) return nullptr;
    return set.getTexture(index);
}

bool eGatehouse::archInOrder() const {
    eGameBoard* const board = getBoard();
    const int r = board ? board->rotation() : 0;
    return r == 2 || (r == 3 && mRotated) || (r == 1 && !mRotated);
}

std::shared_ptr<eTexture> eGatehouse::firstRoadSprite(int size) const {
    return setSprite(size, archInOrder() ? 1 : 2);
}

std::shared_ptr<eTexture> eGatehouse::secondRoadSprite(int size) const {
    return setSprite(size, archInOrder() ? 2 : 1);
}
