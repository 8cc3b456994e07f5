#pragma once

#include "buildings/ebuilding.h"

class eTile;

// A wall (type 57, 1 x 1) with "wall_hp_i" hit points. Its sprite joins up
// with the walls, towers and gatehouses around it as the view shows them;
// the towers' archers walk along it.
class eWall : public eBuilding {
public:
    // Loads the wall sheet.
    eWall(eGameBoard* board, eCityId cityId);
    // Takes the archers standing on its tile off the board.
    ~eWall() override;

    // The sprite of spriteIndex for the board's view rotation.
    std::shared_ptr<eTexture> getTexture(int size) const override;

    // The index 0-35 of the wall's sprite in a view rotation 0-3, from
    // which of its screen neighbours join (see wallSpriteIndex).
    int spriteIndex(int rotation) const;

    bool archers() const { return mArchers; }

private:
    bool mArchers = true;
};

// The sprite index of a wall on the tile for a view rotation 0-3: the
// edge neighbours upper-left, upper-right, lower-right and lower-left as
// the view shows them, and the four corner neighbours, join when they hold
// a wall, a tower or a gatehouse (a missing tile never joins).
int wallSpriteIndex(const eTile* tile, int rotation);
