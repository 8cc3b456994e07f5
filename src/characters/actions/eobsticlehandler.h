#pragma once

#include <memory>

#include "board/estdpointer.h"

class eGameBoard;
class eTile;
class eReadStream;
class eWriteStream;
class eCharacterAction;

// Decides what a walking character does when the next tile of its path is
// blocked. Kinds: 0 monster, 1 god, 2 soldier. Saved by the move action
// that holds it as its kind and its owner's reference.
class eObsticleHandler {
public:
    eObsticleHandler(eGameBoard* board, int kind) : mBoard(board), mKind(kind) {}
    virtual ~eObsticleHandler() = default;

    eObsticleHandler(const eObsticleHandler&) = delete;
    eObsticleHandler& operator=(const eObsticleHandler&) = delete;

    // True when the handler has taken charge of the obstacle on the tile.
    virtual bool handle(eTile* tile) = 0;
    // The owning action's reference (resolved after the whole load).
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    eGameBoard* board() const { return mBoard; }
    int kind() const { return mKind; }
    eCharacterAction* owner() const { return mOwner.get(); }
    void setOwner(eCharacterAction* owner);

private:
    eGameBoard* const mBoard;
    const int mKind;
    eStdPointer<eCharacterAction> mOwner;
    // Lets the owner's fix-up see whether the handler still exists.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// The empty handler of a saved kind, ready to read its fields; null for a
// kind whose class does not exist.
std::shared_ptr<eObsticleHandler> createObsticleHandler(eGameBoard* board, int kind);
