#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "textures/etexture.h"
#include "ui/ealignment.h"
#include "ui/elabel.h"
#include "ui/elabelbase.h"
#include "ui/escrollwidget.h"
#include "ui/ewidget.h"

// Where a text does not fit.
enum class eTextFitKind {
    // Wider or taller than the widget that shows it.
    widget,
    // Reaching outside the box that holds it.
    box,
    // Reaching outside the window.
    window
};

// A text that does not fit: wider or taller than the widget that shows it,
// reaching outside the box that holds it, or outside the window.
struct eTextFitFault {
    eTextFitKind kind = eTextFitKind::widget;
    const eWidget* widget = nullptr;
    std::string text;
    // The widget's class and those of its ancestors, the widget first.
    std::string where;
    std::string problem;
};

// The class name of a widget, as a reader of a report wants it.
inline std::string textFitClassName(const eWidget* w) {
    const char* const mangled = typeid(*w).name();
    int status = 0;
    char* const plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

// Where the painter puts a texture of tw x th in a widget of w x h with the
// label's alignment (ePainter::drawTextureInRect), in the widget's pixels.
inline SDL_Rect textFitPlacement(int w, int h, int tw, int th, eAlignment a) {
    SDL_Rect r{0, 0, tw, th};
    if(hasAlignment(a, eAlignment::right)) r.x = w - tw;
    else if(hasAlignment(a, eAlignment::hcenter)) r.x = (w - tw) / 2;
    if(hasAlignment(a, eAlignment::bottom)) r.y = h - th;
    else if(hasAlignment(a, eAlignment::vcenter)) r.y = (h - th) / 2;
    return r;
}

inline std::string textFitRect(const SDL_Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ") " << r.w << "x" << r.h;
    return s.str();
}

// Walks the visible tree under root, which lies at the window's (0, 0), as
// it is painted, and reports every label, button, framed label or line edit
// whose text:
// - is wider or taller than the widget (it spills over its look);
// - reaches outside the nearest enclosing widget that is more than a plain
//   eWidget (plain widgets are layout boxes with no look of their own; a
//   point-like anchor never counts), or outside a scroll viewport to the
//   left or right (the viewport clips; rows scrolled out vertically are fine);
// - reaches outside the window of windowWidth x windowHeight.
// skip, when given, leaves out a widget and its subtree (for a text that the
// screen deliberately draws elsewhere).
class eTextFitCheck {
public:
    eTextFitCheck(int windowWidth, int windowHeight) : mWindow{0, 0, windowWidth, windowHeight} {}

    void setSkip(std::function<bool(const eWidget*)> skip) { mSkip = std::move(skip); }

    // root may lie anywhere in its window's tree: its ancestors place it
    // and their boxes hold it.
    std::vector<eTextFitFault> run(eWidget* root) {
        mFaults.clear();
        std::vector<eWidget*> ancestors;
        for(eWidget* a = root ? root->parent() : nullptr; a; a = a->parent()) ancestors.insert(ancestors.begin(), a);
        std::vector<eFrame> frames;
        int x = 0;
        int y = 0;
        for(eWidget* const a : ancestors) {
            x += a->x();
            y += a->y();
            if(typeid(*a) != typeid(eWidget) && a->width() > 0 && a->height() > 0) {
                frames.push_back({{x, y, a->width(), a->height()}, textFitClassName(a), false});
            }
        }
        walk(root, x, y, frames, std::string());
        return mFaults;
    }

private:
    // A box that a text must stay in: in window pixels, with whether it
    // clips vertically scrolled rows (only the horizontal extent counts).
    struct eFrame {
        SDL_Rect rect;
        std::string name;
        bool scrollViewport;
    };

    static bool inside(const SDL_Rect& inner, const SDL_Rect& outer, bool horizontalOnly) {
        if(inner.x < outer.x || inner.x + inner.w > outer.x + outer.w) return false;
        if(horizontalOnly) return true;
        return inner.y >= outer.y && inner.y + inner.h <= outer.y + outer.h;
    }

    void add(eTextFitKind kind, const eWidget* w, const std::string& text, const std::string& where,
             const std::string& problem) {
        mFaults.push_back({kind, w, text, where, problem});
    }

    void check(eWidget* w, int x, int y, const std::vector<eFrame>& frames, const std::string& where) {
        auto* const label = dynamic_cast<eLabelBase*>(w);
        if(!label || label->text().empty()) return;
        const std::shared_ptr<eTexture> tex = label->texture();
        if(!tex) return;
        // The glyphs lie one pixel right of and below their shadow, which
        // may go one pixel over.
        const int tw = tex->width() - 1;
        const int th = tex->height() - 1;
        if(tw > w->width() || th > w->height()) {
            add(eTextFitKind::widget, w, label->text(), where,
                "text " + std::to_string(tw) + "x" + std::to_string(th) + " in a widget of " +
                    std::to_string(w->width()) + "x" + std::to_string(w->height()));
        }
        SDL_Rect r = textFitPlacement(w->width(), w->height(), tw + 1, th + 1, label->alignment());
        r = {r.x + x + 1, r.y + y + 1, tw, th};
        // The innermost box that holds it and the innermost scroll
        // viewport; a box outside the viewport counts left and right only,
        // as rows scrolled away are meant to leave it.
        int viewport = -1;
        for(int i = static_cast<int>(frames.size()) - 1; i >= 0 && viewport < 0; i--) {
            if(frames[static_cast<size_t>(i)].scrollViewport) viewport = i;
        }
        int box = -1;
        for(int i = static_cast<int>(frames.size()) - 1; i >= 0 && box < 0; i--) {
            if(!frames[static_cast<size_t>(i)].scrollViewport) box = i;
        }
        for(const int i : {box, viewport}) {
            if(i < 0) continue;
            const eFrame& f = frames[static_cast<size_t>(i)];
            if(!inside(r, f.rect, i <= viewport)) {
                add(eTextFitKind::box, w, label->text(), where,
                    "text at " + textFitRect(r) + " reaches outside " + f.name + " at " + textFitRect(f.rect));
            }
        }
        if(!inside(r, mWindow, viewport >= 0)) {
            add(eTextFitKind::window, w, label->text(), where,
                "text at " + textFitRect(r) + " reaches outside the window");
        }
    }

    void walk(eWidget* w, int parentX, int parentY, std::vector<eFrame>& frames, const std::string& path) {
        if(!w || !w->isVisible()) return;
        if(mSkip && mSkip(w)) return;
        const int x = parentX + w->x();
        const int y = parentY + w->y();
        const std::string name = textFitClassName(w);
        // The widget and its three nearest ancestors name the place.
        std::string where = name;
        for(size_t i = 0, n = 0; i < path.size() && n < 3; n++) {
            const size_t next = path.find(" < ", i);
            where += " < " + path.substr(i, next == std::string::npos ? std::string::npos : next - i);
            if(next == std::string::npos) break;
            i = next + 3;
        }
        check(w, x, y, frames, where);

        const bool plain = typeid(*w) == typeid(eWidget);
        const bool box = !plain && w->width() > 0 && w->height() > 0;
        if(box) frames.push_back({{x, y, w->width(), w->height()}, name, false});
        for(eWidget* child : w->children()) walk(child, x, y, frames, where);
        if(box) frames.pop_back();
        // The content is drawn through the viewport alone, which clips it.
        if(auto* const scroll = dynamic_cast<eScrollWidget*>(w)) {
            if(eWidget* const content = scroll->content()) {
                frames.push_back({{x, y, w->width(), w->height()}, name, true});
                walk(content, x, y - scroll->scrollOffset(), frames, where);
                frames.pop_back();
            }
        }
    }

    SDL_Rect mWindow;
    std::function<bool(const eWidget*)> mSkip;
    std::vector<eTextFitFault> mFaults;
};

// The faults, one a line, for a failure message.
inline std::string describeTextFitFaults(const std::vector<eTextFitFault>& faults) {
    std::string s;
    for(const eTextFitFault& f : faults) s += "  \"" + f.text + "\" (" + f.where + "): " + f.problem + "\n";
    return s;
}

// Whether a fault leaves the text unreadable: anything past its box or the
// window, and a text wider than a widget that draws a look of its own (a
// button's picture or strip, a frame). A plain label draws its text alone,
// centred on itself however wide: that text reads whole while it stays in
// its box (a label a layout keeps at the size of a shorter text).
inline bool textFitUnreadable(const eTextFitFault& f) {
    return f.kind != eTextFitKind::widget || typeid(*f.widget) != typeid(eLabel);
}

// Texts the generated interface pictures leave too little room for: the
// label of a view-mode button over its 32 x 20 picture, and those of the
// world menu's picture buttons over their 80 x 30 pictures. They read over
// the panel around the picture; the room would come from larger pictures.
inline bool textFitOnSmallPicture(const eWidget* w) {
    const eWidget* const p = w->parent();
    if(!p || typeid(*w) != typeid(eLabel)) return false;
    const std::string parent = textFitClassName(p);
    if(parent == "eViewModeButton") return true;
    return parent == "eButton" && p->parent() && textFitClassName(p->parent()) == "eWorldMenu";
}

// Fails the running test with every text of the screen under root (at the
// window's origin) that a player cannot read whole, leaving out those of
// skip's widgets and those on the small pictures above.
inline void expectTextsFit(eWidget* root, int windowWidth, int windowHeight, const std::string& screen,
                           std::function<bool(const eWidget*)> skip = {}) {
    eTextFitCheck check(windowWidth, windowHeight);
    check.setSkip([skip](const eWidget* w) { return textFitOnSmallPicture(w) || (skip && skip(w)); });
    std::vector<eTextFitFault> faults = check.run(root);
    std::erase_if(faults, [](const eTextFitFault& f) { return !textFitUnreadable(f); });
    EXPECT_TRUE(faults.empty()) << screen << ": texts that do not fit\n" << describeTextFitFaults(faults);
}
