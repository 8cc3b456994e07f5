/*
 * Callbacks that close two steps of a fire fighter's work: a failed search for the next fire sends
 * it home, and a finished dousing clears the fire from the building. Their targets may be gone by
 * then, so call() tests for null before use, and read() takes the fields in the order write() put
 * them.
 */
#include "characters/actions/efirefighteractioncallbacks.h"

#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/efirefighteraction.h"
#include "characters/echaracter.h"

eFFA_lookForFireFail::eFFA_lookForFireFail(eGameBoard& board, eFireFighterAction* owner)
    : eCharacterActionFunction(board, eActionCallbackId::FFA_lookForFireFail),
      mOwner(owner) {}

void eFFA_lookForFireFail::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
}

void eFFA_lookForFireFail::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
}

void eFFA_lookForFireFail::call() {
    eFireFighterAction* const a = mOwner.get();
    // Outside fire mode there is nothing to give up, so the patrol goes on undisturbed.
    if(!a || !a->fireMode()) return;
    a->setFireMode(false);
    if(eCharacter* const c = a->character()) c->setActionType(eCharacterActionType::walk);
    // Fire mode is already off here, so decide() goes by the patrol's decision instead of looking
    // for another fire.
    a->goBackFromBuilding(a->building(), std::make_shared<eWalkableObject>(0));
}

eFFA_putOutFireFinish::eFFA_putOutFireFinish(eGameBoard& board, eCharacter* character,
                                             eTile* tile)
    : eCharacterActionFunction(board, eActionCallbackId::FFA_putOutFireFinish),
      mCharacter(character), mTile(tile) {}

void eFFA_putOutFireFinish::read(eReadStream& src) {
    readCallbackCharacterRef(src, *this, mCharacter);
    mTile = src.readTile(&board());
}

void eFFA_putOutFireFinish::write(eWriteStream& dst) const {
    dst.writeCharacterRef(mCharacter.get());
    dst.writeTile(mTile);
}

void eFFA_putOutFireFinish::call() {
    eCharacter* const c = mCharacter.get();
    if(!c) return;
    c->setActionType(eCharacterActionType::stand);
    // The pose is set before this test, so the fire fighter stops dousing even without a tile.
    if(!mTile) return;
    if(const auto& b = mTile->building()) b->setOnFire(false);
}
