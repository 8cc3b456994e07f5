#include "characters/actions/eshepherdaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eShepherdAction::eShepherdAction(eShepherBuildingBase* building, eCharacter* walker,
                                 int animalType)
    : eActionWithComeback(walker, walker ? walker->tile() : nullptr,
                          eActionTypeId::shepherdAction),
      mAnimalType(animalType), mWalker(walker), mBuilding(building) {}

bool eShepherdAction::decide() {
    // Grooming, collecting, searching and going home. // not yet available: wire in here
    return true;
}

void eShepherdAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(mAnimalType);
    dst.writeCharacterRef(mWalker);
    // Shepherd buildings are not built yet, so no walker has one.
    dst.writeBuildingRef(nullptr); // the building: not yet available: wire in here
    dst.writeBool(mFinishOnReturn);
    dst.writeInt(mGroomCount);
    dst.writeBool(mNoAnimal);
}

void eShepherdAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    src.readInt(mAnimalType);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(board(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mWalker = c;
    });
    // The building: not yet available: wire in here
    src.readBuildingRef(board(), nullptr);
    src.readBool(mFinishOnReturn);
    src.readInt(mGroomCount);
    src.readBool(mNoAnimal);
}
