#pragma once

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

class eBuilding;

// A sick or disgruntled citizen out of its house (action type id 45): it
// roams once, on the roads when it starts on one, else around its tile,
// then walks home over roads and avenues and ends there; without a way
// home it is put home at once.
class eSickDisgruntledAction : public eActionWithComeback {
public:
    // The home tile is the house's centre tile (none without a house);
    // arriving home ends the action.
    eSickDisgruntledAction(eCharacter* character, eBuilding* house);

    bool decide() override;
    // After the comeback's body: the house as a building reference, then
    // the wandered byte.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eBuilding* house() const { return mHouse.get(); }
    bool wandered() const { return mWandered; }
    void setWandered(bool w) { mWandered = w; }

private:
    // A road patrol of at most 50 steps on a road tile, else 5 seconds of
    // wandering within 8 tiles (the building on the tile allowed).
    void roam();

    eStdPointer<eBuilding> mHouse;
    bool mWandered = false;
};
