#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "emit.h"
#include "model.h"
#include "sheets.h"

namespace artgen {

inline constexpr const char* kPackFiles[5] = {"interface.e", "i15.e", "i30.e", "i45.e", "i60.e"};
inline constexpr int64_t kPackLimit = int64_t{1} << 31;

// One image to put into a pack, before it is painted.
struct EntryPlan {
    std::string path;
    int pack = 0;
    enum class Kind { stubPage, sheetPage, picture } kind = Kind::stubPage;
    const BuiltSheet* sheet = nullptr;
    const Picture* picture = nullptr;
    int hi = 0;   // height index
    int page = 0;
    Size size;
};

// Every image of the packs, ordered by path byte by byte. Throws ArtError
// when two images would share a path.
std::vector<EntryPlan> planEntries(const Model& model, const Built& built);

// The encoded bytes of one entry.
std::vector<uint8_t> renderEntry(const EntryPlan& entry, const Model& model, const Built& built);

// Everything one run makes. The packs are in `packs` unless the run wrote
// them straight to files (`packDir` not empty: kPackFiles under it).
struct RunOutput {
    std::map<std::string, std::string> sources;  // by file name
    std::array<std::vector<uint8_t>, 5> packs;
    std::vector<PackedEntry> directory;
    std::string packDir;
};

// Reads art/, lays out the tables and paints and encodes every entry on
// `jobs` threads; the result does not depend on jobs. The packs are kept in
// memory.
RunOutput generate(const Model& model, int jobs);

// The same run, the packs streamed into kPackFiles under outDir as their
// entries are encoded, so only the few entries being painted are held at
// once. Each pack goes to a temporary name first and is renamed when
// complete; a pack whose bytes are unchanged is not touched; a failed run
// leaves no temporary behind.
RunOutput generateToFiles(const Model& model, int jobs, const std::string& outDir);

// Fails when a pack would reach 2^31 bytes: offsets and sizes are signed
// 32-bit numbers.
void checkPackSize(int pack, int64_t bytes);

// Writes the run's files under outDir: sources under
// generated/src/textures/tables/, packs in outDir (unless the run already
// put them there). Each goes to a temporary name first and is renamed when
// complete; a file whose bytes are unchanged is not touched.
void writeOutput(const RunOutput& output, const std::string& outDir);

std::string sourceDir(const std::string& outDir);

} // namespace artgen
