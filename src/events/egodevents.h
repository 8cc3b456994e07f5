#pragma once

#include <vector>

#include "board/estdpointer.h"
#include "buildings/ebuilding.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"

// One of a list of gods comes and attacks the city (event type 1).
class eGodAttackEvent : public eGameEvent {
public:
    static constexpr int sType = 1;

    eGodAttackEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;

    // Replaces the gods and brings the next god's index back to 0 when it
    // lies beyond the new list.
    void setGods(const std::vector<int>& list);

    // The sanctuary that sent the god, for a help attack.
    eStdPointer<eBuilding> sanctuary;
    // The gods (eGodType numbers) that may attack.
    std::vector<int> gods;
    // Index of the next attacker when the choice is not random.
    int nextGodIndex = 0;
    // Choose the attacker at random.
    bool random = false;
};

// A god strikes a world city with a disaster that stops trade with it for
// a while (event type 22).
class eGodDisasterEvent : public eGameEvent, public eGodEventValue, public eCityEventValue {
public:
    static constexpr int sType = 22;

    eGodDisasterEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};

// The city's trade comes back a year after a god's attack cut it (event
// type 23).
class eGodTradeResumesEvent : public eGameEvent {
public:
    static constexpr int sType = 23;

    eGodTradeResumesEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
