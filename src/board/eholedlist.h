#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A list of pointers in the order they joined, from which a member leaves
// without a search through the whole list: each member keeps the number it
// joined with (Key()(item) gives that uint64_t by reference, 0 while it is no
// member), the numbers grow along the list and sit in an array of their own,
// so a member is found by bisecting that array without touching the other
// members. A member that leaves leaves a null; the gaps close, the order
// kept, before the list is read whole or once they make half of it.
template <typename T, typename Key>
class eHoledList {
public:
    void add(T* item) {
        sync();
        Key()(item) = ++mLast;
        mItems.push_back(item);
        mKeys.push_back(mLast);
    }

    // Whether it was a member.
    bool remove(T* item) {
        sync();
        uint64_t& key = Key()(item);
        if(key == 0) return false;
        const auto k = std::lower_bound(mKeys.begin(), mKeys.end(), key);
        size_t i = static_cast<size_t>(k - mKeys.begin());
        if(k == mKeys.end() || *k != key || mItems[i] != item) {
            // The list was reordered through list(): searched for.
            const auto it = std::find(mItems.begin(), mItems.end(), item);
            if(it == mItems.end()) return false;
            i = static_cast<size_t>(it - mItems.begin());
        }
        mItems[i] = nullptr;
        key = 0;
        mGaps++;
        if(mGaps * 2 > mItems.size()) close();
        return true;
    }

    // Every member in order, without gaps. Members may be added or removed
    // through it directly; they are numbered again at the next change.
    std::vector<T*>& list() {
        close();
        return mItems;
    }
    const std::vector<T*>& list() const {
        close();
        return mItems;
    }
    size_t size() const { return mItems.size() - mGaps; }

private:
    void close() const {
        if(mGaps == 0) return;
        size_t n = 0;
        for(size_t i = 0; i < mItems.size(); i++) {
            if(!mItems[i]) continue;
            mItems[n] = mItems[i];
            mKeys[n] = mKeys[i];
            n++;
        }
        mItems.resize(n);
        mKeys.resize(n);
        mGaps = 0;
    }
    // After a change through list(): every member numbered again.
    void sync() {
        if(mKeys.size() == mItems.size()) return;
        close();
        mKeys.resize(mItems.size());
        for(size_t i = 0; i < mItems.size(); i++) {
            mKeys[i] = ++mLast;
            Key()(mItems[i]) = mLast;
        }
    }

    mutable std::vector<T*> mItems;
    mutable std::vector<uint64_t> mKeys;
    mutable size_t mGaps = 0;
    uint64_t mLast = 0;
};
