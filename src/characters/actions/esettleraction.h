#pragma once

#include "board/ecityid.h"
#include "characters/actions/eactionwithcomeback.h"

// A walker carrying people who look for homes (action type id 40): it
// walks to the nearest house with room, moves in as many as fit and goes
// on until everyone is housed. An immigrant who finds no house walks back
// to where it appeared; evicted residents leave the city. The owner city's
// count of people under way follows the people carried.
class eSettlerAction : public eActionWithComeback {
public:
    // The home tile is the character's tile; arriving there ends the
    // action.
    explicit eSettlerAction(eCharacter* character);
    // Carries nobody any more (setPeople(0)).
    ~eSettlerAction() override;

    // A new search while the last one found a house; else a settler walks
    // back home and any other walker leaves the city.
    bool decide() override;
    // After the comeback's body: the people, then the search-failed byte.
    // The people read count as under way again, not as immigrants: the
    // city's record brings the month's immigrants, these among them.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Starts a new search, on the workers' copy, for a house with at least
    // one vacancy, stopping one step short of it.
    void findHouse();
    // Moves people into the first house with room among the eight
    // neighbours (direction order 0-7); true when it did. Without a tile
    // the action fails.
    bool moveIn();
    // Evicted residents who found no house walk to the nearest border of
    // the city or of the board and vanish (gone at once without a path).
    void leaveCity();

    // People still carried.
    int people() const { return mPeople; }
    // The most one walker carries: the residents of a full common house
    // that was erased (immigrants come 8 at a time).
    static constexpr int sMaxPeople = 60;
    // The owner city's people under way change by n - people, and a rise
    // also counts as immigrants of this month; an owner city not on the
    // board (evicted residents, -1) touches nothing.
    void setPeople(int n);
    bool houseSearchFailed() const { return mHouseSearchFailed; }
    void setHouseSearchFailed(bool f) { mHouseSearchFailed = f; }

private:
    // setPeople; a rise counts as this month's immigrants when arrival is
    // set.
    void changePeople(int n, bool arrival);

    int mPeople = 0;
    bool mHouseSearchFailed = false;
    // The owner city whose counters hold the people carried; kept for the
    // destructor, which may run after the character is gone.
    eCityId mCityId = -1;
};
