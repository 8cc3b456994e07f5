#include "characters/actions/eshepherdaction.h"

#include "characters/echaracter.h"

eShepherdAction::eShepherdAction(eShepherBuildingBase* building, eCharacter* walker,
                                 int animalType)
    : eActionWithComeback(walker, walker ? walker->tile() : nullptr,
                          eActionTypeId::shepherdAction),
      mAnimalType(animalType), mWalker(walker), mBuilding(building) {}

bool eShepherdAction::decide() {
    // Grooming, collecting, searching and going home. // not yet available: wire in here
    return true;
}
