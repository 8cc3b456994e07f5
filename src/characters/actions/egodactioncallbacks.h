#pragma once

#include "board/ecityid.h"
#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/actions/egodmonsteractioncallbacks.h"

class eTile;
class eCharacter;
class eCharacterAction;
class eGodMonsterAction;
class eGodAction;
class eGodWorshippedAction;

// A god's strike at soldiers is over (callback 14): the god is put on the
// tile and vanishes.
class eGA_lookForSoldierAttackFinish : public eCharacterActionFunction {
public:
    eGA_lookForSoldierAttackFinish(eGameBoard& board, eGodMonsterAction* owner = nullptr,
                                   eTile* tile = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }
    eTile* tile() const { return mTile; }

protected:
    eGA_lookForSoldierAttackFinish(eGameBoard& board, eActionCallbackId type,
                                   eGodMonsterAction* owner, eTile* tile);

private:
    eStdPointer<eGodMonsterAction> mOwner;
    eTile* mTile;
};

// A god's range act is over (callback 15): it resumes its walk.
class eGA_lookForRangeActionFinish : public eMA_lookForRangeActionFinishAttack {
public:
    explicit eGA_lookForRangeActionFinish(eGameBoard& board,
                                          eGodMonsterAction* owner = nullptr)
        : eMA_lookForRangeActionFinishAttack(
                  board, eActionCallbackId::GA_lookForRangeActionFinish, owner) {}
};

// A teleporting god has vanished (callback 16): it is put on the target
// tile and appears there.
class eGA_teleportFinish : public eGA_lookForSoldierAttackFinish {
public:
    eGA_teleportFinish(eGameBoard& board, eGodMonsterAction* owner = nullptr,
                       eTile* tile = nullptr)
        : eGA_lookForSoldierAttackFinish(board, eActionCallbackId::GA_teleportFinish,
                                         owner, tile) {}

    void call() override;
};

// Hermes's run ended (callback 17): his speed is back to normal and, when
// he was running off, he leaves the board.
class eGA_hermesRunFinish : public eCharacterActionFunction {
public:
    eGA_hermesRunFinish(eGameBoard& board, eGodMonsterAction* owner = nullptr,
                        eCharacter* character = nullptr, bool appear = false);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }
    eCharacter* character() const { return mCharacter.get(); }
    bool appear() const { return mAppear; }

private:
    eStdPointer<eGodMonsterAction> mOwner;
    eStdPointer<eCharacter> mCharacter;
    bool mAppear;
};

// The sound of a god's cast (callback 18), played when the god is in view.
class eGA_spawnGodMissilePlaySound : public eCharacterActionFunction {
public:
    eGA_spawnGodMissilePlaySound(eGameBoard& board, eCharacter* character = nullptr,
                                 int sound = 0);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacter* character() const { return mCharacter.get(); }
    int sound() const { return mSound; }

private:
    eStdPointer<eCharacter> mCharacter;
    int mSound;
};

// The loser of a fight between gods has vanished (callback 19): it leaves
// the board.
class eGAA_loserDisappearFinish : public eCharacterActionFunction {
public:
    explicit eGAA_loserDisappearFinish(eGameBoard& board, eGodMonsterAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eGodMonsterAction> mOwner;
};

// The end of a fight between two gods (callback 20): the winner resumes
// its walk, the loser vanishes and leaves, and the player reads who won.
class eGAA_fightFinish : public eCharacterActionFunction {
public:
    eGAA_fightFinish(eGameBoard& board, eGodMonsterAction* owner = nullptr,
                     eGodMonsterAction* second = nullptr, int firstGod = 0,
                     int secondGod = 0);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }
    eGodMonsterAction* second() const { return mSecond.get(); }
    int firstGod() const { return mFirstGod; }
    int secondGod() const { return mSecondGod; }

private:
    eStdPointer<eGodMonsterAction> mOwner;
    eStdPointer<eGodMonsterAction> mSecond;
    int mFirstGod;
    int mSecondGod;
};

// An attacking god has destroyed a building (callback 21): the same work
// as a monster's (callback 34).
class eGAA_destroyBuildingFinish : public eMA_destroyBuildingFinish {
public:
    eGAA_destroyBuildingFinish(eGameBoard& board, eGodMonsterAction* owner = nullptr,
                               eBuilding* building = nullptr)
        : eMA_destroyBuildingFinish(board, eActionCallbackId::GAA_destroyBuildingFinish,
                                    owner, building) {}
};

// The end of the chief god's strike (callback 54): every invasion of the
// city is wiped out.
class eTHA_killFinish : public eCharacterActionFunction {
public:
    explicit eTHA_killFinish(eGameBoard& board, eCityId cityId = -1);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCityId cityId() const { return mCityId; }

private:
    eCityId mCityId;
};

// A worshipped god's walk to a monster ended (callback 58): it looks for a
// monster again (eGodWorshippedAction::huntWalkEnded).
class eGWA_huntMonsterFinish : public eCharacterActionFunction {
public:
    explicit eGWA_huntMonsterFinish(eGameBoard& board, eGodWorshippedAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodWorshippedAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eGodWorshippedAction> mOwner;
};
