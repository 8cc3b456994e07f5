#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class eCharacter;
class eActionWithComeback;
class eHeroAction;

// A hero's patrol ended, finished or failed (callback 31): it walks back
// to its hall.
class eHA_patrolFail : public eCharacterActionFunction {
public:
    explicit eHA_patrolFail(eGameBoard& board, eActionWithComeback* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eActionWithComeback* owner() const { return mOwner.get(); }

private:
    eStdPointer<eActionWithComeback> mOwner;
};

// A hero's walk to a monster ended (callback 32): it looks for a monster
// again.
class eHA_huntMonsterFinish : public eCharacterActionFunction {
public:
    explicit eHA_huntMonsterFinish(eGameBoard& board, eHeroAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eHeroAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eHeroAction> mOwner;
};

// The fight against a monster is over (callback 33): a monster still
// standing dies with a corpse, the city hears of it and the board counts
// the monster as slain.
class eHA_fightMonsterDie : public eCharacterActionFunction {
public:
    explicit eHA_fightMonsterDie(eGameBoard& board, eCharacter* monster = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacter* monster() const { return mMonster.get(); }

private:
    eStdPointer<eCharacter> mMonster;
};

// A hero's wait ended (callback 57): it walks to its hall.
class eHA_waitAndGoToHallFinish : public eCharacterActionFunction {
public:
    explicit eHA_waitAndGoToHallFinish(eGameBoard& board, eHeroAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eHeroAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eHeroAction> mOwner;
};
