#pragma once

#include <memory>

class eBuilding;
class eCharacter;

// What the game view does when the player erases the selected building: a
// house (type 2 or 3) that still has residents first sends them off as one
// homeless walker (owner city -1, board city the house's city) on the
// house's centre tile, carried by a settler action with every resident
// and callbacks that take the walker off the board at its end; then the
// building is erased. Returns that walker, or null when none was sent.
std::shared_ptr<eCharacter> eraseSelectedBuilding(eBuilding* building);
