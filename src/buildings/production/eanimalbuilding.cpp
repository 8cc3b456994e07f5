#include "buildings/production/eanimalbuilding.h"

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

void eAnimalBuilding::timeChanged(int ms) {
    const bool has = mAnimal.get() != nullptr;
    if(has != mCopiedAnimal) {
        mCopiedAnimal = has;
        copiesChanged();
    }
    eBuilding::timeChanged(ms);
}

void eAnimalBuilding::nextMonth() {
    if(mAnimal) return;
    if(type() == eBuildingType::cattle) return;
    erase();
}
