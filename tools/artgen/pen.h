#pragma once

// The pen of the pictograms: shapes on a 100 x 100 grid mapped onto a
// square of the image, outlined a shade darker where the square is large
// enough for an outline to read, in greys for a disabled button.

#include <algorithm>
#include <utility>
#include <vector>

#include "raster.h"

namespace artgen {

inline int isqrt(int v) {
    int r = 0;
    while((r + 1) * (r + 1) <= v) ++r;
    return r;
}

// Draws on the 100 x 100 grid mapped onto a square of side s at (x0, y0).
class SignPen {
public:
    SignPen(Canvas& c, int x0, int y0, int s, bool grey) : mC(c), mX(x0), mY(y0), mS(s), mGrey(grey), mOutline(s >= 18) {}

    void poly(std::initializer_list<std::pair<int, int>> pts, Rgba k) {
        std::vector<Point> p;
        for(const auto& [u, v] : pts) p.push_back(at(u, v));
        fill(p, k);
    }
    void rect(int u, int v, int w, int h, Rgba k) { poly({{u, v}, {u + w, v}, {u + w, v + h}, {u, v + h}}, k); }
    // A stroke of the given width from (au, av) to (bu, bv).
    void bar(int au, int av, int bu, int bv, int width, Rgba k) {
        const int du = bu - au;
        const int dv = bv - av;
        const int len = std::max(1, isqrt(du * du + dv * dv));
        const int nu = -dv * width / (2 * len);
        const int nv = du * width / (2 * len);
        poly({{au + nu, av + nv}, {bu + nu, bv + nv}, {bu - nu, bv - nv}, {au - nu, av - nv}}, k);
    }
    void ellipse(int cu, int cv, int ru, int rv, Rgba k) {
        const Point m = at(cu, cv);
        const int rx = std::max(1, ru * mS / 100);
        const int ry = std::max(1, rv * mS / 100);
        mC.fillEllipse(m.x, m.y, rx, ry, colour(k));
        if(mOutline) mC.outlineEllipse(m.x, m.y, rx, ry, colour(shade(k, -55)));
    }
    // A pen over the square of side `size` at (u, v) of this one's grid.
    SignPen inner(int u, int v, int size) const {
        const Point o = at(u, v);
        return SignPen(mC, o.x, o.y, std::max(1, size * mS / 100), mGrey);
    }
    // A small dot that stays visible at any size.
    void dot(int cu, int cv, int r, Rgba k) {
        const Point m = at(cu, cv);
        const int rr = std::max(0, r * mS / 100);
        if(rr == 0) {
            mC.plot(m.x, m.y, colour(k));
        } else {
            mC.fillEllipse(m.x, m.y, rr, rr, colour(k));
        }
    }

private:
    Point at(int u, int v) const { return {mX + u * mS / 100, mY + v * mS / 100}; }
    Rgba colour(Rgba k) const {
        if(!mGrey) return k;
        const int l = (k.r * 30 + k.g * 59 + k.b * 11) / 100;
        const auto g = static_cast<uint8_t>(std::clamp(l * 3 / 4 + 40, 0, 255));
        return {g, g, g, k.a};
    }
    void fill(const std::vector<Point>& p, Rgba k) {
        mC.fillPolygon(p, colour(k));
        if(!mOutline) return;
        const Rgba edge = colour(shade(k, -55));
        for(size_t i = 0; i < p.size(); ++i) {
            const Point a = p[i];
            const Point b = p[(i + 1) % p.size()];
            mC.line(a.x, a.y, b.x, b.y, edge);
        }
    }

    Canvas& mC;
    int mX;
    int mY;
    int mS;
    bool mGrey;
    bool mOutline;
};

// The colours of the pictograms.
namespace palette {

inline const Rgba kStoneS{0xEC, 0xE4, 0xD0, 255};
inline const Rgba kTerracotta{0xC4, 0x54, 0x30, 255};
inline const Rgba kWood{0x8B, 0x5A, 0x2B, 255};
inline const Rgba kGold{0xF0, 0xC4, 0x3C, 255};
inline const Rgba kLeaf{0x3E, 0x9A, 0x38, 255};
inline const Rgba kWater{0x4C, 0x9C, 0xE6, 255};
inline const Rgba kSteel{0xD4, 0xDC, 0xE4, 255};
inline const Rgba kRed{0xD8, 0x34, 0x2C, 255};
inline const Rgba kWhiteS{0xFA, 0xFA, 0xF4, 255};
inline const Rgba kDark{0x2A, 0x22, 0x1C, 255};
inline const Rgba kParchment{0xF0, 0xE0, 0xB0, 255};
inline const Rgba kBronze{0xC8, 0x8C, 0x3C, 255};
inline const Rgba kSand{0xE0, 0xC0, 0x78, 255};

} // namespace palette

} // namespace artgen
