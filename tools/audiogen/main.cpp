// audiogen: writes the game's own sounds and music, one file for every name
// the sound registry and the music player register, below the folder that
// stands for the older game's data folder.
//
//   audiogen --out DIR [--jobs N] [--cache DIR --key-file F...] [--stamp F]
//   audiogen --list                 the registered files and their sets

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "runner.h"
#include "names.h"

using namespace audiogen;

namespace {

int usage() {
    std::cerr << "usage: audiogen --out DIR [--jobs N] [--cache DIR] [--key-file F]... [--stamp F]\n"
                 "       audiogen --list\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string out;
    std::string cacheDir;
    std::string stamp;
    std::vector<std::string> keyFiles;
    bool list = false;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The options with one value, and the variable each fills.
    std::string jobsText;
    const std::map<std::string, std::string*> options = {
        {"--out", &out}, {"--jobs", &jobsText}, {"--cache", &cacheDir}, {"--stamp", &stamp}};
    for(int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if(a == "--list") {
            list = true;
            continue;
        }
        const auto option = options.find(a);
        if((option == options.end() && a != "--key-file") || i + 1 >= argc) return usage();
        if(option == options.end()) {
            keyFiles.push_back(argv[++i]);
        } else {
            *option->second = argv[++i];
        }
    }
    if(!jobsText.empty()) jobs = std::max(1, std::atoi(jobsText.c_str()));
    if(out.empty() && !list) return usage();
    try {
        const std::vector<Request> requests = registeredAudio();
        if(list) {
            for(const Request& r : requests) {
                std::cout << r.path << " " << static_cast<int>(r.owner) << " " << r.group << " " << r.set << " "
                          << r.line << "/" << r.lines << "\n";
            }
            return 0;
        }
        const auto start = std::chrono::steady_clock::now();
        std::string key;
        bool restored = false;
        if(!cacheDir.empty()) {
            key = audioCacheKey(requests, keyFiles);
            try {
                restored = restoreAudioFromCache(cacheDir, key, requests, out);
            } catch(const std::exception& e) {
                // Another build may have pruned the entry meanwhile: make it.
                std::cerr << "audiogen: warning: the cached run could not be read: " << e.what() << "\n";
            }
        }
        if(restored) {
            std::cout << "audiogen: sounds and music taken from the cache (" << key << ")\n";
        } else {
            const RunSummary s = generateAudio(requests, jobs, out);
            if(!cacheDir.empty()) {
                try {
                    storeAudioInCache(cacheDir, key, requests, out);
                } catch(const std::exception& e) {
                    std::cerr << "audiogen: warning: the run was not cached: " << e.what() << "\n";
                }
            }
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            std::cout << "audiogen: " << s.files << " files, " << s.bytes << " bytes, " << ms << " ms on " << jobs
                      << " threads\n";
        }
        if(!stamp.empty()) {
            std::filesystem::create_directories(std::filesystem::path(stamp).parent_path());
            std::ofstream(stamp, std::ios::trunc) << key << "\n";
        }
    } catch(const std::exception& e) {
        std::cerr << "audiogen: error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
