/*
 * Saves and restores the plain fields of a character and rejects numbers that would upset movement
 * or fighting. read follows the order of write and reports a bad value by failing the stream,
 * which the caller has to test. The type is not among the saved fields, so it must be known when
 * the object is made.
 */
#include "characters/echaracterbase.h"

#include <cmath>
#include <string>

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
    if(src.failed()) return;
    // Movement walks speed x time per tick tile after tile: a speed that is
    // not a number, infinite or huge would walk without end.
    const auto finite = [&src](double v, const char* field) {
        if(std::isfinite(v)) return true;
        src.fail(std::string("character ") + field + " is not a finite number");
        return false;
    };
    // This must come before the range test: a speed that is not a number compares false with both
    // limits and would pass it.
    if(!finite(mHp, "hp") || !finite(mAttack, "attack") || !finite(mSpeed, "speed")) return;
    if(mSpeed < 0. || mSpeed > sMaxSpeed) {
        src.fail("character speed " + std::to_string(mSpeed) + " outside 0-" +
                 std::to_string(static_cast<int>(sMaxSpeed)));
    }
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
