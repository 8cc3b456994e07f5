/*
 * Keeps paths and decodes a track when music is first asked for it. playRandom picks an index and
 * hands it to the audio output, and the mixer output calls back into music for the track. The list
 * owns what it decoded and frees it at the end.
 */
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
    mEntries.push_back({nullptr, path, false});
}

void eMusicVector::playRandom(bool loop) {
    const int count = playableCount();
    // Also keeps the modulo below from dividing by zero.
    if(count <= 0) return;
    int pick = randomInt() % count;
    int index = 0;
    if(mFailedCount == 0) {
        index = pick;
    } else {
        // The pick counts only the entries that have not failed.
        for(; index < size(); index++) {
            if(mEntries[index].fFailed) continue;
            // With three entries, the second failed, and pick 1: entry 0 lowers pick to 0, entry 1
            // is skipped and entry 2 is played.
            if(pick-- == 0) break;
        }
    }
    eAudioOutput::instance().playMusic(*this, index, loop);
}

std::string eMusicVector::path(int index) const {
    if(index < 0 || index >= size()) return {};
    return mEntries[index].fPath;
}

Mix_Music* eMusicVector::music(int index) {
    if(index < 0 || index >= size()) return nullptr;
    auto& e = mEntries[index];
    // The failed flag stops a second try, which would also count the same entry twice in
    // mFailedCount.
    if(!e.fMusic && !e.fFailed) {
        e.fMusic = Mix_LoadMUS(e.fPath.c_str());
        if(!e.fMusic) {
            printf("Failed to load music! SDL_mixer Error: %s\n", SDL_GetError());
            e.fFailed = true;
            mFailedCount++;
        }
    }
    return e.fMusic;
}

Mix_Music* eMusicVector::decodedMusic(int index) const {
    if(index < 0 || index >= size()) return nullptr;
    return mEntries[index].fMusic;
}

bool eMusicVector::failed(int index) const {
    if(index < 0 || index >= size()) return false;
    return mEntries[index].fFailed;
}
