#pragma once

#include "board/estdpointer.h"
#include "characters/efightingcharacter.h"
#include "characters/citizens/efightingpatroler.h"
#include "characters/soldiers/esoldierbanner.h"

// Base of every soldier (character types 44-74): a fighting walker with a
// range and the banner it serves under. Soldiers are advanced through the
// board's soldier list, which a soldier joins when it is made and leaves
// when it is destroyed.
class eSoldier : public eFightingPatroler, public eFightingCharacter {
public:
    // spriteSet: the set of the soldier's kind, or none for the kinds that
    // choose their set themselves. Range 0, no banner.
    eSoldier(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);
    // Leaves the board's soldier list and its banner.
    ~eSoldier() override;

    // The banner loses one of its count and matches its soldiers again; the
    // soldier leaves it. A soldier that dies on its own city's land costs
    // the city: a rock thrower 2 x "rabble_divisor_i" people, a hoplite or
    // horseman what its elite house gave.
    void onDeath() override;
    // The character body, then the range and the banner's number (-1 for
    // none), which reading resolves once the whole board is read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eSoldierBanner* banner() const { return mBanner.get(); }
    // Leaves the old banner (when it still exists) and joins the new one:
    // the banner gives its soldiers places and, unless it is at home, sends
    // this one to its place.
    void setBanner(eSoldierBanner* b);

private:
    eStdPointer<eSoldierBanner> mBanner;
};
