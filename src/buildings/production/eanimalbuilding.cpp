/*
 * Ties a pen to one animal without owning it, so the animal can vanish while the pen stands. The
 * time step notices that and tells the board copies, and the monthly step then erases a sheep or
 * goat pen. Going the other way, the destructor takes an animal that is still on a tile off the
 * board.
 */
#include "buildings/production/eanimalbuilding.h"

#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eAnimalBuilding::eAnimalBuilding(eGameBoard* board, eCharacter* animal, eBuildingType type,
                                 eCityId cityId)
    : eBuilding(board, type, 1, 2, cityId), mAnimal(animal) {}

eAnimalBuilding::~eAnimalBuilding() {
    eCharacter* const animal = mAnimal.get();
    if(!animal || !animal->tile()) return;
    // The tile may hold the last reference to the animal.
    const auto keep = animal->ref<eCharacter>();
    animal->changeTile(nullptr);
}

void eAnimalBuilding::setAnimal(eCharacter* animal) { mAnimal = animal; }

void eAnimalBuilding::timeChanged(int ms) {
    const bool has = mAnimal.get() != nullptr;
    // mCopiedAnimal starts as true, so a pen built without an animal reports that on its first
    // step; afterwards only a change is told.
    if(has != mCopiedAnimal) {
        mCopiedAnimal = has;
        copiesChanged();
    }
    eBuilding::timeChanged(ms);
}

void eAnimalBuilding::nextMonth() {
    if(mAnimal) return;
    if(type() == eBuildingType::cattle) return;
    // Erasing comes last, so no member is used once the pen may be gone.
    erase();
}

bool eAnimalBuilding::animalFitsPen(eBuildingType pen, int characterType) {
    switch(pen) {
    case eBuildingType::sheep: return characterType == 8;
    case eBuildingType::goat: return characterType == 9;
    case eBuildingType::cattle: return characterType >= 10 && characterType <= 13;
    default: return false;
    }
}

void eAnimalBuilding::write(eWriteStream& dst) const {
    eBuilding::write(dst);
    dst.writeCharacterRef(mAnimal.get());
}

void eAnimalBuilding::read(eReadStream& src) {
    eBuilding::read(src);
    const eBuildingType pen = type();
    // The check captures the pen type by value and so needs nothing from the pen itself when it
    // runs.
    src.readCharacterRef(getBoard(), checkedRef<eCharacter, eCharacter>(
            src, weakRef(), mAnimal, "pen animal", [pen](const eCharacter& c) {
                return animalFitsPen(pen, c.type());
            }));
}
