#pragma once

#include <memory>

#include "characters/citizens/efightingpatroler.h"

// A disgruntled citizen roaming the streets (character type 41).
class eDisgruntled : public eFightingPatroler {
public:
    explicit eDisgruntled(eGameBoard* board);
};

// Makes a disgruntled citizen (attack 0.2) with its self reference set.
std::shared_ptr<eDisgruntled> makeDisgruntled(eGameBoard* board);
