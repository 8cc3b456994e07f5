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

    // The base's work, then the sprites of every listed god.
    void loadResources() override;
    // After the base: the number of gods, each god, random as a byte,
    // nextGodIndex and the sanctuary's io id (-1 when none or gone). A
    // god outside 0-13, a negative index or a building other than a
    // sanctuary fails the read.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;
};

// A god strikes a world city with a disaster that stops trade with it for
// a while (event type 22); a follow-up with ends set reopens the trade.
class eGodDisasterEvent : public eGameEvent, public eGodEventValue, public eCityEventValue {
public:
    static constexpr int sType = 22;

    eGodDisasterEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: god, the city value, duration, ends as a byte. A god
    // outside 0-13 or a negative duration fails the read.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    // Days until the disaster ends.
    int duration() const { return mDuration; }
    void setDuration(int d) { mDuration = d; }
    bool ends() const { return mEnds; }
    void setEnds(bool e) { mEnds = e; }

private:
    int mDuration = 180;
    bool mEnds = false;
};

// The city's trade comes back a year after a god's attack cut it (event
// type 23).
class eGodTradeResumesEvent : public eGameEvent {
public:
    static constexpr int sType = 23;

    eGodTradeResumesEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // After the base: god (0-13).
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    // The god whose attack cut the trade.
    int god() const { return mGod; }
    void setGod(int g) { mGod = g; }

private:
    int mGod = 13;
};
