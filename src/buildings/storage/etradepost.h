#pragma once

#include <functional>
#include <map>
#include <memory>

#include "board/estdpointer.h"
#include "buildings/storage/ewarehousebase.h"

class eCharacter;
class eTile;
class eWorldCity;
class eWalkableObject;

// A storage building bound to one city of the world map, where its traders
// (land, kind 0) or trade boats (sea, kind 1, at a pier) buy and sell
// (type 37, 4 x 4, 24 employees, 15 spaces). It takes nothing in until the
// player sets its masks, and its overlays are always drawn.
class eTradePost : public eWarehouseBase {
public:
    using eTraderMaker = std::function<std::shared_ptr<eCharacter>(eTile*, eGameBoard&)>;

    // On a live board the post joins its city's trade post list and the
    // board's trade-posts-changed callback runs.
    eTradePost(eGameBoard* board, eWorldCity* city, eCityId owner, int tradeKind);
    // Leaves the city's list (the callback runs again).
    ~eTradePost() override;

    // The sea or the land post.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The animation while working, then the 15 spaces as the warehouse
    // draws its bays.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Every trader period, working or not, a trader comes while trade is
    // open; then the two carts of a store.
    void timeChanged(int ms) override;
    // Erases its pier too; nothing once erased.
    void erase() override;
    // The store's record, then buyMask, sellMask and traderTime. A
    // negative time fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // One export step: for each good the post sells, one unit within the
    // budget (as it stood when the step began) and the partner's limits.
    // Returns the drachmas it was worth; 0 while trade is closed.
    int sell(int budget);
    // One import step, the same way for the goods the post buys; imports
    // do not ask the accepted mask.
    int buy(int budget);
    // Whether the partner city trades with the post now; false without a
    // world city.
    bool tradeOpen() const;
    // Sends a trader from the city's entry point (land) or river entry
    // point (sea); nothing without one.
    void spawnTrader();

    eWorldCity* worldCity() const { return mWorldCity; }
    int tradeKind() const { return mTradeKind; }
    int buyMask() const { return mBuyMask; }
    void setBuyMask(int m) { mBuyMask = m; }
    int sellMask() const { return mSellMask; }
    void setSellMask(int m) { mSellMask = m; }
    int pierOrientation() const { return mPierOrientation; }
    void setPierOrientation(int o) { mPierOrientation = o; }
    // Where traders go: the post itself until a pier is set; none once the
    // set pier is gone.
    eBuilding* unpackBuilding() const;
    void setUnpackBuilding(eBuilding* b);
    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }
    int traderTime() const { return mTraderTime; }
    void setTraderTime(int t) { mTraderTime = t; }

private:
    // The partner is a city of this board with the post's owner.
    bool samePlayerPartner() const;
    // The board's price of a good; 0 without one.
    int priceOf(eResourceType r) const;
    // Tells the board's trade-posts-changed callback.
    void tradePostsChanged() const;

    eWorldCity* const mWorldCity;
    const int mTradeKind;
    int mBuyMask = 0;
    int mSellMask = 0;
    int mPierOrientation = 3;
    eTraderMaker mTraderMaker;
    std::shared_ptr<eWalkableObject> mWalkable;
    bool mUnpackSet = false;
    eStdPointer<eBuilding> mUnpackBuilding;
    int mTraderTime = 0;
    bool mRegistered = false;
};

// Sets the value of the key to 1 when the key is new, else adds 1; returns
// the new value.
int intCountMapIncrement(std::map<int, int>& map, int key);
