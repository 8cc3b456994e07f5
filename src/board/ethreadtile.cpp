#include "board/ethreadtile.h"

#include <algorithm>

#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "characters/echaracter.h"

const eThreadBuilding eThreadTile::sNoBuilding;

// The two cache lines of a tile (see the class).
static_assert(sizeof(eThreadTile) == 128 && alignof(eThreadTile) == 64);

bool eThreadTile::hasRoad() const { return buildingType() == eBuildingType::road; }

eThreadBuilding& eThreadTile::editBuilding() {
    // Records are shared: the tile takes a copy of its own first. Every
    // record is made as a mutable object, so the one held alone may be
    // changed.
    if(!mBuilding || mBuilding.use_count() > 1) {
        mBuilding = std::make_shared<eThreadBuilding>(building());
    }
    mEdited = true;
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

void eThreadTile::load(const eTile& src, uint8_t changes) {
    if(changes & eTileChangeLog::groundChange) {
        setBusy(src.busy());
        setResource(std::clamp(src.resource(), 0, 100));
        setTerrain(src.terrain());
    }
    if(changes & eTileChangeLog::charactersChange) {
        // The characters are loaded over the copies the tile holds
        // already: most tiles listed again hold as many characters as
        // before.
        size_t n = 0;
        for(const auto& c : src.characters()) {
            if(!c) continue;
            if(n < mCharacters.size()) mCharacters[n].load(*c);
            else mCharacters.emplace_back(*c);
            n++;
        }
        if(n < mCharacters.size()) mCharacters.resize(n);
    }
    if(!(changes & eTileChangeLog::buildingChange)) return;
    const auto& b = src.building();
    mOnFire = b && b->isOnFire();
    if(b) {
        // Most tiles listed again keep their building's record.
        const auto& record = b->copyRecord();
        if(mBuilding != record) mBuilding = record;
        mBuildingType = record->type();
    } else {
        mBuilding.reset();
        mBuildingType = eBuildingType::noBuilding;
    }
    mEdited = false;
}
