// Piles, markers and indicators: storage spaces holding one to eight cubes
// in the colour of their good, the columns drawn over buildings in the
// overlay views, the flag and symbols of board markers, and the supply
// panels with their green (enough) and red (lacking) indicators.
#include <algorithm>
#include <cmath>
#include <string>

#include "paint.h"

namespace artgen {

namespace {

const Rgba kEnough{0x3C, 0xB4, 0x3C, 255};
const Rgba kLacking{0xDC, 0x32, 0x32, 255};
const Rgba kPole{0x6B, 0x4A, 0x2B, 255};

// One piece of the columns of the overlay views: 0 top, 1 segment, 2 base;
// each of the columns in a colour of its own, green to red.
void columnPiece(Canvas& c, const ImageContext& im, int part, int column) {
    static constexpr Rgba kGrades[5] = {{0x3C, 0xB4, 0x3C, 255}, {0x9C, 0xC8, 0x3C, 255}, {0xE8, 0xC8, 0x3C, 255},
                                        {0xE0, 0x7B, 0x28, 255}, {0x6A, 0x7F, 0xB0, 255}};
    const Rgba fill = kGrades[column % 5];
    const int w = im.w;
    const int h = im.h;
    if(part == 1) {
        c.fillRect(0, 0, w / 2, h, shade(fill, -25));
        c.fillRect(w / 2, 0, w - w / 2, h, shade(fill, 15));
        c.fillRect(0, 0, 1, h, kInk);
        c.fillRect(w - 1, 0, 1, h, kInk);
        return;
    }
    // Top and base: a slab and a wider cap.
    const int shaft = std::max(2, w * 2 / 3);
    const int x0 = (w - shaft) / 2;
    const int cap = std::max(1, h / 3);
    if(part == 0) {
        c.fillRect(x0, cap, shaft, h - cap, fill);
        c.outlineRect(x0, cap, shaft, h - cap, kInk);
        c.fillEllipse(w / 2, cap, w / 2 - 1, cap, shade(fill, 30));
        c.outlineEllipse(w / 2, cap, w / 2 - 1, cap, kInk);
    } else {
        c.fillRect(x0, 0, shaft, h - cap, fill);
        c.outlineRect(x0, 0, shaft, h - cap, kInk);
        c.fillRect(0, h - cap, w, cap, shade(fill, -30));
        c.outlineRect(0, h - cap, w, cap, kInk);
    }
}

// The flag of a board marker, waving with the frame (eight frames).
void flag(Canvas& c, const ImageContext& im, int frame) {
    const int w = im.w;
    const int h = im.h;
    const int pole = std::max(1, w / 10);
    c.fillRect(1, 0, pole, h, kPole);
    const int wave = (frame % 4 < 2 ? frame % 4 : 4 - frame % 4) * std::max(1, h / 24);
    const std::vector<Point> cloth{{1 + pole, 1}, {w - 1, 1 + wave}, {w - 1, h / 3 + wave}, {1 + pole, h / 3}};
    c.fillPolygon(cloth, im.colour);
    outlinePolygon(c, cloth, kInk);
}

// A marker symbol: a plate with a sign told apart by the image number.
void markerSymbol(Canvas& c, const ImageContext& im) {
    const int w = im.w;
    const int h = im.h;
    const Rgba fill = shade(im.colour, im.image * 37 % 50 - 25);
    c.fillEllipse(w / 2, h / 2, std::max(1, w / 2 - 1), std::max(1, h / 2 - 1), fill);
    c.outlineEllipse(w / 2, h / 2, std::max(1, w / 2 - 1), std::max(1, h / 2 - 1), kInk);
    const int r = std::max(1, std::min(w, h) / 4);
    switch(im.image % 4) {
    case 0: c.fillRect(w / 2 - r, h / 2 - r / 2, 2 * r + 1, r + 1, kWhite); break;
    case 1: c.fillPolygon({{w / 2, h / 2 - r}, {w / 2 + r, h / 2 + r}, {w / 2 - r, h / 2 + r}}, kWhite); break;
    case 2: c.line(w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r, kWhite); c.line(w / 2 - r, h / 2 + r, w / 2 + r, h / 2 - r, kWhite); break;
    default: c.fillEllipse(w / 2, h / 2, r, std::max(1, r / 2), kWhite); break;
    }
}

// A panel behind a house's supply indicators, with a place outlined around
// each indicator that lands on it. The game view draws the panel's corner
// at a point and indicator k's corner (0.49 + 0.43 k, 0.15 - 0.43 k) tiles
// from there: (0.34 + 0.86 k) x H pixels right of the panel's corner and
// 0.32 x H below it, H the tile height; an indicator is 0.6 x H square. The
// view rounds each corner on its own, so an indicator lands on the pixel
// below or above that distance: the place is outlined for both. Those past
// the panel's right edge have none, whatever the number of supplies.
void supplyPanel(Canvas& c, const ImageContext& im) {
    const int w = im.w;
    const int h = im.h;
    c.fillRect(0, 0, w, h, im.named("panel", {0xC8, 0xB4, 0x8C, 255}));
    c.outlineRect(0, 0, w, h, kInk);
    const double th = im.tileHeight;
    const int side = static_cast<int>(std::lround(0.6 * th));
    const double y = 0.32 * th;
    for(int k = 0;; ++k) {
        const double x = (0.34 + 0.86 * k) * th;
        if(std::floor(x) >= w - 1) break;
        for(const double dx : {std::floor(x), std::ceil(x)}) {
            for(const double dy : {std::floor(y), std::ceil(y)}) {
                const int left = static_cast<int>(dx) - 1;
                const int top = static_cast<int>(dy) - 1;
                c.outlineRect(left, top, std::min(w, left + side + 2) - left, std::min(h, top + side + 2) - top,
                              shade(im.colour, -35));
            }
        }
    }
}

// A green disc with a tick when a house has enough of a supply, a red one
// with a cross when it lacks it; the supply's place by dots.
void indicator(Canvas& c, const ImageContext& im, bool enough) {
    const int w = im.w;
    const int h = im.h;
    const int r = std::max(1, std::min(w, h) / 2 - 1);
    const Point m{w / 2, h / 2};
    c.fillEllipse(m.x, m.y, r, r, enough ? kEnough : kLacking);
    c.outlineEllipse(m.x, m.y, r, r, kInk);
    const int s = std::max(1, r / 2);
    if(enough) {
        c.line(m.x - s, m.y, m.x - s / 2, m.y + s / 2 + 1, kWhite);
        c.line(m.x - s / 2, m.y + s / 2 + 1, m.x + s, m.y - s, kWhite);
    } else {
        c.line(m.x - s, m.y - s, m.x + s, m.y + s, kWhite);
        c.line(m.x - s, m.y + s, m.x + s, m.y - s, kWhite);
    }
    for(int i = 0; i <= im.info.indexInBlock && i < 6; ++i) c.plot(1 + 2 * i, h - 1, kInk);
}

} // namespace

void paintCubes(Canvas& c, const ImageContext& im, int count, Rgba colour) {
    // The storage space's floor, then up to four cubes a layer on a two by
    // two grid, two layers, back to front.
    const Diamond d = diamondOf(im.w, im.h);
    ground(c, d, shade(im.named("storage", {0x8B, 0x5A, 0x2B, 255}), 45));
    const int w = d.right.x - d.left.x;
    const int dh = d.bottom.y - d.top.y;
    const int half = std::max(1, w / 8);
    const int cube = std::max(1, std::min(half, (d.bottom.y - 1) / 3));
    static constexpr int kCell[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const int n = std::clamp(count, 0, 8);
    for(int k = 0; k < n; ++k) {
        const int layer = k / 4;
        const int i = kCell[k % 4][0];
        const int j = kCell[k % 4][1];
        // Cell (i, j): i down to the right, j down to the left.
        const int cx = d.top.x + (i - j) * w / 4;
        const int cy = d.top.y + (i + j + 1) * dh / 4 + dh / 8;
        const Diamond foot{{cx, cy - half / 2}, {cx + half, cy}, {cx, cy + half / 2}, {cx - half, cy}};
        raised(c, foot.raisedBy(layer * cube), cube, shade(colour, 30), colour);
    }
}

bool paintStorageImage(Canvas& c, const ImageContext& im) {
    std::string kind;
    roleNumber(im.block.role, &kind);
    const int k = im.info.indexInBlock;
    const Rgba good = goodColour(im, im.colour);
    if(kind == "bay") {
        // Fill levels 1 to 4: two cubes a level.
        paintCubes(c, im, 2 * (k % 4 + 1), good);
    } else if(kind == "raw") {
        paintCubes(c, im, std::min(8, k + 1), good);
    } else if(kind == "single") {
        paintCubes(c, im, 3, good);
    } else if(kind == "heap") {
        paintCubes(c, im, 6, good);
    } else if(kind == "space") {
        const Diamond d = diamondOf(im.w, im.h);
        ground(c, d, shade(im.colour, 45));
        outlinePolygon(c, d.points(), kInk);
    } else if(kind == "column") {
        columnPiece(c, im, k % 3, im.row / 3);
        return false;
    } else if(kind == "flag") {
        flag(c, im, k);
        return false;
    } else if(kind == "marker") {
        markerSymbol(c, im);
        return false;
    } else if(kind == "panel") {
        supplyPanel(c, im);
    } else if(kind == "enough" || kind == "lacking") {
        indicator(c, im, kind == "enough");
        return false;
    } else {
        return paintBoxImage(c, im);
    }
    return true;
}

} // namespace artgen
