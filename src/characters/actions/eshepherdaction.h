#pragma once

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

class eShepherBuildingBase;
class eDomesticatedAnimal;

// The trip of a shepherd or goatherd (action type id 41): it grooms its
// animals until one is ready, then collects its wool or milk and brings it
// home.
class eShepherdAction : public eActionWithComeback {
public:
    // The home tile is the walker's tile.
    eShepherdAction(eShepherBuildingBase* building, eCharacter* walker, int animalType);

    // With nothing carried: tends the first animal of its kind on its
    // tile unless that one is busy; otherwise at home it waits (full or
    // idle building, or no animal found last time) or searches, and away
    // it searches or goes home (no animal found, or too many groomings).
    // With a load: at home it delivers it (and finishes), away it goes
    // home. A walker whose building is gone fails.
    bool decide() override;
    // After the comeback: animalType, walker, building, finishOnReturn,
    // groomCount, noAnimal. A walker or building reference to an object
    // of another kind fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int animalType() const { return mAnimalType; }
    eCharacter* walker() const { return mWalker.get(); }
    eShepherBuildingBase* building() const { return mBuilding.get(); }
    void setBuilding(eShepherBuildingBase* b);
    bool finishOnReturn() const { return mFinishOnReturn; }
    void setFinishOnReturn(bool f) { mFinishOnReturn = f; }
    // Grooming jobs done on this trip.
    int groomCount() const { return mGroomCount; }
    void setGroomCount(int c) { mGroomCount = c; }
    bool noAnimal() const { return mNoAnimal; }
    void setNoAnimal(bool n) { mNoAnimal = n; }

private:
    // Units the walker carries.
    int carried() const;
    // A path to a tile with a free animal of the kind; the tile test runs
    // on a worker and draws from a generator seeded here.
    void searchAnimal();
    // The animal becomes busy; the walker grooms it (pose 4).
    void groom(eDomesticatedAnimal* animal);
    // The animal becomes busy and hidden; the walker takes its product
    // (pose 7).
    void collect(eDomesticatedAnimal* animal);
    // Walks back into the building (pose 14 with a load, else 3).
    void goHome();

    int mAnimalType;
    eStdPointer<eCharacter> mWalker;
    eStdPointer<eShepherBuildingBase> mBuilding;
    bool mFinishOnReturn = true;
    int mGroomCount = 0;
    bool mNoAnimal = false;
};
