#pragma once

#include "buildings/production/equaybuilding.h"

// The urchin quay (type 29): keeps one urchin gatherer at work on urchin
// beds and unpacks three urchins per delivery. States: 0 gathering, 1
// unpacking.
class eUrchinQuay : public eQuayBuilding {
public:
    eUrchinQuay(eGameBoard* board, int orientation, eCityId cityId);

    // The quay water while gathering, the unpacking while unpacking, by
    // rotated orientation.
    std::vector<eOverlay> getOverlays(int size) const override;
    // With workers: a lost gatherer is replaced at once (state 0); state 1
    // adds 3 urchins after urchin_quay_unpack_time_i. Then the cart.
    void timeChanged(int ms) override;
};
