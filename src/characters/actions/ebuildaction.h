#pragma once

#include "characters/actions/echaracteraction.h"

// An artisan's work on one stage of a monument part (action type id 3):
// finishes once the building time exceeds the tuning value
// "artisan_build_time_i"; the building sound sounds now and then while the
// artisan is in view.
class eBuildAction : public eCharacterAction {
public:
    explicit eBuildAction(eCharacter* artisan);

    // buildTime += ms; the sound counter gathers the square roots of the
    // elapsed times and, above 100, starts again with a sound.
    void increment(int ms) override;
    // The action record, then the sound counter and the building time.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int soundCounter() const { return mSoundCounter; }
    int buildTime() const { return mBuildTime; }

private:
    int mSoundCounter = 0;
    int mBuildTime = 0;
};
