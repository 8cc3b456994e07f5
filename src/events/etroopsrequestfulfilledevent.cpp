/*
 * Settles the battle when the army sent on a troops request arrives. trigger() takes all strengths
 * first, then applies the losses to the forces and the requesting city, reports the outcome to the
 * request at the head of the chain and at last sends the army home. The enemy is stored beside the
 * base's data and may be absent.
 */
#include "events/etroopsrequestfulfilledevent.h"

#include <cstdint>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "events/earmyreturnevent.h"
#include "events/eeventactions.h"
#include "events/etroopsrequestevent.h"
#include "text/egametexts.h"

eTroopsRequestFulfilledEvent::eTroopsRequestFulfilledEvent(eCityId cityId, int branch,
                                                           eGameBoard* board)
    : ePlayerConquestEventBase(cityId, sType, branch, board) {}

void eTroopsRequestFulfilledEvent::trigger() {
    unregister();
    const auto& c = worldCity();
    if(!c || !board()) return;
    const int a = c->armyStrength();
    // Without an enemy (a monster) nobody stands against the army.
    const int b = mAttackingCity ? mAttackingCity->armyStrength() : 0;
    const int forces = forcesStrength(this->forces());
    // Summed in 64 bits, as two large strengths could overflow an int.
    const int64_t defenders = static_cast<int64_t>(a) + forces;
    const double f = battleLossFraction(b, defenders);
    this->forces().applyCasualties(f);
    // The city loses at half the rate of the army: with f at 0.25 a strength of 100 becomes 87.5,
    // stored as 87.
    c->setArmyStrength(static_cast<int>((1. - f * 0.5) * a));
    if(auto* const request = dynamic_cast<eTroopsRequestEvent*>(mainEvent())) {
        // A tie is lost. Without an enemy b is 0, so any strength above 0 complies.
        if(b < defenders) request->applyComplied();
        else request->applyLost();
    }
    // Planned after the casualties, so the losses are already taken from the forces that travel
    // back.
    planReturn(eNumbers::army_travel_time_i);
}

std::string eTroopsRequestFulfilledEvent::longName() const { return gameText(290, 6); }

void eTroopsRequestFulfilledEvent::write(eWriteStream& dst) const {
    eArmyEventBase::write(dst);
    dst.writeWorldCityRef(mAttackingCity.get());
}

void eTroopsRequestFulfilledEvent::read(eReadStream& src) {
    eArmyEventBase::read(src);
    if(src.failed()) return;
    if(src.formatVersion() < 3) {
        // worldCity() is asked when the fixup runs, not while the stream is still being read.
        src.addFixup([this]() { mAttackingCity = worldCity(); });
        return;
    }
    src.readWorldCityRef(worldBoard(), [this](const std::shared_ptr<eWorldCity>& city) {
        mAttackingCity = city;
    });
}
