#pragma once

#include <memory>
#include <string>

#include "board/estdpointer.h"
#include "board/estdselfref.h"
#include "characters/actions/echaracteractionfunction.h"

class eCharacter;
class eGameBoard;
class eReadStream;
class eReplaceCattleAction;

// Reads the reference to a calf led to a cattle pen: once the input is
// read, ref gets the character while the owner exists. A reference to
// anything but cattle fails the stream naming the field and leaves ref
// empty, so that no other character is ever made a pen's animal.
void readCalfRef(eReadStream& src, eGameBoard* board, const std::weak_ptr<eStdSelfRef>& owner,
                 eStdPointer<eCharacter>& ref, const std::string& field);
void readCalfRef(eReadStream& src, eGameBoard* board,
                 const std::weak_ptr<eCharacterActionFunction>& owner,
                 eStdPointer<eCharacter>& ref, const std::string& field);

// A butcher has led its calf to a free cattle pen (callback 55): the
// butcher walks home and the calf walks on into the pen.
class eRC_finishAction : public eCharacterActionFunction {
public:
    eRC_finishAction(eGameBoard& board, eReplaceCattleAction* owner = nullptr,
                     eCharacter* butcher = nullptr, eCharacter* animal = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eReplaceCattleAction* owner() const { return mOwner.get(); }
    eCharacter* butcher() const { return mButcher.get(); }
    eCharacter* animal() const { return mAnimal.get(); }

private:
    eStdPointer<eReplaceCattleAction> mOwner;
    eStdPointer<eCharacter> mButcher;
    eStdPointer<eCharacter> mAnimal;
};

// A calf's walk to a cattle pen ended (callback 56): on the pen, it
// becomes the pen's animal and grazes there.
class eRC_finishWalkingAction : public eCharacterActionFunction {
public:
    explicit eRC_finishWalkingAction(eGameBoard& board, eCharacter* animal = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;
    // The calf's search for a free cattle pen, queued again.
    bool requeueSearch(eMoveToAction& move) override;

    eCharacter* animal() const { return mAnimal.get(); }

private:
    eStdPointer<eCharacter> mAnimal;
};

// Starts a move's search for a cattle pen without an animal, over ordinary
// walkable ground, refreshing the herds of the worker copy (mask 69).
void startFreeCattlePenSearch(eMoveToAction& move);
