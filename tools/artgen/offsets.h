#pragma once

#include <map>
#include <string>
#include <vector>

#include "model.h"

namespace artgen {

struct Built;

// Every offset table of the model, row by row: anchors of the sheets and
// free ranges first, then literal rows, then equal runs, then the mirror
// rule from the final widths at 30 (a reflected row is (w - x, y) of its
// source, w the source's width; a copied row equals it). Throws ArtError
// for a row claimed twice, a row nothing covers, a literal that breaks the
// mirror rule and a run that no longer matches its source.
std::map<std::string, std::vector<Point>> buildOffsetTables(const Model& model, const Built& built);

} // namespace artgen
