/*
 * Lets an ally attack a target city for the player, in two steps 100 days apart. The first
 * trigger() announces the strike and plans its outcome: an invasion event for a target on the
 * board, otherwise a follow-up of this same type with mResolving set. That follow-up decides the
 * battle from the strengths both cities have by then, not from those at the start.
 */
#include "events/erequeststrikeevent.h"

#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
#include "events/einvasionevent.h"
#include "text/egametexts.h"

eRequestStrikeEvent::eRequestStrikeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board) {}

void eRequestStrikeEvent::trigger() {
    eGameBoard* const b = board();
    if(!mAlly || !mTarget || !b) return;
    const int player = cityPlayer();
    eEventData ed(2, -1, player);
    ed.worldCity = mAlly;
    ed.rivalCity = mTarget;
    const int allyStrength = mAlly->armyStrength();
    // Rounded down: an ally of 50 strikes with 33.
    const int strike = static_cast<int>(allyStrength * 0.67);
    if(mResolving) {
        const int t = mTarget->armyStrength();
        // The strike must exceed one and a half times the target's strength: 67 beats 44 (66) but
        // not 45 (67.5).
        const bool won = strike > t * 1.5;
        if(won) mTarget->setRelationship(eWorldCityRelationship::vassal);
        sendEventMessage(b, won ? eEvent::strikeSuccessful : eEvent::strikeUnsuccessful, ed);
        mTarget->setArmyStrength(static_cast<int>((1. - battleLossFraction(strike, t)) * t));
        // Only the 0.67 that marched suffers losses: at a loss fraction of 0.5, an ally of 100
        // keeps 66. Both results use the strengths read before the battle, so the target's new
        // strength does not affect them.
        mAlly->setArmyStrength(static_cast<int>(
                (1. - 0.67 * battleLossFraction(t, strike)) * allyStrength));
        return;
    }
    const eDate due = eventDateIn(b, 100);
    if(mTarget->isOnBoard()) {
        const auto e = std::dynamic_pointer_cast<eInvasionEvent>(
                createGameEvent(mTarget->cityId(), eInvasionEvent::sType, 0, b));
        if(e) {
            e->setCity(mAlly);
            // Equal bounds, so a draw from the range can only give the strike's own size.
            e->setCountRange(strike, strike);
            e->setCount(strike);
            e->setRequestingPlayer(player);
            e->setDateAndRepeats(due, 0, 1);
            b->addCityEvent(e);
        }
    } else {
        const auto e = std::dynamic_pointer_cast<eRequestStrikeEvent>(
                createGameEvent(cityId(), sType, static_cast<int>(eGameEventBranch::followUp), b));
        if(e) {
            e->mAlly = mAlly;
            e->mTarget = mTarget;
            // Sends the follow-up into the battle branch; otherwise it would plan yet another
            // strike.
            e->mResolving = true;
            e->setDateAndRepeats(due, 0, 1);
            addSubEvent(e);
        }
    }
    sendEventMessage(b, eEvent::strikeForceSetsForth, ed);
}

std::string eRequestStrikeEvent::longName() const {
    return languageText("request_strike_long_name");
}

void eRequestStrikeEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    dst.writeWorldCityRef(mAlly.get());
    dst.writeWorldCityRef(mTarget.get());
    dst.writeBool(mResolving);
}

void eRequestStrikeEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    src.readWorldCityRef(worldBoard(), [this](const std::shared_ptr<eWorldCity>& c) {
        mAlly = c;
    });
    src.readWorldCityRef(worldBoard(), [this](const std::shared_ptr<eWorldCity>& c) {
        mTarget = c;
    });
    src.readBool(mResolving);
}
