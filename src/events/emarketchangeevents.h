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

    // After the base: the resource, count and city values. Reading fails
    // for a count, minimum or maximum beyond sMaxEventCount either way.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

protected:
    // Chooses the city, good and change; without a city nothing happens.
    // Else the first record of the list (the city's sells or buys) of that
    // good gets the change added to its yearly limit, saturating and not
    // below 0, and everybody hears increase (change above 0) or decrease.
    void changeLimit(bool sells, int increase, int decrease);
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

    // The board's price of the good moves by the change (saturating and
    // not below 0; a good without a price starts from 0).
    void trigger() override;
    std::string longName() const override;
    // After the base: the resource value, then the count value. Reading
    // fails for a count, minimum or maximum beyond sMaxEventCount either
    // way.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};

// The board's wages rise or fall by a percentage (event type 34).
class eWageChangeEvent : public eGameEvent, public eCountEventValue {
public:
    static constexpr int sType = 34;

    eWageChangeEvent(eCityId cityId, int branch, eGameBoard* board);

    // The wage multiplier is multiplied by 1 + change / 100, up to
    // eGameBoard::sMaxWageMultiplier.
    void trigger() override;
    std::string longName() const override;
    // After the base: the count value. Reading fails for a count, minimum
    // or maximum outside -100 to sMaxEventCount percent, so that wages
    // never turn negative.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};
