#include "characters/actions/ecarttransporteraction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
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

void eCartTransporterAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeBuildingRef(mBuilding);
    dst.writeInt(mTask.amount);
    dst.writeInt(mTask.resource);
    dst.writeInt(mTask.kind);
    dst.writeInt(mReserved);
    dst.writeBool(mNoTarget);
    dst.writeBool(mWaitingOutside);
    dst.writeBuildingRef(mTarget.get());
}

void eCartTransporterAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        if(self.expired()) return;
        mBuilding = dynamic_cast<eBuildingWithResource*>(b);
    });
    src.readInt(mTask.amount);
    src.readInt(mTask.resource);
    src.readInt(mTask.kind);
    src.readInt(mReserved);
    src.readBool(mNoTarget);
    src.readBool(mWaitingOutside);
    // Files of format versions 0 and 1 end the record before the target.
    if(src.formatVersion() >= 2) {
        src.readBuildingRef(board(), [this, self](eBuilding* b) {
            if(self.expired()) return;
            mTarget = b;
        });
    }
}
