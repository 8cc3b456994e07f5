#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "app/equietstdout.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/ecampaign.h"
#include "import/eimportclassiccampaign.h"
#include "import/epakdecompressor.h"
#include "import/epakmap.h"
#include "import/qfile.h"
#include "support/pakfixtures.h"

namespace {
// Ten megabytes of varied data: runs, copies from near and far within the
// window, and stretches of noise that stay literals.
ePakBytes tenMegabytes() {
    constexpr size_t size = 10 * 1000 * 1000;
    ePakBytes data;
    data.reserve(size + 600);
    uint32_t seed = 99;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    while(data.size() < size) {
        const uint32_t r = next();
        switch(r % 4) {
        case 0: data.insert(data.end(), r % 60 + 2, static_cast<uint8_t>(r >> 16)); break;
        case 1:
            if(data.size() > 4000) {
                const size_t from = data.size() - 1 - (r >> 4) % 4000;
                for(size_t k = 0; k < (r >> 14) % 200 + 3; k++) data.push_back(data[from + k]);
                break;
            }
            [[fallthrough]];
        default:
            for(int k = 0; k < 24; k++) data.push_back(static_cast<uint8_t>(next()));
            break;
        }
    }
    data.resize(size);
    return data;
}

const ePakTempFile& tenMegabyteBlock() {
    static const ePakTempFile file(pakImplodedBlock(tenMegabytes(), 6));
    return file;
}

}

// The 10 MB of output four bytes at a time, as the 32-bit grids read it.
void BM_ImplodeReadInt(benchmark::State& state) {
    const ePakTempFile& file = tenMegabyteBlock();
    int64_t bytes = 0;
    for(auto _ : state) {
        QFile reader(file.path());
        ePakDecompressor decoder(reader, reader.readI32());
        uint8_t cell[4];
        bytes = 0;
        while(!decoder.stopped()) bytes += decoder.readInt(cell);
        benchmark::DoNotOptimize(cell);
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
    state.counters["block_bytes"] = static_cast<double>(QFile(file.path()).limit());
}
BENCHMARK(BM_ImplodeReadInt)->Unit(benchmark::kMillisecond);

// The same one byte at a time, as the byte grids and the vector read it.
void BM_ImplodeReadByte(benchmark::State& state) {
    const ePakTempFile& file = tenMegabyteBlock();
    for(auto _ : state) {
        QFile reader(file.path());
        ePakDecompressor decoder(reader, reader.readI32());
        uint32_t sum = 0;
        while(!decoder.stopped()) sum += decoder.readByte();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ImplodeReadByte)->Unit(benchmark::kMillisecond);

// A tag search through 10 MB that finds the tag in the file's last bytes.
void BM_FindTagTenMegabytes(benchmark::State& state) {
    ePakBytes bytes(10 * 1000 * 1000);
    uint32_t seed = 5;
    for(auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        // No 'S' anywhere but in the tag.
        b = static_cast<uint8_t>(seed >> 24);
        if(b == 'S') b = 'T';
    }
    const size_t at = bytes.size() - 4;
    bytes[at] = 'M';
    bytes[at + 1] = 'A';
    bytes[at + 2] = 'P';
    bytes[at + 3] = 'S';
    const ePakTempFile file(bytes);
    QFile reader(file.path());
    for(auto _ : state) {
        reader.seek(0);
        const bool found = reader.findTag("MAPS");
        if(!found || reader.position() != static_cast<int64_t>(bytes.size())) {
            state.SkipWithError("tag not found");
            break;
        }
    }
}
BENCHMARK(BM_FindTagTenMegabytes)->Unit(benchmark::kMillisecond);

// A first map block of the full size (228) with varied terrain, roads,
// ramps, every marker and a small world, read into a fresh board.
void BM_ReadMapFull(benchmark::State& state) {
    const ePakTempFile file(writePakMapBlock(variedPakMap(228)));
    const eQuietStdout quiet;
    for(auto _ : state) {
        state.PauseTiming();
        auto campaign = std::make_unique<eCampaign>();
        auto board = makeSelfRef<eGameBoard>(&campaign->worldBoard);
        board->threadPool().setHardwareConcurrency(2);
        QFile reader(file.path());
        reader.addMapOffset(0);
        eCityId cityId = -1;
        state.ResumeTiming();
        const bool ok = readMap(reader, board.get(), campaign.get(), cityId);
        state.PauseTiming();
        if(!ok) {
            state.SkipWithError("map refused");
            break;
        }
        board.reset();
        campaign.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadMapFull)->Unit(benchmark::kMillisecond);

// A whole adventure (version 2, atlantean): five maps of the full size,
// ten parent episodes and four colonies, every slot with 150 events and
// six goals, imported into a fresh campaign.
void BM_ImportWholeAdventure(benchmark::State& state) {
    const ePakTempFile file(fullPakAdventure(true, true, 5, 228, 150).bytes());
    const eQuietStdout quiet;
    for(auto _ : state) {
        state.PauseTiming();
        auto campaign = std::make_unique<eCampaign>();
        state.ResumeTiming();
        const bool ok = importClassicCampaign(*campaign, "Bench", file.path());
        state.PauseTiming();
        if(!ok || campaign->parentEpisodes.size() != 10) {
            state.SkipWithError("adventure refused");
            break;
        }
        campaign.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportWholeAdventure)->Unit(benchmark::kMillisecond);
