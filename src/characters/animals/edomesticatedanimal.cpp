/*
 * Keeps a tended animal's grooming count and product state across saving and loading. Reading ends
 * in one of two virtual hooks, through which a derived class can bring itself in line with the
 * restored state; here both do nothing.
 */
#include "characters/animals/edomesticatedanimal.h"

#include <algorithm>

#include "app/enumbers.h"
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
    // Groomings until the next fleece or milk: below the tuning's largest
    // number of groomings needed.
    const int most = std::max(eNumbers::largest(eNumbers::sheep_max_groom_i),
                              eNumbers::largest(eNumbers::goat_max_groom_i));
    // One bound serves both kinds: with largest values of 5 and 8, either animal may load a count
    // up to 8.
    src.readIntInRange(mGroomCount, 0, most, "animal groom count");
    src.readInt(mResource);
    // Comes last, so an override sees both loaded values.
    if(mResource != 0) resourceGrown();
    else resourceTaken();
}
