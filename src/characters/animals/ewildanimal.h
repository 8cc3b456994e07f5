#pragma once

#include "characters/animals/eanimal.h"

class eSpawner;

// Base of the wild animals (boar, deer, wolf). Remembers the spawner marker
// that brought it out, if any; the spawner counts its live animals and the
// animal lowers that count when it goes.
class eWildAnimal : public eAnimal {
public:
    eWildAnimal(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);
    // Lowers its spawner's count when the spawner is still on the board.
    ~eWildAnimal() override;

    // The character body, then the spawner's number (-1 for none); reading
    // finds the spawner once the whole board is read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eSpawner* spawner() const { return mSpawner; }
    void setSpawner(eSpawner* s) { mSpawner = s; }

private:
    eSpawner* mSpawner = nullptr;
};
