#pragma once

#include <memory>
#include <vector>

#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "characters/citizens/ebasicpatroler.h"

// The walker that carries goods between buildings (character type 76): a
// carter with a hand cart for light goods, an ox handler with an ox and a
// trailer for heavy goods, or an agora buyer followed by porters, horses or
// chariots (the support kind). Its cart is drawn as its overlay.
class eCartTransporter : public eBasicPatroler {
public:
    // A hand cart (support kind 0) with nothing loaded.
    explicit eCartTransporter(eGameBoard* board);

    // Loads up to count units of the resource, within the cart's capacity
    // for it; refuses (0) a count of 0 or less and another resource while
    // loaded. Returns the units added.
    int addResource(eResourceType type, int count);

    // Units carried.
    int count() const { return mCount; }
    // 0 hand cart, 1 ox and trailer, 2-8 the followers of the agora buyers.
    int supportKind() const { return mSupportKind; }
    eResourceType resourceType() const { return mResourceType; }
    // The goods the carter may load.
    int resourceMask() const { return mResourceMask; }
    void setResourceMask(int m) { mResourceMask = m; }
    // Bit 1: hands its load to its own building; bit 2: goes out again with
    // what it still carries.
    int tasks() const { return mTasks; }
    void setTasks(int t) { mTasks = t; }
    bool atHome() const { return mAtHome; }
    void setAtHome(bool h) { mAtHome = h; }
    bool spread() const { return mSpread; }
    void setSpread(bool s) { mSpread = s; }
    // Sent from a quarry with one raw block; its trailer shows the block.
    bool quarryCart() const { return mQuarryCart; }
    void setQuarryCart(bool q) { mQuarryCart = q; }
    // The distance limit of its path searches.
    int maxFindDistance() const { return mMaxFindDistance; }
    void setMaxFindDistance(int d) { mMaxFindDistance = d; }
    eCharacter* ox() const { return mOx.get(); }
    eCharacter* trailer() const { return mTrailer.get(); }
    const std::vector<eStdPointer<eCharacter>>& followers() const { return mFollowers; }

private:
    int mCount = 0;
    int mSupportKind = 0;
    eResourceType mResourceType = eResourceType::none;
    int mResourceMask = eResourceType::allCarried;
    int mTasks = 3;
    bool mAtHome = true;
    bool mSpread = false;
    bool mQuarryCart = false;
    int mMaxFindDistance = 10000;
    eStdPointer<eCharacter> mOx;
    eStdPointer<eCharacter> mTrailer;
    std::vector<eStdPointer<eCharacter>> mFollowers;
};

// Makes a carter with its self reference set.
std::shared_ptr<eCartTransporter> makeCartTransporter(eGameBoard* board);
