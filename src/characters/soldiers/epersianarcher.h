#pragma once

#include "characters/soldiers/earcherbase.h"

// A Persian archer (character type 58).
class ePersianArcher : public eArcherBase {
public:
    explicit ePersianArcher(eGameBoard* board);
};
