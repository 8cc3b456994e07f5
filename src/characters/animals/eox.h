#pragma once

#include <memory>

#include "characters/citizens/ebasicpatroler.h"

// The ox that draws the trailer of an ox handler's cart (character type 19).
class eOx : public eBasicPatroler {
public:
    explicit eOx(eGameBoard* board);
};

// Makes an ox with its self reference set.
std::shared_ptr<eOx> makeOx(eGameBoard* board);
