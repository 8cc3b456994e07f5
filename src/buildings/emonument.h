#pragma once

#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/sanctuaries/esanctcost.h"

class eCharacter;
class eSanctBuilding;

// Base of the large works artisans build in stages from delivered
// materials: sanctuaries and pyramids. It owns its pieces, keeps what was
// delivered and what was used, and gives the ground back when erased.
class eMonument : public eEmployingBuilding {
public:
    // Asks for the five materials; joins its city's monument list on a
    // live board.
    eMonument(eGameBoard* board, eBuildingType type, int width, int height,
              int maxEmployees, eCityId cityId);
    ~eMonument() override;

    // Restores the ground of the rectangle, erases whatever else stands on
    // it, then every piece and the monument itself.
    void erase() override;

    // Run after every finished stage of a piece; nothing here.
    virtual void partBuilt() {}

    // Percent of the pieces' stages done, rounded half away from zero; 0
    // for a monument without stages (it never counts as complete).
    int progress() const;

    const std::vector<std::shared_ptr<eSanctBuilding>>& parts() const { return mParts; }
    void addPart(const std::shared_ptr<eSanctBuilding>& part) { mParts.push_back(part); }

    eCharacter* cart() const { return mCart.get(); }
    bool deliveriesStopped() const { return mDeliveriesStopped; }
    void setDeliveriesStopped(bool s) { mDeliveriesStopped = s; }
    const eSanctCost& stored() const { return mStored; }
    eSanctCost& stored() { return mStored; }
    const eSanctCost& used() const { return mUsed; }
    eSanctCost& used() { return mUsed; }
    int groundLevel() const { return mGroundLevel; }
    void setGroundLevel(int level) { mGroundLevel = level; }
    bool rotated() const { return mRotated; }
    void setRotated(bool r) { mRotated = r; }

private:
    bool isPart(const eBuilding* b) const;

    eStdPointer<eCharacter> mCart;
    bool mDeliveriesStopped = false;
    eSanctCost mStored;
    eSanctCost mUsed;
    int mGroundLevel = 0;
    bool mRotated = false;
    std::vector<std::shared_ptr<eSanctBuilding>> mParts;
};
