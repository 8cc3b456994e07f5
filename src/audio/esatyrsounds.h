#pragma once

#include <memory>

#include "audio/esoundvector.h"

// The satyr's sound sets; their file names are fixed.
class eSatyrSounds {
public:
    eSatyrSounds();

    // Registers voice, attack (4), die and hit under their fixed names;
    // only the first call does anything.
    void load();

    eSoundVector& voice() const { return *mVoice; }
    eSoundVector& attack() const { return *mAttack; }
    eSoundVector& die() const { return *mDie; }
    eSoundVector& hit() const { return *mHit; }
    bool loaded() const { return mLoaded; }

private:
    std::shared_ptr<eSoundVector> mVoice;
    std::shared_ptr<eSoundVector> mAttack;
    std::shared_ptr<eSoundVector> mDie;
    std::shared_ptr<eSoundVector> mHit;
    bool mLoaded = false;
};
