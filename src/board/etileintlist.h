#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The list of counters kept for one tile. Up to eight values (the usual
// case: one per direction) are held in place; a longer list, which only a
// damaged file gives, lives on the heap.
class eTileIntList {
public:
    using value_type = int;
    using iterator = int*;
    using const_iterator = const int*;

    eTileIntList() : mInline{} {}
    eTileIntList(std::initializer_list<int> values);
    eTileIntList(const std::vector<int>& values);
    eTileIntList(const eTileIntList& other);
    eTileIntList(eTileIntList&& other) noexcept;
    ~eTileIntList();

    eTileIntList& operator=(const eTileIntList& other);
    eTileIntList& operator=(eTileIntList&& other) noexcept;
    eTileIntList& operator=(std::initializer_list<int> values);
    eTileIntList& operator=(const std::vector<int>& values);

    size_t size() const { return static_cast<size_t>(mCount); }
    bool empty() const { return mCount == 0; }
    int* data() { return onHeap() ? mHeap->data() : mInline.data(); }
    const int* data() const { return onHeap() ? mHeap->data() : mInline.data(); }
    int* begin() { return data(); }
    int* end() { return data() + size(); }
    const int* begin() const { return data(); }
    const int* end() const { return data() + size(); }
    int& operator[](size_t i) { return data()[i]; }
    int operator[](size_t i) const { return data()[i]; }

    // Exactly eight values: a shorter list is padded with 0, a longer one
    // cut after its eighth.
    std::array<int, 8>& eight() {
        if(mCount != 8) makeEight();
        return mInline;
    }

    bool operator==(const eTileIntList& other) const;
    bool operator==(const std::vector<int>& other) const;

private:
    friend class eTileIntListMap;

    bool onHeap() const { return mCount > 8; }
    void assign(const int* values, size_t n);
    void release();
    // Takes other's values (its heap list included), leaving it empty.
    void take(eTileIntList& other);
    void makeEight();

    // Below 0 only in the free slots of eTileIntListMap.
    int32_t mCount = 0;
    union {
        // Unused values are 0.
        std::array<int, 8> mInline;
        std::vector<int>* mHeap;
    };
};
