#pragma once

#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "characters/actions/egodaction.h"

class eBuilding;

// The help of the five gods that bring goods to a storage building
// (Artemis, Athena, Demeter, Dionysus, Koralith). Only its fields and the
// amount its divine act lowers are here; its steps and subclasses are not
// yet available: wire in here.
class eProvideResourceHelpAction : public eGodAction {
public:
    eProvideResourceHelpAction(eCharacter* character, eActionTypeId type,
                               eResourceType resource, int amount);

    bool decide() override;
    // eGodMonsterAction's body, then the state, the target storage's io-id,
    // the resource type and the amount left.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int state() const { return mState; }
    eBuilding* targetStorage() const { return mTargetStorage.get(); }
    eResourceType resource() const { return mResource; }
    int amountLeft() const { return mAmountLeft; }
    void setAmountLeft(int amount) { mAmountLeft = amount; }

private:
    int mState = 0;
    eStdPointer<eBuilding> mTargetStorage;
    eResourceType mResource;
    int mAmountLeft;
};
