#pragma once

#include <memory>

#include "characters/citizens/ebasicpatroler.h"

// A family of settlers walking to a house with room for them, or leaving an
// emptied house (character type 1). Each settler looks like one of the two
// settler sets, chosen at random when it is made.
class eSettler : public eBasicPatroler {
public:
    explicit eSettler(eGameBoard* board);

    // The character body, then leaving; a stream of format version 0 holds
    // no such byte.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Set for a settler that leaves an emptied house.
    bool leaving() const { return mLeaving; }
    void setLeaving(bool l) { mLeaving = l; }

private:
    bool mLeaving = false;
};

// Makes a settler with its self reference set.
std::shared_ptr<eSettler> makeSettler(eGameBoard* board);
