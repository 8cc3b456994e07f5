#include "characters/soldiers/einvasionhandler.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/evectorhelpers.h"
#include "characters/echaracter.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/einvasionevent.h"

eInvasionHandler::eInvasionHandler(eGameBoard* board, eCityId targetCity,
                                   const std::shared_ptr<eWorldCity>& invader,
                                   eInvasionEvent* event)
    : mBoard(board), mTargetCity(targetCity), mInvader(invader),
      mInvasionEvent(event) {
    if(!mBoard) return;
    if(eBoardCity* const city = mBoard->boardCity(mTargetCity)) {
        city->invasionHandlers().push_back(this);
    }
    mBoard->updateMusicMode();
    // The event lists the handler. // not yet available: wire in here
}

eInvasionHandler::~eInvasionHandler() {
    if(!mBoard) return;
    if(eBoardCity* const city = mBoard->boardCity(mTargetCity)) {
        eraseFirst(city->invasionHandlers(), this);
    }
}

void eInvasionHandler::incTime(int ms) {
    (void)ms;
    // Regrouping, the boats, the 10-second steps and the end of the
    // invasion. // not yet available: wire in here
}

void eInvasionHandler::disembark() {
    // Lands the next boatload of the army. // not yet available: wire in here
}

void eInvasionHandler::killAll() {
    // The soldiers of every banner die with a corpse and the banners'
    // soldier lists are emptied. // not yet available: wire in here
    // Copies: a death may change the list.
    const auto attackers = mAttackers;
    for(const auto& a : attackers) {
        eCharacter* const c = a.get();
        if(!c || c->dead() || c->actionType() == 6) continue;
        const int type = c->type();
        if(type >= 81 && type <= 94) {
            // A god vanishes with its sound (eGodMonsterAction::disappear
            // with the flag set). // not yet available: wire in here
            continue;
        }
        c->killWithCorpse();
    }
    mStepTimer = 0;
}

bool isInvasionHandlerOnBoard(eGameBoard* board, const eInvasionHandler* handler) {
    if(!board || !handler) return false;
    for(const auto& city : board->cities()) {
        if(!city) continue;
        const auto& list = city->invasionHandlers();
        if(std::find(list.begin(), list.end(), handler) != list.end()) return true;
    }
    return false;
}
