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

    // Advances the missile along its path by the elapsed time.
    virtual void incTime(int ms);

private:
    eGameBoard* const mBoard;
    const int mType;
};
