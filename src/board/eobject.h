#pragma once

#include "board/estdselfref.h"

class eGameBoard;

// Common base of buildings, building renderers and characters: the owning
// board and deferred deletion after the tick.
class eObject : public eStdSelfRef {
public:
    explicit eObject(eGameBoard* board) : mBoard(board) {}

    eGameBoard* getBoard() const { return mBoard; }
    bool deleted() const { return mDeleted; }

    // Marks the object deleted (once) and hands a shared pointer to it to the
    // board, which keeps it alive until the end of the tick.
    void deleteLater();

private:
    eGameBoard* const mBoard;
    bool mDeleted = false;
};
