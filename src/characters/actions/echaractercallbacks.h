#pragma once

#include <memory>
#include <string>

#include "board/echeckedrefs.h"
#include "board/ereadstream.h"
#include "board/estdpointer.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/echaracter.h"

class eBuilding;

// Readers of the references a callback holds. Each reads the int32 io-id
// and, once the whole input is read, stores the object it names into ref
// when the object is of class T (anything else, or nothing found, leaves
// ref empty). The fix-up does nothing when the callback no longer exists.
template <typename T>
void readCallbackActionRef(eReadStream& src, eCharacterActionFunction& f,
                           eStdPointer<T>& ref) {
    const std::weak_ptr<eCharacterActionFunction> self = f.weak_from_this();
    eStdPointer<T>* const target = &ref;
    src.readCharacterActionRef(&f.board(), [self, target](eCharacterAction* a) {
        if(self.expired()) return;
        *target = dynamic_cast<T*>(a);
    });
}

template <typename T>
void readCallbackCharacterRef(eReadStream& src, eCharacterActionFunction& f,
                              eStdPointer<T>& ref) {
    const std::weak_ptr<eCharacterActionFunction> self = f.weak_from_this();
    eStdPointer<T>* const target = &ref;
    src.readCharacterRef(&f.board(), [self, target](eCharacter* c) {
        if(self.expired()) return;
        *target = dynamic_cast<T*>(c);
    });
}

template <typename T>
void readCallbackBuildingRef(eReadStream& src, eCharacterActionFunction& f,
                             eStdPointer<T>& ref) {
    const std::weak_ptr<eCharacterActionFunction> self = f.weak_from_this();
    eStdPointer<T>* const target = &ref;
    src.readBuildingRef(&f.board(), [self, target](eBuilding* b) {
        if(self.expired()) return;
        *target = dynamic_cast<T*>(b);
    });
}

// The same for a building that must be of class T: a building of another
// kind fails the load naming the field (and leaves ref empty).
template <typename T>
void readCallbackBuildingRefOf(eReadStream& src, eCharacterActionFunction& f,
                               eStdPointer<T>& ref, const std::string& field) {
    const std::weak_ptr<eCharacterActionFunction> self = f.weak_from_this();
    eStdPointer<T>* const target = &ref;
    readBuildingRefOf<T>(src, &f.board(), field, [self, target](T* b) {
        if(!self.expired()) *target = b;
    });
}

// Ends an action as finished (or failed) unless it has ended that way
// already; its own callback runs after the state is stored.
void finishActionOnce(eCharacterAction* action);
void failActionOnce(eCharacterAction* action);

// The end of a fight started by eCharacter::fight (callback 51): a dead or
// dying character starts dying (a die action without callbacks); any other
// ends its fight and takes back the action the fight interrupted, with its
// animation and orientation.
class eChar_fightFinish : public eCharacterActionFunction {
public:
    explicit eChar_fightFinish(eGameBoard& board, eCharacter* character = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacter* character() const { return mCharacter.get(); }

private:
    eStdPointer<eCharacter> mCharacter;
};

// The end of a die action (callback 52): the character leaves the board,
// or, when a corpse is wanted and it is neither dead nor dying yet, it
// starts dying with a corpse.
class eChar_killWithCorpseFinish : public eCharacterActionFunction {
public:
    eChar_killWithCorpseFinish(eGameBoard& board, eCharacter* character = nullptr,
                               bool withCorpse = false);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacter* character() const { return mCharacter.get(); }
    bool withCorpse() const { return mWithCorpse; }

private:
    bool mWithCorpse;
    eStdPointer<eCharacter> mCharacter;
};

// Takes its character off the board, wherever the walk it ends has led
// (callback 30).
class eKillCharacterFinishFail : public eCharacterActionFunction {
public:
    explicit eKillCharacterFinishFail(eGameBoard& board, eCharacter* character = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacter* character() const { return mCharacter.get(); }

protected:
    eKillCharacterFinishFail(eGameBoard& board, eActionCallbackId type, eCharacter* character);

private:
    eStdPointer<eCharacter> mCharacter;
};

std::shared_ptr<eKillCharacterFinishFail> makeKillCharacterFinishFail(
        eGameBoard& board, eCharacter* character = nullptr);

// A continuation that does nothing and saves nothing but its type
// (callback 53).
class eSS_spawnFinish : public eCharacterActionFunction {
public:
    explicit eSS_spawnFinish(eGameBoard& board)
        : eCharacterActionFunction(board, eActionCallbackId::SS_spawnFinish) {}

    void call() override {}
};
