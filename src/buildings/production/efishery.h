#pragma once

#include "buildings/production/equaybuilding.h"

// The fishery (type 28): builds a fishing boat, which fishes on fishing
// grounds and comes back to be unpacked, three fish at a time. States: 1
// building a boat, 2 boat at sea, 3 unpacking.
class eFishery : public eQuayBuilding {
public:
    eFishery(eGameBoard* board, int orientation, eCityId cityId);

    // The boat being built, the quay water while the boat is out, or the
    // unpacking, by rotated orientation.
    std::vector<eOverlay> getOverlays(int size) const override;
    // With workers: a lost boat starts a new one (state 1, time 0); state 1
    // launches a boat after fishery_boat_build_time_i; state 3 adds 3 fish
    // after fishery_unpack_time_i. Then the cart, also without workers.
    void timeChanged(int ms) override;
};
