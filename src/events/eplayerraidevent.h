#pragma once

#include "board/eresourcetype.h"
#include "events/eplayerconquesteventbase.h"

// A player's army marches against a world city to carry off goods (event
// type 15).
class ePlayerRaidEvent : public ePlayerConquestEventBase {
public:
    static constexpr int sType = 15;

    ePlayerRaidEvent(eCityId cityId, int branch, eGameBoard* board);

    // Against an army weaker than four thirds of the raiders, the loot
    // (two batches of the good) arrives 75 days later; else message 236.
    // The army comes home either way.
    void trigger() override;
    std::string longName() const override;
    // After the army: the good as int32. Reading fails for a value that is
    // neither 0 nor one good or drachmas.
    void write(eWriteStream& dst) const override;
    void read(eReadStream& src) override;

    // The good to carry off; none (0) means one is drawn on success.
    eResourceType resource() const { return mResource; }
    void setResource(eResourceType r) { mResource = r; }
    // The good taken from the target: the set one, else drachmas on an odd
    // draw, else one the target sells (drachmas when it sells none).
    eResourceType lootOf(const eWorldCity& target) const;

private:
    eResourceType mResource = eResourceType::none;
};
