#pragma once

#include <string>
#include <vector>

#include "generate.h"

namespace artgen {

// Key of one run's output: every file under art/ (by path relative to it,
// and content), the tool's sources (by file name and content) and the
// encoding libraries' versions.
std::string cacheKey(const std::string& artDir, const std::vector<std::string>& toolSources);

// The cache keeps the sources and the packs of a run together under its key,
// outside the build folder, so the directory and the packs it describes can
// never disagree. Entries are written under a temporary name and renamed
// whole; the least recently used beyond `keep` are removed.
void storeInCache(const std::string& cacheDir, const std::string& key, const RunOutput& output, int keep = 3);
// Copies a cached run into outDir as writeOutput would; false on a miss.
bool restoreFromCache(const std::string& cacheDir, const std::string& key, const std::string& outDir);

} // namespace artgen
