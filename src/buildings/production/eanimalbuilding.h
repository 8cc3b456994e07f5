#pragma once

#include "board/estdpointer.h"
#include "buildings/ebuilding.h"

class eCharacter;

// The 1 x 2 pen of one grazing animal (goat 18, sheep 19, cattle 20). It
// keeps the animal on the board while it stands.
class eAnimalBuilding : public eBuilding {
public:
    eAnimalBuilding(eGameBoard* board, eCharacter* animal, eBuildingType type, eCityId cityId);
    // Takes a living animal off the board.
    ~eAnimalBuilding() override;

    // A sheep or goat pen whose animal is gone erases itself; a cattle pen
    // stays.
    void nextMonth() override;
    // The building's record, then the animal's io id (-1 for none). An
    // animal that cannot live in the pen (a goat pen holds a goat, 9, a
    // sheep pen a sheep, 8, a cattle pen cattle, 10-13) fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCharacter* animal() const { return mAnimal.get(); }
    void setAnimal(eCharacter* animal);
    // Whether a character of that type may live in a pen of that type.
    static bool animalFitsPen(eBuildingType pen, int characterType);
    // The workers' board copies learn that the animal is gone.
    void timeChanged(int ms) override;

private:
    eStdPointer<eCharacter> mAnimal;
    // Whether the copies were last told of an animal.
    bool mCopiedAnimal = true;
};
