#pragma once

#include "characters/soldiers/esoldier.h"

// An amazon of the huntress goddess's sanctuary (character type 50): she
// fights either as a spear fighter or as an archer, each variant with its
// own sprite set and fighting values.
class eAmazon : public eSoldier {
public:
    // A spear fighter.
    explicit eAmazon(eGameBoard* board);

    bool archer() const { return mArcher; }
    // Chooses the variant: its sprite set (loaded in every enabled size),
    // range, attack and hit points, read from the tuning numbers.
    void setArcher(bool archer);

    // The soldier body, then archer; reading chooses the variant again, so
    // a loaded amazon has the full hit points of her variant.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

private:
    bool mArcher = false;
};
