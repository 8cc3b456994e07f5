#pragma once

#include "board/estdpointer.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/ecarttransporteractioncallbacks.h"

class eCharacter;
class eFightingAction;
class eInvasionHandler;

// A soldier's walk to its place ended (callback 44): it stands ready.
class eSA_goToFinish : public eCTA_spreadFinish {
public:
    explicit eSA_goToFinish(eGameBoard& board, eCharacter* character = nullptr)
        : eCTA_spreadFinish(board, eActionCallbackId::SA_goToFinish, character) {}
};

// A soldier's walk home ended (callback 45): it leaves the board.
class eSA_goHomeFinish : public eKillCharacterFinishFail {
public:
    explicit eSA_goHomeFinish(eGameBoard& board, eCharacter* character = nullptr)
        : eKillCharacterFinishFail(board, eActionCallbackId::SA_goHomeFinish, character) {}
};

// A returning fighter's wait ended (callback 46): it goes home.
class eSA_waitAndGoHomeFinish : public eCharacterActionFunction {
public:
    explicit eSA_waitAndGoHomeFinish(eGameBoard& board, eFightingAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eFightingAction* owner() const { return mOwner.get(); }

private:
    eStdPointer<eFightingAction> mOwner;
};

// An enemy boat has reached its landing place (callback 59): the boat
// leaves the board and its invasion lands the next boatload.
class eEnemyBoatFinish : public eCharacterActionFunction {
public:
    eEnemyBoatFinish(eGameBoard& board, eCharacter* boat = nullptr,
                     eInvasionHandler* handler = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;
    // The boat's search for its invasion's landing place, queued again.
    bool requeueSearch(eMoveToAction& move) override;

    eCharacter* boat() const { return mBoat.get(); }
    eInvasionHandler* handler() const { return mHandler; }

private:
    eStdPointer<eCharacter> mBoat;
    // Not owned: the handler lives in its city's list; it is looked up
    // there before use.
    eInvasionHandler* mHandler;
};
