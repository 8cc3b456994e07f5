#pragma once

class eBoardCity;
class eBuilding;

// A city's single-building slots (its stadium and its museum), filled by the
// building itself.
using eCitySlotGetter = eBuilding* (eBoardCity::*)() const;
using eCitySlotSetter = void (eBoardCity::*)(eBuilding*);

// On a board that registers its buildings: the building fills its city's
// slot and the view is told (the buildings-changed callback).
void fillCitySlot(eBuilding& building, eCitySlotSetter set);
// From the building's destructor, on such a board: the slot is emptied when
// it holds this building (another one that took the slot keeps it), and
// the view is told.
void emptyCitySlot(eBuilding& building, eCitySlotGetter get, eCitySlotSetter set);
