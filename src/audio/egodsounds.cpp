/*
 * Creates a god's empty sound sets at construction and fills them once in load, where the folder
 * paths are looked up. Each set's position in the array is its eGodSound value.
 */
#include "audio/egodsounds.h"

#include "audio/eaudiopaths.h"

eGodSounds::eGodSounds(const std::string& voicePrefix, const std::string& name)
    : mVoicePrefix(voicePrefix), mName(name) {
    for(auto& s : mSets) s = std::make_shared<eSoundVector>();
}

eSoundVector* eGodSounds::set(eGodSound kind) const {
    return set(static_cast<int>(kind));
}

eSoundVector* eGodSounds::set(int kind) const {
    // The enum overload ends up here too, so this one range check serves both.
    if(kind < 0 || kind >= sSetCount) return nullptr;
    return mSets[kind].get();
}

void eGodSounds::load() {
    if(mLoaded) return;
    mLoaded = true;
    const std::string voice = voiceFolderPath() + mVoicePrefix;
    // Sets 0 to 7; the order is not that of the numbers in the names.
    static const char* const sLines[8] = {"_ev_3.mp3", "_ev_2.mp3", "_ev_1.mp3", "_ev_4.mp3",
                                          "_ev_5.mp3", "_ev_6.mp3", "_ev_7.mp3", "_ev_8.mp3"};
    // The position in sLines is the set index: set 0 (wooing) gets the prefix followed by
    // _ev_3.mp3.
    for(int i = 0; i < 8; i++) mSets[i]->addFile(voice + sLines[i]);
    const std::string effect = effectFolderPath() + "G_" + mName;
    mSets[8]->addFile(effect + "_mat.wav");
    mSets[9]->addFile(effect + "_demat.wav");
    addNumberedFiles(*mSets[10], effect + "_atk", 1, 4, ".wav");
    mSets[11]->addFile(effect + "_curse.wav");
    mSets[12]->addFile(effect + "_hit.wav");
    mSets[13]->addFile(effect + "_sanctify.wav");
}
