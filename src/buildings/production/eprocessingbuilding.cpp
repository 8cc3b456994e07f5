/*
 * Turns a raw good into a product on a timer. The raw cart and add() bring raw units in,
 * timeChanged() uses them up period by period, and the product goes into the resource base's
 * stock, whose own step runs last. The raw count is the shared state: it decides the activity
 * test, the space left and the cart's orders, and what is used or left over is reported to the
 * city's goods ledger.
 */
#include "buildings/production/eprocessingbuilding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/citizens/ecarttransporter.h"
#include "textures/egametextures.h"

eProcessingBuilding::eProcessingBuilding(eGameBoard* board, eBuildingSprite buildingSprite,
                                         double workAnimationX, double workAnimationY,
                                         eBuildingAnimation workAnimation, eBuildingType type,
                                         int maxEmployees, eResourceType rawResource,
                                         eResourceType product, int rawPerProduct,
                                         int processingPeriod, eCityId cityId)
    : eResourceBuildingBase(board, type, 2, 2, maxEmployees, product, cityId),
      mBuildingSprite(buildingSprite), mWorkAnimation(workAnimation),
      mWorkAnimationX(workAnimationX), mWorkAnimationY(workAnimationY),
      mRawResource(rawResource), mRawPerProduct(rawPerProduct),
      mProcessingPeriod(processingPeriod) {
    // Evaluated on demand against the current raw count, so activity stops as soon as the raw
    // units run out.
    setActivityTest([this]() { return working() && mRawCount > 0; });
}

eProcessingBuilding::~eProcessingBuilding() {
    // Raw units still held vanish with the building, so they are booked as lost; the ledger may be
    // absent.
    if(eGoodsLedger* const ledger = goodsLedgerOf(getBoard(), cityId())) {
        ledger->lose(mRawResource, mRawCount);
    }
    eCartTransporter* const cart = mRawCart.get();
    if(!cart || !cart->tile()) return;
    // The tile may hold the cart's last owner.
    const auto keep = cart->ref<eCartTransporter>();
    cart->changeTile(nullptr);
}

std::shared_ptr<eTexture> eProcessingBuilding::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || !mBuildingSprite) return nullptr;
    return t->*mBuildingSprite;
}

std::vector<eBuilding::eOverlay> eProcessingBuilding::getOverlays(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || !mWorkAnimation) return {};
    auto frame = buildingAnimationFrame(*this, t->*mWorkAnimation);
    if(!frame) return {};
    return {eOverlay{mWorkAnimationX, mWorkAnimationY, std::move(frame), false}};
}

void eProcessingBuilding::timeChanged(int ms) {
    if(working()) {
        // Covers both the first cart and a lost one, but only while the building is working.
        if(!mRawCart.get()) {
            mRawCart = spawnCart(1);
            if(eCartTransporter* const cart = mRawCart.get()) {
                cart->setMaxFindDistance(
                        eNumbers::processing_building_max_resource_take_distance_i);
            }
        }
        mProcessingTime += effectiveness() * ms;
        // At most one period is settled per call, and the rest carries over: with a period of
        // 1000, a time of 980 plus 50 effective leaves 30.
        if(mProcessingTime > mProcessingPeriod) {
            mProcessingTime -= mProcessingPeriod;
            // Without enough raw the period passes without output.
            if(mRawCount >= mRawPerProduct) {
                // Raw is charged only for what addProduced reports: if it returns 0, used is 0 and
                // the raw units stay, though the period is spent.
                const int used = mRawPerProduct * addProduced(resourceType(), 1);
                mRawCount -= used;
                if(eGoodsLedger* const ledger = goodsLedgerOf(getBoard(), cityId())) {
                    ledger->consume(mRawResource, used);
                }
            }
        }
    }
    eResourceBuildingBase::timeChanged(ms);
}

int eProcessingBuilding::add(eResourceType type, int n) {
    if(type != mRawResource) return eResourceBuildingBase::add(type, n);
    const int old = mRawCount;
    // The 64-bit sum cannot overflow before clamping. With 3 held and a maximum of 4, adding 5
    // stores 4 and returns 1; adding -5 stores 0 and returns -3.
    const int64_t sum = static_cast<int64_t>(mRawCount) + n;
    mRawCount = static_cast<int>(std::clamp<int64_t>(sum, 0, mRawMax));
    return mRawCount - old;
}

int eProcessingBuilding::count(eResourceType mask) const {
    // An exact comparison, not a mask test: a mask combining the raw good with others goes to the
    // base and leaves the raw units out.
    if(mask == mRawResource) return mRawCount;
    return eResourceBuildingBase::count(mask);
}

int eProcessingBuilding::spaceLeft(eResourceType type) const {
    if(type == mRawResource) return mRawMax - mRawCount;
    return eResourceBuildingBase::spaceLeft(type);
}

std::vector<eCartTask> eProcessingBuilding::cartTasks() const {
    std::vector<eCartTask> tasks = eResourceBuildingBase::cartTasks();
    // Asks for just the missing amount, so 1 unit held out of 4 orders 3.
    if(mRawCount < mRawMax) tasks.push_back({0, mRawResource, mRawMax - mRawCount});
    return tasks;
}

void eProcessingBuilding::write(eWriteStream& dst) const {
    eResourceBuildingBase::write(dst);
    // read() must take these three values in the same order.
    dst.writeCharacterRef(mRawCart.get());
    dst.writeInt(mRawCount);
    dst.writeDouble(mProcessingTime);
}

void eProcessingBuilding::read(eReadStream& src) {
    eResourceBuildingBase::read(src);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        // The callback may run after this building is gone; the weak reference is checked before
        // any member is touched.
        if(self.expired()) return;
        // A character of another kind becomes null here, and timeChanged() then spawns a new cart
        // once the building works.
        mRawCart = dynamic_cast<eCartTransporter*>(c);
    });
    // Deliveries fill it up to the most it holds.
    src.readIntInRange(mRawCount, 0, mRawMax, "processing workshop raw count");
    src.readDouble(mProcessingTime);
    if(src.failed()) return;
    // An infinite or NaN time would never settle by subtracting periods, so the load fails and the
    // time returns to 0.
    if(!std::isfinite(mProcessingTime)) {
        src.fail("processing workshop time is not a number");
        mProcessingTime = 0.;
    }
}
