#pragma once

#include <algorithm>
#include <vector>

// Removes the first element of list equal to item; whether there was one.
// The order of the other elements is kept.
template <typename T, typename U>
bool eraseFirst(std::vector<T>& list, const U& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if(it == list.end()) return false;
    list.erase(it);
    return true;
}
