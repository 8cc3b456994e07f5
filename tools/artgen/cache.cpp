/*
 * Names a generator run by a hash of its inputs and maps its output to and from a cached file set.
 * The key comes first; a restore under it either fills the output folder or reports a miss, after
 * which a fresh run can be stored under the same key.
 */
#include "cache.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "encode.h"
#include "files.h"
#include "hash.h"
#include "parser.h"

namespace artgen {

namespace fs = std::filesystem;

std::string cacheKey(const std::string& artDir, const std::vector<std::string>& toolSources) {
    Fnv1a h;
    h.add("artgen cache 1\n").add(libraryVersions());
    std::vector<fs::path> art;
    for(const auto& e : fs::recursive_directory_iterator(artDir)) {
        if(e.is_regular_file()) art.push_back(e.path());
    }
    // Directory iteration has no fixed order, and the hash depends on order, so unsorted paths
    // could give equal art different keys.
    std::sort(art.begin(), art.end());
    for(const auto& p : art) {
        const std::string content = readFile(p.string());
        h.add(fs::relative(p, artDir).generic_string()).add(static_cast<int64_t>(content.size())).add(content);
    }
    hashSources(h, toolSources);
    std::ostringstream s;
    s << std::hex << h.value;
    return s.str();
}

void storeInCache(const std::string& cacheDir, const std::string& key, const RunOutput& output, int keep) {
    std::vector<CachedFile> files;
    // Entries point into output without copying the text, so output must stay unchanged until
    // storeFileSet returns.
    for(const auto& [name, text] : output.sources) files.push_back({"src/" + name, text.data(), text.size(), {}});
    for(size_t p = 0; p < 5; ++p) {
        if(output.packDir.empty()) {
            files.push_back({kPackFiles[p], output.packs[p].data(), output.packs[p].size(), {}});
        } else {
            files.push_back({kPackFiles[p], nullptr, 0, fs::path(output.packDir) / kPackFiles[p]});
        }
    }
    storeFileSet(cacheDir, key, files, keep);
}

bool restoreFromCache(const std::string& cacheDir, const std::string& key, const std::string& outDir) {
    return restoreFileSet(cacheDir, key, [&](const std::string& f) {
        return f.rfind("src/", 0) == 0 ? fs::path(sourceDir(outDir)) / f.substr(4) : fs::path(outDir) / f;
    });
}

} // namespace artgen
