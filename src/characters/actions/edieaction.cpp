/*
 * Counts the time of the dying pose and finishes the action once it has run its length.
 */
#include "characters/actions/edieaction.h"

#include <climits>
#include <cstdint>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eDieAction::eDieAction(eCharacter* character, bool setPose)
    : eCharacterAction(character, eActionTypeId::dieAction) {
    if(!setPose) return;
    if(character && character->actionType() != eCharacterActionType::none) {
        character->setActionType(eCharacterActionType::die);
    }
}

void eDieAction::increment(int ms) {
    // Added in 64 bits and then clamped, so a huge step cannot overflow the time to a negative
    // value, which would put off the end.
    const int64_t t = static_cast<int64_t>(mTime) + ms;
    mTime = static_cast<int>(t > INT_MAX ? INT_MAX : (t < INT_MIN ? INT_MIN : t));
    if(mTime > 2048) setState(eCharacterActionState::finished);
}

void eDieAction::read(eReadStream& src) {
    eCharacterAction::read(src);
    src.readInt(mTime);
}

void eDieAction::write(eWriteStream& dst) const {
    eCharacterAction::write(dst);
    dst.writeInt(mTime);
}
