#pragma once

#include <functional>

#include "buildings/ebuildingmode.h"

class eGameBoard;
class eGameWidget;
class eTile;

// The values of one build release that the families of the build action
// share.
struct eBuildRelease {
    eBuildRelease(eGameWidget& v, eGameBoard& b, int p) : view(v), board(b), player(p) {}

    eGameWidget& view;
    eGameBoard& board;
    eBuildingMode mode = eBuildingMode::none;
    // The human player: every charge and ownership test uses it.
    int player;
    // A placement that plays the place-building sound succeeded.
    bool placed = false;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    // Applied to the brushed tiles in the closing steps.
    std::function<void(eTile*)> tileFunction;

    // Charges the player unless the view edits a scenario.
    void charge(int amount) const;
    // The cost of the building type for the player.
    int cost(int type) const;
    // A tip about the viewed city, text (19, index).
    void tip(int index) const;
};

// How a family of the build action ends.
enum class eReleaseEnd {
    closing,    // the closing steps follow
    returnTrue, // true at once, no closing steps
    returnFalse
};

// The families of composite and limited buildings: erase, shore buildings,
// trade posts, ranch, gatehouse, stadium, palace, agoras and vendors,
// monuments, sanctuaries, heroes' halls, pyramids and the hippodrome.
eReleaseEnd handleCompositeRelease(eBuildRelease& r);
