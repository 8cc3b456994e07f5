#pragma once

#include <memory>

#include "buildings/ebuilding.h"

class eTexture;

// A 1 x 1 avenue (type 75): walked like a road, drawn from the avenues and
// roads around it, and handing on the services walkers offer it to the
// buildings around it.
class eAvenue : public eBuilding {
public:
    // Loads the avenue sheet in every enabled size.
    eAvenue(eGameBoard* board, eCityId cityId);

    // Entry a of list b of the avenue sheet (none when missing).
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Offers the amount to the buildings of the 3 x 3 tiles around it
    // (avenues skipped) and returns what they took.
    int provide(int kind, int amount) override;

    // The list b and entry a of the avenue sheet for the current
    // neighbours and view rotation; false without a centre tile.
    bool spriteIndex(int& list, int& entry) const;
};

// The tile at (x + 1, y + 1) and the tile at (x - 1, y + 1), through the
// edge links; null off the board.
eTile* tileAtXPlusYPlus(const eTile* tile);
eTile* tileAtXMinusYPlus(const eTile* tile);
