#pragma once

#include "board/estdselfref.h"

class eGameBoard;

// A projectile or effect flying over the board.
class eMissile : public eStdSelfRef {
public:
    // Joins the board's missile list.
    eMissile(eGameBoard* board, int type);
    ~eMissile() override;

    eGameBoard* board() const { return mBoard; }
    int type() const { return mType; }

private:
    eGameBoard* const mBoard;
    const int mType;
};
