#pragma once

#include <memory>

#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"
#include "textures/ebuildingtextures.h"

class eAgoraBase;
class eCartTransporter;

// A 2 x 2 stall in an agora's space: it fetches one kind of good with its
// own cart and keeps a stock counted in small units, which the agora's
// peddler hands to the houses.
class eVendor : public eEmployingBuilding {
public:
    using eTextureMember = std::shared_ptr<eTexture> eBuildingTextures::*;
    using eCollectionMember = eTextureCollection eBuildingTextures::*;

    // The images of a vendor in the building sprite containers and where
    // its overlays are drawn.
    struct eSprites {
        eTextureMember sprite = nullptr;
        double goodsX = 0.;
        double goodsY = 0.;
        eTextureMember goods = nullptr;
        double overlayX = 0.;
        double overlayY = 0.;
        eCollectionMember overlay = nullptr;
    };

    // 4 employees at most; no agora, no cart, no stock, accepting
    // deliveries. cartSupport: what follows the vendor's cart; takeDistance:
    // the tuning value of the cart's search distance, read when the cart is
    // made.
    eVendor(eGameBoard* board, eBuildingType type, eResourceType resource, int provideKind,
            int unitsPerGood, int maxUnits, int cartSupport, const int* takeDistance,
            const eSprites& sprites, eCityId cityId);
    // The cart leaves the board; the agora is let go.
    ~eVendor() override;

    // The stall.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Only while it holds stock: the goods, then the animated overlay.
    std::vector<eOverlay> getOverlays(int size) const override;
    // While working: a new cart when it has none.
    void timeChanged(int ms) override;
    // Queued for deletion; its agora puts an empty space in its place. A
    // vendor without an agora goes as a plain building.
    void erase() override;
    // After the employing building's record: units, accepting deliveries
    // and the cart.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    // Maintenance reaches the agora as well.
    int provide(int kind, int amount) override;

    // Goods of a resource sharing a bit with the vendor's, up to the room.
    int add(eResourceType type, int n) override;
    // Whole goods of exactly the vendor's resource that still fit.
    int spaceLeft(eResourceType type) const override;
    // While accepting deliveries and with room: one task to bring goods.
    std::vector<eCartTask> cartTasks() const override;

    int unitsPerGood() const { return mUnitsPerGood; }
    eAgoraBase* agora() const { return mAgora.get(); }
    void setAgora(const std::shared_ptr<eAgoraBase>& agora) { mAgora = agora; }
    int maxUnits() const { return mMaxUnits; }
    eResourceType resource() const { return mResource; }
    int provideKind() const { return mProvideKind; }
    int cartSupport() const { return mCartSupport; }
    // The current value of the vendor's take distance tuning number.
    int takeDistance() const;
    bool acceptingDeliveries() const { return mAccepting; }
    void setAcceptingDeliveries(bool a) { mAccepting = a; }
    int units() const { return mUnits; }
    void setUnits(int u) { mUnits = u; }
    eCartTransporter* cart() const { return mCart.get(); }
    const eSprites& sprites() const { return mSprites; }

private:
    const int mUnitsPerGood;
    std::shared_ptr<eAgoraBase> mAgora;
    const int mMaxUnits;
    const eResourceType mResource;
    const int mProvideKind;
    const eSprites mSprites;
    const int mCartSupport;
    const int* const mTakeDistance;
    bool mAccepting = true;
    int mUnits = 0;
    eStdPointer<eCartTransporter> mCart;
};

// The seven vendors (types 42-48).
class eFoodVendor : public eVendor {
public:
    eFoodVendor(eGameBoard* board, eCityId cityId);
};

class eFleeceVendor : public eVendor {
public:
    eFleeceVendor(eGameBoard* board, eCityId cityId);
};

class eOilVendor : public eVendor {
public:
    eOilVendor(eGameBoard* board, eCityId cityId);
};

class eWineVendor : public eVendor {
public:
    eWineVendor(eGameBoard* board, eCityId cityId);
};

class eArmsVendor : public eVendor {
public:
    eArmsVendor(eGameBoard* board, eCityId cityId);
};

class eHorseVendor : public eVendor {
public:
    eHorseVendor(eGameBoard* board, eCityId cityId);
};

class eChariotVendor : public eVendor {
public:
    eChariotVendor(eGameBoard* board, eCityId cityId);
};
