#include "characters/actions/egroweraction.h"

#include "characters/echaracter.h"

eGrowerAction::eGrowerAction(eGrowersLodge* lodge, eCharacter* grower)
    : eActionWithComeback(grower, grower ? grower->tile() : nullptr,
                          eActionTypeId::growerAction),
      mGrower(grower), mLodge(lodge) {}

bool eGrowerAction::decide() {
    // Tending, picking and going home. // not yet available: wire in here
    return true;
}
