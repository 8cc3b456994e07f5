/*
 * Picks a ruin's sprite from its seed and saves the type of the building it replaced behind the
 * base building's record.
 */
#include "buildings/eruins.h"

#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "textures/egametextures.h"

eRuins::eRuins(eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::ruins, 1, 1, cityId) {}

std::shared_ptr<eTexture> eRuins::getTexture(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    const eTextureCollection& list = texs->ruins;
    if(list.empty()) return nullptr;
    // A seed read from a damaged save may be negative.
    return list.getTexture(positiveModulo(seed(), list.size()));
}

void eRuins::read(eReadStream& src) {
    // The base record comes first, as in write; a new field must take the same place in both.
    eBuilding::read(src);
    src.readInt(mFormerType);
}

void eRuins::write(eWriteStream& dst) const {
    eBuilding::write(dst);
    dst.writeInt(mFormerType);
}
