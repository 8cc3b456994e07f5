#include "characters/missiles/elavamissile.h"

#include "board/erandom.h"

eLavaMissile::eLavaMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eMissile(board, sType, points), mVariant(randomInt()) {
    setSpeed(0.02);
    // The lava sprites are loaded for every enabled texture size.
    // not yet available: wire in here
}
