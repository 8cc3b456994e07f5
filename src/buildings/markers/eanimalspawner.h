#pragma once

#include "buildings/markers/espawner.h"

// A spawner of wild animals: boars, deer and wolves.
class eAnimalSpawner : public eSpawner {
public:
    using eSpawner::eSpawner;

    // Places the missing animals at once: up to the maximum count, each on
    // a tile 0-4 tiles from the marker in x and in y drawn until one is on
    // the board.
    void populate();
};
