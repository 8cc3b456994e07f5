// Writes the sample campaign into a runtime folder:
//   samplecampaign --out DIR
// makes DIR/Adventures/<name>/ with the campaign's pack and texts file.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/egamedirectory.h"
#include "samplecampaign.h"

int main(int argc, char** argv) {
    std::string out;
    for(int i = 1; i < argc; i++) {
        if(std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
    }
    if(out.empty()) {
        std::fprintf(stderr, "usage: samplecampaign --out DIR\n");
        return 2;
    }
    if(out.back() != '/') out += '/';
    // The campaigns directory is "../Adventures/" from the program folder.
    setProgramFolderOverride(out + "bin/");
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    if(!writeSampleCampaign(error)) {
        std::fprintf(stderr, "samplecampaign: %s\n", error.c_str());
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(
            std::chrono::steady_clock::now() - start).count();
    std::printf("Wrote the sample campaign %s in %.0f ms\n", sampleCampaignName(), ms);
    return 0;
}
