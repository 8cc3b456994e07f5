#pragma once

#include "events/eeventvalues.h"
#include "events/egameevent.h"

// A world city's status changes: ally, rival, vassal, active, inactive,
// appears, disappears, rebellion ends, conquered (event type 28).
class eCityBecomesEvent : public eGameEvent,
                          public eCityEventValue,
                          public eAttackingCityEventValue {
public:
    static constexpr int sType = 28;

    eCityBecomesEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: the city value, the attacking city's io id and the
    // change's type. Reading fails for a type outside 0-8.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    // The change: 0 ally, 1 rival, 2 vassal, 3 active, 4 inactive, 5
    // appears, 6 disappears, 7 rebellion ends, 8 conquered by the
    // attacking city.
    int becomesType() const { return mBecomesType; }
    void setBecomesType(int t) { mBecomesType = t; }

    // Whether the change can apply to the city (the city value's
    // predicate).
    bool accepts(const eWorldCity& city) const;

private:
    int mBecomesType = 0;
};

// Base of the changes of a world city's economic or military level: the
// change in levels and the city.
class eEconomicMilitaryChangeEventBase : public eGameEvent,
                                         public eCountEventValue,
                                         public eCityEventValue {
public:
    eEconomicMilitaryChangeEventBase(eCityId cityId, int type, int branch, eGameBoard* board);

    // After the base: the count value, then the city value.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

protected:
    // Chooses the city and the change; with both, the level (economic or
    // military) moves by the change within 1..top and everybody hears
    // increase or decrease.
    void changeLevel(bool military, int top, int increase, int decrease);
};

// A world city's military level moves (event type 18).
class eMilitaryChangeEvent : public eEconomicMilitaryChangeEventBase {
public:
    static constexpr int sType = 18;

    eMilitaryChangeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};

// A world city's economic level moves (event type 19).
class eEconomicChangeEvent : public eEconomicMilitaryChangeEventBase {
public:
    static constexpr int sType = 19;

    eEconomicChangeEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};

// A rival's army is away, which lowers its military level (event type
// 26).
class eRivalArmyAwayEvent : public eGameEvent, public eCityEventValue {
public:
    static constexpr int sType = 26;

    eRivalArmyAwayEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: the city value.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};

// Trade with a world city stops (event type 29).
class eTradeShutDownEvent : public eGameEvent, public eCityEventValue {
public:
    static constexpr int sType = 29;

    eTradeShutDownEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: the city value.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};

// Trade with a world city resumes (event type 30).
class eTradeOpenUpEvent : public eGameEvent, public eCityEventValue {
public:
    static constexpr int sType = 30;

    eTradeOpenUpEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: the city value.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};
