#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "request.h"

namespace audiogen {

// Each path once, with its first request (a file registered in two sets
// sounds as the first set wants).
std::vector<Request> distinctFiles(const std::vector<Request>& requests);

// The bytes of one file: rendered and encoded; they depend on the request
// alone.
std::string fileBytes(const Request& r);

struct RunSummary {
    int files = 0;
    uint64_t bytes = 0;
};

// Writes every distinct file below outDir (paths as in the requests) on
// `jobs` threads, the longest first; the bytes do not depend on jobs. A file
// that already holds its bytes is not touched. Files of earlier runs below
// outDir/Audio that no request names are removed.
RunSummary generateAudio(const std::vector<Request>& requests, int jobs, const std::string& outDir);

// Removes the .wav and .mp3 files below outDir/Audio that no request names,
// and folders left empty.
void removeStale(const std::vector<Request>& requests, const std::string& outDir);

// The cache key of a run: the requests, the generator's sources and the
// encoder's version.
std::string audioCacheKey(const std::vector<Request>& requests, const std::vector<std::string>& toolSources);
// Keeps the run's files (read from outDir) under key in cacheDir.
void storeAudioInCache(const std::string& cacheDir, const std::string& key, const std::vector<Request>& requests,
                       const std::string& outDir, int keep = 3);
// Puts a cached run's files below outDir; false on a miss.
bool restoreAudioFromCache(const std::string& cacheDir, const std::string& key, const std::vector<Request>& requests,
                           const std::string& outDir);

} // namespace audiogen
