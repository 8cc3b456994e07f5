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

    // Offers the goods to the receiving player: a human player chooses
    // the receiving city, postpones (first offer only) or refuses; a
    // computer player takes them into its roomiest city.
    void trigger() override;
    // After the base: the city, resource and count values, then
    // firstOffer as a byte. Reading fails for a count outside
    // 0-1,000,000 or a chosen resource that is not one good or drachmas.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
    // An offer whose buttons wait for the player's answer has not
    // finished, so the answer still finds it.
    bool finished() const override { return eGameEvent::finished() && !mAwaitingAnswer; }

    // A first offer of exactly these goods: the only choices are the
    // resource and the count, so the draw when the offer fires keeps them.
    void setOffer(eResourceType resource, int count);

    const eCodes& codes() const { return mCodes; }
    bool firstOffer() const { return mFirstOffer; }
    void setFirstOffer(bool f) { mFirstOffer = f; }

private:
    // The board city stores the goods; what does not fit is lost, and
    // the accepted message tells how much was kept.
    void acceptInto(eCityId cityId);
    // Plans the repeated offer 31 days from today.
    void offerAgain();

    const eCodes mCodes;
    bool mFirstOffer = true;
    bool mAwaitingAnswer = false;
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
