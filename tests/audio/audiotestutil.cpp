/*
 * Gives the audio tests a throwaway game folder, a mixer on a silent driver and small helpers for
 * output and waiting. eOlderGameFolder points the global gameDataDirectory at its own folder for
 * as long as it lives, and eTestMixer holds SDL audio open in the same way. Files are written from
 * bytes built in memory, so no sound assets are needed.
 */
#include "audiotestutil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "app/egamedirectory.h"

eOlderGameFolder::eOlderGameFolder()
    : mSavedDataDirectory(gameDataDirectory), mData(mFolder.root() + "game/") {
    std::filesystem::create_directories(mData);
    gameDataDirectory = mData;
}

eOlderGameFolder::~eOlderGameFolder() { gameDataDirectory = mSavedDataDirectory; }

void eOlderGameFolder::writeWav(const std::string& relativePath, int ms) const {
    const uint32_t rate = 44100;
    const uint16_t channels = 2;
    const uint16_t bits = 16;
    const uint32_t block = channels * bits / 8;
    // Dividing before multiplying by block keeps whole stereo frames: 100 ms is 4410 frames, 17640
    // bytes.
    const uint32_t data = rate * static_cast<uint32_t>(ms) / 1000 * block;
    std::string bytes;
    // WAV numbers are little-endian, so the low byte goes first on any host.
    const auto u32 = [&bytes](uint32_t v) {
        for(int i = 0; i < 4; i++) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto u16 = [&bytes](uint16_t v) {
        bytes += static_cast<char>(v & 0xff);
        bytes += static_cast<char>(v >> 8);
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 + 24 + 8 = 36, plus the samples.
    u32(36 + data);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * block);
    u16(static_cast<uint16_t>(block));
    u16(bits);
    bytes += "data";
    u32(data);
    bytes.append(data, '\0');
    write(relativePath, bytes);
}

void eOlderGameFolder::writeMp3(const std::string& relativePath, int frames) const {
    std::string frame(417, '\0');
    frame[0] = static_cast<char>(0xff);
    frame[1] = static_cast<char>(0xfb);
    frame[2] = static_cast<char>(0x90);
    std::string bytes;
    for(int i = 0; i < frames; i++) bytes += frame;
    write(relativePath, bytes);
}

void eOlderGameFolder::write(const std::string& relativePath, const std::string& bytes) const {
    mFolder.write("game/" + relativePath, bytes);
}

void eOlderGameFolder::remove(const std::string& relativePath) const {
    std::error_code error;
    // The error_code overload does not throw when the file is absent.
    std::filesystem::remove(mData + relativePath, error);
}

eTestMixer::eTestMixer() {
    // Headless whatever the environment says.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if(SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return;
    mOk = Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) == 0;
}

eTestMixer::~eTestMixer() {
    if(mOk) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string capturedStdout(const std::function<void()>& f) {
    // Pushes out earlier text, so it does not land in the capture.
    fflush(stdout);
    testing::internal::CaptureStdout();
    f();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    // Stepping by one counts overlaps: "aa" occurs twice in "aaa".
    for(size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

bool waitUntil(const std::function<bool()>& test, int limitMs) {
    const Uint32 start = SDL_GetTicks();
    while(!test()) {
        // Unsigned subtraction stays right when the tick counter wraps.
        if(SDL_GetTicks() - start > static_cast<Uint32>(limitMs)) return false;
        SDL_Delay(5);
    }
    return true;
}
