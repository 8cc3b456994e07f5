#pragma once

#include <memory>
#include <string>

#include "audio/esoundvector.h"

// The sound sets of one monster: its spoken line and its effect sounds.
class eMonsterSounds {
public:
    eMonsterSounds(const std::string& voicePrefix, const std::string& name);

    // Registers voice (from the voice folder), attack (4), die and hit;
    // only the first call does anything.
    void load();

    eSoundVector& voice() const { return *mVoice; }
    eSoundVector& attack() const { return *mAttack; }
    eSoundVector& die() const { return *mDie; }
    eSoundVector& hit() const { return *mHit; }
    const std::string& voicePrefix() const { return mVoicePrefix; }
    const std::string& name() const { return mName; }
    bool loaded() const { return mLoaded; }

private:
    std::shared_ptr<eSoundVector> mVoice;
    std::shared_ptr<eSoundVector> mAttack;
    std::shared_ptr<eSoundVector> mDie;
    std::shared_ptr<eSoundVector> mHit;
    std::string mVoicePrefix;
    std::string mName;
    bool mLoaded = false;
};
