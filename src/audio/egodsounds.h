#pragma once

#include <array>
#include <memory>
#include <string>

#include "audio/esoundvector.h"

// The index of one of a god's sound sets.
enum class eGodSound {
    wooing = 0,
    jealousy1 = 1,
    jealousy2 = 2,
    invades = 3,
    unleashesMonster = 4,
    quest = 5,
    questFulfilled = 6,
    help = 7,
    disappear = 8,
    appear = 9,
    attack = 10,
    curse = 11,
    hit = 12,
    sanctify = 13
};

// The sound sets of one god: its spoken lines (named by the voice prefix)
// and its effect sounds (named by the name).
class eGodSounds {
public:
    static constexpr int sSetCount = 14;

    eGodSounds(const std::string& voicePrefix, const std::string& name);

    // Registers the group's 17 files: the eight spoken lines from the voice
    // folder, then the effects from the effect folder. Only the first call
    // does anything.
    void load();

    const std::string& voicePrefix() const { return mVoicePrefix; }
    const std::string& name() const { return mName; }
    // The set of a kind; null for a kind outside 0-13.
    eSoundVector* set(eGodSound kind) const;
    eSoundVector* set(int kind) const;
    bool loaded() const { return mLoaded; }

private:
    std::string mVoicePrefix;
    std::string mName;
    std::array<std::shared_ptr<eSoundVector>, sSetCount> mSets;
    bool mLoaded = false;
};
