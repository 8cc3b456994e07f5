#pragma once

#include <string>
#include <vector>

#include "ui/eeventbackground.h"
#include "ui/elabelbase.h"
#include "ui/ewidget.h"

// Every widget of type T in the tree under root (root included), depth
// first in child order.
template <typename T>
std::vector<T*> findWidgets(eWidget* root) {
    std::vector<T*> found;
    // A root the test did not find holds nothing: the test's own checks of
    // what it looked for fail, where a walk from null would crash.
    if(!root) return found;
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

// The dialogs shown over a screen (the children of its event backgrounds),
// bottom to top; none without a screen. With skipGoing, the backgrounds
// and dialogs deleted later are left out.
inline std::vector<eWidget*> dialogsOver(const eWidget* screen, bool skipGoing = false) {
    std::vector<eWidget*> shown;
    if(!screen) return shown;
    for(eWidget* const c : screen->children()) {
        if(!dynamic_cast<eEventBackground*>(c) || (skipGoing && c->deletePending())) continue;
        for(eWidget* const d : c->children()) {
            if(!skipGoing || !d->deletePending()) shown.push_back(d);
        }
    }
    return shown;
}

// The top dialog over a screen; null without one.
inline eWidget* topDialogOver(const eWidget* screen) {
    const std::vector<eWidget*> shown = dialogsOver(screen);
    return shown.empty() ? nullptr : shown.back();
}
