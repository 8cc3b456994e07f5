#pragma once

#include "board/estdselfref.h"

class eCharacter;
class eGameBoard;

// Base of the behaviour that drives a character. Every live action is in
// the board's action registry.
class eCharacterAction : public eStdSelfRef {
public:
    // Joins the board's action list.
    eCharacterAction(eCharacter* character, eGameBoard* board);
    ~eCharacterAction() override;

    eCharacter* character() const { return mCharacter; }
    eGameBoard* board() const { return mBoard; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }

private:
    eCharacter* const mCharacter;
    eGameBoard* const mBoard;
    int mIoId = -1;
};
