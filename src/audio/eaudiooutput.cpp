#include "audio/eaudiooutput.h"


#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/emusicvector.h"
#include "audio/esoundvector.h"

namespace {
// The mixer device: decodes an entry on its first play and keeps it.
class eMixerOutput : public eAudioOutput {
public:
    void playSound(eSoundVector& set, int index, int channel) override {
        Mix_Chunk* const chunk = set.chunk(index);
        if(!chunk) return;
        // Refused when no channel is free; nothing more to do then.
        Mix_PlayChannel(channel, chunk, 0);
    }

    void playMusic(eMusicVector& list, int index, bool loop) override {
        Mix_Music* const music = list.music(index);
        if(!music) return;
        Mix_PlayMusic(music, loop ? -1 : 0);
    }

    bool musicPlaying() override { return Mix_PlayingMusic() != 0; }
    bool soundPlaying() override { return Mix_Playing(-1) != 0; }
    void haltMusic() override { Mix_HaltMusic(); }
    void fadeOutMusic(int ms) override { Mix_FadeOutMusic(ms); }
};

eMixerOutput gMixerOutput;
eAudioOutput* gOutput = nullptr;
}

eAudioOutput& eAudioOutput::instance() {
    if(gOutput) return *gOutput;
    return gMixerOutput;
}

void eAudioOutput::install(eAudioOutput* output) { gOutput = output; }
