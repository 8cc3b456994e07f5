/*
 * Takes a trader from its starting tile to a trade post, lets it trade there and sends it back.
 * decide() picks the step from saved flags: mArrived chooses between walking and trading, while
 * mFinishedTrading, mUnreachable or a missing post turns the trader home. The post is the partner
 * in the trade, but the walk aims at the unpack building. Both directions use the same mWalkable.
 */
#include "characters/actions/etraderaction.h"

#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/storage/etradepost.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/etraderactioncallbacks.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"

eTraderAction::eTraderAction(eCharacter* trader)
    : eActionWithComeback(trader, trader ? trader->tile() : nullptr,
                          eActionTypeId::traderAction) {}

bool eTraderAction::decide() {
    eCharacter* const c = character();
    if(!c) return true;
    if(wayBackLost()) {
        // Cleared before the teleport so that the same lost way is not handled again at the next
        // decision.
        setWayBackLost(false);
        teleportHome();
        return true;
    }
    if(!mFinishedTrading && mTradePost && !mUnreachable) {
        // As long as mArrived is set and mFinishedTrading is not, each decision here starts
        // another 500 ms wait.
        if(mArrived) trade();
        else goToPost();
        return true;
    }
    c->setActionType(eCharacterActionType::walk);
    goBack(mWalkable);
    return true;
}

void eTraderAction::goToPost() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setFinishAction(std::make_shared<eTA_goToTradePostFinish>(*b, this));
    move->setFailAction(std::make_shared<eTA_tradeFail>(*b, this));
    c->setActionType(eCharacterActionType::walk);
    setCurrentAction(move);
    startToPost(*move);
}

void eTraderAction::startToPost(eMoveToAction& move) {
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    move.setFindFailAction([this, self]() {
        // Just records the result; the turn for home comes with the next decide(), which then
        // skips the post.
        if(!self.expired()) mUnreachable = true;
    });
    // The last step would lead into the building, so it is dropped and the trader stops beside it.
    move.setRemoveLastStep(true);
    const eBuilding* const unpack = mUnpackBuilding.get();
    // Without the building no tile passes: the search fails.
    const SDL_Rect rect = unpack ? unpack->tileRect() : SDL_Rect{0, 0, 0, 0};
    move.startToRect(rect, mWalkable);
}

void eTraderAction::trade() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    c->setActionType(eCharacterActionType::stand);
    const auto w = makeSelfRef<eWaitAction>(c);
    w->setTime(500);
    // The trading itself belongs to the finish callback, so it happens after the wait and not at
    // its start.
    w->setFinishAction(std::make_shared<eTA_tradeFinish>(*b, this));
    w->setFailAction(std::make_shared<eTA_tradeFail>(*b, this));
    setCurrentAction(w);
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
    // The setter captures this without a check of its own, because self is handed to the helper
    // along with it.
    readKindedBuildingRef<eTradePost>(src, board(), self, "trader's trade post",
                                      [this](eTradePost* p) { mTradePost = p; });
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        if(self.expired()) return;
        mUnpackBuilding = b;
    });
    // These flags decide the next step after loading, and must be read in the order write() stores
    // them.
    src.readBool(mArrived);
    src.readBool(mFinishedTrading);
    src.readBool(mUnreachable);
}
