/*
 * Ties an animal to the spawner that counts it: the destructor lowers that count, and saving and
 * loading carry the link as a banner reference.
 */
#include "characters/animals/ewildanimal.h"

#include <algorithm>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/markers/espawner.h"

eWildAnimal::eWildAnimal(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eAnimal(board, spriteSet, type) {}

eWildAnimal::~eWildAnimal() {
    if(!mSpawner) return;
    // The spawner may have been removed before the animal: only one the
    // board still lists is touched.
    eGameBoard* const board = getBoard();
    if(!board) return;
    const auto& list = board->spawners();
    if(std::find(list.begin(), list.end(), mSpawner) == list.end()) return;
    mSpawner->decCount();
}

void eWildAnimal::write(eWriteStream& dst) const {
    eCharacter::write(dst);
    dst.writeBannerRef(mSpawner);
}

void eWildAnimal::read(eReadStream& src) {
    eCharacter::read(src);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The callback may run after the animal is gone, so the weak self reference is tested before
    // the member is touched.
    src.readBannerRef(getBoard(), [this, self](eBanner* banner) {
        if(self.expired()) return;
        // A banner that is not a spawner leaves the animal with none.
        mSpawner = dynamic_cast<eSpawner*>(banner);
    });
}
