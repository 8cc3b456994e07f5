#pragma once

#include "characters/actions/echaracteraction.h"

// Plays the character's dying (action type id 7): finishes once more than
// 2048 ms have passed.
class eDieAction : public eCharacterAction {
public:
    // Sets the character's animation to 6 (die) unless it is 0, which
    // draws nothing and is kept. The action factory passes setPose false:
    // an action made to be read must not change the character being read.
    explicit eDieAction(eCharacter* character, bool setPose = true);

    void increment(int ms) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int time() const { return mTime; }

private:
    int mTime = 0;
};
