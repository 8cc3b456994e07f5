#pragma once

#include <functional>
#include <vector>

class eTile;

// The terrain editor's scrub tools. Each changes one tile's scrub value,
// kept in 0..1.
// "Scrub": +0.1.
void addScrub(eTile* tile);
// "Remove scrub": -0.1.
void removeScrub(eTile* tile);
// "Soften scrub": the average of the tile and its existing neighbours, as
// they stand now (a neighbour changed earlier in the release counts with
// its new value).
void softenScrub(eTile* tile);
// "Scrub area": the action for one release over the selection, which it
// reads when first called. A tile gains 0.05 times its depth in the
// selection: the smallest radius 1-99 whose circle (iterateCircle) reaches
// a tile off the board or outside the selection, 100 when none does.
std::function<void(eTile*)> makeScrubAreaTool(const std::vector<eTile*>* selection);
// The depth of a tile in the selection as "Scrub area" takes it, made once
// for the selection: one distance pass over it gives the smallest circle
// that can reach outside, and the circles are searched from there.
std::function<int(const eTile*)> makeScrubAreaDepth(const std::vector<eTile*>& selection);
