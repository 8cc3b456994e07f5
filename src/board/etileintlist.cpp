/*
 * Holds a short list of ints either in place or in a heap vector that the list owns, and lets the
 * count alone decide which union member is in use: up to eight values lie in mInline, more lie
 * behind mHeap. Copying values goes through assign(), moving through take(), and both rely on
 * release() to free an old heap list before the union is overwritten. A count below 0 marks a free
 * table slot and is carried over by copies and moves as it is.
 */
#include "board/etileintlist.h"

#include <algorithm>

eTileIntList::eTileIntList(std::initializer_list<int> values) : mInline{} {
    assign(values.begin(), values.size());
}

eTileIntList::eTileIntList(const std::vector<int>& values) : mInline{} {
    assign(values.data(), values.size());
}

eTileIntList::eTileIntList(const eTileIntList& other) : mInline{} {
    // A negative count must not reach assign(): size() would turn it into a huge length.
    if(other.mCount < 0) mCount = other.mCount;
    else assign(other.data(), other.size());
}

eTileIntList::eTileIntList(eTileIntList&& other) noexcept : mInline{} { take(other); }

eTileIntList::~eTileIntList() { release(); }

eTileIntList& eTileIntList::operator=(const eTileIntList& other) {
    if(this == &other) return *this;
    if(other.mCount < 0) {
        release();
        mCount = other.mCount;
    } else {
        assign(other.data(), other.size());
    }
    return *this;
}

eTileIntList& eTileIntList::operator=(eTileIntList&& other) noexcept {
    if(this == &other) return *this;
    release();
    take(other);
    return *this;
}

eTileIntList& eTileIntList::operator=(std::initializer_list<int> values) {
    assign(values.begin(), values.size());
    return *this;
}

eTileIntList& eTileIntList::operator=(const std::vector<int>& values) {
    assign(values.data(), values.size());
    return *this;
}

bool eTileIntList::operator==(const eTileIntList& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

bool eTileIntList::operator==(const std::vector<int>& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

void eTileIntList::assign(const int* values, size_t n) {
    if(n > 8) {
        // Copied first: values may point into this list.
        auto* const heap = new std::vector<int>(values, values + n);
        release();
        mHeap = heap;
    } else {
        // The values go through a local array because they may lie in this list's own storage,
        // which release() can free. Eight values still fit here; nine take the heap branch.
        std::array<int, 8> in{};
        std::copy(values, values + n, in.begin());
        release();
        mInline = in;
    }
    mCount = static_cast<int32_t>(n);
}

// Overwrites the union without freeing it, so this list must not own a heap vector when called;
// move assignment calls release() first.
void eTileIntList::take(eTileIntList& other) {
    mCount = other.mCount;
    if(other.onHeap()) mHeap = other.mHeap;
    else mInline = other.mInline;
    // Left empty, as a moved-from vector; a free slot stays free.
    if(other.mCount >= 0) other.mCount = 0;
    // The heap pointer now has one owner: other's count of 0 keeps its destructor from deleting
    // it.
    other.mInline = {};
}

void eTileIntList::release() {
    if(onHeap()) {
        delete mHeap;
        mInline = {};
    }
    mCount = 0;
}

void eTileIntList::makeEight() {
    if(onHeap()) {
        // mInline and mHeap share storage, so the first eight values are saved before the pointer
        // is overwritten. A list of ten loses its last two.
        std::array<int, 8> first{};
        std::copy(mHeap->begin(), mHeap->begin() + 8, first.begin());
        delete mHeap;
        mInline = first;
    }
    // Values past the count are already 0.
    mCount = 8;
}
