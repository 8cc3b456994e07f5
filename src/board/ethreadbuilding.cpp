/*
 * Fills and answers questions about one tile's building record. The load step sorts a live
 * building by its numeric type and copies only the fields that its kind needs; the queries then
 * work from that copy alone, without going back to the building. Goods sit in one of two places:
 * an inline slot for the kinds with a single space, or a separately allocated storage record,
 * which takes precedence whenever it exists. The type predicates at the top are shared by loading
 * and querying, so a type added to one of them changes both.
 */
#include "board/ethreadbuilding.h"

#include <algorithm>

#include "buildings/eresourcebuildingbase.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingwithresource.h"
#include "buildings/storage/estoragebuilding.h"
#include "buildings/storage/estoragespace.h"
#include "buildings/pyramids/epyramidelement.h"
#include "buildings/sanctuaries/esanctbuilding.h"

namespace {
bool isProducerType(int t) {
    return (t >= 24 && t <= 31) || t == 34 || (t >= 49 && t <= 55) || t == 64 ||
           t == 125 || t == 126;
}

bool isStorageType(int t) { return t >= 35 && t <= 37; }

// These are the types for which load fills mSingle. A type added here without a matching branch
// there would report one empty slot.
bool isSingleSlotType(int t) {
    return isProducerType(t) || t == 61 || t == 62 || t == 63;
}

bool isPartType(int t) { return (t >= 110 && t <= 114) || (t >= 181 && t <= 190); }
}

// The storage record is owned through a unique_ptr, so copying has to clone it; two records never
// share one.
eThreadBuilding::eThreadBuilding(const eThreadBuilding& other)
    : mType(other.mType), mRect(other.mRect), mVacancies(other.mVacancies),
      mFlagA(other.mFlagA), mFlagB(other.mFlagB), mSingle(other.mSingle),
      mStorage(other.mStorage ? std::make_unique<eStorage>(*other.mStorage) : nullptr) {}

eThreadBuilding& eThreadBuilding::operator=(const eThreadBuilding& other) {
    if(this == &other) return *this;
    // The clone is made before anything of this record changes, so a failed allocation leaves it
    // as it was. The move that follows only hands over the pointer.
    eThreadBuilding copy(other);
    *this = std::move(copy);
    return *this;
}

void eThreadBuilding::clear() {
    mType = eBuildingType::noBuilding;
    mRect = {0, 0, 0, 0};
    mVacancies = 0;
    mFlagA = false;
    mFlagB = false;
    mSingle = {};
    mStorage.reset();
}

// Sets the storage record but not the type: until the type is 35 to 37 as well, slots can be read
// while spaceFor still gives 0. Slots past the clamped count are stored, but slot() returns them
// as empty.
void eThreadBuilding::setStorage(int slotCount, const std::array<eSlot, sMaxStorageSlots>& slots,
                                 int acceptedMask, int getMask, int emptyMask,
                                 const std::map<int, int>& maxCounts) {
    if(!mStorage) mStorage = std::make_unique<eStorage>();
    mStorage->slotCount = std::clamp(slotCount, 0, sMaxStorageSlots);
    mStorage->slots = slots;
    mStorage->acceptedMask = acceptedMask;
    mStorage->getMask = getMask;
    mStorage->emptyMask = emptyMask;
    mStorage->maxCounts = maxCounts;
}

// A storage type without a storage record has 0 slots, which is why holdsGoods tests the type as
// well.
int eThreadBuilding::slotCount() const {
    if(mStorage) return mStorage->slotCount;
    return isSingleSlotType(static_cast<int>(mType)) ? 1 : 0;
}

bool eThreadBuilding::holdsGoods() const {
    return isStorageType(static_cast<int>(mType)) || slotCount() > 0;
}

bool eThreadBuilding::holdsGoodsType(eBuildingType type) {
    const int t = static_cast<int>(type);
    return isStorageType(t) || isSingleSlotType(t);
}

eThreadBuilding::eSlot eThreadBuilding::slot(int i) const {
    if(i < 0 || i >= slotCount()) return {};
    if(mStorage) return mStorage->slots[i];
    return mSingle;
}

// A result of 0 can mean either no storage record or no entry for the good.
int eThreadBuilding::maxCount(eResourceType type) const {
    if(!mStorage) return 0;
    const auto it = mStorage->maxCounts.find(type);
    return it == mStorage->maxCounts.end() ? 0 : it->second;
}

int eThreadBuilding::spaceFor(eResourceType goods) const {
    if(!mStorage || !isStorageType(static_cast<int>(mType))) return 0;
    // Presents the copied slots as count and type pairs, the form in which storageSpaceFor reads
    // them.
    const auto slotAt = [this](int i) {
        const eSlot& s = mStorage->slots[i];
        return std::pair<int, eResourceType>(s.count, s.type);
    };
    return storageSpaceFor(goods, mStorage->acceptedMask, mStorage->slotCount, slotAt,
                           mStorage->maxCounts);
}

void eThreadBuilding::load(const eBuilding* building) {
    // A store's record is kept for the store read next, so that refreshing
    // a copy does not allocate it and its maxima anew for every store tile.
    std::unique_ptr<eStorage> kept = std::move(mStorage);
    // The storage record was moved out just before, so this reset does not free it. If the new
    // building is not a storage, the kept record is freed on return.
    clear();
    if(!building) return;
    mType = building->type();
    mRect = building->tileRect();
    const int t = static_cast<int>(mType);
    if(t == 2 || t == 3) {
        // Houses: the capacity at the house's level minus its residents.
        if(const auto h = dynamic_cast<const eHouseBase*>(building)) mVacancies = h->vacancies();
    } else if(t >= 18 && t <= 20) {
        // When the cast fails, the field keeps its cleared value; the other branches rely on this
        // too.
        if(const auto a = dynamic_cast<const eAnimalBuilding*>(building)) {
            mFlagB = a->animal() != nullptr;
        }
    } else if(t >= 21 && t <= 23) {
        // Grove plants: whether a grower has tended them.
        if(const auto r = dynamic_cast<const eResourceBuilding*>(building)) {
            mFlagB = r->tended();
        }
    } else if(isProducerType(t)) {
        // Producers: the produced good and the amount held.
        if(const auto p = dynamic_cast<const eResourceBuildingBase*>(building)) {
            mSingle = {p->resourceCount(), p->resourceType()};
        }
    } else if(isStorageType(t)) {
        if(const auto s = dynamic_cast<const eStorageBuilding*>(building)) {
            mStorage = kept ? std::move(kept) : std::make_unique<eStorage>();
            // Bounds the loop below to the fixed array: a count of 20 is read as 15, a negative
            // one as 0.
            const int n = std::clamp(s->spaceCount(), 0, sMaxStorageSlots);
            mStorage->slotCount = n;
            // A reused record still has the previous store's slots, so those from n onwards must
            // be emptied.
            mStorage->slots = {};
            for(int i = 0; i < n; i++) mStorage->slots[i] = {s->counts()[i], s->resources()[i]};
            mStorage->acceptedMask = s->acceptMask();
            mStorage->getMask = s->getMask();
            mStorage->emptyMask = s->emptyMask();
            // The same goods as last time: only the values change.
            auto& maxima = mStorage->maxCounts;
            const auto& source = s->maxCounts();
            // The sizes are compared first because std::equal walks source for as many entries as
            // maxima has. Keys 1 and 4 against 1 and 4 match, so only the limits are overwritten;
            // 1 and 4 against 1 and 8 rebuild the map.
            const bool sameKeys =
                maxima.size() == source.size() &&
                std::equal(maxima.begin(), maxima.end(), source.begin(),
                           [](const auto& a, const auto& b) { return a.first == b.first; });
            if(sameKeys) {
                // Both maps are walked in step, which is valid only because their keys were just
                // found equal in this order.
                auto it = source.begin();
                for(auto& entry : maxima) entry.second = (it++)->second;
            } else {
                maxima.clear();
                for(const auto& [type, max] : source) maxima[type] = max;
            }
        }
    } else if(t == 61 || t == 62) {
        // Horse ranch and its enclosure: horses and their number.
        mSingle.type = eResourceType::horse;
        if(const auto r = dynamic_cast<const eBuildingWithResource*>(building)) {
            mSingle.count = r->count(eResourceType::horse);
        }
    } else if(t == 63) {
        // Chariot factory: chariots and the smaller of its two counts.
        mSingle.type = eResourceType::chariot;
        if(const auto f = dynamic_cast<const eBuildingWithResource*>(building)) {
            mSingle.count = f->count(eResourceType::chariot);
        }
    } else if(isPartType(t)) {
        if(const auto p = dynamic_cast<const eSanctBuilding*>(building)) {
            mFlagB = p->finished();
            // canBeWorkedOn already refuses a blocked part; a part an
            // artisan works on is taken.
            mFlagA = p->canBeWorkedOn() && !p->workedOn();
            // A pyramid building part waits too while the element it
            // belongs to is blocked.
            if(const auto part = dynamic_cast<const ePyramidBuildingPart*>(building)) {
                const ePyramidElement* const main = part->mainElement();
                // This can only turn the flag off; a part without a main element keeps the value
                // computed above.
                if(main && main->blocked()) mFlagA = false;
            }
        }
    }
}
