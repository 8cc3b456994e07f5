#pragma once

#include <memory>

#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"

class eAgoraBase;
class eCartTransporter;

// A 2 x 2 stall in an agora's space: it fetches one kind of good with its
// own cart and keeps a stock counted in small units, which the agora's
// peddler hands to the houses.
class eVendor : public eEmployingBuilding {
public:
    // 4 employees at most; units per good 100 and maximum units 10 x that
    // unless the family's table says otherwise.
    eVendor(eGameBoard* board, eBuildingType type, eResourceType resource, int provideKind,
            int unitsPerGood, int maxUnits, eCityId cityId);

    int unitsPerGood() const { return mUnitsPerGood; }
    eAgoraBase* agora() const { return mAgora.get(); }
    void setAgora(const std::shared_ptr<eAgoraBase>& agora) { mAgora = agora; }
    int maxUnits() const { return mMaxUnits; }
    eResourceType resource() const { return mResource; }
    int provideKind() const { return mProvideKind; }
    bool acceptingDeliveries() const { return mAccepting; }
    void setAcceptingDeliveries(bool a) { mAccepting = a; }
    int units() const { return mUnits; }
    void setUnits(int u) { mUnits = u; }

private:
    const int mUnitsPerGood;
    std::shared_ptr<eAgoraBase> mAgora;
    const int mMaxUnits;
    const eResourceType mResource;
    const int mProvideKind;
    double mGoodsOverlayX = 0.;
    double mGoodsOverlayY = 0.;
    double mOverlayX = 0.;
    double mOverlayY = 0.;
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
