#pragma once

#include <vector>

#include "characters/emissile.h"

// A horse of a hippodrome race (missile type 7): it runs once along its
// racing lane and leaves the board at the lane's end.
class eRacingHorse : public eMissile {
public:
    // lane: the horse's number in the race (0 to horses - 1), which also
    // chooses its sheet; the horse sheets are loaded in every enabled size.
    eRacingHorse(eGameBoard* board, int lane, const std::vector<ePoint>& lanePoints = {});

    // From the sheet of lane modulo 4 (nothing for a negative remainder):
    // one of sixteen headings of its running group turned by the view
    // rotation, five frames per 20 ms of its clock.
    std::shared_ptr<eTexture> texture(int size) const override;
    // The missile body, then the lane.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int lane() const { return mLane; }

private:
    int mLane;
};
