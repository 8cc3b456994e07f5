#include "characters/actions/egodworshippedaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"

eGodWorshippedAction::eGodWorshippedAction(eCharacter* character)
    : eGodAction(character, eActionTypeId::godWorshippedAction) {}

bool eGodWorshippedAction::decide() {
    // The worshipped god's walk, blessings and hunts. // not yet available: wire in here
    return false;
}

void eGodWorshippedAction::huntMonsters() {
    // Probes a path to each monster of the city. // not yet available: wire in here
}

void eGodWorshippedAction::write(eWriteStream& dst) const {
    eGodAction::write(dst);
    dst.writeInt(mStage);
    dst.writeInt(mBlessTimer);
    dst.writeInt(mSoldierTimer);
    dst.writeInt(mInvasionTimer);
    dst.writeInt(mHuntTimer);
}

void eGodWorshippedAction::read(eReadStream& src) {
    eGodAction::read(src);
    if(src.failed()) return;
    src.readInt(mStage);
    src.readInt(mBlessTimer);
    src.readInt(mSoldierTimer);
    src.readInt(mInvasionTimer);
    src.readInt(mHuntTimer);
}
