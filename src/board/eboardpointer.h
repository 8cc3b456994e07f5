#pragma once

#include "board/estdpointer.h"

class eGameBoard;

// The board a screen works on, kept without owning it: a board owned
// through its self reference reads as null once it is gone; one made
// without it (a board on the stack) reads as given.
class eBoardPointer {
public:
    eBoardPointer() = default;
    explicit eBoardPointer(eGameBoard* board);

    eGameBoard* get() const { return mTracked ? mRef.get() : mRaw; }

private:
    eGameBoard* mRaw = nullptr;
    eStdPointer<eGameBoard> mRef;
    bool mTracked = false;
};
