#include "characters/missiles/ewavemissile.h"

eWaveMissile::eWaveMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eMissile(board, sType, points) {
    // The wave sprites are loaded for every enabled texture size.
    // not yet available: wire in here
}
