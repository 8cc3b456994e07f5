#pragma once

#include "characters/soldiers/earcherbase.h"

// A centaur archer, faster than the archers on foot (character type 56).
class eCentaurArcher : public eArcherBase {
public:
    explicit eCentaurArcher(eGameBoard* board);
};
