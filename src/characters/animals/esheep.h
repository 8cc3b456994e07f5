#pragma once

#include "characters/animals/edomesticatedanimal.h"

// A sheep of a carding shed's shepherd (character type 8); its product is
// its fleece, and it is drawn fleeced or shorn.
class eSheep : public eDomesticatedAnimal {
public:
    explicit eSheep(eGameBoard* board);

    // Shorn: drawn from the shorn set.
    void resourceTaken() override;
    // Fleece grown again: drawn from the fleeced set.
    void resourceGrown() override;
};
