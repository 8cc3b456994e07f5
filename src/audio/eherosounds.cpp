#include "audio/eherosounds.h"

eHeroSounds::eHeroSounds(const std::string& voicePrefix, const std::string& name)
    : mVoicePrefix(voicePrefix), mName(name),
      mVoice(std::make_shared<eSoundVector>()),
      mAttack(std::make_shared<eSoundVector>()),
      mHit(std::make_shared<eSoundVector>()),
      mDie(std::make_shared<eSoundVector>()) {}
