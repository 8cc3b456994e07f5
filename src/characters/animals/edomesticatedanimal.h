#pragma once

#include "characters/animals/eanimal.h"

// Base of the animals a herder tends (sheep and goat): it is groomed a number
// of times until its product (wool or milk) is ready, then the product is
// taken and the grooming starts again.
class eDomesticatedAnimal : public eAnimal {
public:
    eDomesticatedAnimal(eGameBoard* board, eCharacterSpriteSet spriteSet, int type,
                        int groomsNeeded);

    // Called when the product has been taken.
    virtual void resourceTaken();
    // Called when the product is ready again.
    virtual void resourceGrown();

    // The character body, then groomCount and resource; reading ends with
    // resourceGrown when the product is ready, else resourceTaken.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int groomsNeeded() const { return mGroomsNeeded; }
    int groomCount() const { return mGroomCount; }
    void setGroomCount(int c) { mGroomCount = c; }
    // 1 while the product is ready to be taken, else 0.
    int resource() const { return mResource; }
    void setResource(int r) { mResource = r; }

private:
    const int mGroomsNeeded;
    int mGroomCount = 0;
    int mResource = 0;
};
