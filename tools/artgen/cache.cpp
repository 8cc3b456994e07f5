#include "cache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

#include "encode.h"
#include "hash.h"
#include "parser.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "manifest";

void writeWhole(const fs::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if(!out) throw ArtError("cannot write " + path.string());
}

// A hard link to source at path when the file system allows, else a copy.
// Nothing rewrites a pack or a source in place (each is renamed over), so a
// link never shows a change made through its other name.
void linkOrCopy(const fs::path& source, const fs::path& path) {
    std::error_code ec;
    fs::create_hard_link(source, path, ec);
    if(ec) fs::copy_file(source, path, fs::copy_options::overwrite_existing);
}

// Replaces path by source unless both hold the same bytes: a hard link when
// the file system allows, else a copy; through a temporary name either way.
void placeFile(const fs::path& source, const fs::path& path) {
    std::error_code ec;
    if(fs::exists(path, ec) && fs::file_size(path, ec) == fs::file_size(source, ec)) {
        if(readFile(path.string()) == readFile(source.string())) return;
    }
    fs::create_directories(path.parent_path());
    const fs::path temp = path.string() + ".tmp";
    fs::remove(temp, ec);
    linkOrCopy(source, temp);
    fs::rename(temp, path);
}

} // namespace

std::string cacheKey(const std::string& artDir, const std::vector<std::string>& toolSources) {
    Fnv1a h;
    h.add("artgen cache 1\n").add(libraryVersions());
    std::vector<fs::path> art;
    for(const auto& e : fs::recursive_directory_iterator(artDir)) {
        if(e.is_regular_file()) art.push_back(e.path());
    }
    std::sort(art.begin(), art.end());
    for(const auto& p : art) {
        const std::string content = readFile(p.string());
        h.add(fs::relative(p, artDir).generic_string()).add(static_cast<int64_t>(content.size())).add(content);
    }
    std::vector<fs::path> tool(toolSources.begin(), toolSources.end());
    std::sort(tool.begin(), tool.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    for(const auto& p : tool) {
        const std::string content = readFile(p.string());
        h.add(p.filename().string()).add(static_cast<int64_t>(content.size())).add(content);
    }
    std::ostringstream s;
    s << std::hex << h.value;
    return s.str();
}

void storeInCache(const std::string& cacheDir, const std::string& key, const RunOutput& output, int keep) {
    const fs::path root(cacheDir);
    const fs::path final = root / key;
    std::error_code ec;
    if(fs::exists(final / kManifest, ec)) return;
    fs::create_directories(root);
    std::random_device rd;
    const fs::path temp = root / ("tmp-" + key + "-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(temp / "src");
    std::string manifest;
    for(const auto& [name, text] : output.sources) {
        writeWhole(temp / "src" / name, text.data(), text.size());
        manifest += "src/" + name + "\n";
    }
    for(size_t p = 0; p < 5; ++p) {
        if(output.packDir.empty()) {
            writeWhole(temp / kPackFiles[p], output.packs[p].data(), output.packs[p].size());
        } else {
            linkOrCopy(fs::path(output.packDir) / kPackFiles[p], temp / kPackFiles[p]);
        }
        manifest += std::string(kPackFiles[p]) + "\n";
    }
    writeWhole(temp / kManifest, manifest.data(), manifest.size());
    fs::rename(temp, final, ec);
    if(ec) fs::remove_all(temp, ec); // another build stored the same run first

    // Least recently used entries beyond `keep` go.
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for(const auto& e : fs::directory_iterator(root, ec)) {
        if(e.is_directory() && e.path().filename().string().rfind("tmp-", 0) != 0) {
            entries.emplace_back(fs::last_write_time(e.path(), ec), e.path());
        }
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for(size_t i = static_cast<size_t>(std::max(keep, 1)); i < entries.size(); ++i) fs::remove_all(entries[i].second, ec);
}

bool restoreFromCache(const std::string& cacheDir, const std::string& key, const std::string& outDir) {
    const fs::path entry = fs::path(cacheDir) / key;
    std::error_code ec;
    if(!fs::exists(entry / kManifest, ec)) return false;
    std::istringstream manifest(readFile((entry / kManifest).string()));
    std::string line;
    std::vector<std::string> files;
    while(std::getline(manifest, line)) {
        if(!line.empty()) files.push_back(line);
    }
    for(const auto& f : files) {
        if(!fs::exists(entry / f, ec)) return false;
    }
    for(const auto& f : files) {
        const fs::path target = f.rfind("src/", 0) == 0 ? fs::path(sourceDir(outDir)) / f.substr(4) : fs::path(outDir) / f;
        placeFile(entry / f, target);
    }
    fs::last_write_time(entry, fs::file_time_type::clock::now(), ec);
    return true;
}

} // namespace artgen
