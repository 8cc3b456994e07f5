#pragma once

#include <memory>
#include <vector>

#include "characters/citizens/ebasicpatroler.h"

// A land trader of a foreign city (character type 24), leading its two
// donkeys.
class eTrader : public eBasicPatroler {
public:
    explicit eTrader(eGameBoard* board);

    const std::vector<std::shared_ptr<eCharacter>>& donkeys() const { return mDonkeys; }

private:
    std::vector<std::shared_ptr<eCharacter>> mDonkeys;
};
