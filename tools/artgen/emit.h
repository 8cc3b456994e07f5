#pragma once

#include <map>
#include <string>
#include <vector>

#include "model.h"
#include "sheets.h"

namespace artgen {

// One image of the packs, placed.
struct PackedEntry {
    std::string path;
    int pack = 0;
    int64_t offset = 0;
    int64_t size = 0;
};

struct PictureEntry {
    std::string path;
    Size size;
};

// The generated sources, by path under generated/src/textures/tables/.
std::map<std::string, std::string> emitSources(const Model& model, const Built& built,
                                               const std::vector<PackedEntry>& directory,
                                               const std::vector<PictureEntry>& pictures);

// Names of the sources a model yields, for the build: one per description
// file plus the header, the sheet list and the directory list.
std::vector<std::string> sourceNames(const std::vector<std::string>& descStems);

} // namespace artgen
