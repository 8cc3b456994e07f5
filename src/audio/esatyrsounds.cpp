#include "audio/esatyrsounds.h"

eSatyrSounds::eSatyrSounds()
    : mVoice(std::make_shared<eSoundVector>()),
      mAttack(std::make_shared<eSoundVector>()),
      mDie(std::make_shared<eSoundVector>()),
      mHit(std::make_shared<eSoundVector>()) {}
