#pragma once

#include <memory>

#include "buildings/markers/espawner.h"

class eWildAnimal;

// A spawner of wild animals: each animal is placed with a random heading
// and wanders around the marker; it lowers the spawner's count when it
// dies, so the spawner refills one animal per period.
class eAnimalSpawner : public eSpawner {
public:
    using eSpawner::eSpawner;

    // Makes the animal (its board city the marker tile's city), stands it
    // on the tile facing a random direction, with its wandering action
    // around the marker's tile.
    void spawn(eTile* tile) override;
    // The animal of the spawner's kind.
    virtual std::shared_ptr<eWildAnimal> makeAnimal(eGameBoard* board) = 0;

    // Places the missing animals at once, each on a random tile 0-4 to the
    // x and y of the marker's tile that exists; every animal raises the
    // count.
    void populate();
};

// Marker type 0.
class eBoarSpawner : public eAnimalSpawner {
public:
    eBoarSpawner(int id, eTile* tile, eGameBoard* board);
    std::shared_ptr<eWildAnimal> makeAnimal(eGameBoard* board) override;
};

// Marker type 1.
class eDeerSpawner : public eAnimalSpawner {
public:
    eDeerSpawner(int id, eTile* tile, eGameBoard* board);
    std::shared_ptr<eWildAnimal> makeAnimal(eGameBoard* board) override;
};

// Marker type 7.
class eWolfSpawner : public eAnimalSpawner {
public:
    eWolfSpawner(int id, eTile* tile, eGameBoard* board);
    std::shared_ptr<eWildAnimal> makeAnimal(eGameBoard* board) override;
};
