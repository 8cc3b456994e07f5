#pragma once

#include <memory>

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

class eTradePost;
class eBuilding;
class eWalkableObject;
class eMoveToAction;

// A trader from a world city (action type id 43): it walks to its trade
// post, trades there step by step within its budgets, and walks back.
class eTraderAction : public eActionWithComeback {
public:
    // The home tile is the trader's tile; both budgets 1000.
    explicit eTraderAction(eCharacter* trader);

    // Back home: finishes. While it still trades, its post stands and it
    // can get there: a trade step once arrived, else the way to the post.
    // Otherwise it walks home.
    bool decide() override;
    // After the comeback: walkable, both budgets, trade post, unpack
    // building and the three flags. A trade post reference to another
    // kind of building fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }
    void setWalkable(const std::shared_ptr<eWalkableObject>& w) { mWalkable = w; }
    // Drachmas the trader may still spend on the post's exports.
    int sellBudget() const { return mSellBudget; }
    void setSellBudget(int b) { mSellBudget = b; }
    // Drachmas the post may still spend on the trader's goods.
    int buyBudget() const { return mBuyBudget; }
    void setBuyBudget(int b) { mBuyBudget = b; }
    eTradePost* tradePost() const { return mTradePost.get(); }
    void setTradePost(eTradePost* p);
    eBuilding* unpackBuilding() const { return mUnpackBuilding.get(); }
    void setUnpackBuilding(eBuilding* b);
    // Starts (or, after a load, restarts) the move to the unpack building
    // on move: one step short of it, with walkable.
    void startToPost(eMoveToAction& move);
    bool arrived() const { return mArrived; }
    void setArrived(bool a) { mArrived = a; }
    bool finishedTrading() const { return mFinishedTrading; }
    void setFinishedTrading(bool f) { mFinishedTrading = f; }
    bool unreachable() const { return mUnreachable; }
    void setUnreachable(bool u) { mUnreachable = u; }

private:
    // The walk to the post with its callbacks.
    void goToPost();
    // A 500 ms trade step, standing.
    void trade();

    std::shared_ptr<eWalkableObject> mWalkable;
    int mSellBudget = 1000;
    int mBuyBudget = 1000;
    eStdPointer<eTradePost> mTradePost;
    eStdPointer<eBuilding> mUnpackBuilding;
    bool mArrived = false;
    bool mFinishedTrading = false;
    bool mUnreachable = false;
};
