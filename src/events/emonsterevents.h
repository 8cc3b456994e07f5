#pragma once

#include "events/emonsterinvasioneventbase.h"

class eMonsterInvasionWarning;

// The god who lets the monster type loose (eGodType value); -1 for Echidna
// and the Harpies, whom no god unleashes.
int unleashingGod(int monster);

// A god lets a monster loose on the city (event type 2).
class eMonsterUnleashedEvent : public eMonsterInvasionEventBase {
public:
    static constexpr int sType = 2;

    eMonsterUnleashedEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};

// A monster invades the city, announced by five warnings (event type 3).
class eMonsterInvasionEvent : public eMonsterInvasionEventBase {
public:
    static constexpr int sType = 3;

    eMonsterInvasionEvent(eCityId cityId, int branch, eGameBoard* board);

    // Makes the five warnings, 36, 24, 12, 6 and 1 months ahead.
    void postCreate() override;
    void trigger() override;
    std::string longName() const override;
    // Also gives the first warning that lead time.
    void setWarningMonths(int months) override;

    eMonsterInvasionWarning* firstWarning() const { return mFirstWarning; }

private:
    eMonsterInvasionWarning* mFirstWarning = nullptr;
};

// A monster is found in the city (event type 35).
class eMonsterInCityEvent : public eMonsterInvasionEventBase {
public:
    static constexpr int sType = 35;

    eMonsterInCityEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
};
