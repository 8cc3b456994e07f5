// Terrain: a ground diamond filling the image's width at its bottom, its
// pattern by the block's role; trees, rocks and cliffs stand above it. Edge
// pieces shade the sides where the other terrain lies (with labels they
// print their pattern number); water waves shift with the animation frame;
// road pieces run to the edges they join. Ground tiles carry no outline, so
// that neighbouring tiles of one kind read as one field.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "hash.h"
#include "paint.h"

namespace artgen {

namespace {

void specks(Canvas& c, const Diamond& d, SplitMix64& rng, int count, Rgba colour, int size) {
    const int w = d.right.x - d.left.x;
    const int dh = d.bottom.y - d.top.y;
    for(int i = 0; i < count; ++i) {
        // A point inside the diamond: |x - cx| / (w/2) + |y - cy| / (dh/2) <= 1.
        const int u = rng.range(-50, 50);
        const int v = rng.range(-(50 - std::abs(u)), 50 - std::abs(u));
        const int x = d.top.x + u * w / 100;
        const int y = d.centre().y + v * dh / 100;
        c.fillRect(x, y, size, std::max(1, size / 2 + 1), colour);
    }
}

// The neighbour cells of an edge pattern: bit k is neighbour k in screen
// order (0 top-right edge, 1 right corner, 2 bottom-right edge, 3 bottom
// corner, 4 bottom-left edge, 5 left corner, 6 top-left edge, 7 top corner).
constexpr uint8_t kEdgeOther[46] = {
    0x10, 0x40, 0x01, 0x04, 0x50, 0x41, 0x05, 0x14, 0x11, 0x44, 0x54, 0x51, 0x45, 0x15, 0x22, 0x88,
    0x20, 0x80, 0x02, 0x08, 0xA0, 0x82, 0x0A, 0x28, 0xA2, 0x8A, 0x2A, 0xA8, 0xAA, 0x90, 0x12, 0x92,
    0x42, 0x48, 0x4A, 0x09, 0x21, 0x29, 0x24, 0x84, 0xA4, 0x52, 0x49, 0x25, 0x94, 0x55};
constexpr uint8_t kBeachOther[12] = {0x10, 0x20, 0x40, 0x80, 0x01, 0x02, 0x04, 0x08, 0x50, 0x41, 0x05, 0x14};
// Shore patterns: W water, B beach, O other land; w, o, b: water or beach,
// water or other, beach or other (drawn as the first).
constexpr const char* kShore[24] = {
    "WWWwBOWW", "WWWOBBWW", "WWWBBOOO", "WOOOBBWW", "WwBwBOWW", "WWWOBwBw", "WWWWWwBO", "WWWWWOBw",
    "OOWWWwBO", "WWWOOOBw", "WWWwBwBO", "BwWWWOBw", "BOWWWWWw", "BwWWWWWO", "BOOoWWWw", "BwWWWoOb",
    "BOWWWwBw", "BwBwWWWO", "WwBOWWWW", "WOBwWWWW", "WwBOOOWW", "OOBwWWWO", "BwBOWWWw", "WOOwBwWW"};

// Shades neighbour k of the diamond in colour: a band along an edge or a
// triangle at a corner.
void shadeNeighbour(Canvas& c, const Diamond& d, int k, Rgba colour) {
    const Point corners[4] = {d.top, d.right, d.bottom, d.left};
    const Point m = d.centre();
    if(k % 2 == 0) {
        // Edges: 0 top-right (top to right), 2 bottom-right, 4 bottom-left, 6 top-left.
        const Point a = corners[(k / 2) % 4];
        const Point b = corners[(k / 2 + 1) % 4];
        c.fillPolygon({a, b, Diamond::along(b, m, 35), Diamond::along(a, m, 35)}, colour);
    } else {
        // Corners: 1 right, 3 bottom, 5 left, 7 top.
        const int i = ((k + 1) / 2) % 4;
        const Point p = corners[i];
        c.fillPolygon({p, Diamond::along(p, corners[(i + 1) % 4], 30), Diamond::along(p, m, 30),
                       Diamond::along(p, corners[(i + 3) % 4], 30)},
                      colour);
    }
}

int edgePatternOf(int index) {
    if(index < 32) return index / 4;
    if(index < 36) return 8 + (index - 32) / 2;
    return 10 + (index - 36);
}

// A diamond of ground filled row by row, every pixel it touches taken, so
// that neighbouring tiles (a tile's step is half its width plus one) meet
// without a gap or a drawn grid.
void field(Canvas& c, const Diamond& d, Rgba fill) {
    const int w = d.right.x - d.left.x;
    const int dh = d.bottom.y - d.top.y;
    if(w <= 0 || dh <= 0) return;
    const int cx = (d.left.x + d.right.x) / 2;
    for(int y = d.top.y; y < d.bottom.y; ++y) {
        const int off = std::abs(2 * y + 1 - (d.top.y + d.bottom.y));
        const int half = (w * (dh - off) + 2 * dh - 1) / (2 * dh);
        if(half > 0) c.fillRect(cx - half, y, 2 * half, 1, fill);
    }
}

void printNumber(Canvas& c, const ImageContext& im, const Diamond& d, int number) {
    if(!im.labels) return;
    const std::string text = std::to_string(number);
    const int tw = Canvas::textWidth(text, Canvas::Font::small3x5, 1);
    const Point m = d.centre();
    if(d.bottom.y - d.top.y < 9) return;
    c.text(m.x - tw / 2, m.y - 2, text, kInk, Canvas::Font::small3x5, 1);
}

void tree(Canvas& c, const ImageContext& im, int x, int baseY, int height, Rgba leaves) {
    const int trunkW = std::max(1, im.scaled(3));
    c.fillRect(x - trunkW / 2, baseY - height / 3, trunkW, height / 3, {0x6B, 0x4A, 0x2B, 255});
    const int r = std::max(2, height / 3);
    const std::vector<Point> crown{{x, baseY - height}, {x + r, baseY - height / 3}, {x - r, baseY - height / 3}};
    c.fillPolygon(crown, leaves);
    outlinePolygon(c, crown, shade(leaves, -45));
}

void trees(Canvas& c, const ImageContext& im, const Diamond& d, SplitMix64& rng, int count, bool border) {
    const Rgba leaves = im.named("forest", {0x2E, 0x6B, 0x2E, 255});
    const int dh = d.bottom.y - d.top.y;
    for(int i = 0; i < count; ++i) {
        // Back to front, so nearer trees cover farther ones.
        const int u = rng.range(border ? 0 : -30, 30);
        const int x = d.top.x + u * (d.right.x - d.left.x) / 100;
        const int y = d.centre().y + (i * 40 / std::max(1, count - 1) - 20) * dh / 100;
        const int height = std::max(4, std::min(y - 1, 3 * dh / 2) - rng.range(0, std::max(1, dh / 6)));
        tree(c, im, x, y, height, shade(leaves, rng.range(-15, 15)));
    }
}

// Rock lumps, one on each tile the image covers (1, 2 x 2 or 3 x 3), back
// to front; ore shows as specks in its colour.
void rocks(Canvas& c, const ImageContext& im, const Diamond& d, SplitMix64& rng, Rgba stone, Rgba ore, int tall) {
    const int w = d.right.x - d.left.x;
    const int dh = d.bottom.y - d.top.y;
    const int tiles = std::clamp((w + im.tileHeight) / (2 * im.tileHeight), 1, 3);
    for(int sum = 0; sum <= 2 * (tiles - 1); ++sum) {
        for(int i = 0; i < tiles; ++i) {
            const int j = sum - i;
            if(j < 0 || j >= tiles) continue;
            // Tile (i, j) runs from the top corner down-right (i) and down-left (j).
            const int x = d.top.x + (i - j) * w / (2 * tiles) + rng.range(-1, 1);
            const int base = d.top.y + (2 * (i + j) + 2) * dh / (4 * tiles) + dh / (4 * tiles);
            const int rw = std::max(2, w / (3 * tiles));
            const int rh = std::max(2, std::min(base - 1, tall * im.h / 100 + rng.range(0, std::max(1, dh / 8))));
            const std::vector<Point> lump{{x - rw, base}, {x - rw / 2, base - rh}, {x + rw / 3, base - rh - rh / 8}, {x + rw, base}};
            c.fillPolygon(lump, shade(stone, rng.range(-10, 10)));
            outlinePolygon(c, lump, shade(stone, -50));
            if(ore.a) {
                for(int k = 0; k < 3; ++k) {
                    c.fillRect(x + rng.range(-rw / 2, rw / 3), base - rng.range(1, std::max(1, rh - 1)), 2, 2, ore);
                }
            }
        }
    }
}

void water(Canvas& c, const ImageContext& im, const Diamond& d, int frame) {
    const Rgba sea = im.named("water", {0x3A, 0x6E, 0xA5, 255});
    field(c, d, sea);
    // Short wave strokes that move right with the frame.
    const int dh = d.bottom.y - d.top.y;
    const int w = d.right.x - d.left.x;
    const int step = std::max(3, dh / 3);
    for(int y = d.top.y + step / 2; y < d.bottom.y - 1; y += step) {
        const int half = w / 2 - std::abs(y - d.centre().y) * w / std::max(1, dh);
        const int len = std::max(2, w / 8);
        const int x = d.top.x - half + ((frame * w / 8 + (y - d.top.y) * 3) % std::max(1, 2 * half));
        if(half > len) c.line(x, y, std::min(d.top.x + half - 1, x + len), y, shade(sea, 45));
    }
}

void edges(Canvas& c, const ImageContext& im, const Diamond& d, uint8_t other, Rgba self, Rgba otherColour, int number) {
    field(c, d, self);
    for(int k = 0; k < 8; ++k) {
        if(other & (1 << k)) shadeNeighbour(c, d, k, otherColour);
    }
    printNumber(c, im, d, number);
}

// The edges a road piece joins, by its number in the plain road set: bit 3
// the top-right edge, 2 the bottom-right, 1 the bottom-left, 0 the top-left.
constexpr uint8_t kRoadJoins[18] = {10, 5, 10, 5, 12, 6, 3, 9, 8, 4, 2, 1, 0, 14, 7, 11, 13, 15};

// A road on its ground: a paved patch in the middle and a band to the middle
// of each joined edge, as wide as two fifths of an edge.
void roadPiece(Canvas& c, const ImageContext& im, const Diamond& d, uint8_t joins, Rgba under) {
    const Rgba road = im.named("road", {0xA0, 0x8A, 0x6A, 255});
    field(c, d, under);
    const Point m = d.centre();
    const Point corners[4] = {d.top, d.right, d.bottom, d.left};
    const Diamond patch{Diamond::along(d.top, m, 60), Diamond::along(d.right, m, 60), Diamond::along(d.bottom, m, 60),
                        Diamond::along(d.left, m, 60)};
    const Rgba kerb = shade(road, -25);
    auto band = [&](int edge, Rgba colour, int inset) {
        // Edge k runs from corner k to corner k + 1; the band runs along the
        // other two edges' direction, from the middle out.
        const Point a = corners[edge];
        const Point b = corners[(edge + 1) % 4];
        const Point e{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const Point h{(b.x - a.x) * (20 - inset) / 100, (b.y - a.y) * (20 - inset) / 100};
        c.fillPolygon({{m.x - h.x, m.y - h.y}, {m.x + h.x, m.y + h.y}, {e.x + h.x, e.y + h.y}, {e.x - h.x, e.y - h.y}}, colour);
    };
    c.fillPolygon(patch.points(), kerb);
    for(int k = 0; k < 4; ++k) {
        if(joins & (8 >> k)) band(k, kerb, 0);
    }
    const Diamond inner{Diamond::along(d.top, m, 66), Diamond::along(d.right, m, 66), Diamond::along(d.bottom, m, 66),
                        Diamond::along(d.left, m, 66)};
    c.fillPolygon(inner.points(), road);
    for(int k = 0; k < 4; ++k) {
        if(joins & (8 >> k)) band(k, road, 4);
    }
    // A few wheel-worn specks.
    SplitMix64 rng = seededBy(im.sheet.name, im.image);
    for(int i = 0; i < 3; ++i) {
        c.plot(m.x + rng.range(-d.right.x / 8, d.right.x / 8), m.y + rng.range(-1, 1), shade(road, -15));
    }
}

} // namespace

bool paintTerrainImage(Canvas& c, const ImageContext& im) {
    SplitMix64 rng = seededBy(im.sheet.name, im.image);
    const std::string& role = im.block.role;
    const int index = im.info.indexInBlock;
    const Diamond d = diamondOf(im.w, im.h);
    const Rgba grass = im.named("grass", {0x6F, 0xA0, 0x48, 255});
    const Rgba scrub = im.named("scrub", {0x8F, 0xA8, 0x5A, 255});
    const Rgba beach = im.named("beach", {0xD8, 0xC5, 0x8A, 255});
    const Rgba sea = im.named("water", {0x3A, 0x6E, 0xA5, 255});
    const Rgba lava = im.named("lava", {0xE0, 0x50, 0x1A, 255});
    const Rgba rock = im.named("rock", {0x8A, 0x8A, 0x80, 255});
    const Rgba marsh{0x4E, 0x7A, 0x5A, 255};
    const Rgba meadow{0x9C, 0xC8, 0x6A, 255};
    const Rgba none{0, 0, 0, 0};
    if(role == "land") {
        field(c, d, grass);
        specks(c, d, rng, 4, shade(grass, -20), 1);
    } else if(role == "scrub" || role == "meadowscrub") {
        // Twelve levels of scrub over three sets.
        const Rgba base = role == "scrub" ? grass : meadow;
        field(c, d, base);
        specks(c, d, rng, 2 + 3 * (index % 12), scrub, std::max(1, im.scaled(2)));
    } else if(role == "fullscrub") {
        field(c, d, scrub);
        specks(c, d, rng, 10, shade(scrub, -25), std::max(1, im.scaled(2)));
    } else if(role == "meadow" || role == "meadowborder") {
        field(c, d, meadow);
        specks(c, d, rng, role == "meadow" ? 8 : 3, {0xF0, 0xE0, 0x60, 255}, 1);
    } else if(role == "forest" || role == "forestborder" || role == "forestborderscrub") {
        field(c, d, role == "forestborderscrub" ? scrub : grass);
        trees(c, im, d, rng, role == "forest" ? 4 : 2, role != "forest");
    } else if(role == "chopped" || role == "choppedscrub") {
        field(c, d, role == "chopped" ? grass : scrub);
        for(int i = 0; i < 3; ++i) {
            const int x = d.left.x + (d.right.x - d.left.x) * (i + 1) / 4;
            const int y = d.centre().y + rng.range(-2, 2);
            c.fillRect(x - 1, y - im.scaled(4), std::max(2, im.scaled(3)), im.scaled(4) + 1, {0x8B, 0x6B, 0x4B, 255});
        }
    } else if(role == "water") {
        water(c, im, d, index);
    } else if(role == "wateranim15") {
        // Image 15f + c is frame f of edge animation c.
        water(c, im, d, index / 15);
        printNumber(c, im, d, index % 15);
    } else if(role == "wateredge46") {
        edges(c, im, d, kEdgeOther[edgePatternOf(index)], sea, grass, edgePatternOf(index));
    } else if(role == "beachwateredge46") {
        edges(c, im, d, kEdgeOther[edgePatternOf(index)], sea, beach, edgePatternOf(index));
    } else if(role == "marshedge46") {
        edges(c, im, d, kEdgeOther[edgePatternOf(index)], marsh, grass, edgePatternOf(index));
    } else if(role == "lavaedge46") {
        edges(c, im, d, kEdgeOther[edgePatternOf(index)], lava, rock, edgePatternOf(index));
    } else if(role == "beachedge12") {
        edges(c, im, d, kBeachOther[index % 12], beach, grass, index % 12);
    } else if(role == "shore24") {
        field(c, d, sea);
        for(int k = 0; k < 8; ++k) {
            const char cell = kShore[index % 24][k];
            if(cell == 'B' || cell == 'b') shadeNeighbour(c, d, k, beach);
            if(cell == 'O') shadeNeighbour(c, d, k, grass);
        }
        printNumber(c, im, d, index % 24);
    } else if(role == "beach") {
        field(c, d, beach);
        specks(c, d, rng, 6, shade(beach, -15), 1);
    } else if(role == "marsh") {
        field(c, d, marsh);
        for(int i = 0; i < 5; ++i) {
            const int x = d.left.x + (d.right.x - d.left.x) * (i + 1) / 6;
            const int y = d.centre().y + rng.range(-3, 3);
            c.line(x, y, x + rng.range(-1, 1), y - im.scaled(5), {0x2E, 0x5A, 0x2E, 255});
        }
    } else if(role == "lava") {
        field(c, d, lava);
        specks(c, d, rng, 6, {0xFF, 0xD0, 0x40, 255}, std::max(1, im.scaled(2)));
    } else if(role == "road") {
        // The plain set of eighteen joins its neighbours; the four shore
        // pieces run straight across a beach.
        if(im.block.count == 4) {
            roadPiece(c, im, d, index % 2 == 0 ? 10 : 5, beach);
        } else {
            roadPiece(c, im, d, kRoadJoins[index % 18], grass);
        }
        printNumber(c, im, d, index);
    } else if(role == "fissure") {
        field(c, d, grass);
        Point p = d.left;
        for(int i = 1; i <= 6; ++i) {
            const Point q{d.left.x + (d.right.x - d.left.x) * i / 6, d.centre().y + rng.range(-(d.bottom.y - d.top.y) / 4, (d.bottom.y - d.top.y) / 4)};
            c.line(p.x, p.y, q.x, q.y, kInk);
            c.line(p.x, p.y + 1, q.x, q.y + 1, {0x40, 0x20, 0x10, 255});
            p = q;
        }
    } else if(role == "flatrock" || role == "copper" || role == "silver" || role == "tallrock" || role == "ore") {
        const Rgba ore = role == "copper"   ? Rgba{0xC0, 0x70, 0x38, 255}
                         : role == "silver" ? Rgba{0xE0, 0xE0, 0xF0, 255}
                         : role == "ore"    ? im.colour
                                            : none;
        field(c, d, shade(rock, 10));
        rocks(c, im, d, rng, rock, ore, role == "tallrock" ? 60 : role == "flatrock" ? 20 : 35);
    } else if(role == "highcliff" || role == "cliff") {
        const Diamond low = diamondOf(im.w, im.h);
        const int lift = std::max(1, im.h - (low.bottom.y - low.top.y) - 1);
        raised(c, low, lift, grass, rock);
    } else if(role == "slope") {
        // Half a level: the back corner lifted.
        const int lift = std::max(1, im.h - (d.bottom.y - d.top.y) - 1);
        const std::vector<Point> top{{d.top.x, d.top.y - lift}, {d.right.x, d.right.y - lift / 2}, d.bottom, {d.left.x, d.left.y - lift / 2}};
        c.fillPolygon({d.left, d.bottom, d.right, top[1], top[0], top[3]}, shade(rock, -15));
        c.fillPolygon(top, grass);
        outlinePolygon(c, top, kInk);
    } else if(role == "quarry" || role == "pit" || role == "deeppit") {
        field(c, d, im.colour);
        if(role != "quarry") {
            const int depth = role == "pit" ? 35 : 55;
            const Diamond inner{Diamond::along(d.top, d.centre(), depth), Diamond::along(d.right, d.centre(), depth),
                                Diamond::along(d.bottom, d.centre(), depth), Diamond::along(d.left, d.centre(), depth)};
            field(c, inner, shade(im.colour, role == "pit" ? -25 : -45));
        }
        specks(c, d, rng, 4, shade(im.colour, -30), 1);
        printNumber(c, im, d, index);
    } else if(role == "stairs") {
        const int lift = std::max(1, im.h - (d.bottom.y - d.top.y) - 1);
        raised(c, d, lift, im.colour, im.colour);
        printNumber(c, im, d, index);
    } else if(role == "overlay" || role == "marker") {
        const Rgba line = role == "marker" ? Rgba{0xFF, 0xE0, 0x30, 255} : Rgba{0xFF, 0xFF, 0xFF, 200};
        if(role == "overlay") c.fillPolygon(d.points(), withAlpha(im.colour, 90));
        outlinePolygon(c, d.points(), line);
        outlinePolygon(c, diamondOf(im.w, im.h - 1).points(), line);
        printNumber(c, im, d, index);
    } else if(role == "fallback") {
        field(c, d, kMagenta);
        printNumber(c, im, d, im.image);
    } else {
        return paintBoxImage(c, im);
    }
    return true;
}

} // namespace artgen
