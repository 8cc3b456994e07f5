#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class ePatrolAction;
class ePatrolTarget;

// A patrol walk failed (callback 36): the patrol is over and fails.
class ePA_patrolFail : public eCharacterActionFunction {
public:
    explicit ePA_patrolFail(eGameBoard& board, ePatrolAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    ePatrolAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<ePatrolAction> mOwner;
};

// A patrol walk ended (callback 37): the next decision walks home.
class ePA_patrolFinish : public eCharacterActionFunction {
public:
    explicit ePA_patrolFinish(eGameBoard& board, ePatrolAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    ePatrolAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<ePatrolAction> mOwner;
};

// A visitor from a culture source has reached its venue (callback 50): the
// venue may send its walkers for a full visit.
class ePT_spawnGetActorFinish : public eCharacterActionFunction {
public:
    explicit ePT_spawnGetActorFinish(eGameBoard& board, ePatrolTarget* venue = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    ePatrolTarget* venue() const { return mVenue.get(); }

private:
    eStdPointer<ePatrolTarget> mVenue;
};
