#pragma once

#include "characters/echaracter.h"

// A head of cattle of a corral (character types 10-13, one class): a calf
// grows into a young animal and then into a cow or a bull; the type number
// says which it is now. Every new head takes the next number of a counter
// shared by all cattle.
class eCattle : public eCharacter {
public:
    // type: 10 to 13.
    eCattle(eGameBoard* board, int type);

    int cattleId() const { return mCattleId; }
    // Milliseconds since the last growth step.
    int age() const { return mAge; }
    void setAge(int a) { mAge = a; }

    // The number the next new head of cattle takes.
    static int cattleCounter() { return sCattleCounter; }
    static void setCattleCounter(int c) { sCattleCounter = c; }

private:
    static inline int sCattleCounter = 0;

    const int mCattleId;
    int mAge = 0;
};
