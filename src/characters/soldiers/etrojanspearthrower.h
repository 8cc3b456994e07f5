#pragma once

#include "characters/soldiers/espearthrowerbase.h"

// A Trojan spear thrower (character type 53).
class eTrojanSpearthrower : public eSpearthrowerBase {
public:
    explicit eTrojanSpearthrower(eGameBoard* board);
};
