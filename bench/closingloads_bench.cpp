#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/egamedirectory.h"
#include "audio/emusic.h"
#include "audio/esounds.h"
#include "buildings/sanctuaries/esanctuarylayout.h"
#include "app/equietstdout.h"
#include "text/eeventmessages.h"

namespace {

namespace fs = std::filesystem;

// A runtime folder laid out as the start script makes it, holding the
// program's own data (ground plans, event message phrases) and no older
// game's audio; removed when the benchmark ends.
class eClosingLoadsFolder {
public:
    eClosingLoadsFolder()
        : mRoot(fs::temp_directory_path() / ("bench_closing_" + std::to_string(getpid()))) {
        const fs::path data(GAME_DATA_DIR);
        fs::create_directories(mRoot / "bin");
        fs::copy(data / "Sanctuaries", mRoot / "Sanctuaries", fs::copy_options::recursive);
        fs::copy(data / "older", mRoot / "older", fs::copy_options::recursive);
        mSavedData = gameDataDirectory;
        mSavedProgram = programFolder();
        setProgramFolderOverride((mRoot / "bin").string() + "/");
        gameDataDirectory = (mRoot / "older").string() + "/";
    }
    ~eClosingLoadsFolder() {
        gameDataDirectory = mSavedData;
        setProgramFolderOverride(mSavedProgram);
        std::error_code ec;
        fs::remove_all(mRoot, ec);
    }
    std::string sanctuaries() const { return (mRoot / "Sanctuaries").string() + "/"; }

private:
    fs::path mRoot;
    std::string mSavedData;
    std::string mSavedProgram;
};

// The four loads the game loading screen runs once its texture steps are
// done, each as its step does it: 0 the game music lists, 1 the sounds,
// 2 the sanctuary ground plans ("blueprints"), 3 the event messages.
void BM_GameClosingLoads(benchmark::State& state) {
    const eClosingLoadsFolder folder;
    const eQuietStdout quiet;
    const int load = static_cast<int>(state.range(0));
    for(auto _ : state) {
        switch(load) {
        case 0: {
            eMusic music;
            music.loadGameMusic();
            benchmark::DoNotOptimize(music.gameListsLoaded());
        } break;
        case 1: {
            eSounds sounds;
            sounds.load();
            benchmark::DoNotOptimize(sounds.loaded());
        } break;
        case 2:
            loadSanctuaryLayoutsFrom(folder.sanctuaries());
            break;
        default:
            state.PauseTiming();
            eventMessages = eEventMessages();
            state.ResumeTiming();
            benchmark::DoNotOptimize(loadEventMessages());
            break;
        }
    }
    static const char* const names[] = {"music", "sounds", "blueprints", "messages"};
    state.SetLabel(names[load]);
}
BENCHMARK(BM_GameClosingLoads)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
