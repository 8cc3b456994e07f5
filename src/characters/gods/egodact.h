#pragma once

#include <memory>

#include "board/estdpointer.h"

class eGameBoard;
class eTile;
class eCharacter;
class eReadStream;
class eWriteStream;

// Where a god aims: a tile, or a character held weakly. Both empty means
// nothing was found.
struct eGodActTarget {
    eTile* tile = nullptr;
    eStdPointer<eCharacter> character;
};

// A saved divine act: the work a god (or a monster) does on one target
// when its missile lands. Type ids 0-14.
class eGodAct {
public:
    eGodAct(eGameBoard* board, int type) : mBoard(board), mType(type) {}
    virtual ~eGodAct() = default;

    eGodAct(const eGodAct&) = delete;
    eGodAct& operator=(const eGodAct&) = delete;

    // Looks at one tile and remembers a target found there.
    virtual eGodActTarget find(eTile* tile) = 0;
    // Does the work on the remembered target.
    virtual void act() = 0;
    // The fields that follow the type id in the saved form (none here).
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    int type() const { return mType; }
    eGameBoard* board() const { return mBoard; }

private:
    eGameBoard* const mBoard;
    const int mType;
};

// The empty act of a saved type id, ready to read its fields; null for an
// id whose class does not exist.
std::shared_ptr<eGodAct> createGodAct(eGameBoard* board, int type);
