#pragma once

#include <array>
#include <map>
#include <memory>

#include <SDL_rect.h>

#include "board/eresourcetype.h"
#include "buildings/ebuildingtype.h"

class eBuilding;

// A worker's copy of the building on a tile: its type and rectangle, and
// the few fields of its kind that the searches on the workers read.
//
//   types                         copied
//   2, 3 (houses)                 vacancies
//   18-20 (animal pens)           flagB: an animal is attached
//   21-23 (resource buildings)    flagB: tended
//   producers                     one slot: produced good and amount held
//   35-37 (storages)              slots, accepted mask, get and empty masks,
//                                 per-good limits
//   61, 62 (horse ranch)          one slot: horses and their number
//   63 (chariot factory)          one slot: chariots and the smaller count
//   110-114, 181-190 (parts)      flagB: finished; flagA: can be worked on
//                                 and nobody works on it
class eThreadBuilding {
public:
    // Goods held in one space.
    struct eSlot {
        int count = 0;
        eResourceType type = eResourceType::none;
    };
    static constexpr int sMaxStorageSlots = 15;

    eThreadBuilding() = default;
    eThreadBuilding(const eThreadBuilding& other);
    eThreadBuilding& operator=(const eThreadBuilding& other);
    eThreadBuilding(eThreadBuilding&&) noexcept = default;
    eThreadBuilding& operator=(eThreadBuilding&&) noexcept = default;

    // Back to "no building" (type -1, everything zero).
    void clear();
    // Clears the record and fills it from a live building (main thread);
    // a null building leaves it cleared.
    void load(const eBuilding* building);

    eBuildingType type() const { return mType; }
    const SDL_Rect& rect() const { return mRect; }
    int vacancies() const { return mVacancies; }
    bool flagA() const { return mFlagA; }
    bool flagB() const { return mFlagB; }

    // Spaces in use: the storage's slot count, 1 for the kinds with one
    // slot, else 0.
    int slotCount() const;
    // Whether goods can be fetched from or taken to it: a storage (35-37)
    // or a kind with spaces.
    bool holdsGoods() const;
    // Whether a building of the type holds goods in its copy.
    static bool holdsGoodsType(eBuildingType type);
    // A space (0 <= i < slotCount()); an empty slot otherwise.
    eSlot slot(int i) const;
    // Storages only (0 or empty otherwise).
    int acceptedMask() const { return mStorage ? mStorage->acceptedMask : 0; }
    int getMask() const { return mStorage ? mStorage->getMask : 0; }
    int emptyMask() const { return mStorage ? mStorage->emptyMask : 0; }
    // Per-good limit of a storage; 0 when it has none for the good.
    int maxCount(eResourceType type) const;

    // For storages (35-37) whose accepted mask shares a bit with goods:
    // the units of goods they can still take, by the storage-space rule
    // applied to the copied spaces and limits; 0 otherwise.
    int spaceFor(eResourceType goods) const;

    // Setters for the loaders of each building kind and for tests.
    void setType(eBuildingType type) { mType = type; }
    void setRect(const SDL_Rect& rect) { mRect = rect; }
    void setVacancies(int v) { mVacancies = v; }
    void setFlagA(bool f) { mFlagA = f; }
    void setFlagB(bool f) { mFlagB = f; }
    void setSingleSlot(eResourceType type, int count) { mSingle = {count, type}; }
    void setStorage(int slotCount, const std::array<eSlot, sMaxStorageSlots>& slots,
                    int acceptedMask, int getMask, int emptyMask,
                    const std::map<int, int>& maxCounts);

private:
    struct eStorage {
        int slotCount = 0;
        std::array<eSlot, sMaxStorageSlots> slots{};
        int acceptedMask = 0;
        int getMask = 0;
        int emptyMask = 0;
        std::map<int, int> maxCounts;
    };

    eBuildingType mType = eBuildingType::noBuilding;
    SDL_Rect mRect{0, 0, 0, 0};
    int mVacancies = 0;
    bool mFlagA = false;
    bool mFlagB = false;
    eSlot mSingle;
    // Only storages carry this record, so that the many tiles without one
    // stay small.
    std::unique_ptr<eStorage> mStorage;
};
