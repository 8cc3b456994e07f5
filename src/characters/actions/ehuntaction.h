#pragma once

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

class eHuntingLodge;

// A hunter's trip (action type id 33): it walks to a boar or deer, fights
// it by the ordinary fight rules, picks up the carcass and brings it home,
// where each carcass becomes one unit of meat and the trip ends.
class eHuntAction : public eActionWithComeback {
public:
    // The home tile is the hunter's tile.
    eHuntAction(eHuntingLodge* lodge, eCharacter* hunter);

    // A carcass picked up on the way drops the sub-action, so that the
    // hunter decides again at once.
    void increment(int ms) override;
    // Home when lost; a carcass on the tile is picked up; without a load a
    // search (from home only while the lodge has room and workers, else a
    // wait of 5,000 ms); with a load home, and at home the meat goes into
    // the lodge and the trip ends. Without its lodge the trip fails.
    bool decide() override;
    // After the comeback: the lodge, the hunter, searchFailed. A lodge of
    // another kind fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eHuntingLodge* lodge() const { return mLodge.get(); }
    void setLodge(eHuntingLodge* l);
    eCharacter* hunter() const { return mHunter.get(); }
    bool searchFailed() const { return mSearchFailed; }
    void setSearchFailed(bool f) { mSearchFailed = f; }

    // Takes the first dead or dying boar or deer on the hunter's tile off
    // the board and counts it as carried; false when there is none.
    bool pickUpCarcass();

private:
    int carried() const;
    bool atHome() const;
    // The walk towards the nearest boar or deer that is not fighting.
    void search();
    // Running (14) back into the lodge.
    void goHome();

    eStdPointer<eHuntingLodge> mLodge;
    eStdPointer<eCharacter> mHunter;
    bool mSearchFailed = false;
};
