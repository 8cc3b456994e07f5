#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "app/egamedirectory.h"
#include "audio/emusic.h"
#include "audio/esounds.h"
#include "app/equietstdout.h"

namespace {
std::string missingGameFolder() {
    return (std::filesystem::temp_directory_path() /
            ("bench_no_game_" + std::to_string(getpid()))).string() + "/";
}

// The whole registry without the older game's audio folders: every one of
// the 1,237 files is tested and reported missing (to /dev/null).
void BM_SoundsLoadWithoutAudio(benchmark::State& state) {
    const std::string saved = gameDataDirectory;
    gameDataDirectory = missingGameFolder();
    eQuietStdout quiet;
    for(auto _ : state) {
        eSounds sounds;
        sounds.load();
        benchmark::DoNotOptimize(sounds.loaded());
    }
    gameDataDirectory = saved;
}
BENCHMARK(BM_SoundsLoadWithoutAudio)->Unit(benchmark::kMillisecond);

// The main loop's music step in city mode once every track has failed to
// decode, on the mixer under SDL's dummy audio driver.
void BM_MusicStepEveryTrackFailed(benchmark::State& state) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                       Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) == 0;
    const std::string saved = gameDataDirectory;
    gameDataDirectory = missingGameFolder();
    {
        eMusic music;
        music.loadMenuMusic();
        music.loadGameMusic();
        {
            eQuietStdout quiet;
            music.playCityMusic();
            for(int i = 0; i < 100 && music.cityList().playableCount() > 0; i++) {
                music.restartWhenSilent();
            }
        }
        for(auto _ : state) music.restartWhenSilent();
        state.counters["playable"] = music.cityList().playableCount();
    }
    gameDataDirectory = saved;
    if(audio) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(BM_MusicStepEveryTrackFailed)->Unit(benchmark::kMicrosecond);
} // namespace
