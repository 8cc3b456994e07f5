#include "characters/missiles/edustmissile.h"

#include "board/erandom.h"

eDustMissile::eDustMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eMissile(board, sType, points), mVariant(randomInt()) {
    setSpeed(0.02);
    // The dust sprites are loaded for every enabled texture size.
    // not yet available: wire in here
}
