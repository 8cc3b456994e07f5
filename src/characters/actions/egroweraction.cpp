#include "characters/actions/egroweraction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eGrowerAction::eGrowerAction(eGrowersLodge* lodge, eCharacter* grower)
    : eActionWithComeback(grower, grower ? grower->tile() : nullptr,
                          eActionTypeId::growerAction),
      mGrower(grower), mLodge(lodge) {}

bool eGrowerAction::decide() {
    // Tending, picking and going home. // not yet available: wire in here
    return true;
}

void eGrowerAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(mKind);
    dst.writeCharacterRef(mGrower.get());
    // Growers' lodges are not built yet, so no grower has one.
    dst.writeBuildingRef(nullptr); // the lodge: not yet available: wire in here
    dst.writeBool(mFinishAfterDelivery);
    dst.writeInt(mGroomCount);
    dst.writeBool(mSearchFailed);
}

void eGrowerAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    src.readInt(mKind);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(board(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mGrower = c;
    });
    // The lodge: not yet available: wire in here
    src.readBuildingRef(board(), nullptr);
    src.readBool(mFinishAfterDelivery);
    src.readInt(mGroomCount);
    src.readBool(mSearchFailed);
}
