#include "characters/animals/edomesticatedanimal.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"

eDomesticatedAnimal::eDomesticatedAnimal(eGameBoard* board, eCharacterSpriteSet spriteSet,
                                         int type, int groomsNeeded)
    : eAnimal(board, spriteSet, type), mGroomsNeeded(groomsNeeded) {}

void eDomesticatedAnimal::resourceTaken() {}

void eDomesticatedAnimal::resourceGrown() {}

void eDomesticatedAnimal::write(eWriteStream& dst) const {
    eCharacter::write(dst);
    dst.writeInt(mGroomCount);
    dst.writeInt(mResource);
}

void eDomesticatedAnimal::read(eReadStream& src) {
    eCharacter::read(src);
    src.readInt(mGroomCount);
    src.readInt(mResource);
    if(mResource != 0) resourceGrown();
    else resourceTaken();
}
