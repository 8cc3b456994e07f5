#pragma once

#include <set>

class eBuilding;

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
// Erases the ordinary buildings, and with all the two other sets too; the
// number of buildings the emptied sets held.
// Each building is erased with its parts. Not yet available: wire in here
// (eraseSelectedBuilding: the residents of an erased house leave it as a
// homeless walker looking for a new house).
int eraseBuildingSets(eEraseSelection& sel, bool all);
