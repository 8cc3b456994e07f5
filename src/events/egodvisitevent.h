#pragma once

#include <vector>

#include "events/egameevent.h"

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

    // The gods (eGodType numbers) that may visit.
    const std::vector<int>& gods() const { return mGods; }
    void setGods(const std::vector<int>& gods) { mGods = gods; }
    // Index of the next visitor when the choice is not random.
    int nextGodIndex() const { return mNextGodIndex; }
    void setNextGodIndex(int i) { mNextGodIndex = i; }
    bool random() const { return mRandom; }
    void setRandom(bool r) { mRandom = r; }

private:
    std::vector<int> mGods;
    int mNextGodIndex = 0;
    bool mRandom = false;
};
