/*
 * Sends a butcher to a free cattle pen and then home, while the calf is only held by reference.
 * decide() queues a single move whose finish callback parts the two at the pen; a search that
 * finds nothing turns the butcher home at once. Arriving home ends the action, as the constructor
 * asks for.
 */
#include "characters/actions/ereplacecattleaction.h"

#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ereplacecattleactioncallbacks.h"
#include "characters/echaracter.h"

eReplaceCattleAction::eReplaceCattleAction(eCharacter* butcher, eCharacter* calf)
    : eActionWithComeback(butcher, butcher ? butcher->tile() : nullptr,
                          eActionTypeId::replaceCattleAction),
      mCalf(calf) {
    setFinishOnComeback(true);
}

bool eReplaceCattleAction::decide() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return false;
    if(teleportWhenLost()) return true;
    if(!c->tile()) return false;
    const auto move = makeSelfRef<eMoveToAction>(c);
    // The callback gets the calf itself, so it can send the calf on by itself after the butcher
    // has turned home.
    move->setFinishAction(std::make_shared<eRC_finishAction>(*b, this, c, mCalf.get()));
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The search answers later, when this action may be gone, so the weak reference is tested
    // before the raw this is used.
    move->setFoundAction([this, self]() {
        if(self.expired()) return;
        if(eCharacter* const butcher = character()) butcher->setActionType(eCharacterActionType::walk);
    });
    move->setFindFailAction([this, self]() {
        if(self.expired()) return;
        // No free pen: home, where the trip ends; the calf, left with
        // nothing to follow, leaves the board.
        goBack(std::make_shared<eWalkableObject>(0));
    });
    startFreeCattlePenSearch(*move);
    setCurrentAction(move);
    return true;
}

void eReplaceCattleAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeCharacterRef(mCalf.get());
}

void eReplaceCattleAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    // A failed base read stops here, so no calf reference is requested from a broken stream.
    if(src.failed()) return;
    readCalfRef(src, board(), weakRef(), mCalf, "replace cattle calf");
}
