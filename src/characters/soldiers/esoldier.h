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
    ~eSoldier() override;

    // The character body, then the range and the banner's number (-1 for
    // none), which reading resolves once the whole board is read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eSoldierBanner* banner() const { return mBanner.get(); }
    void setBanner(eSoldierBanner* b) { mBanner = b; }

private:
    eStdPointer<eSoldierBanner> mBanner;
};
