#pragma once

#include "buildings/eemployingbuilding.h"

// The shore building that builds and berths the war boats (building type
// 60, 3 x 3). Its trireme takes the player's orders only while the wharf is
// free: neither of its two busy flags is set.
class eTriremeWharf : public eEmployingBuilding {
public:
    // orientation: 0-3, the side the wharf faces.
    eTriremeWharf(eGameBoard* board, int orientation, eCityId cityId);

    int orientation() const { return mOrientation; }
    // Set while its trireme is sent abroad.
    bool abroad() const { return mAbroad; }
    void setAbroad(bool a) { mAbroad = a; }
    // Set when its trireme has been taken away.
    bool triremeLost() const { return mTriremeLost; }
    void setTriremeLost(bool l) { mTriremeLost = l; }

private:
    int mOrientation;
    bool mAbroad = false;
    bool mTriremeLost = false;
};
