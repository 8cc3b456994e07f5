#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "audio/esounds.h"
#include "runner.h"
#include "names.h"

// The audio generator: the whole run as the build makes it on a machine of
// two cores (two threads, a fresh folder, no cache), and one piece of city
// music and one spoken line on their own.

namespace fs = std::filesystem;

namespace {

void BM_AudioGenerationOnTwoThreads(benchmark::State& state) {
    const std::vector<audiogen::Request> requests = audiogen::registeredAudio();
    const fs::path dir = fs::temp_directory_path() / ("bench_audio_" + std::to_string(getpid()));
    for(auto _ : state) {
        fs::remove_all(dir);
        const audiogen::RunSummary s = audiogen::generateAudio(requests, 2, dir.string());
        state.counters["files"] = s.files;
        state.counters["MB"] = static_cast<double>(s.bytes) / 1e6;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_AudioGenerationOnTwoThreads)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_AudioCityPiece(benchmark::State& state) {
    const audiogen::Request r{
        "Audio/Music/Afigisi.mp3", audiogen::Owner::music, static_cast<int>(audiogen::MusicList::city), 0, 0, 12};
    for(auto _ : state) benchmark::DoNotOptimize(audiogen::fileBytes(r));
}
BENCHMARK(BM_AudioCityPiece)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_AudioSpokenLine(benchmark::State& state) {
    const audiogen::Request r{
        "Audio/Voice/Walker/stn_i_1.mp3", audiogen::Owner::walkerVoice, static_cast<int>(eWalkerVoice::stn), 0, 7, 11};
    for(auto _ : state) benchmark::DoNotOptimize(audiogen::fileBytes(r));
}
BENCHMARK(BM_AudioSpokenLine)->Unit(benchmark::kMillisecond);

} // namespace
