#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteraction.h"

// A plain one-on-one fight against one opponent (action type id 8): every
// increment the opponent takes the character's attack for the elapsed
// time; the action finishes once the opponent is gone or dead, or the
// character itself is no longer alive.
class eFightAction : public eCharacterAction {
public:
    // Keeps the opponent and sets the character's animation to 4 (fight).
    // The action factory passes setPose false: an action made to be read
    // must not change the character being read.
    eFightAction(eCharacter* character, eCharacter* opponent, bool setPose = true);

    void increment(int ms) override;
    // The action body, then the opponent's number (-1 for none) and the
    // spare int32.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCharacter* opponent() const { return mOpponent.get(); }
    void setOpponent(eCharacter* opponent) { mOpponent = opponent; }
    int spare() const { return mSpare; }

private:
    eStdPointer<eCharacter> mOpponent;
    // Saved and read back only.
    int mSpare = 0;
};
