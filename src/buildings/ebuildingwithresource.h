#pragma once

#include <vector>

#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "buildings/ebuilding.h"

class eCartTransporter;

// What a building asks its carts to do: kind 0 bring the resource here,
// kind 1 take it away.
struct eCartTask {
    int kind = 0;
    eResourceType resource = eResourceType::none;
    int amount = 0;
};

// A building that holds goods: the resource interface walkers, carts and
// the city use, and the goods its cart brought back.
class eBuildingWithResource : public eBuilding {
public:
    struct eReturnedGood {
        eResourceType resource = eResourceType::none;
        int count = 0;
    };

    using eBuilding::eBuilding;
    // The goods brought back go with the building.
    ~eBuildingWithResource() override;

    // Stores up to n units of one resource; returns the units taken.
    virtual int add(eResourceType type, int n);
    // Removes up to n units of any resource of the mask; returns them.
    virtual int take(eResourceType mask, int n);
    // Units held of the resources of the mask.
    virtual int count(eResourceType mask) const;
    // Units of one resource the building can still accept.
    virtual int spaceLeft(eResourceType type) const;
    virtual std::vector<eCartTask> cartTasks() const;

    // The base record, then returnMask and the returned goods.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Stores through add and returns what was stored; for the human
    // player's buildings that amount counts in this year's production.
    int addProduced(eResourceType type, int n);

    // Makes the building's cart on its centre tile with its city, its
    // atlantean flag, a cart action homed on this building and the given
    // task flags (1 fetch goods, 2 take goods away, 3 both). Empty when the
    // building has no centre tile.
    eStdPointer<eCartTransporter> spawnCart(int taskFlags);

    int returnMask() const { return mReturnMask; }
    void setReturnMask(int mask) { mReturnMask = mask; }
    std::vector<eReturnedGood>& returnedGoods() { return mReturnedGoods; }
    const std::vector<eReturnedGood>& returnedGoods() const { return mReturnedGoods; }

protected:
    // Tells the building's city that it holds some of the goods `more`
    // where it held none and has more room for the goods `room` (any goods
    // when `anyRoom`), or that the rules of what a store takes changed; see
    // eBoardCity::goodsChanged.
    void tellGoodsChanged(eResourceType more, eResourceType room, bool anyRoom = false) const;
    void tellStoreRulesChanged() const;

private:
    int mReturnMask = 0;
    std::vector<eReturnedGood> mReturnedGoods;
};
