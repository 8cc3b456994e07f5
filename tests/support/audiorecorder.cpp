/*
 * Records sound and music requests without playing them. Construction installs the recorder as the
 * audio output, destruction installs null, and play, halt and fade calls in between append to
 * lists.
 */
#include "support/audiorecorder.h"

eAudioRecorder::eAudioRecorder() { eAudioOutput::install(this); }

eAudioRecorder::~eAudioRecorder() { eAudioOutput::install(nullptr); }

void eAudioRecorder::playSound(eSoundVector& set, int index, int channel) {
    fSounds.push_back({&set, index, channel});
}

void eAudioRecorder::playMusic(eMusicVector& list, int index, bool loop) {
    fMusic.push_back({&list, index, loop});
    fMusicCalls.push_back("play");
}

void eAudioRecorder::haltMusic() { fMusicCalls.push_back("halt"); }

void eAudioRecorder::fadeOutMusic(int ms) {
    fMusicCalls.push_back("fade " + std::to_string(ms));
}
