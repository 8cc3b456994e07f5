#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class eCharacter;
class eCartTransporterAction;

// A cart's walk to the building its search found has ended (callback 6):
// the cart deals with the building on the tile (x, y).
class eCTA_findTargetFinish : public eCharacterActionFunction {
public:
    eCTA_findTargetFinish(eGameBoard& board, eCartTransporterAction* owner = nullptr,
                          int x = -1, int y = -1);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCartTransporterAction* owner() const { return mOwner.get(); }
    int x() const { return mX; }
    int y() const { return mY; }
    // Set by the search when it has found the tile.
    void setTarget(int x, int y) {
        mX = x;
        mY = y;
    }

private:
    eStdPointer<eCartTransporterAction> mOwner;
    int mX;
    int mY;
};

// A cart has parked outside its home building (callback 7).
class eCTA_waitOutsideFinish : public eCharacterActionFunction {
public:
    explicit eCTA_waitOutsideFinish(eGameBoard& board, eCartTransporterAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCartTransporterAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eCartTransporterAction> mOwner;
};

// A walk has ended and the character stands ready (callback 8): its
// animation becomes standing (action type 1).
class eCTA_spreadFinish : public eCharacterActionFunction {
public:
    explicit eCTA_spreadFinish(eGameBoard& board, eCharacter* character = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacter* character() const { return mCharacter.get(); }

protected:
    eCTA_spreadFinish(eGameBoard& board, eActionCallbackId type, eCharacter* character);

private:
    eStdPointer<eCharacter> mCharacter;
};
