/*
 * Times two text parsers, one for XML game texts and one for the tuning file, on input generated
 * on the spot. Each benchmark writes its file to the temporary directory, parses it again on every
 * pass of the timed loop and removes it after the loop, so writing stays outside the timing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/enumbers.h"
#include "text/egametexts.h"

namespace {
std::string textBenchPath(const std::string& name) {
    // The process id goes after the extension, as in bench_texts.xml_1234, and keeps two
    // simultaneous runs from sharing a file.
    return (std::filesystem::temp_directory_path() /
            (name + "_" + std::to_string(getpid()))).string();
}

// A game texts file of 20,000 lines: an XML declaration, the root's two
// tags and 200 groups, each with its opening and closing line and 97 or 98
// strings.
void BM_ReadTextXml(benchmark::State& state) {
    const std::string path = textBenchPath("bench_texts.xml");
    const int groups = 200;
    const int strings = 20000 - 3 - 2 * groups;
    {
        std::ofstream file(path, std::ios::binary);
        file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<texts>\n";
        for(int g = 0; g < groups; g++) {
            file << "  <group id=\"" << g << "\">\n";
            // 19,597 strings over 200 groups leave a remainder of 197, so groups 0 to 196 get 98
            // strings and the last three 97; with the 403 other lines that makes 20,000.
            const int count = strings / groups + (g < strings % groups ? 1 : 0);
            for(int i = 0; i < count; i++) {
                file << "    <string id=\"" << i << "\">Text " << g << " " << i
                     << " of a game screen, a label &amp; a tooltip</string>\n";
            }
            file << "  </group>\n";
        }
        file << "</texts>\n";
    }
    int lines = 0;
    {
        std::ifstream file(path, std::ios::binary);
        for(std::string line; std::getline(file, line);) lines++;
    }
    for(auto _ : state) {
        // A new table on every pass means the parser never meets entries of the pass before;
        // building and freeing it is part of the time.
        std::map<int, std::map<int, std::string>> table;
        readTextXml(table, path);
        benchmark::DoNotOptimize(table.size());
    }
    state.counters["lines"] = lines;
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadTextXml)->Unit(benchmark::kMillisecond);

// The full tuning file as the program writes it: every key with its default.
void BM_ReadNumbersFile(benchmark::State& state) {
    const std::string path = textBenchPath("bench_numbers.txt");
    {
        std::ofstream file(path, std::ios::binary);
        for(int i = 0; i < gNumberKeyCount; i++) {
            const auto& k = gNumberKeys[i];
            file << k.key << " \"";
            // The cast writes integer keys without a fraction.
            if(k.intValue) file << static_cast<int>(k.defaultValue);
            else file << k.defaultValue;
            file << "\"\n";
        }
    }
    for(auto _ : state) {
        readNumbersFile(path);
        benchmark::DoNotOptimize(eNumbers::day_length_i);
    }
    state.counters["keys"] = gNumberKeyCount;
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadNumbersFile)->Unit(benchmark::kMicrosecond);
}
