#pragma once

#include "characters/actions/eactionwithcomeback.h"

// A walker carrying people who look for homes (action type id 40): it
// walks to the nearest house with room and moves in as many as fit.
class eSettlerAction : public eActionWithComeback {
public:
    // The home tile is the character's tile.
    explicit eSettlerAction(eCharacter* character);

    bool decide() override;
    // After the comeback: people (through setPeople), houseSearchFailed.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Starts a new search for a house with room.
    void findHouse();
    // Moves people into the first house with room next to the walker;
    // true when it did.
    bool moveIn();

    // People still carried.
    int people() const { return mPeople; }
    void setPeople(int n);
    bool houseSearchFailed() const { return mHouseSearchFailed; }
    void setHouseSearchFailed(bool f) { mHouseSearchFailed = f; }

private:
    int mPeople = 0;
    bool mHouseSearchFailed = false;
};
