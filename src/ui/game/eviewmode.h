#pragma once

class eBuilding;
enum class eCharacterType : int;

// The game view's overlay view, 0 to 25: 0 shows the board as it is, 1 is
// set while a patrol building's route is edited, the others are chosen by
// the advisor panels and show only what their advisor talks about.
using eViewMode = int;

// Whether the view draws the building in full: never a null building;
// always roads, animals, orchards, parks, avenues, bridges, sanctuaries and
// the other flat kinds; else as the view's row (view 8 reads the
// maintenance and the risks at the difficulty of the board's active
// player). Values above 25 show only the flat kinds.
bool buildingShownInViewMode(eViewMode mode, const eBuilding* building);
// Whether the view draws characters of the type; none above 25.
bool characterShownInViewMode(eViewMode mode, eCharacterType type);
// The aesthetics view keeps the plain ground of a bare tile of these
// terrain values (whole values, not bits): 4, 64, 128, 256, 512, 4096 and
// 16320.
bool appealKeepsTerrain(int terrain);
