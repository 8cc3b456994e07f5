#pragma once

#include <string>
#include <vector>

#include "audio/eaudiooutput.h"

// Takes the place of the mixer for one test and records what would have
// been played; the mixer is back when it goes out of scope.
class eAudioRecorder : public eAudioOutput {
public:
    struct eSound {
        const eSoundVector* set;
        int index;
        int channel;
    };
    struct eMusicPlay {
        const eMusicVector* list;
        int index;
        bool loop;
    };

    eAudioRecorder();
    ~eAudioRecorder() override;
    eAudioRecorder(const eAudioRecorder&) = delete;
    eAudioRecorder& operator=(const eAudioRecorder&) = delete;

    void playSound(eSoundVector& set, int index, int channel) override;
    void playMusic(eMusicVector& list, int index, bool loop) override;
    bool musicPlaying() override { return fMusicPlaying; }
    bool soundPlaying() override { return fSoundPlaying; }
    void haltMusic() override;
    void fadeOutMusic(int ms) override;

    // What the recorder answers to musicPlaying.
    bool fMusicPlaying = false;
    // What the recorder answers to soundPlaying.
    bool fSoundPlaying = false;
    std::vector<eSound> fSounds;
    std::vector<eMusicPlay> fMusic;
    // "halt", "fade <ms>" and "play" in the order they came.
    std::vector<std::string> fMusicCalls;
};
