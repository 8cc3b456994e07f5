#pragma once

#include <memory>

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"

class eCharacterAction;
class eActionWithComeback;
class eWalkableObject;

// The way home failed (callback 0): searches again with the walkable it
// was given (the comeback escalates to the default walkable itself).
class eAWC_goBackFail : public eCharacterActionFunction {
public:
    eAWC_goBackFail(eGameBoard& board, eActionWithComeback* owner = nullptr,
                    const std::shared_ptr<eWalkableObject>& walkable = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;
    // The owner's way home, searched again with the stored walkable.
    bool requeueSearch(eMoveToAction& move) override;

    eActionWithComeback* owner() const { return mOwner.get(); }
    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }

private:
    eStdPointer<eActionWithComeback> mOwner;
    std::shared_ptr<eWalkableObject> mWalkable;
};

// The walker is home (callback 1): finishes the comeback action.
class eAWC_goBackFinish : public eCharacterActionFunction {
public:
    explicit eAWC_goBackFinish(eGameBoard& board, eActionWithComeback* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eActionWithComeback* owner() const { return mOwner.get(); }

private:
    eStdPointer<eActionWithComeback> mOwner;
};

// The walk of a path or a patrol failed (callback 2): fails the action
// that started it.
class eAA_patrolFail : public eCharacterActionFunction {
public:
    explicit eAA_patrolFail(eGameBoard& board, eCharacterAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacterAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eCharacterAction> mOwner;
};

// The walk of a path or a patrol ended (callback 3): finishes the action
// that started it.
class eAA_patrolFinish : public eCharacterActionFunction {
public:
    explicit eAA_patrolFinish(eGameBoard& board, eCharacterAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacterAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eCharacterAction> mOwner;
};
