#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/ecampaign.h"

namespace {

// The campaign body of a new campaign as the editor makes it: a 100 x 100
// parent board, four 1 x 1 colony boards with their episodes and one
// parent-city episode. Writing is timed alone; reading is timed with its
// fix-ups and the boards' post-load steps.
void BM_CampaignBodyWrite(benchmark::State& state) {
    eCampaign campaign;
    campaign.create("Bench");
    std::vector<char> buffer(size_t(1) << 26);
    size_t length = 0;
    for(auto _ : state) {
        eWriteStream dst(buffer.data(), buffer.size());
        dst.writeFormatHeader("eTesk.epak");
        campaign.write(dst);
        length = dst.length();
        if(dst.failed()) {
            state.SkipWithError("the body did not fit");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_CampaignBodyWrite)->Unit(benchmark::kMillisecond);

void BM_CampaignBodyRead(benchmark::State& state) {
    eCampaign campaign;
    campaign.create("Bench");
    std::vector<char> buffer(size_t(1) << 26);
    eWriteStream dst(buffer.data(), buffer.size());
    dst.writeFormatHeader("eTesk.epak");
    campaign.write(dst);
    const size_t length = dst.length();
    for(auto _ : state) {
        auto loaded = std::make_unique<eCampaign>();
        eReadStream src(buffer.data(), length);
        src.readFormatHeader();
        loaded->read(src);
        if(src.failed()) {
            state.SkipWithError("the body did not load");
            break;
        }
        src.handleFixups();
        loaded->afterLoad();
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_CampaignBodyRead)->Unit(benchmark::kMillisecond);

}
