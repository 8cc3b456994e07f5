/*
 * Keeps a stock of one resource between 0 and a maximum and has a single cart carry it off. Each
 * tick of a working building either loads the cart waiting at home or spawns a missing one. Stock
 * changes made by add, take and the cart go through setResourceCount, which sends out the notices.
 */
#include "buildings/eresourcebuildingbase.h"

#include <algorithm>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/citizens/ecarttransporter.h"

eResourceBuildingBase::eResourceBuildingBase(eGameBoard* board, eBuildingType type,
                                             int width, int height, int maxEmployees,
                                             eResourceType resourceType, eCityId cityId)
    : eEmployingBuilding(board, type, width, height, maxEmployees, cityId),
      mResourceType(resourceType) {}

eResourceBuildingBase::~eResourceBuildingBase() {
    // Units still in stock go down with the building, so the ledger is told of them while mCount
    // still holds them.
    if(eGoodsLedger* const ledger = goodsLedgerOf(getBoard(), cityId())) {
        ledger->lose(mResourceType, mCount);
    }
    eCartTransporter* const cart = mCart.get();
    if(!cart || !cart->tile()) return;
    // The tile may hold the cart's last owner.
    const auto keep = cart->ref<eCartTransporter>();
    cart->changeTile(nullptr);
}

void eResourceBuildingBase::timeChanged(int) {
    if(!working()) return;
    if(eCartTransporter* const cart = mCart.get()) {
        if(cart->atHome() && mCount > 0) {
            setResourceCount(mCount - cart->addResource(mResourceType, mCount));
        }
        // A living cart, even one away or with nothing to load, ends the tick here, so a second is
        // not spawned.
        return;
    }
    // If no cart comes of this, mCart stays empty and the next working tick tries again.
    mCart = spawnCart(2);
    if(eCartTransporter* const cart = mCart.get()) {
        cart->setMaxFindDistance(eNumbers::resource_building_max_resource_give_distance_i);
    }
}

void eResourceBuildingBase::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    // Goods held: add keeps them within the most the building holds.
    src.readIntInRange(mCount, 0, mMaxCount, "resource building count");
    // The callback may outlive this building, so it tests the weak reference before touching a
    // member.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mCart = dynamic_cast<eCartTransporter*>(c);
    });
}

void eResourceBuildingBase::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    dst.writeInt(mCount);
    dst.writeCharacterRef(mCart.get());
}

int eResourceBuildingBase::add(eResourceType type, int n) {
    if(type != mResourceType) return 0;
    const int old = mCount;
    // Summed in 64 bits so that a huge n cannot overflow before the clamp. With 6 held and a
    // maximum of 8, adding 5 gives 11, is cut to 8 and returns 2.
    const int64_t sum = static_cast<int64_t>(mCount) + n;
    setResourceCount(static_cast<int>(std::clamp<int64_t>(sum, 0, mMaxCount)));
    return mCount - old;
}

int eResourceBuildingBase::take(eResourceType mask, int n) {
    if(!(mask & mResourceType)) return 0;
    const int taken = mCount < n ? mCount : std::max(n, 0);
    setResourceCount(mCount - taken);
    return taken;
}

void eResourceBuildingBase::setResourceCount(int c) {
    if(c == mCount) return;
    // Must be worked out before mCount is overwritten.
    const bool first = mCount <= 0 && c > 0;
    mCount = c;
    copiesChanged();
    // Only goods where there were none may give a cart that found nothing
    // work.
    if(first) tellGoodsChanged(mResourceType, eResourceType::none);
}

int eResourceBuildingBase::count(eResourceType mask) const {
    return (mask & mResourceType) ? mCount : 0;
}

int eResourceBuildingBase::spaceLeft(eResourceType type) const {
    return type == mResourceType ? mMaxCount - mCount : 0;
}

std::vector<eCartTask> eResourceBuildingBase::cartTasks() const {
    if(mCount <= 0) return {};
    return {eCartTask{1, mResourceType, mCount}};
}
