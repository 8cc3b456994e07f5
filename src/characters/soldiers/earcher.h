#pragma once

#include "characters/echaracter.h"

// The archer a tower keeps on its walls (character type 43). Its sheets are
// loaded when it is first drawn, the tower's own or the Atlantean style's by
// its atlantean flag.
class eArcher : public eCharacter {
public:
    explicit eArcher(eGameBoard* board);

    // From the "koralithTowerArcher" set when atlantean, else the "archer"
    // set, whose sheet is loaded here the first time it is needed.
    std::shared_ptr<eTexture> texture(int size) const override;
};
