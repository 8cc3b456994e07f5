/*
 * Times an artisan's work on one stage and plays its sound. Both counters are saved, so a loaded
 * action resumes where it stood.
 */
#include "characters/actions/ebuildaction.h"

#include <string>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/eworksound.h"
#include "characters/echaracter.h"

eBuildAction::eBuildAction(eCharacter* artisan)
    : eCharacterAction(artisan, eActionTypeId::buildAction) {}

void eBuildAction::increment(int ms) {
    mBuildTime = clampedAdd(mBuildTime, ms);
    // The counter advances whether or not the artisan is in view; visibility decides only if the
    // sound is heard.
    if(workSoundDue(mSoundCounter, ms)) {
        eCharacter* const c = character();
        if(eGameBoard* const b = board(); b && c) {
            b->ifVisible(c->tile(), [] { eSounds::playFamily(eSoundFamily::artisan); });
        }
    }
    // The comparison is strict: with a limit of 5000, a time of 5000 goes on and 5001 finishes. An
    // action no longer running keeps its state.
    if(mBuildTime > eNumbers::artisan_build_time_i && running()) {
        setState(eCharacterActionState::finished);
    }
}

void eBuildAction::write(eWriteStream& dst) const {
    eCharacterAction::write(dst);
    dst.writeInt(mSoundCounter);
    dst.writeInt(mBuildTime);
}

void eBuildAction::read(eReadStream& src) {
    eCharacterAction::read(src);
    src.readInt(mSoundCounter);
    src.readInt(mBuildTime);
    if(src.failed()) return;
    // Either counter below 0 fails the stream, and both are reset.
    if(mSoundCounter < 0 || mBuildTime < 0) {
        src.fail("build action sound counter " + std::to_string(mSoundCounter) +
                 " or time " + std::to_string(mBuildTime) + " below 0");
        mSoundCounter = 0;
        mBuildTime = 0;
    }
}
