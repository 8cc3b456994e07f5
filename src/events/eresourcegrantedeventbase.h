#pragma once

#include "board/eevent.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"

// A world city hands goods or drachmas to a city of a player: the offer
// shared by gifts, granted requests and a raid's loot. The message codes
// are fixed by each kind.
class eResourceGrantedEventBase : public eGameEvent,
                                  public eCityEventValue,
                                  public eResourceEventValue,
                                  public eCountEventValue {
public:
    struct eCodes {
        eEvent granted;
        eEvent partialSpace;
        eEvent insufficientSpace;
        eEvent lastChance;
        eEvent forfeited;
        eEvent accepted;
        eEvent postponed;
        eEvent refused;
    };

    eResourceGrantedEventBase(eCityId cityId, int type, int branch, eGameBoard* board,
                              const eCodes& codes);

    // Offers the goods to the receiving player.
    void trigger() override;

    const eCodes& codes() const { return mCodes; }
    bool firstOffer() const { return mFirstOffer; }
    void setFirstOffer(bool f) { mFirstOffer = f; }

private:
    const eCodes mCodes;
    bool mFirstOffer = true;
};

// A world city sends a gift (event type 11).
class eGiftFromEvent : public eResourceGrantedEventBase {
public:
    static constexpr int sType = 11;
    eGiftFromEvent(eCityId cityId, int branch, eGameBoard* board);
    std::string longName() const override;
};

// A world city grants a request the player made (event type 9).
class eMakeRequestEvent : public eResourceGrantedEventBase {
public:
    static constexpr int sType = 9;
    eMakeRequestEvent(eCityId cityId, int branch, eGameBoard* board);
    std::string longName() const override;
};

// The loot of a successful raid arrives (event type 16).
class eRaidResourceEvent : public eResourceGrantedEventBase {
public:
    static constexpr int sType = 16;
    eRaidResourceEvent(eCityId cityId, int branch, eGameBoard* board);
    std::string longName() const override;
};
