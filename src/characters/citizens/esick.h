#pragma once

#include <memory>

#include "characters/citizens/efightingpatroler.h"

// A sick citizen roaming the streets (character type 42).
class eSick : public eFightingPatroler {
public:
    explicit eSick(eGameBoard* board);
};

// Makes a sick citizen (speed 0.35) with its self reference set.
std::shared_ptr<eSick> makeSick(eGameBoard* board);
