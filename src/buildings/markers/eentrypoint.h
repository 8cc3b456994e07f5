#pragma once

#include "buildings/markers/espawner.h"

// The entry point (marker type 3): immigrants appear here, as settlers
// carrying up to 8 people, at a period set by the city's immigration value
// (500 ms at 100, 3,833 ms at 0).
class eEntryPoint : public eSpawner {
public:
    eEntryPoint(int id, eTile* tile, eGameBoard* board);

    // The period (115 - v) x 500 / 15 from the immigration value v of the
    // marker tile's city (0 without the city), then the spawner's step.
    void update(int ms) override;
    // A settler carrying min(vacancies - people under way, 8) people,
    // invisible until its way to a house is found; nobody during an
    // invasion of the city, while its immigration state is 2 or more, or
    // when nobody fits.
    void spawn(eTile* tile) override;
};
