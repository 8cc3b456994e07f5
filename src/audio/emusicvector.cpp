#include "audio/emusicvector.h"

#include <cstdio>

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/eaudiooutput.h"
#include "board/erandom.h"

eMusicVector::~eMusicVector() {
    for(auto& e : mEntries) {
        if(e.fMusic) Mix_FreeMusic(e.fMusic);
    }
}

void eMusicVector::addFile(const std::string& path) {
    mEntries.push_back({nullptr, path});
}

void eMusicVector::playRandom(bool loop) {
    if(mEntries.empty()) return;
    const int index = randomInt() % size();
    eAudioOutput::instance().playMusic(*this, index, loop);
}

std::string eMusicVector::path(int index) const {
    if(index < 0 || index >= size()) return {};
    return mEntries[index].fPath;
}

Mix_Music* eMusicVector::music(int index) {
    if(index < 0 || index >= size()) return nullptr;
    auto& e = mEntries[index];
    if(!e.fMusic) {
        e.fMusic = Mix_LoadMUS(e.fPath.c_str());
        if(!e.fMusic) {
            printf("Failed to load music! SDL_mixer Error: %s\n", SDL_GetError());
        }
    }
    return e.fMusic;
}
