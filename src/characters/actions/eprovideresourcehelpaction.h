#pragma once

#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "characters/actions/egodhelpaction.h"

class eBuilding;

// The help of the five gods that bring goods to the storage buildings of
// the city (Artemis, Athena, Demeter, Dionysus, Koralith): the god casts
// at the storage with the most room for the good until its amount is
// delivered or no storage has room.
class eProvideResourceHelpAction : public eGodHelpAction {
public:
    eProvideResourceHelpAction(eCharacter* character, eActionTypeId type,
                               eResourceType resource, int amount);

    // 0 appear; 1 next storage; 2 cast; 3 more or leave; 4 removed.
    bool decide() override;
    // After the state: the target storage's io-id, the resource type and
    // the amount left. A resource that is not the god's good or an amount
    // left outside 0 to the starting amount fails the read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eBuilding* targetStorage() const { return mTargetStorage.get(); }
    eResourceType resource() const { return mResource; }
    int startAmount() const { return mStartAmount; }
    int amountLeft() const { return mAmountLeft; }
    // Kept within 0 and the starting amount.
    void setAmountLeft(int amount);

private:
    void nextStorage();

    eStdPointer<eBuilding> mTargetStorage;
    eResourceType mResource;
    const int mStartAmount;
    int mAmountLeft;
};
