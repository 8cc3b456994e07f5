#pragma once

#include "characters/citizens/eresourcecollector.h"

// The hunter of a hunting lodge (character type 27); it looks different
// while it goes after a deer.
class eHunter : public eResourceCollector {
public:
    explicit eHunter(eGameBoard* board);

    bool deerHunter() const { return mDeerHunter; }
    // Switches between the hunter's and the deer hunter's sprite sets.
    void setDeerHunter(bool d);

private:
    bool mDeerHunter = false;
};
