/*
 * Creates the satyr's four sets empty and fills them once in load from fixed file names, with no
 * prefix or name to pass in.
 */
#include "audio/esatyrsounds.h"

#include "audio/eaudiopaths.h"

eSatyrSounds::eSatyrSounds()
    : mVoice(std::make_shared<eSoundVector>()),
      mAttack(std::make_shared<eSoundVector>()),
      mDie(std::make_shared<eSoundVector>()),
      mHit(std::make_shared<eSoundVector>()) {}

void eSatyrSounds::load() {
    if(mLoaded) return;
    mLoaded = true;
    mVoice->addFile(voiceFolderPath() + "sat_e_1.mp3");
    const std::string effect = effectFolderPath();
    // Adds Satyr_atk1.wav to Satyr_atk4.wav.
    addNumberedFiles(*mAttack, effect + "Satyr_atk", 1, 4, ".wav");
    mDie->addFile(effect + "Satyr_die.wav");
    mHit->addFile(effect + "Satyr_hit.wav");
}
