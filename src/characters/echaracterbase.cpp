#include "characters/echaracterbase.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"

bool eCharacterBase::isGodMonsterOrHero(const eCharacterBase& c) {
    return c.mType >= 81 && c.mType <= 119;
}

void eCharacterBase::read(eReadStream& src) {
    src.readInt(mActionType);
    src.readInt(mCityId);
    src.readInt(mBoardCityId);
    src.readBool(mBusy);
    src.readDouble(mHp);
    src.readDouble(mAttack);
    src.readDouble(mSpeed);
    src.readBool(mAtlantean);
}

void eCharacterBase::write(eWriteStream& dst) const {
    dst.writeInt(mActionType);
    dst.writeInt(mCityId);
    dst.writeInt(mBoardCityId);
    dst.writeBool(mBusy);
    dst.writeDouble(mHp);
    dst.writeDouble(mAttack);
    dst.writeDouble(mSpeed);
    dst.writeBool(mAtlantean);
}
