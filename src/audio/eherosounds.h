#pragma once

#include <memory>
#include <string>

#include "audio/esoundvector.h"

// The sound sets of one hero: its spoken line and its effect sounds.
class eHeroSounds {
public:
    eHeroSounds(const std::string& voicePrefix, const std::string& name);

    // Registers voice, attack (2), hit and die; only the first call does
    // anything.
    void load();

    const std::string& voicePrefix() const { return mVoicePrefix; }
    const std::string& name() const { return mName; }
    eSoundVector& voice() const { return *mVoice; }
    eSoundVector& attack() const { return *mAttack; }
    eSoundVector& hit() const { return *mHit; }
    eSoundVector& die() const { return *mDie; }
    bool loaded() const { return mLoaded; }

private:
    std::string mVoicePrefix;
    std::string mName;
    std::shared_ptr<eSoundVector> mVoice;
    std::shared_ptr<eSoundVector> mAttack;
    std::shared_ptr<eSoundVector> mHit;
    std::shared_ptr<eSoundVector> mDie;
    bool mLoaded = false;
};
