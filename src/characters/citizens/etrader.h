#pragma once

#include <memory>
#include <vector>

#include "characters/citizens/ebasicpatroler.h"

// A land trader of a foreign city (character type 24), leading its two
// donkeys.
class eTrader : public eBasicPatroler {
public:
    explicit eTrader(eGameBoard* board);

    // Makes the two donkeys anew: the first follows the trader, the second
    // the first; both stand on the trader's tile with its city ids.
    void createDonkeys();
    // Restarts the trader's animation and gives the donkeys the same action
    // type, so that the caravan animates together.
    void setActionType(eCharacterActionType type) override;

    const std::vector<std::shared_ptr<eCharacter>>& donkeys() const { return mDonkeys; }

private:
    std::vector<std::shared_ptr<eCharacter>> mDonkeys;
};
