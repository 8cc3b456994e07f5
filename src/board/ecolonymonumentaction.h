#pragma once

#include <memory>

#include "board/eplannedaction.h"

class eWorldCity;

// The home city is told of its new colony, 1,000 ticks after the colony's
// episode starts, and may build one more commemorative of kind 2
// (planned-action type 1).
class eColonyMonumentAction : public ePlannedAction {
public:
    static constexpr int sType = 1;
    static constexpr int sPeriod = 1000;

    explicit eColonyMonumentAction(const std::shared_ptr<eWorldCity>& colony);

    // Board event 323 for the home city, then commemorative kind 2 is
    // allowed there.
    void run(eGameBoard& board) override;
    // Adds the colony's io-id (-1 without one), resolved after loading.
    void read(eReadStream& src, eGameBoard& board) override;
    void write(eWriteStream& dst) const override;

    const std::shared_ptr<eWorldCity>& colony() const { return mColony; }

private:
    std::shared_ptr<eWorldCity> mColony;
    // Lets a fix-up queued by read find out whether the action still
    // exists (a failed load drops it before the fix-ups run).
    std::shared_ptr<bool> mLife = std::make_shared<bool>(true);
};
