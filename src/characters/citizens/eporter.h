#pragma once

#include <memory>

#include "characters/citizens/ebasicpatroler.h"

// A porter walking behind an agora buyer with one unit of its goods (character
// type 77).
class ePorter : public eBasicPatroler {
public:
    explicit ePorter(eGameBoard* board);
};

// Makes a porter with its self reference set.
std::shared_ptr<ePorter> makePorter(eGameBoard* board);
