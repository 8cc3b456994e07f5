#include "audio/emonstersounds.h"

eMonsterSounds::eMonsterSounds(const std::string& voicePrefix, const std::string& name)
    : mVoice(std::make_shared<eSoundVector>()),
      mAttack(std::make_shared<eSoundVector>()),
      mDie(std::make_shared<eSoundVector>()),
      mHit(std::make_shared<eSoundVector>()),
      mVoicePrefix(voicePrefix), mName(name) {}
