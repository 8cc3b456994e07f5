#pragma once

#include <memory>
#include <vector>

#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "characters/citizens/ebasicpatroler.h"

// The walker that carries goods between buildings (character type 76): a
// carter with a hand cart for light goods, an ox handler with an ox and a
// trailer for heavy goods, or an agora buyer followed by porters, horses or
// chariots (the support kind). Its cart is drawn as its overlay. While it
// carries a load, the load counts in its city's goods in transit.
class eCartTransporter : public eBasicPatroler {
public:
    // A hand cart (support kind 0) with nothing loaded.
    explicit eCartTransporter(eGameBoard* board);
    // Takes its load out of its city's goods in transit and its ox, trailer
    // and followers off the board.
    ~eCartTransporter() override;

    // Changes what follows it: the kind's sprites, and for kind 1 a new ox
    // (none for an Atlantean carter, whose trailer then follows it directly
    // at distance 2) and trailer; the old ox and trailer leave the board.
    // A cart off the board (no tile) makes no followers.
    void setSupport(int kind);
    // Sets the load. A hand cart turns into an ox and trailer for wood,
    // marble, sculpture and black marble and back for any other good; an
    // agora buyer's file grows or shrinks to one porter or horse (a horse and
    // a chariot for kind 8) per unit, while the cart stands on a tile.
    void setResource(eResourceType type, int count);
    // Adds up to the cart capacity of the good; refused (0) for a count of 0
    // or less or another good while loaded. A load already above the
    // capacity is kept as it is. Returns the units added.
    int addResource(eResourceType type, int count);
    // Takes at most the load; refused (0) for a count of 0 or less or
    // another good. The good stays set when nothing is left.
    int takeResource(eResourceType type, int count);
    // Stores the load and moves the city's goods in transit from the old
    // load to the new one.
    void setCarried(eResourceType type, int count);
    // Chooses the sprite set of the support kind and loads its sheet.
    void updateSprites();
    // Cuts the file of followers at the first one that is gone: it and
    // every follower behind it are dropped (and leave the board).
    void pruneFollowers();

    // Stores the action type without restarting the carter's animation and
    // hands it on to the ox.
    void setActionType(eCharacterActionType type) override;
    // The hand cart (support kind 0 only), by the good and its load level.
    eOverlay overlay(int size) const override;
    // The character body, then the load, the kind, the mask, the tasks, the
    // flags, the distance and the numbers of the ox, the trailer and the
    // followers.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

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
    // The most a saved cart may carry, far above any cart's capacity.
    static constexpr int sMaxLoad = 100;
    void setMaxFindDistance(int d) { mMaxFindDistance = d; }
    eCharacter* ox() const { return mOx.get(); }
    eCharacter* trailer() const { return mTrailer.get(); }
    const std::vector<eStdPointer<eCharacter>>& followers() const { return mFollowers; }

private:
    // Makes one unit of an agora buyer's file behind the last follower.
    void addFollowerUnit();
    // Gives a follower the follow action, the carter's tile and the
    // carter's city ids and style, and appends it to the file.
    void joinFile(const std::shared_ptr<eCharacter>& c, eCharacter* leader, bool takeIds);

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
