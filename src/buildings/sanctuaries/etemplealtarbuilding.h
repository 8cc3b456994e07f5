#pragma once

#include "buildings/sanctuaries/esanctbuilding.h"

// The 2 x 2 altar of a sanctuary (type 114). Every 100 s it starts a
// sacrifice chosen by the animals on the board, shown for 25 s on a
// complete sanctuary.
class eTempleAltarBuilding : public eSanctBuilding {
public:
    // Its overlays are drawn only once the sanctuary is complete.
    eTempleAltarBuilding(eGameBoard* board, eCityId cityId);

    // Nothing before its stage, then the altar.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The running sacrifice's animation; none in state 0.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Advances the sacrifice time: past 25 s the animation ends, past
    // 100 s a new sacrifice starts (a bull, else a sheep, else goods) and
    // the time restarts from 0.
    void timeChanged(int ms) override;
    // The part's body, then the state and the time (int32 each).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // 0 none, 1 sheep, 2 goods, 3 bull.
    int sacrificeState() const { return mSacrificeState; }
    int sacrificeTime() const { return mSacrificeTime; }

private:
    int mSacrificeState = 0;
    // A new altar starts a sacrifice on its first tick.
    int mSacrificeTime = 600000;
};
