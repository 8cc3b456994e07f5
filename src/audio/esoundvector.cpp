#include "audio/esoundvector.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/eaudiooutput.h"
#include "board/erandom.h"

Mix_Chunk* loadSoundChunk(const std::string& path) {
    Mix_Chunk* const chunk = Mix_LoadWAV(path.c_str());
    if(!chunk) {
        printf("Failed to load sound '%s'!\n SDL_mixer Error: %s\n",
               path.c_str(), SDL_GetError());
    }
    return chunk;
}

eSoundVector::~eSoundVector() {
    for(auto& e : mEntries) {
        if(e.fChunk) Mix_FreeChunk(e.fChunk);
    }
}

void eSoundVector::addFile(const std::string& path) {
    std::error_code ec;
    if(!std::filesystem::exists(path, ec)) {
        printf("Missing audio file %s\n", path.c_str());
    }
    mEntries.push_back({nullptr, path, false});
}

void eSoundVector::play(int index, int channel) {
    if(index < 0 || index >= size()) return;
    eAudioOutput::instance().playSound(*this, index, channel);
}

void eSoundVector::playRandom() {
    if(mEntries.empty()) return;
    play(randomInt() % size(), -1);
}

std::string eSoundVector::path(int index) const {
    if(index < 0 || index >= size()) return {};
    return mEntries[index].fPath;
}

Mix_Chunk* eSoundVector::chunk(int index) {
    if(index < 0 || index >= size()) return nullptr;
    auto& e = mEntries[index];
    if(!e.fChunk && !e.fFailed) {
        e.fChunk = loadSoundChunk(e.fPath);
        e.fFailed = !e.fChunk;
    }
    return e.fChunk;
}

Mix_Chunk* eSoundVector::decodedChunk(int index) const {
    if(index < 0 || index >= size()) return nullptr;
    return mEntries[index].fChunk;
}

bool eSoundVector::failed(int index) const {
    if(index < 0 || index >= size()) return false;
    return mEntries[index].fFailed;
}
