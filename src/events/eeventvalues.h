#pragma once

#include <array>
#include <functional>
#include <memory>

#include "board/ecityid.h"
#include "board/eresourcetype.h"

class eGameBoard;
class eWorldCity;

// The settings an event kind mixes in besides eGameEvent: what the
// scenario author set and the value chosen from it when the event fires.

// A world city chosen from a range of city ids.
class eCityEventValue {
public:
    explicit eCityEventValue(eGameBoard* board) : mBoard(board) {}

    const std::shared_ptr<eWorldCity>& city() const { return mCity; }
    // The city becomes the given one and the range its id alone; an empty
    // pointer sets both ends of the range to -1.
    void setCity(const std::shared_ptr<eWorldCity>& city);
    eCityId minCityId() const { return mMinId; }
    eCityId maxCityId() const { return mMaxId; }

private:
    std::shared_ptr<eWorldCity> mCity;
    eCityId mMinId = -1;
    eCityId mMaxId = -1;
    eGameBoard* mBoard;
    std::function<bool(eWorldCity&)> mPredicate;
};

// An amount chosen from a range.
class eCountEventValue {
public:
    eCountEventValue(int minCount, int maxCount, int count)
        : mMin(minCount), mMax(maxCount), mCount(count) {}

    int minCount() const { return mMin; }
    int maxCount() const { return mMax; }
    int count() const { return mCount; }
    void setCount(int c) { mCount = c; }

private:
    int mMin;
    int mMax;
    int mCount;
};

// A resource chosen from three choices (0 is an empty slot).
class eResourceEventValue {
public:
    virtual ~eResourceEventValue() = default;

    const std::array<eResourceType, 3>& resources() const { return mResources; }
    eResourceType resource() const { return mResource; }
    void setResource(eResourceType r) { mResource = r; }

private:
    std::array<eResourceType, 3> mResources{eResourceType::fleece, eResourceType::none,
                                            eResourceType::none};
    eResourceType mResource = eResourceType::fleece;
};
