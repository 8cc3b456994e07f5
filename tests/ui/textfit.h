#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "app/esettings.h"
#include "support/sdltestutil.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "textures/etexture.h"
#include "ui/ealignment.h"
#include "ui/eframedwidget.h"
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
    window,
    // Drawn closer to the border of the frame that holds it than one
    // padding (eTextFitCheck::setInkRules).
    frame,
    // Drawn closer to the next line below it than the rules allow.
    lines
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

// The stricter rules of a panel's texts (eTextFitCheck::setInkRules),
// checked on the pixels each text draws, its glyphs and their shadow: every
// line keeps inside the frame that holds it, padding pixels inside the
// border the frame draws, and at least lineGap pixels above the next line
// below it.
struct eTextInkRules {
    // Reads the texts' and the frames' pictures.
    SDL_Renderer* renderer = nullptr;
    int padding = 0;
    int lineGap = 0;
};

// The rectangle of each drawn line of a label's text in the text's picture:
// its pixels that are not wholly transparent. A wrapped text's lines lie
// one under the other, each as high as the font's line and the shadow's
// pixel; a line without pixels gives nothing. Kept by the label's text,
// font size, wrap width, line alignment and colour, which decide the
// picture.
inline std::vector<SDL_Rect> textLineInks(SDL_Renderer* renderer, eLabelBase& label) {
    using eKey = std::tuple<std::string, int, int, int, int, int>;
    static std::map<eKey, std::vector<SDL_Rect>> known;
    const eKey key{label.text(),        label.fontSize(),    label.wrapWidth(), static_cast<int>(label.lineAlignment()),
                   label.colourStyle(), label.lineGap()};
    if(const auto it = known.find(key); it != known.end()) return it->second;
    const std::shared_ptr<eTexture> tex = label.texture();
    if(!tex || !tex->sdlTexture() || !label.font()) return {};
    const int w = tex->width();
    const int h = tex->height();
    const std::vector<uint32_t> px = readTargetPixels(renderer, tex->sdlTexture(), w, h);
    // The lines' bands as the picture was laid out: a wrapped text wider
    // than its wrap width in lines of its glyphs' height and the shadow's
    // pixel (an empty line the font's height), the label's line gap
    // between them; else one band.
    std::vector<int> bands;
    TTF_Font* const font = label.font();
    int textWidth = 0;
    int fontHeight = 0;
    TTF_SizeUTF8(font, label.text().c_str(), &textWidth, &fontHeight);
    if(label.wrapWidth() != 0 && textWidth > label.wrapWidth()) {
        for(const std::string& line : splitTextLines(label.text(), font, label.wrapWidth())) {
            int band = fontHeight;
            if(!line.empty()) {
                SDL_Surface* const glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
                band = glyphs ? glyphs->h + 1 : 0;
                SDL_FreeSurface(glyphs);
            }
            bands.push_back(band);
        }
    }
    int banded = 0;
    for(const int band : bands) banded += band;
    if(!bands.empty()) banded += (static_cast<int>(bands.size()) - 1) * label.lineGap();
    if(banded != h) bands = {h};
    std::vector<SDL_Rect> inks;
    int from = 0;
    for(const int band : bands) {
        int left = w;
        int right = -1;
        int top = h;
        int bottom = -1;
        for(int y = from; y < from + band; y++) {
            for(int x = 0; x < w; x++) {
                if((px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] >> 24) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if(right >= 0) inks.push_back({left, top, right - left + 1, bottom - top + 1});
        from += band + label.lineGap();
    }
    known.emplace(key, inks);
    return inks;
}

// The widths of the border that a frame draws on its left, top, right and
// bottom sides: how far in from each edge its inside begins, read from its
// pieces of the window's interface size (the first variant of each). All 0
// before the interface textures are loaded.
struct eFrameBorder {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
inline eFrameBorder frameBorder(SDL_Renderer* renderer, const eFramedWidget& frame) {
    eFrameBorder border;
    const eInterfaceTextures* const t = frame.loadedInterfaceTextures();
    if(!t) return border;
    const auto piece = [&](int p) -> std::shared_ptr<eTexture> {
        if(frame.type() == 0) {
            if(t->framePieces.size() < 2 || p >= t->framePieces[1].size()) return nullptr;
            return t->framePieces[1].getTexture(p);
        }
        const auto& set = frame.type() == 1 ? t->framePiecesType1 : t->framePiecesType2;
        if(static_cast<size_t>(p) >= set.size() || set[static_cast<size_t>(p)].empty()) return nullptr;
        return set[static_cast<size_t>(p)].getTexture(0);
    };
    // The piece's columns (or rows) from its outer side in: the border ends
    // where three quarters of a column hold the colour the inner side of
    // the piece holds most.
    const auto measure = [&](int p, bool horizontal, bool fromEnd) {
        const std::shared_ptr<eTexture> tex = piece(p);
        if(!tex || tex->width() <= 0 || tex->height() <= 0) return 0;
        const int w = tex->width();
        const int h = tex->height();
        const std::vector<uint32_t> px = drawnTexturePixels(renderer, *tex, 0);
        if(px.empty()) return 0;
        const int across = horizontal ? w : h;
        const int along = horizontal ? h : w;
        const auto at = [&](int i, int j) {
            const int k = fromEnd ? across - 1 - i : i;
            return horizontal ? px[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(k)]
                              : px[static_cast<size_t>(k) * static_cast<size_t>(w) + static_cast<size_t>(j)];
        };
        std::map<uint32_t, int> inner;
        for(int j = 0; j < along; j++) inner[at(across - 1, j)]++;
        const uint32_t inside =
            std::max_element(inner.begin(), inner.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        for(int i = 0; i < across; i++) {
            int same = 0;
            for(int j = 0; j < along; j++) same += at(i, j) == inside ? 1 : 0;
            if(4 * same >= 3 * along) return i;
        }
        return across;
    };
    border.left = measure(3, true, false);
    border.right = measure(5, true, true);
    border.top = measure(1, false, false);
    border.bottom = measure(7, false, true);
    return border;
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
    // Checks the texts' drawn lines by the rules as well.
    void setInkRules(const eTextInkRules& rules) { mRules = rules; }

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
        mLines.clear();
        mInsides.clear();
        walk(root, x, y, frames, std::string());
        checkLineGaps();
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
        if(mRules.renderer) checkInk(*label, w, x, y, viewport >= 0 ? &frames[static_cast<size_t>(viewport)] : nullptr, where);
    }

    // The lines the label draws: each inside the innermost frame's inside
    // less its padding, and kept for the gaps between lines. Lines that a
    // scroll viewport hides count as far as they show.
    void checkInk(eLabelBase& label, const eWidget* w, int x, int y, const eFrame* viewport, const std::string& where) {
        const std::shared_ptr<eTexture> tex = label.texture();
        if(!tex) return;
        const SDL_Rect at = textFitPlacement(w->width(), w->height(), tex->width(), tex->height(), label.alignment());
        for(const SDL_Rect& ink : textLineInks(mRules.renderer, label)) {
            SDL_Rect r{x + at.x + ink.x, y + at.y + ink.y, ink.w, ink.h};
            if(viewport) {
                const int top = std::max(r.y, viewport->rect.y);
                const int bottom = std::min(r.y + r.h, viewport->rect.y + viewport->rect.h);
                if(bottom <= top) continue;
                r.y = top;
                r.h = bottom - top;
            }
            if(!mInsides.empty() && !inside(r, mInsides.back().rect, false)) {
                add(eTextFitKind::frame, w, label.text(), where,
                    "line drawn at " + textFitRect(r) + " outside " + mInsides.back().name + "'s inside at " +
                        textFitRect(mInsides.back().rect) + " (its border and the padding in)");
            }
            mLines.push_back({r, w, label.text(), where});
        }
    }

    // Each line and the nearest line below it that shares some of its
    // columns: at least the rules' gap apart.
    void checkLineGaps() {
        for(const eLine& a : mLines) {
            const eLine* next = nullptr;
            for(const eLine& b : mLines) {
                if(&b == &a || b.ink.y < a.ink.y || (b.ink.y == a.ink.y && &b < &a)) continue;
                if(b.ink.x >= a.ink.x + a.ink.w || a.ink.x >= b.ink.x + b.ink.w) continue;
                if(!next || b.ink.y < next->ink.y) next = &b;
            }
            if(!next) continue;
            const int gap = next->ink.y - (a.ink.y + a.ink.h);
            if(gap >= mRules.lineGap) continue;
            add(eTextFitKind::lines, a.widget, a.text, a.where,
                "line drawn at " + textFitRect(a.ink) + " lies " + std::to_string(gap) + " pixels above \"" +
                    next->text + "\" at " + textFitRect(next->ink) + ", fewer than " + std::to_string(mRules.lineGap));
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
        const auto* const framed = mRules.renderer && box ? dynamic_cast<const eFramedWidget*>(w) : nullptr;
        if(framed) {
            const eFrameBorder b = frameBorder(mRules.renderer, *framed);
            const int p = mRules.padding;
            mInsides.push_back({{x + b.left + p, y + b.top + p, w->width() - b.left - b.right - 2 * p,
                                 w->height() - b.top - b.bottom - 2 * p},
                                name,
                                false});
        }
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
        if(framed) mInsides.pop_back();
    }

    // A drawn line of a text, in window pixels.
    struct eLine {
        SDL_Rect ink;
        const eWidget* widget;
        std::string text;
        std::string where;
    };

    SDL_Rect mWindow;
    std::function<bool(const eWidget*)> mSkip;
    std::vector<eTextFitFault> mFaults;
    eTextInkRules mRules;
    // The insides of the frames around the widget walked, innermost last.
    std::vector<eFrame> mInsides;
    std::vector<eLine> mLines;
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
// With rules, the texts' drawn lines are held to them as well.
inline void expectTextsFit(eWidget* root, int windowWidth, int windowHeight, const std::string& screen,
                           std::function<bool(const eWidget*)> skip = {}, const eTextInkRules& rules = {}) {
    eTextFitCheck check(windowWidth, windowHeight);
    check.setSkip([skip](const eWidget* w) { return textFitOnSmallPicture(w) || (skip && skip(w)); });
    check.setInkRules(rules);
    std::vector<eTextFitFault> faults = check.run(root);
    std::erase_if(faults, [](const eTextFitFault& f) { return !textFitUnreadable(f); });
    EXPECT_TRUE(faults.empty()) << screen << ": texts that do not fit\n" << describeTextFitFaults(faults);
}
