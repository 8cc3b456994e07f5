#pragma once

#include "board/eplannedaction.h"

class eTile;

// A cut forest grows back: after 500,000 ticks the tile is forest again,
// if it is still chopped forest then (planned-action type 0).
class eRegrowForestAction : public ePlannedAction {
public:
    static constexpr int sType = 0;
    static constexpr int sPeriod = 500000;

    // The tile to regrow (may be null for an action to be read into).
    explicit eRegrowForestAction(eTile* tile);

    void run(eGameBoard& board) override;
    // Adds the tile reference.
    void read(eReadStream& src, eGameBoard& board) override;
    void write(eWriteStream& dst) const override;

    // The tile at the action's place on its board; null when there is none.
    eTile* tile() const;

private:
    // The place is kept by board coordinates, so that the action never
    // holds a tile the board has dropped.
    eGameBoard* mBoard = nullptr;
    bool mHasTile = false;
    int mX = 0;
    int mY = 0;
};
