/*
 * Reports the outcome of a trader's walks and trade steps to the trader action that owns the
 * callback. Arrival sets the action's arrived flag, a trade step lowers its two budgets or marks
 * the trading as finished, and a failure starts the walk home. The flags and budgets live in the
 * action, so the callbacks store nothing but a pointer to it. That pointer may be null when a
 * callback runs, and then nothing happens.
 */
#include "characters/actions/etraderactioncallbacks.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/storage/etradepost.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/etraderaction.h"
#include "characters/echaracter.h"

eTA_tradeFail::eTA_tradeFail(eGameBoard& board, eTraderAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::TA_tradeFail), mOwner(owner) {}

void eTA_tradeFail::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eTA_tradeFail::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eTA_tradeFail::call() {
    if(eTraderAction* const a = mOwner.get()) a->goBack(a->walkable());
}

eTA_tradeFinish::eTA_tradeFinish(eGameBoard& board, eTraderAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::TA_tradeFinish), mOwner(owner) {}

void eTA_tradeFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eTA_tradeFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eTA_tradeFinish::call() {
    eTraderAction* const a = mOwner.get();
    if(!a) return;
    eTradePost* const post = a->tradePost();
    if(!post) return;
    const int sold = post->sell(a->sellBudget());
    const int bought = post->buy(a->buyBudget());
    // Budgets fall only by what was really spent: with 1000 left and a sale of 300, 700 remain for
    // the next step. Only a step in which both calls return 0 ends the trading.
    if(sold != 0 || bought != 0) {
        a->setSellBudget(a->sellBudget() - sold);
        a->setBuyBudget(a->buyBudget() - bought);
    } else {
        a->setFinishedTrading(true);
    }
}

eTA_goToTradePostFinish::eTA_goToTradePostFinish(eGameBoard& board, eTraderAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::TA_goToTradePostFinish),
      mOwner(owner) {}

void eTA_goToTradePostFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eTA_goToTradePostFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

// Returns false and leaves the move untouched when the owner, its character or the character's
// tile is missing.
bool eTA_goToTradePostFinish::requeueSearch(eMoveToAction& move) {
    eTraderAction* const a = mOwner.get();
    if(!a || !a->character() || !a->character()->tile()) return false;
    a->startToPost(move);
    return true;
}

void eTA_goToTradePostFinish::call() {
    eTraderAction* const a = mOwner.get();
    if(!a) return;
    eTradePost* const post = a->tradePost();
    if(!post) return;
    // Set before the check of the trade kind, so traders at other kinds of post count as arrived
    // too.
    a->setArrived(true);
    if(post->tradeKind() != 1) return;
    // A boat docks alongside its pier: piers facing 0 or 2 give 6.
    if(eCharacter* const c = a->character()) {
        // Masking out bit 1 pairs the orientations: 2 becomes 0 and gives 6, while 3 becomes 1 and
        // gives 0.
        c->setOrientation((post->pierOrientation() & ~2) == 0 ? 6 : 0);
    }
}
