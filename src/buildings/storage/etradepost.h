#pragma once

#include <memory>

#include "buildings/storage/ewarehousebase.h"

class eWorldCity;
class eWalkableObject;

// A storage building bound to one city of the world map, where its traders
// (land, kind 0) or trade boats (sea, kind 1, at a pier) buy and sell.
class eTradePost : public eWarehouseBase {
public:
    eTradePost(eGameBoard* board, eWorldCity* city, eCityId owner, int tradeKind);

    // One export step within the budget; the drachmas it was worth.
    int sell(int budget);
    // One import step within the budget; the drachmas it was worth.
    int buy(int budget);

    eWorldCity* worldCity() const { return mWorldCity; }
    int tradeKind() const { return mTradeKind; }
    int buyMask() const { return mBuyMask; }
    void setBuyMask(int m) { mBuyMask = m; }
    int sellMask() const { return mSellMask; }
    void setSellMask(int m) { mSellMask = m; }
    int pierOrientation() const { return mPierOrientation; }
    void setPierOrientation(int o) { mPierOrientation = o; }
    eBuilding* unpackBuilding() const { return mUnpackBuilding; }
    void setUnpackBuilding(eBuilding* b) { mUnpackBuilding = b; }
    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }

private:
    eWorldCity* const mWorldCity;
    const int mTradeKind;
    int mBuyMask = 0;
    int mSellMask = 0;
    int mPierOrientation = 3;
    std::shared_ptr<eWalkableObject> mWalkable;
    eBuilding* mUnpackBuilding;
    int mTraderTime = 0;
};
