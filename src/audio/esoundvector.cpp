/*
 * Holds sets of sound files as paths and turns an entry into a mixer chunk when it is first
 * needed. Playing passes the set and an index to the audio output, which can get the samples
 * through chunk(). Entries own their chunks through shared pointers, while a static map of weak
 * pointers by path lets entries of the same file find a chunk already decoded.
 */
#include "audio/esoundvector.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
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

struct eSoundVector::eDecoded {
    explicit eDecoded(Mix_Chunk* c) : chunk(c) {}
    ~eDecoded() { Mix_FreeChunk(chunk); }
    // A copy would free the same chunk a second time.
    eDecoded(const eDecoded&) = delete;
    eDecoded& operator=(const eDecoded&) = delete;

    Mix_Chunk* const chunk;
};

namespace {
// The chunks decoded and still held, by path. Main thread only, like the
// sets.
std::map<std::string, std::weak_ptr<eSoundVector::eDecoded>>& decodedFiles() {
    static std::map<std::string, std::weak_ptr<eSoundVector::eDecoded>> files;
    return files;
}
}

void eSoundVector::addFile(const std::string& path) {
    std::error_code ec;
    // With the error code the test does not throw; a path that cannot be examined is reported as
    // missing.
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
    // The empty test above keeps this from being a modulo by zero.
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
        // A new path gets an empty weak pointer here, whose lock() gives null and so leads to
        // decoding.
        std::weak_ptr<eDecoded>& held = decodedFiles()[e.fPath];
        e.fChunk = held.lock();
        if(!e.fChunk) {
            if(Mix_Chunk* const c = loadSoundChunk(e.fPath)) {
                e.fChunk = std::make_shared<eDecoded>(c);
                // Stored weakly, so the map does not keep samples alive.
                held = e.fChunk;
            }
        }
        e.fFailed = !e.fChunk;
    }
    return e.fChunk ? e.fChunk->chunk : nullptr;
}

Mix_Chunk* eSoundVector::decodedChunk(int index) const {
    if(index < 0 || index >= size()) return nullptr;
    const auto& c = mEntries[index].fChunk;
    return c ? c->chunk : nullptr;
}

bool eSoundVector::failed(int index) const {
    if(index < 0 || index >= size()) return false;
    return mEntries[index].fFailed;
}
