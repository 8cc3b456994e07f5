#include "characters/citizens/ecarttransporter.h"

#include <algorithm>
#include <cstdint>

#include "textures/egametextures.h"

eCartTransporter::eCartTransporter(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::transporter, 76) {
    eGameTextures::loadTransporter();
    eGameTextures::loadCart();
    // The cart is drawn as the carter's overlay.
    setHasOverlay(true);
}

int eCartTransporter::addResource(eResourceType type, int count) {
    if(count <= 0) return 0;
    if(type != mResourceType && mCount > 0) return 0;
    const int old = mResourceType == type ? mCount : 0;
    const int64_t wanted = static_cast<int64_t>(old) + count;
    const int capacity = eResourceType::cartCapacity(type);
    const int now = static_cast<int>(std::min<int64_t>(wanted, capacity));
    if(now <= old) return 0;
    // The load's city registration and the followers of a heavy load come
    // with the load setter: not yet available: wire in here
    mResourceType = type;
    mCount = now;
    return now - old;
}

std::shared_ptr<eCartTransporter> makeCartTransporter(eGameBoard* board) {
    return makeSelfRef<eCartTransporter>(board);
}
