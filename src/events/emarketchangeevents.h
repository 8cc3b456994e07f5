#pragma once

#include "events/eeventvalues.h"
#include "events/egameevent.h"

// Base of the changes of what a world city sells or buys each year: the
// good, the change and the city.
class eSupplyDemandChangeEvent : public eGameEvent,
                                 public eResourceEventValue,
                                 public eCountEventValue,
                                 public eCityEventValue {
public:
    eSupplyDemandChangeEvent(eCityId cityId, int type, int branch, eGameBoard* board);
};

// A world city sells more or less of a good (event type 31).
class eSupplyChangeEvent : public eSupplyDemandChangeEvent {
public:
    static constexpr int sType = 31;

    eSupplyChangeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};

// A world city buys more or less of a good (event type 32).
class eDemandChangeEvent : public eSupplyDemandChangeEvent {
public:
    static constexpr int sType = 32;

    eDemandChangeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};

// The board's price of a good rises or falls (event type 33).
class ePriceChangeEvent : public eGameEvent,
                          public eResourceEventValue,
                          public eCountEventValue {
public:
    static constexpr int sType = 33;

    ePriceChangeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};

// The board's wages rise or fall by a percentage (event type 34).
class eWageChangeEvent : public eGameEvent, public eCountEventValue {
public:
    static constexpr int sType = 34;

    eWageChangeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
