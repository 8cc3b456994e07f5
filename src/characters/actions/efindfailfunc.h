#pragma once

#include <memory>

#include "board/estdpointer.h"

class eGameBoard;
class eTile;
class eReadStream;
class eWriteStream;
class eGodMonsterAction;

// What a god or monster does when its walk to a target finds no path.
// Kinds: 0 teleport near the target, 1 teleport onto the target, 2 drop the
// walk so that the action decides again. Saved (inside the callback that
// holds it) as a present byte, the kind and the owning action's io-id.
class eFindFailFunc {
public:
    eFindFailFunc(eGameBoard* board, int kind, eGodMonsterAction* owner = nullptr);
    virtual ~eFindFailFunc() = default;

    eFindFailFunc(const eFindFailFunc&) = delete;
    eFindFailFunc& operator=(const eFindFailFunc&) = delete;

    // Deals with the target no path leads to; nothing when the owner is gone.
    virtual void handle(eTile* target) = 0;
    // The owning action's reference (resolved after the whole load).
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    eGameBoard* board() const { return mBoard; }
    int kind() const { return mKind; }
    eGodMonsterAction* owner() const { return mOwner.get(); }
    void setOwner(eGodMonsterAction* owner);

private:
    eGameBoard* const mBoard;
    const int mKind;
    eStdPointer<eGodMonsterAction> mOwner;
    // Lets the owner's fix-up see whether the function still exists.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// Kind 0: the owner's character is teleported to the road (or walkable)
// tile nearest the target.
class eTeleportFindFailFunc : public eFindFailFunc {
public:
    explicit eTeleportFindFailFunc(eGameBoard* board, eGodMonsterAction* owner = nullptr)
        : eFindFailFunc(board, 0, owner) {}
    void handle(eTile* target) override;
};

// Kind 1: the owner's character is teleported onto the target.
class eGoToTargetTeleport : public eFindFailFunc {
public:
    explicit eGoToTargetTeleport(eGameBoard* board, eGodMonsterAction* owner = nullptr)
        : eFindFailFunc(board, 1, owner) {}
    void handle(eTile* target) override;
};

// Kind 2: the owner drops its sub-action and decides again.
class eGoToTargetTryAgain : public eFindFailFunc {
public:
    explicit eGoToTargetTryAgain(eGameBoard* board, eGodMonsterAction* owner = nullptr)
        : eFindFailFunc(board, 2, owner) {}
    void handle(eTile* target) override;
};

// The empty function of a saved kind, ready to read its fields; null for a
// kind outside 0-2.
std::shared_ptr<eFindFailFunc> createFindFailFunc(eGameBoard* board, int kind);

// A present byte, then the int32 kind and the function's fields.
void writeFindFailFunc(eWriteStream& dst, const eFindFailFunc* func);
// Reads what writeFindFailFunc wrote; null when the present byte is 0. A
// kind outside 0-2 gives null and reads nothing more.
std::shared_ptr<eFindFailFunc> readFindFailFunc(eReadStream& src, eGameBoard* board);
