/*
 * Creates a hero's four sets empty, so the accessors have something to refer to before load, which
 * then fills them once.
 */
#include "audio/eherosounds.h"

#include "audio/eaudiopaths.h"

eHeroSounds::eHeroSounds(const std::string& voicePrefix, const std::string& name)
    : mVoicePrefix(voicePrefix), mName(name),
      mVoice(std::make_shared<eSoundVector>()),
      mAttack(std::make_shared<eSoundVector>()),
      mHit(std::make_shared<eSoundVector>()),
      mDie(std::make_shared<eSoundVector>()) {}

void eHeroSounds::load() {
    if(mLoaded) return;
    mLoaded = true;
    mVoice->addFile(voiceFolderPath() + mVoicePrefix + "_ev_1.mp3");
    const std::string effect = effectFolderPath() + "H_" + mName;
    // For a name X this registers H_X_atk1.wav and H_X_atk2.wav in that order.
    addNumberedFiles(*mAttack, effect + "_atk", 1, 2, ".wav");
    mHit->addFile(effect + "_hit.wav");
    mDie->addFile(effect + "_die.wav");
}
