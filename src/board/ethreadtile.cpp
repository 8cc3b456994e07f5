#include "board/ethreadtile.h"

#include <algorithm>

#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "characters/echaracter.h"

const eThreadBuilding eThreadTile::sNoBuilding;

bool eThreadTile::hasRoad() const { return building().type() == eBuildingType::road; }

eThreadBuilding& eThreadTile::editBuilding() {
    // Records are shared: the tile takes a copy of its own first. Every
    // record is made as a mutable object, so the one held alone may be
    // changed.
    if(!mBuilding || mBuilding.use_count() > 1) {
        mBuilding = std::make_shared<eThreadBuilding>(building());
    }
    return const_cast<eThreadBuilding&>(*mBuilding);
}

bool eThreadTile::hasCharacter(const eCharacterPredicate& pred) const {
    if(!pred) return false;
    for(const auto& c : mCharacters) {
        if(pred(c)) return true;
    }
    return false;
}

void eThreadTile::loadFull(const eTile& src) {
    setSeed(src.seed());
    setPosition(src.x(), src.y(), src.column(), src.row());
    setFish(src.fish());
    setUrchin(src.urchin());
    setCityId(src.cityId());
    loadSlopes(src);
    load(src);
}

void eThreadTile::loadSlopes(const eTile& src) {
    setWalkableSlope(src.walkableSlope());
    setElevationEdge(src.elevationEdge());
}

void eThreadTile::load(const eTile& src) {
    setBusy(src.busy());
    setResource(std::clamp(src.resource(), 0, 100));
    setTerrain(src.terrain());
    const auto& b = src.building();
    mOnFire = b && b->isOnFire();
    mCharacters.clear();
    for(const auto& c : src.characters()) {
        if(c) mCharacters.emplace_back(*c);
    }
    if(b) {
        // Most tiles listed again keep their building's record.
        const auto& record = b->copyRecord();
        if(mBuilding != record) mBuilding = record;
    } else {
        mBuilding.reset();
    }
}
