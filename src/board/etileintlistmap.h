#pragma once

#include <map>
#include <vector>

class eTile;

// Counters kept per tile (patrol routes keep one per direction); saved as
// the tile and its list of values.
using eTileIntListMap = std::map<eTile*, std::vector<int>>;
