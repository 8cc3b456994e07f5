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

    // The character body, then deerHunter, which chooses the set again.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

private:
    bool mDeerHunter = false;
};
