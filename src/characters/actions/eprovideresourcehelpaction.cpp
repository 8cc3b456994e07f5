#include "characters/actions/eprovideresourcehelpaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"

eProvideResourceHelpAction::eProvideResourceHelpAction(eCharacter* character, eActionTypeId type,
                                                       eResourceType resource, int amount)
    : eGodAction(character, type), mResource(resource), mAmountLeft(amount) {}

bool eProvideResourceHelpAction::decide() {
    // Appearing, choosing a storage, casting and vanishing. // not yet available: wire in here
    return true;
}

void eProvideResourceHelpAction::read(eReadStream& src) {
    eGodAction::read(src);
    src.readInt(mState);
    const auto self = weakRef();
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        if(self.expired()) return;
        mTargetStorage = b;
    });
    src.readInt(mResource);
    src.readInt(mAmountLeft);
}

void eProvideResourceHelpAction::write(eWriteStream& dst) const {
    eGodAction::write(dst);
    dst.writeInt(mState);
    dst.writeBuildingRef(mTargetStorage.get());
    dst.writeInt(static_cast<int32_t>(mResource));
    dst.writeInt(mAmountLeft);
}
