#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "events/egameevent.h"

class eCharacter;

// The god of a visit or an attack among n candidates: random, or the next
// index (brought back to 0 when it is not below n), which then moves on
// cyclically. -1 when n is 0.
int chooseGodIndex(int n, bool random, int& nextIndex);

// Makes the god character for the event's city with the role and sets the
// action made by makeAction, whose increment runs once with 1 ms to place
// the god; null when the god cannot be made.
std::shared_ptr<eCharacter> spawnEventGod(
        const eGameEvent& event, int god, int ownerCity, int role,
        const std::function<std::shared_ptr<class eCharacterAction>(eCharacter*)>& makeAction);

// The list of gods of a visit or attack event: a count, then each god
// 0-13; random as a byte; the next index, not negative.
void writeEventGods(eWriteStream& dst, const std::vector<int>& gods, bool random, int next);
void readEventGods(eReadStream& src, std::vector<int>& gods, bool& random, int& next);

// One of a list of gods comes to the city and walks about it as a visitor
// (event type 0).
class eGodVisitEvent : public eGameEvent {
public:
    static constexpr int sType = 0;

    eGodVisitEvent(eCityId cityId, int branch, eGameBoard* board);

    void trigger() override;
    std::string longName() const override;
    // The base's work, then the sprites of every listed god.
    void loadResources() override;
    // After the base: the number of gods, each god, random as a byte,
    // nextGodIndex. A god outside 0-13 or a negative index fails the read.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    // The gods (eGodType numbers) that may visit.
    const std::vector<int>& gods() const { return mGods; }
    void setGods(const std::vector<int>& gods) { mGods = gods; }
    // Index of the next visitor when the choice is not random.
    int nextGodIndex() const { return mNextGodIndex; }
    void setNextGodIndex(int i) { mNextGodIndex = i; }
    bool random() const { return mRandom; }
    void setRandom(bool r) { mRandom = r; }

private:
    // The listed gods without those with a complete sanctuary in the city.
    std::vector<int> candidates() const;

    std::vector<int> mGods;
    int mNextGodIndex = 0;
    bool mRandom = false;
};
