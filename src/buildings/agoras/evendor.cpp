/*
 * Stocks one resource for an agora and shows that stock on screen. Goods arrive through add and
 * are kept as smaller units, so room is reckoned by dividing back into whole goods; cartTasks asks
 * for exactly that room. While the vendor works, timeChanged keeps one cart in being to act for
 * it. Erasing a vendor hands its space back to the agora, which puts an empty space there. The
 * concrete vendors are plain sets of numbers and images for this shared code.
 */
#include "buildings/agoras/evendor.h"

#include <algorithm>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/services/epatrolbuilding.h"
#include "characters/citizens/ecarttransporter.h"
#include "textures/egametextures.h"

namespace {
using B = eBuildingTextures;

// The first offset pair places the goods image and the second the animation.
eVendor::eSprites vendorSprites(eVendor::eTextureMember sprite, double gx, double gy,
                                eVendor::eTextureMember goods, double ox, double oy,
                                eVendor::eCollectionMember overlay) {
    return {sprite, gx, gy, goods, ox, oy, overlay};
}
}

// The distance is kept as a pointer, so the number it points to must outlive the vendor.
eVendor::eVendor(eGameBoard* board, eBuildingType type, eResourceType resource,
                 int provideKind, int unitsPerGood, int maxUnits, int cartSupport,
                 const int* takeDistance, const eSprites& sprites, eCityId cityId)
    : eEmployingBuilding(board, type, 2, 2, 4, cityId), mUnitsPerGood(unitsPerGood),
      mMaxUnits(maxUnits), mResource(resource), mProvideKind(provideKind),
      mSprites(sprites), mCartSupport(cartSupport), mTakeDistance(takeDistance) {
    eGameTextures::loadBuildingSheet(&B::loadAgora);
    eGameTextures::loadBuildingSheet(&B::loadWineVendorOverlay);
    eGameTextures::loadBuildingSheet(&B::loadChariotVendor);
}

// Takes the vendor's cart off its tile, so that no cart stays on the board without its vendor.
eVendor::~eVendor() {
    eCartTransporter* const cart = mCart.get();
    if(cart && cart->tile()) {
        // The tile may hold the cart's last owner.
        const auto keep = cart->ref<eCartTransporter>();
        cart->changeTile(nullptr);
    }
    mAgora.reset();
}

// Read anew at each call, so a changed setting reaches the next cart that is spawned.
int eVendor::takeDistance() const { return mTakeDistance ? *mTakeDistance : 0; }

// Counts whole goods, rounded down: with 250 of 1000 units held at 100 per good, 750 / 100 gives
// room for 7. At 950 units the answer is 0, although 50 units are free. The resource must match
// exactly.
int eVendor::spaceLeft(eResourceType type) const {
    if(type != mResource || mUnitsPerGood <= 0) return 0;
    return std::max(0, (mMaxUnits - mUnits) / mUnitsPerGood);
}

int eVendor::provide(int kind, int amount) {
    return provideAsPartOf(agora(), kind, amount);
}

int eVendor::add(eResourceType type, int n) {
    if((static_cast<int>(type) & static_cast<int>(mResource)) == 0) return 0;
    // A negative n counts as 0. Offering 5 food at 700 units finds room for 3: the stock rises to
    // 1000 and 3 is returned, so the caller must keep the other 2.
    const int accepted = std::min(std::max(n, 0), spaceLeft(type));
    mUnits += mUnitsPerGood * accepted;
    // Goods sold in small units leave the goods the city keeps account of.
    if(eGoodsLedger* const ledger = goodsLedgerOf(getBoard(), cityId())) {
        // Booked in goods, not in units.
        ledger->consume(type, accepted);
    }
    return accepted;
}

std::vector<eCartTask> eVendor::cartTasks() const {
    // Switching acceptance off stops the requests alone; add does not look at it and still takes
    // goods.
    if(!mAccepting) return {};
    const int room = spaceLeft(mResource);
    if(room <= 0) return {};
    eCartTask t;
    t.kind = 0;
    t.resource = mResource;
    t.amount = room;
    return {t};
}

void eVendor::timeChanged(int) {
    if(!working()) return;
    // One cart at a time. If spawning yields none, mCart stays empty and the next call tries
    // again.
    if(mCart) return;
    mCart = spawnCart(1);
    if(eCartTransporter* const cart = mCart.get()) {
        cart->setSupport(mCartSupport);
        cart->setMaxFindDistance(takeDistance());
    }
}

void eVendor::erase() {
    // Held: the agora's space may be the vendor's last owner.
    const auto self = ref<eBuilding>();
    // This copy keeps the agora alive until its space has been refilled.
    const std::shared_ptr<eAgoraBase> agora = mAgora;
    eBuilding::erase();
    if(!agora) return;
    const int i = agora->spaceIndexOf(this);
    // The agora may have let go of the vendor already, as after releaseSpaces; then there is no
    // space to refill.
    if(i < 0) return;
    // Emptying comes first because fillEmptySpaces skips spaces that are taken. It also takes this
    // vendor's 4 workers off the agora's count.
    agora->setSpace(i, nullptr);
    agora->fillEmptySpaces();
}

std::shared_ptr<eTexture> eVendor::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || !mSprites.sprite) return nullptr;
    return t->*mSprites.sprite;
}

std::vector<eBuilding::eOverlay> eVendor::getOverlays(int size) const {
    // A vendor without stock shows its plain sprite; a single unit is enough to bring on the goods
    // and the animation.
    if(mUnits <= 0) return {};
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return {};
    std::vector<eOverlay> result;
    if(mSprites.goods) {
        // A goods image that is not there drops this overlay alone, and the animation can still
        // follow.
        if(const auto& goods = t->*mSprites.goods) {
            eOverlay o;
            o.x = mSprites.goodsX;
            o.y = mSprites.goodsY;
            o.texture = goods;
            result.push_back(o);
        }
    }
    if(mSprites.overlay) {
        const eTextureCollection& coll = t->*mSprites.overlay;
        const int n = coll.size();
        if(n > 0) {
            eGameBoard* const board = getBoard();
            // Widened before adding, so a large frame counter plus the shift cannot overflow an
            // int.
            const long long f = static_cast<long long>(board ? board->frameCounter() : 0) +
                                frameShift();
            eOverlay o;
            o.x = mSprites.overlayX;
            o.y = mSprites.overlayY;
            // The double remainder keeps the index in range for a negative f: with 8 frames, -1
            // becomes 7.
            o.texture = coll.getTexture(static_cast<int>(((f % n) + n) % n));
            result.push_back(o);
        }
    }
    return result;
}

// read takes these fields back in the same order, so a change here needs the same change there.
void eVendor::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    dst.writeInt(mUnits);
    dst.writeBool(mAccepting);
    dst.writeCharacterRef(mCart.get());
}

void eVendor::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    if(src.failed()) return;
    // Within what add and the peddler leave: spaceLeft subtracts it.
    src.readIntInRange(mUnits, 0, mMaxUnits, "vendor units");
    src.readBool(mAccepting);
    // The callback uses this, so it checks through a weak reference that the vendor still exists,
    // without keeping it alive.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        // A character of another type gives null, and timeChanged then spawns a fresh cart once
        // the vendor works.
        mCart = dynamic_cast<eCartTransporter*>(c);
    });
}

// At 100 units per good, the 1000 units are 10 goods; the fleece, oil and wine vendors hold the
// same.
eFoodVendor::eFoodVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::foodVendor, eResourceType::food, 9, 100, 1000, 2,
              &eNumbers::basic_vendor_max_resource_take_distance_i,
              vendorSprites(&B::foodVendor1, -2.41, -2.46, &B::foodVendor2, 0.35, -1.94,
                            &B::foodVendorOverlay),
              cityId) {}

eFleeceVendor::eFleeceVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::fleeceVendor, eResourceType::fleece, 10, 100, 1000, 3,
              &eNumbers::basic_vendor_max_resource_take_distance_i,
              vendorSprites(&B::fleeceVendor1, -2.0, -2.42, &B::fleeceVendor2, -0.5, -2.42,
                            &B::fleeceVendorOverlay),
              cityId) {}

eOilVendor::eOilVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::oilVendor, eResourceType::oliveOil, 11, 100, 1000, 4,
              &eNumbers::basic_vendor_max_resource_take_distance_i,
              vendorSprites(&B::oilVendor1, -2.56, -3.05, &B::oilVendor2, -0.74, -2.45,
                            &B::oilVendorOverlay),
              cityId) {}

eWineVendor::eWineVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::wineVendor, eResourceType::wine, 12, 100, 1000, 5,
              &eNumbers::basic_vendor_max_resource_take_distance_i,
              vendorSprites(&B::wineVendor1, -2.15, -2.35, &B::wineVendor2, 0.35, -2.55,
                            &B::wineVendorOverlay),
              cityId) {}

// Arms are not split: one unit is one good, so 8 goods fill the vendor.
eArmsVendor::eArmsVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::armsVendor, eResourceType::armor, 13, 1, 8, 6,
              &eNumbers::basic_vendor_max_resource_take_distance_i,
              vendorSprites(&B::armsVendor1, -1.86, -2.39, &B::armsVendor2, 0.14, -2.39,
                            &B::armsVendorOverlay),
              cityId) {}

eHorseVendor::eHorseVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::horseVendor, eResourceType::horse, 14, 1, 4, 7,
              &eNumbers::horse_vendor_max_resource_take_distance_i,
              vendorSprites(&B::horseVendor1, -1.15, -3.4, &B::horseVendor2, -0.55, -2.5,
                            &B::horseVendorOverlay),
              cityId) {}

// Has the provide kind, the limit of 4 and the distance setting of the horse vendor; the resource
// keeps the two apart in the agora's lookup.
eChariotVendor::eChariotVendor(eGameBoard* board, eCityId cityId)
    : eVendor(board, eBuildingType::chariotVendor, eResourceType::chariot, 14, 1, 4, 8,
              &eNumbers::horse_vendor_max_resource_take_distance_i,
              vendorSprites(&B::chariotVendor1, -2.75, -3.95, &B::chariotVendor2, -0.45,
                            -2.75, &B::chariotVendorOverlay),
              cityId) {}
