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
};

// Base of the changes of a world city's economic or military level: the
// change in levels and the city.
class eEconomicMilitaryChangeEventBase : public eGameEvent,
                                         public eCountEventValue,
                                         public eCityEventValue {
public:
    eEconomicMilitaryChangeEventBase(eCityId cityId, int type, int branch, eGameBoard* board);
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
};

// Trade with a world city stops (event type 29).
class eTradeShutDownEvent : public eGameEvent, public eCityEventValue {
public:
    static constexpr int sType = 29;

    eTradeShutDownEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};

// Trade with a world city resumes (event type 30).
class eTradeOpenUpEvent : public eGameEvent, public eCityEventValue {
public:
    static constexpr int sType = 30;

    eTradeOpenUpEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
