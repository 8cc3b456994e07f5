#include "characters/actions/ecarttransporteraction.h"

#include "characters/echaracter.h"

eCartTransporterAction::eCartTransporterAction(eCharacter* cart,
                                               eBuildingWithResource* building)
    : eActionWithComeback(cart, cart ? cart->tile() : nullptr,
                          eActionTypeId::cartTransporterAction),
      mBuilding(building) {}

bool eCartTransporterAction::decide() {
    // Planning, searching, exchanging and parking. // not yet available: wire in here
    return true;
}

void eCartTransporterAction::targetFound(int x, int y) {
    (void)x;
    (void)y;
    // The exchange with the building on the found tile. // not yet available: wire in here
}

void eCartTransporterAction::afterWaitOutside(bool moved) {
    (void)moved;
    // The cart stands ready outside.
    if(eCharacter* const c = character()) c->setActionType(1);
}
