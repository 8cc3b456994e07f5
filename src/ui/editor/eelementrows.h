#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ui/ebuttonslist.h"

// The editor's lists of shared elements (events, goals) that reach their
// elements through a getter, one row per element.

template <typename T>
using eElementsGetter = std::function<std::vector<std::shared_ptr<T>>()>;
template <typename T>
using eElementAction = std::function<void(const std::shared_ptr<T>&)>;

// The element of row in what get returns now; null past its end or
// without get.
template <typename T>
std::shared_ptr<T> elementOfRow(const eElementsGetter<T>& get, int row) {
    if(!get) return nullptr;
    const auto elements = get();
    if(row < 0 || row >= static_cast<int>(elements.size())) return nullptr;
    return elements[static_cast<size_t>(row)];
}

// A row press opens its element; a removed row (the list has taken it away
// already) hands its element to remove. Rows stand in list order because
// they are only ever appended.
template <typename T>
void wireElementRows(eScrollButtonsList* list, const eElementsGetter<T>& get,
                     const eElementAction<T>& open, const eElementAction<T>& remove) {
    list->setButtonPressAction([get, open](int row) {
        const auto e = elementOfRow(get, row);
        if(e && open) open(e);
    });
    list->setButtonRemoveAction([get, remove](int row) {
        const auto e = elementOfRow(get, row);
        if(e && remove) remove(e);
    });
}

// Takes the first element that is this very object out of the list;
// nothing when it is not there.
template <typename T>
void eraseFirst(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& element) {
    const auto it = std::find(list.begin(), list.end(), element);
    if(it != list.end()) list.erase(it);
}
