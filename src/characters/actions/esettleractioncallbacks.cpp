/*
 * Carries the outcome of a settler's walk back to its action: a broken walk starts a new search, a
 * completed one moves people in. Both callbacks hold just the owner and do nothing once it is
 * gone.
 */
#include "characters/actions/esettleractioncallbacks.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/esettleraction.h"

eSA_findHouseFail::eSA_findHouseFail(eGameBoard& board, eSettlerAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::SA_findHouseFail), mOwner(owner) {}

void eSA_findHouseFail::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eSA_findHouseFail::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eSA_findHouseFail::call() {
    eSettlerAction* const a = mOwner.get();
    // A search that found no house is the owner's decision (back home or
    // out of the city); searching again would fail again every tick.
    if(!a || a->houseSearchFailed()) return;
    // The new search brings a new move with fresh callbacks in place of the interrupted one.
    a->findHouse();
}

eSA_findHouseFinish::eSA_findHouseFinish(eGameBoard& board, eSettlerAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::SA_findHouseFinish), mOwner(owner) {}

void eSA_findHouseFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eSA_findHouseFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eSA_findHouseFinish::call() {
    eSettlerAction* const a = mOwner.get();
    // False means no neighbouring house had room, or the walker has no tile; nothing is finished
    // here then.
    if(!a || !a->moveIn()) return;
    // With 2 of 6 people still carried the action stays open for another house.
    if(a->people() <= 0) finishActionOnce(a);
}
