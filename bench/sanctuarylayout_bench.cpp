/*
 * Times loading sanctuary ground plans from disk, file access included. A helper writes one
 * generated plan under fourteen file names in the temporary directory, and the benchmark loads
 * that folder anew on each pass, then deletes it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "buildings/sanctuaries/esanctuarylayout.h"

namespace {

// Fourteen ground plans of 30 lines of 30 tokens in a fresh folder, mixing
// every cell kind the files use.
std::string writeSanctuaryBenchPlans() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "sanctuary_layout_bench";
    // An existing folder is no error, and files left in it are overwritten below.
    fs::create_directories(dir);
    static const char* const tokens[] = {"2_s3", "0_t", "1_y", "0_tw12", "4_m1", "0_a",
                                         "3_b2", "0_c", "1_ss", "0_ot", "2_v",  "0_ort",
                                         "1_y013", "0_t5", "12_s11"};
    std::string plan;
    for(int r = 0; r < 30; r++) {
        for(int c = 0; c < 30; c++) {
            if(c > 0) plan += ' ';
            // The 15 tokens fit twice into a line of 30, so all lines are alike: columns 0 and 15
            // both hold "2_s3".
            plan += tokens[(r * 30 + c) % std::size(tokens)];
        }
        plan += "\r\n";
    }
    for(const char* name : {"tesk", "ares", "aphrodite", "apollo", "athena", "atlas", "artemis",
                            "demeter", "dionysus", "hades", "hephaestus", "hera", "hermes",
                            "koralith"}) {
        // Binary mode keeps the "\r\n" endings unchanged on every platform. The unnamed stream
        // closes at the end of the statement, so each file is written out before loading starts.
        std::ofstream(dir / (std::string(name) + ".txt"), std::ios::binary) << plan;
    }
    return dir.string() + "/";
}

// Reading and transposing all fourteen plans, as the loading step does.
void BM_SanctuaryLayoutsLoad(benchmark::State& state) {
    const std::string folder = writeSanctuaryBenchPlans();
    for(auto _ : state) {
        loadSanctuaryLayoutsFrom(folder);
        benchmark::DoNotOptimize(sanctuaryLayout(eBuildingType::sanctuaryHera, true));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SanctuaryLayoutsLoad)->Unit(benchmark::kMillisecond);

} // namespace
