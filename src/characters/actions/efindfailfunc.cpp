/*
 * Supplies the fallback for a god or monster whose walk finds no path, and saves and loads it.
 * Each handler acts through the owning action and does nothing once that is gone. Loading creates
 * the function from its kind without an owner, then read asks for the owner, which arrives through
 * a callback.
 */
#include "characters/actions/efindfailfunc.h"

#include <string>

#include "board/eboardgeometry.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/actions/egodmonsteraction.h"

eFindFailFunc::eFindFailFunc(eGameBoard* board, int kind, eGodMonsterAction* owner)
    : mBoard(board), mKind(kind), mOwner(owner) {}

void eFindFailFunc::setOwner(eGodMonsterAction* owner) { mOwner = owner; }

void eFindFailFunc::read(eReadStream& src) {
    // The callback holds only a weak reference, so it can tell that this function was destroyed
    // before the owner was resolved.
    const std::weak_ptr<bool> alive = mAlive;
    src.readCharacterActionRef(mBoard, [this, alive](eCharacterAction* a) {
        if(alive.expired()) return;
        // An action of another class gives null, which leaves the handlers without effect.
        mOwner = dynamic_cast<eGodMonsterAction*>(a);
    });
}

void eFindFailFunc::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eTeleportFindFailFunc::handle(eTile* target) {
    eGodMonsterAction* const a = owner();
    if(!a || !target) return;
    eTile* const near = findRoadTileNear(target->x(), target->y(), board(), 1);
    // With no suitable tile near the target the character stays where it is.
    if(!near) return;
    teleport(a, near);
}

void eGoToTargetTeleport::handle(eTile* target) {
    eGodMonsterAction* const a = owner();
    if(!a || !target) return;
    teleport(a, target);
}

void eGoToTargetTryAgain::handle(eTile*) {
    if(eGodMonsterAction* const a = owner()) a->replaceCurrentAction(nullptr);
}

std::shared_ptr<eFindFailFunc> createFindFailFunc(eGameBoard* board, int kind) {
    switch(kind) {
    case 0: return std::make_shared<eTeleportFindFailFunc>(board);
    case 1: return std::make_shared<eGoToTargetTeleport>(board);
    case 2: return std::make_shared<eGoToTargetTryAgain>(board);
    default: return nullptr;
    }
}

void writeFindFailFunc(eWriteStream& dst, const eFindFailFunc* func) {
    dst.writeBool(func != nullptr);
    if(!func) return;
    // The kind goes before the fields because the reader needs it to create the right class.
    dst.writeInt(func->kind());
    func->write(dst);
}

std::shared_ptr<eFindFailFunc> readFindFailFunc(eReadStream& src, eGameBoard* board) {
    bool present = false;
    src.readBool(present);
    if(!present || src.failed()) return nullptr;
    int32_t kind = -1;
    src.readInt(kind);
    if(src.failed()) return nullptr;
    // An unknown kind leaves the function empty; nothing more was written
    // for it.
    const auto func = createFindFailFunc(board, kind);
    if(!func) return nullptr;
    func->read(src);
    if(src.failed()) return nullptr;
    return func;
}
