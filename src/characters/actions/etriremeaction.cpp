#include "characters/actions/etriremeaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/military/etriremewharf.h"

eTriremeAction::eTriremeAction(eTriremeWharf* home, eCharacter* trireme)
    : eFightingAction(trireme, eActionTypeId::triremeAction), mHome(home) {}

bool eTriremeAction::decide() { return true; }

void eTriremeAction::setHomeWharf(eTriremeWharf* home) { mHome = home; }

void eTriremeAction::goHome() {
    // Sails back to the wharf's berth over deep water. // not yet
    // available: wire in here
}

void eTriremeAction::goAbroad() {
    // Leaves the selection, frees its wharf and sails off the board by the
    // river exit. // not yet available: wire in here
}

void eTriremeAction::write(eWriteStream& dst) const {
    eFightingAction::write(dst);
    dst.writeBuildingRef(mHome.get());
}

void eTriremeAction::read(eReadStream& src) {
    eFightingAction::read(src);
    if(src.failed()) return;
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readBuildingRef(board(), [this, self](eBuilding* building) {
        if(!self.expired()) mHome = dynamic_cast<eTriremeWharf*>(building);
    });
}
