#include "characters/actions/etraderaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/storage/etradepost.h"
#include "characters/echaracter.h"

eTraderAction::eTraderAction(eCharacter* trader)
    : eActionWithComeback(trader, trader ? trader->tile() : nullptr,
                          eActionTypeId::traderAction) {}

bool eTraderAction::decide() {
    // Going to the post, trading and going home. // not yet available: wire in here
    return true;
}

void eTraderAction::setTradePost(eTradePost* p) { mTradePost = p; }

void eTraderAction::setUnpackBuilding(eBuilding* b) { mUnpackBuilding = b; }

void eTraderAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeWalkable(mWalkable.get());
    dst.writeInt(mSellBudget);
    dst.writeInt(mBuyBudget);
    dst.writeBuildingRef(mTradePost.get());
    dst.writeBuildingRef(mUnpackBuilding.get());
    dst.writeBool(mArrived);
    dst.writeBool(mFinishedTrading);
    dst.writeBool(mUnreachable);
}

void eTraderAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    mWalkable = src.readWalkable();
    src.readInt(mSellBudget);
    src.readInt(mBuyBudget);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        if(self.expired()) return;
        mTradePost = dynamic_cast<eTradePost*>(b);
    });
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        if(self.expired()) return;
        mUnpackBuilding = b;
    });
    src.readBool(mArrived);
    src.readBool(mFinishedTrading);
    src.readBool(mUnreachable);
}
