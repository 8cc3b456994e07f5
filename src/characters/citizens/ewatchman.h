#pragma once

#include "characters/citizens/efightingpatroler.h"

// The watchman of a watchpost, bringing security to the houses it passes and
// fighting the disgruntled (character type 38).
class eWatchman : public eFightingPatroler {
public:
    explicit eWatchman(eGameBoard* board);
};
