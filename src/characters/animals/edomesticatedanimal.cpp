#include "characters/animals/edomesticatedanimal.h"

eDomesticatedAnimal::eDomesticatedAnimal(eGameBoard* board, eCharacterSpriteSet spriteSet,
                                         int type, int groomsNeeded)
    : eAnimal(board, spriteSet, type), mGroomsNeeded(groomsNeeded) {}

void eDomesticatedAnimal::resourceTaken() {}

void eDomesticatedAnimal::resourceGrown() {}
