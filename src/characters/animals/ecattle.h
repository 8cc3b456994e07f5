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

    // From the set of its type ("cattle1", "cattle2", "cattle3", the bull's
    // loaded when it is first drawn).
    std::shared_ptr<eTexture> texture(int size) const override;
    // Grows: after each maturity period a calf (10) becomes young cattle
    // (11), and young cattle become a bull (13) when no bull lives near its
    // home and it has more than one pen tile around, else grown cattle (12).
    void incTime(int ms) override;
    // The character body, then cattleId, age and the shared counter, which
    // reading restores.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int cattleId() const { return mCattleId; }
    // Milliseconds since the last growth step.
    int age() const { return mAge; }
    void setAge(int a) { mAge = a; }

    // The number the next new head of cattle takes.
    static int cattleCounter() { return sCattleCounter; }
    static void setCattleCounter(int c) { sCattleCounter = c; }

private:
    // The type young cattle grow into.
    int grownType() const;

    static inline int sCattleCounter = 0;
    int mCattleId;
    int mAge = 0;
};
