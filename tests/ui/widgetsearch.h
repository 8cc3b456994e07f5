#pragma once

#include <string>
#include <vector>

#include "ui/elabelbase.h"
#include "ui/ewidget.h"

// Every widget of type T in the tree under root (root included), depth
// first in child order.
template <typename T>
std::vector<T*> findWidgets(eWidget* root) {
    std::vector<T*> found;
    if(auto* const t = dynamic_cast<T*>(root)) found.push_back(t);
    for(eWidget* child : root->children()) {
        for(T* t : findWidgets<T>(child)) found.push_back(t);
    }
    return found;
}

// The first widget of type T under root whose text is text; null when none.
template <typename T>
T* findWithText(eWidget* root, const std::string& text) {
    for(T* t : findWidgets<T>(root)) {
        if(t->text() == text) return t;
    }
    return nullptr;
}

// The widget's position in root's coordinates.
inline SDL_Point positionIn(const eWidget* w, const eWidget* root) {
    SDL_Point p{0, 0};
    for(; w && w != root; w = w->parent()) {
        p.x += w->x();
        p.y += w->y();
    }
    return p;
}
