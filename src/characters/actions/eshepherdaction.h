#pragma once

#include "characters/actions/eactionwithcomeback.h"

class eShepherBuildingBase;

// The trip of a shepherd or goatherd (action type id 41): it grooms its
// animals until one is ready, then collects its wool or milk and brings it
// home.
class eShepherdAction : public eActionWithComeback {
public:
    // The home tile is the walker's tile.
    eShepherdAction(eShepherBuildingBase* building, eCharacter* walker, int animalType);

    bool decide() override;
    // After the comeback: animalType, walker, building, finishOnReturn,
    // groomCount, noAnimal.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int animalType() const { return mAnimalType; }
    eCharacter* walker() const { return mWalker; }
    eShepherBuildingBase* building() const { return mBuilding; }
    bool finishOnReturn() const { return mFinishOnReturn; }
    void setFinishOnReturn(bool f) { mFinishOnReturn = f; }
    // Grooming jobs done on this trip.
    int groomCount() const { return mGroomCount; }
    void setGroomCount(int c) { mGroomCount = c; }
    bool noAnimal() const { return mNoAnimal; }
    void setNoAnimal(bool n) { mNoAnimal = n; }

private:
    int mAnimalType;
    eCharacter* mWalker;
    eShepherBuildingBase* mBuilding;
    bool mFinishOnReturn = true;
    int mGroomCount = 0;
    bool mNoAnimal = false;
};
