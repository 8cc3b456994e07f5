#pragma once

#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/sanctuaries/esanctcost.h"

class eCharacter;
class eSanctBuilding;

// Base of the large works artisans build in stages from delivered
// materials: sanctuaries and pyramids. It owns its pieces, orders the five
// materials by its own cart, keeps what was delivered and what was used,
// and gives the ground back when erased.
class eMonument : public eEmployingBuilding {
public:
    // Asks for the five materials; on a live board joins its city's
    // monument list and tells the view.
    eMonument(eGameBoard* board, eBuildingType type, int width, int height,
              int maxEmployees, eCityId cityId);
    // Takes its cart off the board; on a live board leaves its city's
    // monument list, tells the view and lets the city build this kind of
    // monument again.
    ~eMonument() override;

    // Nothing of its own: the monument is drawn by its pieces.
    std::shared_ptr<eTexture> getTexture(int) const override { return nullptr; }
    // Makes a new cart whenever none lives.
    void timeChanged(int ms) override;
    // Restores the ground of the rectangle, erases whatever else stands on
    // it, then every piece and the monument itself.
    void erase() override;
    // The employing building's record, then rotated, deliveries stopped,
    // stored, used, ground level and the cart.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // For the five materials: stores what fits (see spaceLeft) and returns
    // it; 0 for anything else.
    int add(eResourceType type, int count) override;
    // Nothing is ever taken from a monument.
    int take(eResourceType, int) override { return 0; }
    int count(eResourceType) const override { return 0; }
    // For the five materials: what the pieces need in all, less what was
    // used and what is stored (never below 0); 0 for anything else.
    int spaceLeft(eResourceType type) const override;
    // None while deliveries are stopped; else a delivery of each material
    // with room, in the order marble, wood, sculpture, orichalc, black
    // marble.
    std::vector<eCartTask> cartTasks() const override;

    // The pieces' total needs, summed over every stage of every piece.
    eSanctCost totalMaterials() const;

    // Run after every finished stage of a piece; nothing here.
    virtual void partBuilt() {}

    // Percent of the pieces' stages done, rounded half away from zero; 0
    // for a monument without stages (it never counts as complete).
    int progress() const;

    const std::vector<std::shared_ptr<eSanctBuilding>>& parts() const { return mParts; }
    void addPart(const std::shared_ptr<eSanctBuilding>& part) { mParts.push_back(part); }

    eCharacter* cart() const { return mCart.get(); }
    void setCart(eCharacter* c);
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
