/*
 * Goods lie in two parallel arrays, a resource and a count for each space, and add, take, count
 * and spaceLeft scan them. The accept mask gates add and spaceLeft, while the get and empty masks
 * choose the tasks that cartTasks offers to the two carts sent by timeChanged. Goods listed in
 * returnedGoods lie outside the spaces; take uses them first and moves them into spaces when it
 * frees some. Changes to spaces, masks or maxima are announced through copiesChanged and a tell
 * function, so new code that changes them has to do the same.
 */
#include "buildings/storage/estoragebuilding.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/storage/estoragespace.h"
#include "characters/citizens/ecarttransporter.h"

int eStorageBuilding::spaceCapacity(eResourceType resource) {
    return storageSpaceCapacity(resource);
}

// The space count is clamped because the arrays have 15 entries: 20 becomes 15 and 0 becomes 1.
eStorageBuilding::eStorageBuilding(eGameBoard* board, eBuildingType type, int width,
                                   int height, int maxEmployees, int mask, eCityId cityId,
                                   int spaceCount)
    : eEmployingBuilding(board, type, width, height, maxEmployees, cityId),
      mSpaceCount(std::clamp(spaceCount, 1, sMaxSpaces)) {
    eBoardCity* const city = board ? board->boardCity(cityId) : nullptr;
    mStorableMask = city ? (mask & city->acceptedGoods()) : 0;
    mAcceptMask = mStorableMask;
    // By default the maximum equals what all spaces together can hold, so it limits nothing until
    // setMaxCounts lowers it: 8 spaces give 32 units of a food, and 15 spaces give 60 units, or 15
    // sculptures.
    for(const auto r : eResourceType::fromMask(mStorableMask)) {
        mMaxCounts[r] = r == eResourceType::sculpture ? mSpaceCount : 4 * mSpaceCount;
    }
    setReturnMask(mStorableMask);
    if(city && board->alive()) city->addStorage(this);
}

namespace {
// Takes a live cart off the board; the tile may hold its last owner.
void storageRemoveCart(const eStdPointer<eCartTransporter>& p) {
    eCartTransporter* const cart = p.get();
    if(!cart || !cart->tile()) return;
    const auto keep = cart->ref<eCartTransporter>();
    cart->changeTile(nullptr);
}

// Every single good, in the order fromMask lists them. The carts ask their
// storage for its tasks at every step they wait: a mask is walked over this
// list instead of being made into a list of its own each time.
const std::vector<eResourceType>& storageGoodsOrder() {
    static const std::vector<eResourceType> order = eResourceType::fromMask(~int32_t{0});
    return order;
}
}

// The carts leave even when the board is shutting down, but the ledger and the city are touched
// only on a live board. The ledger is told of the goods still in the spaces, which are lost with
// the building.
eStorageBuilding::~eStorageBuilding() {
    storageRemoveCart(mCart1);
    storageRemoveCart(mCart2);
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eGoodsLedger* const ledger = goodsLedgerOf(board, cityId())) {
        for(int i = 0; i < mSpaceCount; i++) ledger->lose(mResources[i], mCounts[i]);
    }
    if(eBoardCity* const city = board->boardCity(cityId())) city->removeStorage(this);
}

// Writes the space without asking the masks, the maxima or the space capacity, so the caller must
// pass a fitting count. An index outside the arrays is ignored.
void eStorageBuilding::setSpace(int i, eResourceType resource, int count) {
    if(i < 0 || i >= sMaxSpaces) return;
    // Any change of a space: it may hold more and leave room for anything.
    tellGoodsChanged(mResources[i] | resource, eResourceType::none, true);
    mResources[i] = resource;
    mCounts[i] = count;
    copiesChanged();
}

int eStorageBuilding::add(eResourceType type, int n) {
    if((type & mAcceptMask) == 0) return 0;
    return addIgnoringAccepted(type, n);
}

// Fills spaces that already hold the good before opening empty ones, and returns how many units
// found a place. With 3 wheat in one space, two empty spaces and a maximum of 32, adding 6 puts 1
// in the first space, 4 in the next and 1 in the last.
int eStorageBuilding::addIgnoringAccepted(eResourceType type, int n) {
    const int cap = spaceCapacity(type);
    int stored = 0;
    for(int i = 0; i < mSpaceCount; i++) {
        if(mResources[i] & type) stored += mCounts[i];
    }
    // Stored units count against the maximum, and the floor of 0 covers a maximum lowered below
    // the stock: 12 stored with a maximum of 8 allows nothing. A good without an entry gets a
    // maximum of 0 here.
    int allowed = std::min(n, std::max(mMaxCounts[type] - stored, 0));
    int placed = 0;
    for(int i = 0; i < mSpaceCount && allowed > 0; i++) {
        if(mResources[i] != type) continue;
        const int a = std::max(0, std::min(allowed, cap - mCounts[i]));
        mCounts[i] += a;
        allowed -= a;
        placed += a;
    }
    for(int i = 0; i < mSpaceCount && allowed > 0; i++) {
        if(mResources[i] != eResourceType::none) continue;
        const int a = std::min(allowed, cap);
        mResources[i] = type;
        mCounts[i] = a;
        allowed -= a;
        placed += a;
    }
    if(placed > 0) {
        copiesChanged();
        // Some of the good where there was none; else nothing a cart could
        // not find before, and only less room.
        if(stored == 0) tellGoodsChanged(type, eResourceType::none);
    }
    return placed;
}

// Draws on the first matching returned entry, then on the spaces in order, and returns the units
// really taken. Asking for 5 wheat with 2 returned and a space of 4 takes 2 and 3, leaving 1 in
// the space.
int eStorageBuilding::take(eResourceType mask, int n) {
    // Asking for nothing (or less) takes nothing: a negative amount would
    // otherwise grow the returned goods.
    if(n <= 0) return 0;
    auto& returned = returnedGoods();
    int t = 0;
    for(auto it = returned.begin(); it != returned.end(); ++it) {
        if((it->resource & mask) == 0) continue;
        t = std::min(n, it->count);
        // The erase invalidates the iterator, which is harmless only because the loop breaks right
        // after. At most one returned entry is used in a call.
        if(t == it->count) returned.erase(it);
        else it->count -= t;
        break;
    }
    int rest = n - t;
    if(rest <= 0) return n;
    int takenGoods = 0;
    bool emptied = false;
    for(int i = 0; i < mSpaceCount && rest > 0; i++) {
        if((mResources[i] & mask) == 0) continue;
        const int a = std::min(rest, mCounts[i]);
        if(a > 0) takenGoods |= mResources[i];
        mCounts[i] -= a;
        rest -= a;
        if(mCounts[i] <= 0) {
            emptied = emptied || mResources[i] != eResourceType::none;
            mCounts[i] = 0;
            // An emptied space must lose its resource too, since addIgnoringAccepted opens only
            // spaces marked none.
            mResources[i] = eResourceType::none;
        }
    }
    if(rest < n - t) {
        copiesChanged();
        // Less of the goods and more room for them; a space that emptied
        // has room for any good.
        tellGoodsChanged(eResourceType::none, takenGoods, emptied);
    }
    // The spaces may have room now, so returned goods are moved in as far as the accept mask and
    // the maxima let them. What does not fit stays in the list with its reduced count.
    for(auto it = returned.begin(); it != returned.end();) {
        const int added = add(it->resource, it->count);
        if(added >= it->count) {
            it = returned.erase(it);
        } else {
            it->count -= added;
            ++it;
        }
    }
    return n - rest;
}

int eStorageBuilding::count(eResourceType mask) const {
    int c = 0;
    for(int i = 0; i < mSpaceCount; i++) {
        if(mResources[i] & mask) c += mCounts[i];
    }
    // Stops at the first matching returned entry because take draws on one entry at most; counting
    // more would promise units that a single take cannot deliver.
    for(const auto& r : returnedGoods()) {
        if(r.resource & mask) {
            c += r.count;
            break;
        }
    }
    return c;
}

int eStorageBuilding::spaceLeft(eResourceType type) const {
    if((type & mAcceptMask) == 0) return 0;
    return spaceLeftIgnoringAccepted(type);
}

// The mask with all bits set makes the shared rule skip its accept test. With 8 spaces, 3 wheat in
// one, 4 fish in another and a wheat maximum of 32, the six empty spaces give 24 and the wheat
// space 1, so 25 units fit.
int eStorageBuilding::spaceLeftIgnoringAccepted(eResourceType type) const {
    const auto slotAt = [this](int i) {
        return std::pair<int, eResourceType>(mCounts[i], mResources[i]);
    };
    return storageSpaceFor(type, ~int32_t{0}, mSpaceCount, slotAt, mMaxCounts);
}

// Task kind 0 asks for goods, with the room left as its amount; kind 1 offers goods to be carried
// away, with the stock as its amount. Goods with no room or no stock give no task.
std::vector<eCartTask> eStorageBuilding::cartTasks() const {
    std::vector<eCartTask> tasks;
    const auto& goods = storageGoodsOrder();
    if(mGetMask) {
        for(const auto r : goods) {
            if(!(r & mGetMask)) continue;
            const int s = spaceLeft(r);
            if(s > 0) tasks.push_back({0, r, s});
        }
    }
    if(mEmptyMask) {
        for(const auto r : goods) {
            if(!(r & mEmptyMask)) continue;
            const int c = count(r);
            if(c > 0) tasks.push_back({1, r, c});
        }
    }
    // Returned goods outside the get mask are offered too, even when the empty mask does not name
    // them.
    for(const auto& g : returnedGoods()) {
        if((g.resource & mGetMask) == 0) tasks.push_back({1, g.resource, g.count});
    }
    return tasks;
}

// Goods that the map does not name keep their maxima. Lowering one removes no stock; it only stops
// further adding until enough is taken.
void eStorageBuilding::setMaxCounts(const std::map<eResourceType, int>& maxCounts) {
    for(const auto& [r, m] : maxCounts) mMaxCounts[r] = m;
    copiesChanged();
    tellStoreRulesChanged();
}

void eStorageBuilding::setGetMask(int m) {
    mGetMask = m;
    copiesChanged();
    tellStoreRulesChanged();
}

void eStorageBuilding::setEmptyMask(int m) {
    mEmptyMask = m;
    copiesChanged();
    tellStoreRulesChanged();
}

void eStorageBuilding::setAcceptMask(int m) {
    mAcceptMask = m;
    copiesChanged();
    tellStoreRulesChanged();
}

void eStorageBuilding::timeChanged(int) {
    if(!working()) return;
    if(!mCart1) mCart1 = spawnCart(3);
    if(!mCart2) mCart2 = spawnCart(3);
}

// The masks are assigned directly instead of through their setters, so the notices go out once, at
// the end, when the whole record is in place.
void eStorageBuilding::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    src.readInt(mGetMask);
    src.readInt(mEmptyMask);
    src.readInt(mAcceptMask);
    // A space holds at most a full space of its goods.
    for(int& c : mCounts) src.readIntInRange(c, 0, storageSpaceCapacity(eResourceType::wood),
                                             "store space count");
    for(eResourceType& r : mResources) src.readInt(r);
    // Each entry is a resource and its maximum, at most what every space
    // holds.
    const int32_t n = src.readCount(8);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int32_t resource = 0;
        int32_t maximum = 0;
        src.readInt(resource);
        src.readIntInRange(maximum, 0, sMaxSpaces * storageSpaceCapacity(eResourceType::wood),
                           "store maximum");
        // Without this break a failed read would store a maximum of 0 for a resource that was
        // never read.
        if(src.failed()) break;
        mMaxCounts[resource] = maximum;
    }
    // The callbacks may run after this building is gone, so they test the weak reference before
    // touching a member. A character that is not a cart leaves the pointer null, and timeChanged
    // then sends a new cart.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    eGameBoard* const board = getBoard();
    src.readCharacterRef(board, [this, self](eCharacter* c) {
        if(!self.expired()) mCart1 = dynamic_cast<eCartTransporter*>(c);
    });
    src.readCharacterRef(board, [this, self](eCharacter* c) {
        if(!self.expired()) mCart2 = dynamic_cast<eCartTransporter*>(c);
    });
    copiesChanged();
    tellStoreRulesChanged();
}

// The order here is the format that read expects. All 15 spaces are written whatever the space
// count, so the record's array part has a fixed length.
void eStorageBuilding::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    dst.writeInt(mGetMask);
    dst.writeInt(mEmptyMask);
    dst.writeInt(mAcceptMask);
    for(const int c : mCounts) dst.writeInt(c);
    for(const eResourceType r : mResources) dst.writeInt(r);
    dst.writeInt(static_cast<int32_t>(mMaxCounts.size()));
    for(const auto& [r, m] : mMaxCounts) {
        dst.writeInt(r);
        dst.writeInt(m);
    }
    dst.writeCharacterRef(mCart1.get());
    dst.writeCharacterRef(mCart2.get());
}
