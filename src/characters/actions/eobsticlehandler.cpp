/*
 * Relinks a handler to the action that owns it after a load, and turns a saved kind number back
 * into an empty handler.
 */
#include "characters/actions/eobsticlehandler.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/egodobsticlehandler.h"
#include "characters/actions/emonsterobsticlehandler.h"
#include "characters/actions/esoldierobsticlehandler.h"

void eObsticleHandler::setOwner(eCharacterAction* owner) { mOwner = owner; }

void eObsticleHandler::read(eReadStream& src) {
    // The reference resolves after the load, when this handler may already be gone, so the lambda
    // tests a weak copy of mAlive before it touches this.
    const std::weak_ptr<bool> alive = mAlive;
    src.readCharacterActionRef(mBoard, [this, alive](eCharacterAction* a) {
        if(alive.expired()) return;
        mOwner = a;
    });
}

void eObsticleHandler::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

std::shared_ptr<eObsticleHandler> createObsticleHandler(eGameBoard* board, int kind) {
    // Saves hold these numbers, so an existing kind must keep its own.
    switch(kind) {
    case 0: return std::make_shared<eMonsterObsticleHandler>(board);
    case 1: return std::make_shared<eGodObsticleHandler>(board);
    case 2: return std::make_shared<eSoldierObsticleHandler>(board);
    default: return nullptr;
    }
}
