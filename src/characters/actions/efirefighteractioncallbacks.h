#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class eTile;
class eCharacter;
class eFireFighterAction;

// A fire fighter's search for the next fire failed (callback 12): it gives
// up fighting fires and walks home.
class eFFA_lookForFireFail : public eCharacterActionFunction {
public:
    explicit eFFA_lookForFireFail(eGameBoard& board, eFireFighterAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eFireFighterAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eFireFighterAction> mOwner;
};

// A fire is put out (callback 13): the fire fighter stands and the
// building on the tile stops burning.
class eFFA_putOutFireFinish : public eCharacterActionFunction {
public:
    eFFA_putOutFireFinish(eGameBoard& board, eCharacter* character = nullptr,
                          eTile* tile = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacter* character() const { return mCharacter.get(); }
    eTile* tile() const { return mTile; }

private:
    eStdPointer<eCharacter> mCharacter;
    eTile* mTile;
};
