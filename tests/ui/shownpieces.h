#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "textfit.h"
#include "textures/etexture.h"
#include "ui/ebuttonbase.h"
#include "ui/elabel.h"
#include "ui/ewidget.h"
#include "widgetsearch.h"

// What a player sees of a dialog piece by piece: every visible button as
// its whole rectangle with whatever text it draws beyond it, and every
// other label as the text or picture it draws (a label is often wider than
// its text; a text may also reach past its label). In window pixels.
struct eShownPiece {
    const eWidget* widget = nullptr;
    SDL_Rect rect{0, 0, 0, 0};
};

namespace shownpieces {

inline void collect(eWidget* w, int parentX, int parentY, std::vector<eShownPiece>& pieces) {
    if(!w || !w->isVisible()) return;
    const int x = parentX + w->x();
    const int y = parentY + w->y();
    if(auto* const label = dynamic_cast<eLabel*>(w)) {
        const std::shared_ptr<eTexture> tex = label->texture();
        const bool button = dynamic_cast<const eButtonBase*>(w) != nullptr;
        SDL_Rect drawn{0, 0, 0, 0};
        if(tex) {
            drawn = textFitPlacement(w->width(), w->height(), tex->width(), tex->height(), label->alignment());
            drawn.x += x;
            drawn.y += y;
        }
        if(button) {
            SDL_Rect whole{x, y, w->width(), w->height()};
            if(tex) SDL_UnionRect(&whole, &drawn, &whole);
            pieces.push_back({w, whole});
            return;
        }
        if(tex) pieces.push_back({w, drawn});
    }
    for(eWidget* const child : w->children()) collect(child, x, y, pieces);
}

inline bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

inline std::string describe(const eShownPiece& p) {
    std::string s = textFitClassName(p.widget);
    if(auto* const label = dynamic_cast<const eLabel*>(p.widget); label && !label->text().empty()) {
        s += " \"" + label->text() + "\"";
    }
    return s + " at " + textFitRect(p.rect);
}

} // namespace shownpieces

// The pieces of the tree under root, which lies where its ancestors put it.
inline std::vector<eShownPiece> shownPieces(eWidget* root) {
    std::vector<eShownPiece> pieces;
    if(!root) return pieces;
    const SDL_Point at = positionIn(root->parent(), nullptr);
    shownpieces::collect(root, at.x, at.y, pieces);
    return pieces;
}

// Every piece of box that reaches outside the box or the window of
// windowWidth x windowHeight, and every two pieces that overlap, one a
// line; empty when all is well.
inline std::string shownPieceFaults(eWidget* box, int windowWidth, int windowHeight) {
    using namespace shownpieces;
    const std::vector<eShownPiece> pieces = shownPieces(box);
    const SDL_Point at = positionIn(box, nullptr);
    const SDL_Rect boxRect{at.x, at.y, box->width(), box->height()};
    const SDL_Rect window{0, 0, windowWidth, windowHeight};
    std::string faults;
    if(!inside(boxRect, window)) faults += "  the box at " + textFitRect(boxRect) + " reaches outside the window\n";
    for(size_t i = 0; i < pieces.size(); i++) {
        const eShownPiece& p = pieces[i];
        if(!inside(p.rect, boxRect)) faults += "  " + describe(p) + " reaches outside the box at " + textFitRect(boxRect) + "\n";
        if(!inside(p.rect, window)) faults += "  " + describe(p) + " reaches outside the window\n";
        for(size_t j = i + 1; j < pieces.size(); j++) {
            if(SDL_HasIntersection(&p.rect, &pieces[j].rect)) {
                faults += "  " + describe(p) + " overlaps " + describe(pieces[j]) + "\n";
            }
        }
    }
    return faults;
}
