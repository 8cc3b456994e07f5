#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/egamedirectory.h"
#include "app/egameviewsettings.h"
#include "app/emainwindow.h"
#include "board/egameboard.h"
#include "board/ewritestream.h"
#include "campaign/ecampaign.h"
#include "samplecampaign.h"
#include "ui/ewidget.h"
#include "ui/editor/ecampaignlistentry.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own under the system's temporary folder: bin/
// is the program folder while it lives, the older game's folder is
// older/.
class eBenchFolder {
public:
    explicit eBenchFolder(const std::string& name)
        : mRoot(fs::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
        fs::remove_all(mRoot);
        fs::create_directories(mRoot / "bin");
        setProgramFolderOverride((mRoot / "bin").string() + "/");
        mSavedDataDirectory = gameDataDirectory;
        gameDataDirectory = (mRoot / "older").string() + "/";
    }
    ~eBenchFolder() {
        setProgramFolderOverride(std::nullopt);
        gameDataDirectory = mSavedDataDirectory;
        std::error_code ec;
        fs::remove_all(mRoot, ec);
    }
    void write(const std::string& relativePath, const std::string& content) const {
        const fs::path p = mRoot / relativePath;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }

private:
    fs::path mRoot;
    std::string mSavedDataDirectory;
};

// The list of 200 own campaigns (texts file and pack each) and 200 older
// adventures (an adventure file and its texts file each, ten to a folder).
void BM_ListCampaigns(benchmark::State& state) {
    eBenchFolder folder("bench_campaign_list");
    std::ostringstream pack;
    eWriteStream dst(pack);
    dst.writeFormatHeader("eTesk.epak");
    dst.writeInt(3);
    for(int i = 0; i < 200; i++) {
        const std::string name = "Campaign " + std::to_string(i);
        folder.write("Adventures/" + name + "/" + name + ".txt",
                     "Adventure_Title=\"" + name + "\"\nAdventure_Introduction=\"A long "
                     "introduction of the campaign.\"\nAdventure_Complete=\"Won.\"\n");
        folder.write("Adventures/" + name + "/" + name + ".epak", pack.str());
        const std::string old = "older/Adventures/set" + std::to_string(i / 10) + "/old" +
                                std::to_string(i);
        folder.write(old + ".pak", std::string(4096, '\1'));
        folder.write(old + ".txt", "Adventure_Title=\"Old " + std::to_string(i) + "\"\n");
    }
    size_t count = 0;
    for(auto _ : state) {
        const auto entries = listCampaignEntries();
        count = entries.size();
        benchmark::DoNotOptimize(entries.data());
    }
    if(count != 400) state.SkipWithError("not every campaign was listed");
}
BENCHMARK(BM_ListCampaigns)->Unit(benchmark::kMillisecond);

// The build's sample campaign: made and written as the build tool does.
void BM_SampleCampaignGeneration(benchmark::State& state) {
    eBenchFolder folder("bench_sample_campaign");
    for(auto _ : state) {
        std::string error;
        if(!writeSampleCampaign(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_SampleCampaignGeneration)->Unit(benchmark::kMillisecond);

// The sample campaign's first load into the game view: its pack read, its
// episode started and the game view opened on the parent city's board
// (which waits for the workers' first heat maps). The textures the game
// loading screen reads are the same for every campaign and left out.
void BM_SampleCampaignFirstLoadIntoTheGameView(benchmark::State& state) {
    eBenchFolder folder("bench_sample_campaign_load");
    std::string error;
    if(!writeSampleCampaign(error)) return state.SkipWithError(error.c_str());
    eMainWindow window;
    using eClock = std::chrono::steady_clock;
    const auto ms = [](eClock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    double readMs = 0;
    double startMs = 0;
    double viewMs = 0;
    for(auto _ : state) {
        const auto t0 = eClock::now();
        auto campaign = std::make_shared<eCampaign>();
        if(!campaign->readPack(sampleCampaignName())) {
            state.SkipWithError("the pack did not read");
            break;
        }
        const auto t1 = eClock::now();
        window.setCampaign(campaign);
        campaign->startEpisode();
        const auto t2 = eClock::now();
        window.showGameWidget(campaign->parentBoard.get(), eGameViewSettings::pausedDefaults());
        const auto t3 = eClock::now();
        readMs += ms(t1 - t0);
        startMs += ms(t2 - t1);
        viewMs += ms(t3 - t2);
        state.PauseTiming();
        // Another screen, then the kept game view goes with the campaign.
        window.setCurrentWidget(new eWidget(&window));
        window.dropKeptWidgets();
        window.setCampaign(nullptr);
        window.runDeferredCalls();
        campaign.reset();
        state.ResumeTiming();
    }
    // Wall time of each part, per load.
    const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["read_ms"] = readMs / n;
    state.counters["start_ms"] = startMs / n;
    state.counters["view_ms"] = viewMs / n;
}
BENCHMARK(BM_SampleCampaignFirstLoadIntoTheGameView)->Unit(benchmark::kMillisecond);

} // namespace
