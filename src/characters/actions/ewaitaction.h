#pragma once

#include "characters/actions/echaracteraction.h"

// Waits a number of milliseconds, then finishes (action type id 44).
class eWaitAction : public eCharacterAction {
public:
    explicit eWaitAction(eCharacter* character);

    // time -= ms; finished once it is 0 or less.
    void increment(int ms) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int time() const { return mTime; }
    void setTime(int ms) { mTime = ms; }

private:
    int mTime = 2147483647;
};
