#pragma once

#include <memory>
#include <vector>

#include "characters/boats/eboatbase.h"
#include "characters/efightingcharacter.h"

class eGameBoard;
class eTile;

// A war boat of the player's wharf (character type 121): a boat that fights
// at range 5, drawn with an overlay of oars and crew.
class eTrireme : public eBoatBase, public eFightingCharacter {
public:
    // Range 5; its sheet and its overlay's sheet are loaded in every
    // enabled size.
    explicit eTrireme(eGameBoard* board);

    // From the "triremeOverlay" set: the dying group played backwards and
    // held while it sinks (action type 6), the fighting group looped while
    // it fights (4, 5), the walking group looped otherwise.
    eOverlay overlay(int size) const override;

    // The player may give the boat orders: it is driven by its wharf's
    // action and the wharf is free.
    bool isCommandable() const;

    // Sends the selected triremes towards a clicked water tile: each gets
    // its own deep-water target near the gathering tile found around
    // (x, y), at least 3 tiles from the targets already given out.
    static void commandGroup(const std::vector<eCharacter*>& triremes, int x, int y,
                             eGameBoard* board);
    // The targets the group command hands out, one per trireme in order
    // until no free one is found; none without a gathering tile within 8
    // tiles of (x, y).
    static std::vector<eTile*> groupTargets(const std::vector<eCharacter*>& triremes, int x,
                                            int y, eGameBoard* board);
};
