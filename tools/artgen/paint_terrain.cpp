// Terrain: a ground diamond filling the image's width at its bottom, its
// pattern by the block's role; trees, rocks and cliffs stand above it. Edge
// pieces shade the sides where the other terrain lies (with labels they
// print their pattern number); water waves shift with the animation frame;
// road pieces run to the edges they join. Ground tiles carry no outline, so
// that neighbouring tiles of one kind read as one field.
#include <algorithm>
#include <cmath>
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

// The half width of row y of a field over d (below): every pixel the
// diamond touches and one more on either side.
int fieldHalf(const Diamond& d, int y) {
    const int w = d.right.x - d.left.x;
    const int dh = d.bottom.y - d.top.y;
    const int off = std::abs(2 * y + 1 - (d.top.y + d.bottom.y));
    return (w * (dh - off) + 2 * dh - 1) / (2 * dh) + 1;
}

// A diamond of ground filled row by row, every pixel it touches taken and
// one more on either side, so that neighbouring tiles meet without a gap or
// a drawn grid also where an odd tile height puts every other row of tiles
// half a pixel off. The diamond is a tile's place on screen (slotDiamond),
// up to two pixels wider on each side than the picture, which the canvas
// cuts off at the left and right corners; the top and bottom rows reach
// that much further out, over the cut corners of the two tiles beside them.
void field(Canvas& c, const Diamond& d, Rgba fill, int extra = 0) {
    const int w = d.right.x - d.left.x;
    const int dh = d.bottom.y - d.top.y;
    if(w <= 0 || dh <= 0) return;
    const int cx = (d.left.x + d.right.x) / 2;
    const int pad = 1 + std::max(0, w - c.width()) / 2;
    for(int y = d.top.y; y < d.bottom.y; ++y) {
        int half = fieldHalf(d, y) + extra;
        if(y == d.top.y || y == d.bottom.y - 1) half += pad;
        if(half > 0) c.fillRect(cx - half, y, 2 * half, 1, fill);
    }
}

// The crest along edge `edge` of a tile's place d (0 top-left, 1
// top-right, 2 bottom-right, 3 bottom-left): the pixels of its field
// (without the corner rows' reach) within `line` + `rim` pixels of the
// edge, measured straight up or down from it at the pixel's middle, the
// nearest `line` in the line's colour and the rest in the rim's. The
// field's pixels past the edge take the line's colour. Near a corner the
// band ends where the tile's other edge cuts it.
void crest(Canvas& c, const Diamond& d, int edge, int line, int rim, Rgba lineColour, Rgba rimColour) {
    const int w = d.right.x - d.left.x;
    const int dh = d.bottom.y - d.top.y;
    if(w <= 0 || dh <= 0) return;
    const int cx = (d.left.x + d.right.x) / 2;
    const bool upper = edge < 2;
    const bool left = edge == 0 || edge == 3;
    for(int y = d.top.y; y < d.bottom.y; ++y) {
        const int half = fieldHalf(d, y);
        for(int x = cx - half; x < cx + half; ++x) {
            // The distance from the edge's line inwards, times 2 w.
            const int across = upper ? w * (2 * y + 1 - 2 * d.top.y) : w * (2 * d.bottom.y - 2 * y - 1);
            const int along = dh * (left ? 2 * cx - 2 * x - 1 : 2 * x + 1 - 2 * cx);
            const int v = across - along;
            if(v >= 2 * w * (line + rim)) continue;
            c.plot(x, y, v < 2 * w * line ? lineColour : rimColour);
        }
    }
}

// A place of `tiles` tiles on screen in a picture: 2 x tiles x tile height
// wide and tiles x tile height high, its bottom corner at the picture's
// bottom, centred on the picture.
Diamond placeDiamond(const ImageContext& im, int tiles) {
    const int half = tiles * im.tileHeight;
    const int high = tiles * im.tileHeight;
    const int cx = im.w / 2;
    return {{cx, im.h - high}, {cx + half, im.h - high / 2}, {cx, im.h}, {cx - half, im.h - high / 2}};
}

// A tile's place on screen in a terrain picture of its block's tiles (the
// picture being 1 to 4 pixels narrower than the place, by the size).
// Pictures of no stated tile width keep their own diamond.
Diamond slotDiamond(const ImageContext& im) {
    const int tiles = im.block.footTiles;
    if(tiles <= 0) return diamondOf(im.w, im.h);
    return placeDiamond(im, tiles);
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

// The parts of a low tile's picture that show a higher neighbour's faces,
// as bits: the top-left edge, the top-right edge, the ridge above the top
// corner.
constexpr uint8_t kWallTopLeft = 1;
constexpr uint8_t kWallTopRight = 2;
constexpr uint8_t kWallRidge = 4;

// What a low tile shows of a higher neighbour, by the picture's place in the
// one-level cliff set (and in the two-level set, whose first twenty
// pictures follow the same order): the tile's sprite is chosen by where its
// higher neighbours lie, and only a neighbour across the top-left or
// top-right edge turns a face to the viewer; one at the top corner shows
// the ridge between its two front faces; one in front or at a side corner
// hides this tile's back part or shows its faces over other tiles. 0 to
// 11: higher at the bottom corner, bottom-left, left corner, top-left, top
// corner, top-right, right corner, bottom-right, top-right and top-left,
// top-right and bottom-right, bottom-left and bottom-right, bottom-left and
// top-left; 12 to 15 and 16 to 19: climbable (with a road) below
// bottom-left, top-left, top-right and bottom-right; two-level 15 and 16: a
// one-level neighbour top-left resp. top-right below a two-level top
// corner (that face and the corner's ridge).
constexpr uint8_t kCliffWalls[24] = {0, 0, 0, kWallTopLeft, kWallRidge, kWallTopRight, 0, 0,
                                     kWallTopLeft | kWallTopRight, kWallTopRight, 0, kWallTopLeft,
                                     0, kWallTopLeft, kWallTopRight, 0, 0, kWallTopLeft, kWallTopRight, 0,
                                     0, 0, 0, 0};

// A low tile at the foot of higher ground: its ground, and what `walls`
// names of the neighbours behind it, the faces rising `lift` pixels and the
// ridge `ridgeLift` (a level is one tile height, what the view raises a
// tile by per level), so that they meet the raised edges. The faces follow
// the lines of the tile's place on screen (d, slotDiamond), and each keeps
// to its half of the tile's column: the picture stands with its left edge
// on the tile's left corner, so the top corner lies half the place's width
// from it. A face reaching past the top corner would show where no wall
// stands when the wall ends there. The ridge is the corner of a higher
// neighbour at the top corner: the ends of its two faces on either side of
// the corner, the one to the left reaching as far as the pictures of the
// tiles beside it leave their columns undrawn, so that the walls of tiles
// side by side join. Faces turned to the right are lit, those turned to
// the left shaded, as the sides of a raised block; a climbable face shows
// steps, one under a road the road's colour.
void cliff(Canvas& c, const ImageContext& im, const Diamond& d, uint8_t walls, int lift, int ridgeLift, bool steps,
           bool road, Rgba grass, Rgba rock) {
    field(c, d, grass);
    SplitMix64 rng = seededBy(im.sheet.name, im.image);
    specks(c, d, rng, 3, shade(rock, 10), 1);
    const Rgba roadColour = im.named("road", {0xA0, 0x8A, 0x6A, 255});
    const int place = d.right.x - d.left.x;
    const int past = 1 + std::max(0, place - im.w) / 2;
    const int top = place / 2;
    // A face over the top-left (towards -1) or top-right (towards +1)
    // edge, from x0 to x1, along that edge's line (half a pixel down per
    // pixel away from the top corner on its side), also past its ends.
    const auto edgeY = [&](int x, int towards) {
        const int run = towards * (x - d.top.x);
        return d.top.y + (run >= 0 ? (run + 1) / 2 : -((1 - run) / 2));
    };
    const auto wall = [&](int x0, int x1, int towards, Rgba face, int rise) {
        const std::vector<Point> q{{x0, edgeY(x0, towards) + 1}, {x1, edgeY(x1, towards) + 1},
                                   {x1, edgeY(x1, towards) - rise}, {x0, edgeY(x0, towards) - rise}};
        c.fillPolygon(q, road ? roadColour : face);
        if(steps) {
            const int n = std::max(2, rise / std::max(3, im.scaled(6)));
            for(int i = 1; i < n; ++i) {
                const int dy = rise * i / n;
                c.line(x0, edgeY(x0, towards) - dy, x1 - 1, edgeY(x1 - 1, towards) - dy, shade(face, -35));
            }
        }
        c.line(x0, edgeY(x0, towards) - rise, x1 - 1, edgeY(x1 - 1, towards) - rise, kInk);
    };
    const Rgba lit = shade(rock, 15);
    const Rgba shaded = shade(rock, -25);
    // One pixel over the raised edge, which the raised ground's rows may
    // leave where they are rounded.
    if(walls & kWallTopLeft) wall(d.left.x - past, top, -1, lit, lift + 1);
    if(walls & kWallTopRight) wall(top, d.right.x + past + 1, 1, shaded, lift + 1);
    if(walls & kWallRidge) {
        wall(top - (place - im.w) - 1, top, 1, shaded, ridgeLift + 1);
        wall(top, top + 1, -1, lit, ridgeLift + 1);
    }
}

// A ramp: the ground of the picture's diamond tilted so that the edge
// `raised` (0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right) lies
// `lift` pixels up, where it meets the higher neighbour across it; the rock
// under a raised edge shows below it.
void ramp(Canvas& c, const Diamond& d, int raised, int lift, Rgba top, Rgba rock) {
    // Corners in the order left, top, right, bottom; edge k runs from
    // corner k to corner k + 1 (0 top-left ... 3 bottom-left).
    const Point corners[4] = {d.left, d.top, d.right, d.bottom};
    const int edge = (raised + 3) % 4;
    Point up[4];
    for(int k = 0; k < 4; ++k) {
        const bool lifted = k == edge || k == (edge + 1) % 4;
        up[k] = {corners[k].x, corners[k].y - (lifted ? lift : 0)};
    }
    // Under the surface and its sides, the whole of what they cover: the
    // tile's place as flat ground is (so that the ramp meets the tiles
    // around it without a gap), and the band above its raised edge, so
    // that no pixel between the polygons stays clear.
    field(c, d, top);
    const int next = (edge + 1) % 4;
    c.fillPolygon({corners[edge], up[edge], up[next], corners[next]}, shade(rock, 15));
    for(int k = 0; k < 4; ++k) {
        const int n = (k + 1) % 4;
        const std::vector<Point> curtain{corners[k], corners[n], up[n], up[k]};
        c.fillPolygon(curtain, shade(rock, k == 3 ? -25 : 15));
    }
    const std::vector<Point> surface{up[0], up[1], up[2], up[3]};
    c.fillPolygon(surface, top);
    outlinePolygon(c, surface, shade(top, -35));
}

// The sides of a footprint piece that lie on the footprint's edge, bit 0
// the top-left side, 1 top-right, 2 bottom-right, 3 bottom-left. Piece 0
// is a one-tile footprint and 1 a tile inside; 2 to 9 go round the edge
// clockwise from the top corner: 2 top corner, 3 along the top-right side,
// 4 right corner, 5 along the bottom-right side, 6 bottom corner, 7 along
// the bottom-left side, 8 left corner, 9 along the top-left side.
unsigned footprintSides(int piece) {
    constexpr unsigned kSides[10] = {0xF, 0x0, 0x3, 0x2, 0x6, 0x4, 0xC, 0x8, 0x9, 0x1};
    return piece >= 0 && piece < 10 ? kSides[piece] : 0xF;
}

// A line along side k of the diamond (as footprintSides numbers them),
// `width` pixels thick, its further lines inside the diamond.
void sideLine(Canvas& c, const Diamond& d, int k, int width, Rgba colour) {
    const Point ends[4][2] = {{d.left, d.top}, {d.top, d.right}, {d.right, d.bottom}, {d.bottom, d.left}};
    const int inward = k < 2 ? 1 : -1;
    for(int i = 0; i < width; ++i) {
        const Point a = ends[k][0];
        const Point b = ends[k][1];
        c.line(a.x, a.y + inward * i, b.x, b.y + inward * i, colour);
    }
}

// The appeal of a tile, level 0 (worst) to 9 (best), 2 where there is
// none: red through sand to green.
Rgba appealColour(int level) {
    const Rgba low{0xC0, 0x38, 0x28, 255};
    const Rgba none{0xC8, 0xB4, 0x78, 255};
    const Rgba high{0x2E, 0x8A, 0x3A, 255};
    const auto mix = [](Rgba a, Rgba b, int t, int of) {
        const auto ch = [&](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t / of); };
        return Rgba{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
    };
    const int l = std::clamp(level, 0, 9);
    return l <= 2 ? mix(low, none, l, 2) : mix(none, high, l - 2, 7);
}

} // namespace

bool paintTerrainImage(Canvas& c, const ImageContext& im) {
    SplitMix64 rng = seededBy(im.sheet.name, im.image);
    const std::string& role = im.block.role;
    const int index = im.info.indexInBlock;
    const Diamond d = slotDiamond(im);
    const Diamond pic = diamondOf(im.w, im.h);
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
        // A piece's diamond, two or three tiles wide, rounds its rows
        // otherwise than the single tiles along its edges at an odd tile
        // height: a pixel more on either side closes the seam.
        field(c, d, shade(rock, 10), 1);
        rocks(c, im, d, rng, rock, ore, role == "tallrock" ? 60 : role == "flatrock" ? 20 : 35);
    } else if(role == "cliff" || role == "highcliff") {
        // One level, or two; the two-level set's 15 and 16 face a neighbour
        // one level up, above which the ridge of the two-level top corner
        // shows.
        const int i = index % 24;
        const bool oneFace = role == "highcliff" && (i == 15 || i == 16);
        const int levels = role == "cliff" || oneFace ? 1 : 2;
        const uint8_t walls = oneFace ? ((i == 15 ? kWallTopLeft : kWallTopRight) | kWallRidge) : kCliffWalls[i];
        const bool climbable = role == "cliff" && i >= 12 && i < 20;
        cliff(c, im, d, walls, levels * im.tileHeight, role == "cliff" ? im.tileHeight : 2 * im.tileHeight, climbable,
              climbable && i >= 16, grass, rock);
    } else if(role == "cliffvariant") {
        // Two-level faces of odd tiles: 0-2 top-left, 3-5 top-right, 12 the
        // ridge of a top corner.
        const uint8_t walls = index < 3 ? kWallTopLeft : index < 6 ? kWallTopRight : index == 12 ? kWallRidge : 0;
        cliff(c, im, d, walls, 2 * im.tileHeight, 2 * im.tileHeight, false, false, shade(grass, -6), rock);
    } else if(role == "slope" && im.block.footTiles >= 2) {
        // Two by two: picture 4v + e rises one level towards its
        // bottom-left, top-left, top-right or bottom-right edge.
        ramp(c, d, index % 4, im.tileHeight, grass, rock);
    } else if(role == "slope") {
        // A half step: picture 2k + even of a set of eight lies by a higher
        // neighbour bottom-left, top-left, top-right or bottom-right (k); an
        // odd altitude is drawn a level below that neighbour and rises one
        // level towards it, an even one lies level with the odd neighbour
        // that rises from it. Sets: plain, climbable, under a road, under a
        // road in a fine area.
        const int set = index / 8;
        const Rgba top = set == 0 ? grass : set == 1 ? shade(grass, 12) : im.named("road", {0xA0, 0x8A, 0x6A, 255});
        if(index % 2 == 1) {
            field(c, d, top);
        } else {
            ramp(c, d, (index % 8) / 2, im.tileHeight, top, rock);
        }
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
        const int lift = std::max(1, im.h - (pic.bottom.y - pic.top.y) - 1);
        raised(c, pic, lift, im.colour, im.colour);
        printNumber(c, im, pic, index);
    } else if(role == "footprint" || role == "housefootprint" || role == "patrolfootprint") {
        // What stands for a building where a view hides it: the view draws
        // no ground under a building, so the piece covers its whole tile.
        // A footprint piece lines the sides on the footprint's edge; the
        // edited patrol building's own mark lines every side.
        const bool patrol = role == "patrolfootprint";
        const Rgba fill = patrol                      ? Rgba{0xE8, 0xD8, 0x90, 255}
                          : role == "housefootprint" ? im.named("housing", {0xD2, 0xB4, 0x8C, 255})
                                                     : im.named("infrastructure", kGrey);
        field(c, d, fill);
        const Rgba line = patrol ? Rgba{0xFF, 0xE0, 0x30, 255} : shade(fill, -45);
        const unsigned sides = patrol ? 0xF : footprintSides(index);
        // The picture's right and bottom corners lie one pixel outside it.
        const Diamond edge{pic.top, {pic.right.x - 1, pic.right.y}, {pic.bottom.x, pic.bottom.y - 1}, pic.left};
        for(int k = 0; k < 4; ++k) {
            if(sides & (1u << k)) sideLine(c, edge, k, std::max(1, im.tileHeight / 30), line);
        }
        printNumber(c, im, pic, index);
    } else if(role == "appeal" || role == "houseappeal") {
        // The appeal view's mark of a tile in place of its ground: its level
        // from red to green; a house's shows a roof's outline within.
        const Rgba fill = appealColour(index);
        field(c, d, fill);
        outlinePolygon(c, pic.points(), shade(fill, -30));
        if(role == "houseappeal") {
            const Point m = pic.centre();
            const Diamond inner{Diamond::along(pic.top, m, 45), Diamond::along(pic.right, m, 45),
                                Diamond::along(pic.bottom, m, 45), Diamond::along(pic.left, m, 45)};
            outlinePolygon(c, inner.points(), shade(fill, -45));
        }
        printNumber(c, im, pic, index);
    } else if(role == "crest") {
        // A dark line on the edge, as the silhouette of the top against
        // lower ground behind it (in front, the wall's own line covers it),
        // and a lit rim inside. The picture is two tiles wide and stands
        // half a tile left of the tile's own, the tile's place in its
        // middle: it lies whole in it where a one-tile picture cuts its
        // corners, so that the line runs on over them.
        const int line = std::max(1, im.tileHeight / 30);
        const int rim = std::max(2, im.tileHeight / 15);
        crest(c, placeDiamond(im, 1), index % 4, line, rim, im.named("crestLine", {0x34, 0x49, 0x1F, 255}),
              im.named("crest", {0xC6, 0xDC, 0x8E, 255}));
    } else if(role == "ruins") {
        // A collapsed building's tile: rubble on bare, trodden ground in
        // place of the ground, covering the whole place like any ground.
        const Rgba dust = im.named("rubble", {0x7E, 0x77, 0x6C, 255});
        field(c, d, dust);
        specks(c, d, rng, 8, shade(dust, -25), std::max(1, im.scaled(2)));
        paintRubble(c, im, d);
    } else if(role == "overlay" || role == "marker") {
        const Rgba line = role == "marker" ? Rgba{0xFF, 0xE0, 0x30, 255} : Rgba{0xFF, 0xFF, 0xFF, 200};
        if(role == "overlay") c.fillPolygon(pic.points(), withAlpha(im.colour, 90));
        outlinePolygon(c, pic.points(), line);
        outlinePolygon(c, diamondOf(im.w, im.h - 1).points(), line);
        printNumber(c, im, pic, index);
    } else if(role == "fallback") {
        field(c, d, kMagenta);
        printNumber(c, im, d, im.image);
    } else {
        return paintBoxImage(c, im);
    }
    return true;
}

} // namespace artgen
