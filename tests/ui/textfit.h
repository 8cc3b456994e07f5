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
#include "ui/elabelbase.h"
#include "ui/escrollwidget.h"
#include "ui/ewidget.h"

// A text a player cannot read whole: wider or taller than the widget that
// shows it, reaching outside the box that holds it, or outside the window.
struct eTextFitFault {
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
    // Where the root's parent's origin lies in the window, for a root
    // painted away from its place (as a test may paint a lone widget).
    void setOrigin(int x, int y) {
        mOriginX = x;
        mOriginY = y;
    }

    // root may lie anywhere in its window's tree: its ancestors place it
    // and their boxes hold it.
    std::vector<eTextFitFault> run(eWidget* root) {
        mFaults.clear();
        std::vector<eWidget*> ancestors;
        for(eWidget* a = root ? root->parent() : nullptr; a; a = a->parent()) ancestors.insert(ancestors.begin(), a);
        std::vector<eFrame> frames;
        int x = mOriginX;
        int y = mOriginY;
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

    void add(const eWidget* w, const std::string& text, const std::string& where, const std::string& problem) {
        mFaults.push_back({w, text, where, problem});
    }

    void check(eWidget* w, int x, int y, const std::vector<eFrame>& frames, const std::string& where) {
        auto* const label = dynamic_cast<eLabelBase*>(w);
        if(!label || label->text().empty()) return;
        const std::shared_ptr<eTexture> tex = label->texture();
        if(!tex) return;
        const int tw = tex->width();
        const int th = tex->height();
        if(tw > w->width() || th > w->height()) {
            add(w, label->text(), where,
                "text " + std::to_string(tw) + "x" + std::to_string(th) + " in a widget of " +
                    std::to_string(w->width()) + "x" + std::to_string(w->height()));
        }
        SDL_Rect r = textFitPlacement(w->width(), w->height(), tw, th, label->alignment());
        r.x += x;
        r.y += y;
        // Only the innermost box that holds it, and any scroll viewport.
        bool viewportSeen = false;
        bool boxSeen = false;
        for(auto f = frames.rbegin(); f != frames.rend(); ++f) {
            if(f->scrollViewport) {
                if(viewportSeen) continue;
                viewportSeen = true;
            } else {
                if(boxSeen) continue;
                boxSeen = true;
            }
            if(!inside(r, f->rect, f->scrollViewport)) {
                add(w, label->text(), where,
                    "text at " + textFitRect(r) + " reaches outside " + f->name + " at " + textFitRect(f->rect));
            }
        }
        bool underViewport = false;
        for(const eFrame& f : frames) underViewport = underViewport || f.scrollViewport;
        if(!inside(r, mWindow, underViewport)) {
            add(w, label->text(), where, "text at " + textFitRect(r) + " reaches outside the window");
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
        if(auto* const scroll = dynamic_cast<eScrollWidget*>(w)) {
            if(eWidget* const content = scroll->content()) {
                frames.push_back({{x, y, w->width(), w->height()}, name, true});
                walk(content, x, y - scroll->scrollOffset(), frames, where);
                frames.pop_back();
            }
        }
        if(box) frames.pop_back();
    }

    SDL_Rect mWindow;
    int mOriginX = 0;
    int mOriginY = 0;
    std::function<bool(const eWidget*)> mSkip;
    std::vector<eTextFitFault> mFaults;
};

// The faults, one a line, for a failure message.
inline std::string describeTextFitFaults(const std::vector<eTextFitFault>& faults) {
    std::string s;
    for(const eTextFitFault& f : faults) s += "  \"" + f.text + "\" (" + f.where + "): " + f.problem + "\n";
    return s;
}

// Fails the running test with every text of the screen under root (at the
// window's origin) that a player cannot read whole.
inline void expectTextsFit(eWidget* root, int windowWidth, int windowHeight, const std::string& screen,
                           std::function<bool(const eWidget*)> skip = {}) {
    eTextFitCheck check(windowWidth, windowHeight);
    check.setSkip(std::move(skip));
    const std::vector<eTextFitFault> faults = check.run(root);
    EXPECT_TRUE(faults.empty()) << screen << ": texts that do not fit\n" << describeTextFitFaults(faults);
}
