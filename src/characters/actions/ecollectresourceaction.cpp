#include "characters/actions/ecollectresourceaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "board/ehasresourceobject.h"
#include "board/ewalkableobject.h"
#include "buildings/production/eresourcecollectbuildingbase.h"
#include "characters/echaracter.h"

eCollectResourceAction::eCollectResourceAction(
        eResourceCollectBuildingBase* building, eCharacter* character,
        const std::shared_ptr<eHasResourceObject>& hasResource)
    : eActionWithComeback(character, character ? character->tile() : nullptr,
                          eActionTypeId::collectResourceAction),
      mHasResource(hasResource), mBuilding(building),
      mWalkable(std::make_shared<eWalkableObject>(0)) {}

bool eCollectResourceAction::decide() {
    // Searching, collecting, going home and delivering. // not yet available: wire in here
    return false;
}

void eCollectResourceAction::collect(eTile* tile) {
    (void)tile;
    // The quarry cart of cart kinds 1 and 2. // not yet available: wire in here
}

void eCollectResourceAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeHasResource(mHasResource.get());
    dst.writeBuildingRef(mBuilding.get());
    dst.writeInt(mCartKind);
    dst.writeWalkable(mWalkable.get());
    dst.writeBool(mGoHome);
    dst.writeInt(mWaitTime);
    dst.writeBool(mFinishAfterDelivery);
    dst.writeBool(mAddRawOnDelivery);
    dst.writeBool(mCollectOnOwnTile);
    dst.writeBool(mSearchFailed);
}

void eCollectResourceAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    mHasResource = src.readHasResource();
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        if(self.expired()) return;
        mBuilding = dynamic_cast<eResourceCollectBuildingBase*>(b);
    });
    src.readInt(mCartKind);
    mWalkable = src.readWalkable();
    src.readBool(mGoHome);
    src.readInt(mWaitTime);
    src.readBool(mFinishAfterDelivery);
    src.readBool(mAddRawOnDelivery);
    src.readBool(mCollectOnOwnTile);
    src.readBool(mSearchFailed);
}
