#pragma once

class eTile;

// Whether all eight neighbours of tile have exactly its terrain value; a
// missing neighbour counts as having it, and a null tile is surrounded. The
// rotation only orders the neighbours: the answer is the same for all four.
bool isSurroundedBySameTerrain(const eTile* tile, int viewRotation);
// The same test under the name the sprite choice uses.
bool isInsideTerrain(const eTile* tile, int viewRotation);
