/*
 * Counts the remaining time down by the elapsed milliseconds and finishes the action when none is
 * left. That time is saved after the base record, so a loaded wait goes on where it stopped.
 */
#include "characters/actions/ewaitaction.h"

#include <climits>
#include <cstdint>

#include "board/ereadstream.h"
#include "board/ewritestream.h"

eWaitAction::eWaitAction(eCharacter* character)
    : eCharacterAction(character, eActionTypeId::waitAction) {}

void eWaitAction::increment(int ms) {
    // Kept within int range however long it is advanced.
    const int64_t t = static_cast<int64_t>(mTime) - ms;
    mTime = static_cast<int>(t < INT_MIN ? INT_MIN : (t > INT_MAX ? INT_MAX : t));
    // A wait of 50 advanced by 80 stands at -30 and finishes.
    if(mTime <= 0) setState(eCharacterActionState::finished);
}

void eWaitAction::read(eReadStream& src) {
    eCharacterAction::read(src);
    src.readInt(mTime);
}

void eWaitAction::write(eWriteStream& dst) const {
    eCharacterAction::write(dst);
    dst.writeInt(mTime);
}
