/*
 * Decides what each overlay view draws by comparing the integer values of building and character
 * types with fixed numbers and ranges. Renumbering either enum would therefore change the views
 * without a compile error. The two tables are separate, so a view's buildings and its characters
 * have to be kept in step by hand. View 8 alone also looks at the state of the building.
 */
#include "ui/game/eviewmode.h"

#include "board/egameboard.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "campaign/edifficulty.h"
#include "characters/echaractertype.h"

namespace {
// Both ends belong to the range.
bool viewModeRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Houses are shown by every advisor view from 6 to 20.
bool viewModeHouse(int t) { return t == 2 || t == 3; }

// The gods (81-94), the monsters from the Calydonian boar to Talos (95-110)
// and the heroes (112-119).
bool viewModeMythCharacter(int c) { return viewModeRange(c, 81, 110) || viewModeRange(c, 112, 119); }

// A building without a board is judged at the zero difficulty value. One with either risk is shown
// at maintenance 89 and hidden at 90.
bool viewModeRiskShown(const eBuilding& b) {
    const eGameBoard* const board = b.getBoard();
    const eDifficulty d = board ? board->playerDifficulty(board->activePlayerId()) : eDifficulty{};
    const eBuildingType type = b.type();
    return (buildingFireRisk(d, type) != 0 || buildingCollapseRisk(d, type) != 0) &&
           b.maintenance() < 90;
}
} // namespace

bool buildingShownInViewMode(eViewMode mode, const eBuilding* building) {
    if(!building) return false;
    const eBuildingType type = building->type();
    // Tested before the switch, so that no row has to list the flat kinds.
    if(isPassableBuildingType(type)) return true;
    const int t = static_cast<int>(type);
    switch(mode) {
    case 0: return true;
    case 2: return viewModeHouse(t);
    case 3: return viewModeRange(t, 24, 34);
    case 4: return viewModeRange(t, 49, 52) || t == 54 || t == 55 || t == 64 || t == 125 || t == 126;
    case 5: return viewModeRange(t, 35, 38);
    case 6: return viewModeHouse(t) || t == 16;
    case 7: return viewModeHouse(t) || t == 17;
    case 8: return viewModeRiskShown(*building);
    case 9: return viewModeHouse(t) || t == 67;
    case 10: return viewModeHouse(t) || t == 6 || t == 8;
    case 11:
    // Views 11 and 13 share their buildings but differ in their characters, 29 and 32.
    case 13: return viewModeHouse(t) || t == 4 || t == 9;
    case 12: return viewModeHouse(t) || t == 5 || t == 7;
    // The houses together with the buildings of views 10 to 13.
    case 14: return viewModeRange(t, 2, 9);
    case 15: return viewModeHouse(t) || t == 11 || t == 12;
    case 16: return viewModeHouse(t) || t == 10;
    case 17: return viewModeHouse(t) || t == 13 || t == 14;
    case 18: return viewModeHouse(t) || t == 12 || t == 15;
    // The houses together with the buildings of views 15 to 18.
    case 19: return viewModeHouse(t) || viewModeRange(t, 10, 15);
    case 20: return viewModeHouse(t) || t == 66;
    case 21: return viewModeRange(t, 96, 122);
    case 22: return viewModeRange(t, 57, 59);
    case 23: return viewModeRange(t, 71, 95);
    // Views 1, 24 and 25 have no row and end here.
    default: return false;
    }
}

bool characterShownInViewMode(eViewMode mode, eCharacterType type) {
    const int c = static_cast<int>(type);
    switch(mode) {
    case 0:
    case 1:
    // Views 1 and 25 keep every character although their buildings are reduced to the flat kinds.
    case 25: return true;
    case 2: return c == 17 || c == 39 || c == 76;
    case 3: return viewModeRange(c, 3, 14) || c == 16 || c == 27 || c == 28 || c == 79;
    case 4: return viewModeRange(c, 20, 23);
    case 5: return c == 18 || c == 19 || c == 24 || c == 25 || c == 76 || c == 77 || c == 80;
    case 6: return c == 39;
    case 7: return c == 42 || c == 75;
    case 8: return c == 40;
    case 9: return c == 38 || c == 41;
    case 10: return c == 31;
    case 11: return c == 29;
    case 12: return c == 30;
    case 13: return c == 32;
    case 14: return viewModeRange(c, 29, 31);
    case 15: return c == 34;
    case 16: return c == 33;
    case 17: return c == 35;
    case 18: return c == 36;
    case 19: return viewModeRange(c, 33, 36);
    case 20: return c == 37;
    case 21: return viewModeMythCharacter(c);
    case 22: return viewModeMythCharacter(c) || c == 38 || viewModeRange(c, 44, 74) || c == 121 || c == 122;
    case 24: return c == 41 || c == 42;
    default: return false;
    }
}

// A combined value such as 192, which is 64 + 128, matches no case and gives false.
bool appealKeepsTerrain(int terrain) {
    switch(terrain) {
    case 4:
    case 64:
    case 128:
    case 256:
    case 512:
    case 4096:
    case 16320: return true;
    default: return false;
    }
}
