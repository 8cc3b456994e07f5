/*
 * Creates a monster's four sets empty, so the accessors can be used before load, which then fills
 * them once.
 */
#include "audio/emonstersounds.h"

#include "audio/eaudiopaths.h"

eMonsterSounds::eMonsterSounds(const std::string& voicePrefix, const std::string& name)
    : mVoice(std::make_shared<eSoundVector>()),
      mAttack(std::make_shared<eSoundVector>()),
      mDie(std::make_shared<eSoundVector>()),
      mHit(std::make_shared<eSoundVector>()),
      mVoicePrefix(voicePrefix), mName(name) {}

void eMonsterSounds::load() {
    if(mLoaded) return;
    mLoaded = true;
    // The spoken line is named by the voice prefix, the effects below by the name; both put M_ in
    // front.
    mVoice->addFile(voiceFolderPath() + "M_" + mVoicePrefix + ".mp3");
    const std::string effect = effectFolderPath() + "M_" + mName;
    addNumberedFiles(*mAttack, effect + "_atk", 1, 4, ".wav");
    mDie->addFile(effect + "_die.wav");
    mHit->addFile(effect + "_hit.wav");
}
