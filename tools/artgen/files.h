#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "hash.h"

// File helpers shared by the build's generators (art and audio): writes that
// leave unchanged files alone, and a cache of whole runs kept outside the
// build folder.
namespace artgen {

// True when path is a file holding exactly these bytes.
bool sameBytes(const std::filesystem::path& path, const void* data, size_t size);
// True when both files exist with the same bytes.
bool sameFiles(const std::filesystem::path& a, const std::filesystem::path& b);
// Writes the bytes to path through a temporary name renamed over it, unless
// path already holds them (then nothing is touched). Creates the folders on
// the way; throws std::runtime_error naming the file when it cannot write.
void writeFile(const std::filesystem::path& path, const void* data, size_t size);
// Replaces path by source unless both hold the same bytes: a hard link when
// the file system allows, else a copy; through a temporary name either way.
void placeFile(const std::filesystem::path& source, const std::filesystem::path& path);

// Adds each file (by file name and content) to h, in the order of their
// file names: the sources of a generator, as part of its cache key.
void hashSources(Fnv1a& h, const std::vector<std::string>& sources);

// One file of a cached run: its name inside the entry (may hold folders),
// and its bytes: the file `source` when that is set, else `size` bytes at
// `data`.
struct CachedFile {
    std::string name;
    const void* data = nullptr;
    size_t size = 0;
    std::filesystem::path source;
};

// Keeps the files of one run together under key in cacheDir: written under a
// temporary name and renamed whole, so an entry is complete or absent. An
// entry already there is kept. The least recently used entries beyond `keep`
// are removed.
void storeFileSet(const std::string& cacheDir, const std::string& key, const std::vector<CachedFile>& files, int keep);
// Puts each file of the entry at target(name) with placeFile (a file that
// already holds its bytes is not touched); false, placing nothing, when the
// entry is missing or incomplete.
bool restoreFileSet(const std::string& cacheDir, const std::string& key,
                    const std::function<std::filesystem::path(const std::string& name)>& target);

} // namespace artgen
