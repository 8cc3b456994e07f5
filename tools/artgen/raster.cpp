/*
 * Draws shapes and bitmap text with integer arithmetic into a window of an image, placed at (mX,
 * mY) and mW by mH in size. Callers use coordinates relative to that window. Every shape ends in
 * plot or fillRect, which alone write image bytes and clip to the window, so the other methods can
 * pass positions outside it. Pixels are replaced, alpha included, with no blending, so later calls
 * cover earlier ones and an outline has to follow its fill.
 */
#include "raster.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace artgen {

// Positive percentages move each channel towards 255, negative ones towards 0: 200 becomes 227 at
// 50 and 90 at -55. Alpha is kept.
Rgba shade(Rgba c, int percent) {
    auto ch = [&](uint8_t v) {
        const int t = percent >= 0 ? v + (255 - v) * percent / 100 : v + v * percent / 100;
        return static_cast<uint8_t>(std::clamp(t, 0, 255));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

void Canvas::plot(int x, int y, Rgba c) {
    if(x < 0 || y < 0 || x >= mW || y >= mH) return;
    uint8_t* p = mImage.at(mX + x, mY + y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// Clipping the edges first leaves the loops empty when w or h is zero or negative.
void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + w, mW);
    const int y1 = std::min(y + h, mH);
    for(int yy = y0; yy < y1; ++yy) {
        uint8_t* p = mImage.at(mX + x0, mY + yy);
        for(int xx = x0; xx < x1; ++xx, p += 4) {
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

void Canvas::outlineRect(int x, int y, int w, int h, Rgba c) {
    if(w <= 0 || h <= 0) return;
    fillRect(x, y, w, 1, c);
    fillRect(x, y + h - 1, w, 1, c);
    fillRect(x, y, 1, h, c);
    fillRect(x + w - 1, y, 1, h, c);
}

// Bresenham's algorithm: dy is held negative, so err weighs x steps against y steps and all
// directions share one loop. Both ends are drawn; (0,0) to (3,1) gives (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for(;;) {
        plot(x0, y0, c);
        if(x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if(e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if(e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillPolygon(const std::vector<Point>& pts, Rgba c) {
    if(pts.size() < 3) return;
    int ymin = pts[0].y;
    int ymax = pts[0].y;
    for(const auto& p : pts) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    ymin = std::max(ymin, 0);
    ymax = std::min(ymax, mH - 1);
    std::vector<int> xs;
    for(int y = ymin; y <= ymax; ++y) {
        // Crossings of the scan line through pixel centres (2y + 1) / 2,
        // in doubled coordinates so everything stays integer.
        xs.clear();
        // sy is odd while doubled vertex heights are even, so no vertex lies on the scan line.
        // Horizontal edges therefore never match below, by - ay is never zero, and the crossings
        // come in pairs.
        const int sy = 2 * y + 1;
        for(size_t i = 0; i < pts.size(); ++i) {
            const Point a = pts[i];
            const Point b = pts[(i + 1) % pts.size()];
            const int ay = 2 * a.y;
            const int by = 2 * b.y;
            if((ay <= sy && by > sy) || (by <= sy && ay > sy)) {
                // x at sy, doubled: 2ax + (sy - ay) * 2(bx - ax) / (by - ay)
                const long num = static_cast<long>(sy - ay) * 2 * (b.x - a.x);
                xs.push_back(2 * a.x + static_cast<int>(num / (by - ay)));
            }
        }
        std::sort(xs.begin(), xs.end());
        for(size_t i = 0; i + 1 < xs.size(); i += 2) {
            // pixels whose centre 2x + 1 lies in [xs[i], xs[i+1])
            auto ceilHalf = [](int v) { return v >= 0 ? (v + 1) / 2 : -((-v) / 2); };
            // A square from 0 to 10 has crossings 0 and 20, giving x0 = 0 and x1 = 9: the right
            // edge is excluded, as is the bottom one, so polygons sharing an edge don't overlap.
            const int x0 = ceilHalf(xs[i] - 1);
            const int x1 = ceilHalf(xs[i + 1] - 1) - 1;
            if(x1 < x0) continue;
            fillRect(x0, y, x1 - x0 + 1, 1, c);
        }
    }
}

// Covers 2 * rx + 1 by 2 * ry + 1 pixels around the centre pixel; a radius of zero or less leaves
// just that pixel.
void Canvas::fillEllipse(int cx, int cy, int rx, int ry, Rgba c) {
    if(rx <= 0 || ry <= 0) {
        plot(cx, cy, c);
        return;
    }
    const long rx2 = static_cast<long>(rx) * rx;
    const long ry2 = static_cast<long>(ry) * ry;
    for(int dy = -ry; dy <= ry; ++dy) {
        // widest dx with dx^2 ry^2 + dy^2 rx^2 <= rx^2 ry^2
        int dx = rx;
        while(dx > 0 && static_cast<long>(dx) * dx * ry2 + static_cast<long>(dy) * dy * rx2 > rx2 * ry2) --dx;
        fillRect(cx - dx, cy + dy, 2 * dx + 1, 1, c);
    }
}

void Canvas::outlineEllipse(int cx, int cy, int rx, int ry, Rgba c) {
    if(rx <= 0 || ry <= 0) {
        plot(cx, cy, c);
        return;
    }
    const long rx2 = static_cast<long>(rx) * rx;
    const long ry2 = static_cast<long>(ry) * ry;
    int prev = 0;
    for(int dy = -ry; dy <= ry; ++dy) {
        int dx = rx;
        while(dx > 0 && static_cast<long>(dx) * dx * ry2 + static_cast<long>(dy) * dy * rx2 > rx2 * ry2) --dx;
        // Starting at the previous row's edge closes the gap where the outline widens by several
        // pixels in one row. The top row starts at the centre.
        const int from = dy == -ry ? 0 : std::min(prev, dx);
        for(int x = from; x <= dx; ++x) {
            plot(cx - x, cy + dy, c);
            plot(cx + x, cy + dy, c);
        }
        if(dy > 0) {
            // below the middle the outline narrows: draw from this row's
            // edge back to the previous row's edge
            for(int x = dx; x <= prev; ++x) {
                plot(cx - x, cy + dy, c);
                plot(cx + x, cy + dy, c);
            }
        }
        prev = dx;
    }
}

void Canvas::verticalGradient(Rgba a, Rgba b) {
    // The last row has y == span and gets exactly b; the minimum of 1 avoids dividing by zero in a
    // one-row canvas.
    const int span = std::max(1, mH - 1);
    for(int y = 0; y < mH; ++y) {
        auto mix = [&](uint8_t p, uint8_t q) { return static_cast<uint8_t>(p + (q - p) * y / span); };
        fillRect(0, y, mW, 1, {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)});
    }
}

namespace {

// gw and gh are set even when null is returned, because text() sizes the replacement box from
// them.
const uint8_t* glyph(char ch, Canvas::Font font, int& gw, int& gh) {
    const bool large = font == Canvas::Font::large5x7;
    gw = large ? 5 : 3;
    gh = large ? 7 : 5;
    auto find = [&](char c) -> const uint8_t* {
        if(c < 32 || c > 126) return nullptr;
        const uint8_t* g = large ? kFont5x7[c - 32] : kFont3x5[c - 32];
        // An all-blank glyph counts as missing, except for the space, so a lowercase letter
        // without a shape falls back to its capital.
        for(int i = 0; i < gh; ++i) {
            if(g[i]) return g;
        }
        return c == ' ' ? g : nullptr;
    };
    if(const uint8_t* g = find(ch)) return g;
    if(const uint8_t* g = find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))))) return g;
    return nullptr; // drawn as a box
}

} // namespace

int Canvas::textWidth(const std::string& text, Font font, int scale) {
    // The advance is the glyph width plus one blank column, and the last blank is dropped: two
    // large characters at scale 2 take (2 * 6 - 1) * 2 = 22 pixels.
    const int advance = font == Font::large5x7 ? 6 : 4;
    return text.empty() ? 0 : (static_cast<int>(text.size()) * advance - 1) * scale;
}

int Canvas::textHeight(Font font, int scale) { return (font == Font::large5x7 ? 7 : 5) * scale; }

// (x, y) is the top left corner. Each byte takes one cell, so a newline draws a box instead of
// breaking the line.
void Canvas::text(int x, int y, const std::string& text, Rgba c, Font font, int scale) {
    const int advance = font == Font::large5x7 ? 6 : 4;
    for(const char ch : text) {
        int gw = 0;
        int gh = 0;
        const uint8_t* g = glyph(ch, font, gw, gh);
        if(!g) {
            outlineRect(x, y, gw * scale, gh * scale, c);
        } else {
            for(int row = 0; row < gh; ++row) {
                for(int col = 0; col < gw; ++col) {
                    // The leftmost column is the highest of the gw bits: bit 4 in the large font,
                    // bit 2 in the small one.
                    if(g[row] & (1 << (gw - 1 - col))) fillRect(x + col * scale, y + row * scale, scale, scale, c);
                }
            }
        }
        x += advance * scale;
    }
}

} // namespace artgen
