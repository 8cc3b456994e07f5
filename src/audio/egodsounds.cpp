#include "audio/egodsounds.h"

eGodSounds::eGodSounds(const std::string& voicePrefix, const std::string& name)
    : mVoicePrefix(voicePrefix), mName(name) {
    for(auto& s : mSets) s = std::make_shared<eSoundVector>();
}

eSoundVector* eGodSounds::set(eGodSound kind) const {
    return set(static_cast<int>(kind));
}

eSoundVector* eGodSounds::set(int kind) const {
    if(kind < 0 || kind >= sSetCount) return nullptr;
    return mSets[kind].get();
}
