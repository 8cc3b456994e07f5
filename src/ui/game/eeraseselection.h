#pragma once

#include <memory>
#include <set>

class eBuilding;
class eCharacter;

// The buildings an erase drag selected, sorted by what erasing them asks:
// ordinary buildings go at once; the palace and sanctuaries, and agoras
// that still hold vendors, only after the player confirms.
struct eEraseSelection {
    std::set<eBuilding*> plainBuildings;
    std::set<eBuilding*> palaceAndSanctuaries;
    std::set<eBuilding*> agorasWithVendors;
};

// Resolves a part to the building that owns it (the hippodrome piece, the
// gatehouse or the agora of a road, the agora of a stall, the palace of a
// palace tile, ...) and puts the owner into its set, once.
void addToEraseSets(eEraseSelection& sel, eBuilding* b);
// Erases the ordinary buildings, and with all the two other sets too, each
// through eraseSelectedBuilding; the number of buildings the emptied sets
// held.
int eraseBuildingSets(eEraseSelection& sel, bool all);
// Erases one building with its parts. The residents of a house (type 2 or
// 3) leave it first as one homeless walker (no city of its own, its board
// city the city of the house's centre tile) on the house's centre tile,
// carried by a settler action with every resident and one callback that
// takes the walker off the board when the action finishes, fails or is
// deleted while it runs.
// Returns that walker, or null when none was sent.
std::shared_ptr<eCharacter> eraseSelectedBuilding(eBuilding* b);
