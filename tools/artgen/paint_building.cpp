// Buildings: the footprint diamond across the bottom of the picture and a
// house standing on it up to the picture's top: walls of stone, the left
// face a quarter darker with a door, the right face lighter with windows,
// and a hipped roof in the colour of the building's category (houses in
// terracotta); with labels, the label on the right face. Statues and
// columns stand as pillars; walls, bridges, avenues, parks and tiles lie
// flat as patterned diamonds; plants and crops
// grow with their stage; stone piles and food heaps are cubes; frames
// drawn over a building are chips like the overlays'.
#include <algorithm>
#include <string>

#include "hash.h"
#include "paint.h"

namespace artgen {

namespace {

const Rgba kStone{0xDC, 0xD2, 0xBE, 255};
const Rgba kSoil{0xA8, 0x9A, 0x7A, 255};
const Rgba kLeaves{0x3E, 0x8A, 0x38, 255};
const Rgba kTimber{0x6B, 0x4A, 0x2B, 255};

bool isOneOf(const std::string& role, std::initializer_list<const char*> roles) {
    return std::any_of(roles.begin(), roles.end(), [&](const char* r) { return role == r; });
}

Diamond insetOf(const Diamond& d, int percent) {
    const Point m = d.centre();
    return {Diamond::along(d.top, m, percent), Diamond::along(d.right, m, percent), Diamond::along(d.bottom, m, percent),
            Diamond::along(d.left, m, percent)};
}

// A hipped roof over the diamond `eaves`, its ridge point `height` pixels
// above the diamond's middle: the two front faces shaded apart (the left a
// shade darker), the back faces only where they show above the top corner.
void roof(Canvas& c, const Diamond& eaves, int height, Rgba colour) {
    const Point m = eaves.centre();
    const Point apex{m.x, m.y - height};
    const Rgba edge = shade(colour, -50);
    if(apex.y > eaves.top.y) {
        c.fillPolygon({eaves.left, eaves.top, apex}, shade(colour, -5));
        c.fillPolygon({eaves.top, eaves.right, apex}, shade(colour, 10));
    }
    const std::vector<Point> left{eaves.left, eaves.bottom, apex};
    const std::vector<Point> right{eaves.bottom, eaves.right, apex};
    c.fillPolygon(left, shade(colour, -22));
    c.fillPolygon(right, colour);
    outlinePolygon(c, left, edge);
    outlinePolygon(c, right, edge);
}

// Windows along the right face and a door in the left face of walls
// standing `walls` pixels high on the diamond low.
void openings(Canvas& c, const Diamond& low, int walls, int tileHeight) {
    if(walls < 8) return;
    const Rgba dark{0x3A, 0x2C, 0x24, 255};
    const int ww = std::max(2, tileHeight / 10);
    const int wh = std::max(2, walls / 3);
    const int faceW = low.right.x - low.bottom.x;
    const int count = std::clamp(faceW / std::max(1, 4 * ww), 1, 6);
    for(int i = 0; i < count; ++i) {
        const Point p = Diamond::along(low.bottom, low.right, (2 * i + 1) * 100 / (2 * count));
        c.fillRect(p.x - ww / 2, p.y - walls + walls / 4, ww, wh, dark);
    }
    const Point door = Diamond::along(low.left, low.bottom, 55);
    const int dh = std::max(3, walls / 2);
    c.fillRect(door.x - ww / 2 - 1, door.y - dh, ww + 2, dh, dark);
}

// The footprint, and a house on it as high as the picture leaves room for:
// a picture no higher than its footprint gets a narrower, lower house.
void box(Canvas& c, const ImageContext& im) {
    const Diamond g = diamondOf(im.w, im.h);
    const int dh = g.bottom.y - g.top.y;
    ground(c, g, shade(im.colour, -40));
    const int room = g.top.y;
    const int inset = std::clamp((dh / 4 - room) * 200 / std::max(1, dh), 14, 40);
    const Diamond f = insetOf(g, inset);
    const int lift = f.top.y - 1;
    if(lift < 2) {
        ground(c, f, im.colour);
        labelIn(c, im, f.left.x + 2, f.top.y + 1, f.right.x - f.left.x - 4, f.bottom.y - f.top.y - 2);
        return;
    }
    // The ridge point reaches the picture's top; the roof takes two thirds
    // of the footprint's depth, at most two thirds of the whole height.
    const int half = (f.bottom.y - f.top.y) / 2;
    const int total = lift + half;
    const int roofHeight = std::min(total * 2 / 3, std::max(2, (f.bottom.y - f.top.y) * 2 / 3));
    const int walls = std::max(1, total - roofHeight);
    const Rgba roofColour = im.sheet.colour == "housing" ? Rgba{0xB8, 0x52, 0x32, 255} : im.colour;
    raised(c, f, walls, roofColour, kStone);
    openings(c, f, walls, im.tileHeight);
    roof(c, f.raisedBy(walls), roofHeight, roofColour);
    // The label on the right face: a rectangle below the face's top edge
    // at its left end and above its bottom edge at its right end (the edges
    // fall by one pixel in two).
    const int x0 = f.bottom.x + 2;
    const int x1 = f.right.x - 2;
    const int faceW = x1 - x0;
    const int top = f.bottom.y - walls + 2;
    const int bottom = f.bottom.y - 2 - faceW / 2;
    if(labelIn(c, im, x0, top, faceW, bottom - top)) return;
    // Else on the roof.
    const Diamond eaves = f.raisedBy(walls);
    const int rw = (eaves.right.x - eaves.left.x) / 2;
    const int rh = (eaves.bottom.y - eaves.top.y) / 2;
    labelIn(c, im, eaves.top.x - rw / 2, eaves.centre().y - rh / 2, rw, rh);
}

// A flat piece across the picture's width: the diamond in its colour with
// a pattern by role and the piece's place in its block.
void flat(Canvas& c, const ImageContext& im) {
    const std::string& role = im.block.role;
    const Diamond d = diamondOf(im.w, im.h);
    const int k = im.info.indexInBlock;
    Rgba fill = im.colour;
    if(role == "park") fill = im.named("decoration", {0x4F, 0xA8, 0x60, 255});
    ground(c, d, fill);
    const Rgba line = shade(fill, -30);
    if(role == "park") {
        // Bushes and a path.
        SplitMix64 rng = seededBy(im.sheet.name, im.image);
        c.line(d.left.x + 2, d.left.y, d.right.x - 2, d.right.y, shade(fill, 35));
        const int bushes = std::max(2, (d.right.x - d.left.x) / std::max(6, im.scaled(14)));
        for(int i = 0; i < bushes; ++i) {
            const Point p = Diamond::along(Diamond::along(d.top, d.bottom, rng.range(25, 75)), i % 2 ? d.left : d.right,
                                           rng.range(10, 55));
            const int r = std::max(1, im.scaled(4));
            c.fillEllipse(p.x, p.y - r / 2, r, std::max(1, r * 2 / 3), shade(kLeaves, rng.range(-15, 15)));
        }
    } else if(role == "wall") {
        // Courses of stone; the piece's direction by the block position.
        for(int t = 20; t < 100; t += 20) {
            const bool alongLeft = k % 2 == 0;
            const Point a = Diamond::along(alongLeft ? d.top : d.left, alongLeft ? d.left : d.bottom, t);
            const Point b = Diamond::along(alongLeft ? d.right : d.top, alongLeft ? d.bottom : d.right, t);
            c.line(a.x, a.y, b.x, b.y, line);
        }
    } else if(role == "bridge") {
        // The deck with its two rails and posts rising above the back edges.
        const int post = std::max(2, std::min(d.top.y, im.scaled(8)));
        for(int t = 0; t <= 100; t += 25) {
            const Point a = Diamond::along(d.left, d.top, t);
            const Point b = Diamond::along(d.top, d.right, t);
            c.line(a.x, a.y, a.x, a.y - post, kTimber);
            c.line(b.x, b.y, b.x, b.y - post, kTimber);
        }
        c.line(d.left.x, d.left.y - post, d.top.x, d.top.y - post, kTimber);
        c.line(d.top.x, d.top.y - post, d.right.x, d.right.y - post, kTimber);
        const Point a = Diamond::along(d.left, d.top, 50);
        const Point b = Diamond::along(d.bottom, d.right, 50);
        c.line(a.x, a.y, b.x, b.y, line);
    } else {
        // Tiles, avenues, roadblocks: paving lines, turned every second piece,
        // and an inner border.
        const Diamond inner = insetOf(d, 20);
        outlinePolygon(c, inner.points(), line);
        for(int t = 25; t < 100; t += 25) {
            const bool turn = k % 2 == 1;
            const Point a = Diamond::along(turn ? inner.top : inner.left, turn ? inner.right : inner.top, t);
            const Point b = Diamond::along(turn ? inner.left : inner.bottom, turn ? inner.bottom : inner.right, t);
            c.line(a.x, a.y, b.x, b.y, shade(fill, 20));
        }
    }
    // The label in the middle, or where it does not fit, the piece's number
    // in its block.
    const int lw = (d.right.x - d.left.x) / 2;
    const int lh = (d.bottom.y - d.top.y) / 2;
    if(labelIn(c, im, d.top.x - lw / 2, d.centre().y - lh / 2, lw, lh) || !im.labels) return;
    const std::string number = std::to_string(k);
    const int tw = Canvas::textWidth(number, Canvas::Font::small3x5, 1);
    if(d.bottom.y - d.top.y >= 9 && tw + 4 < d.right.x - d.left.x) {
        c.text(d.top.x - tw / 2, d.centre().y - 2, number, kInk, Canvas::Font::small3x5, 1);
    }
}

// A pillar on its footprint: shaded shaft, capital; statues carry a head
// that looks the way the statue faces (one of four).
void pillar(Canvas& c, const ImageContext& im, bool statue) {
    const Diamond d = diamondOf(im.w, im.h);
    ground(c, d, shade(kStone, -25));
    const Point base = d.centre();
    const int pw = std::max(3, im.w / 4);
    const int capital = std::max(1, im.h / 16);
    const int top = std::max(1, im.h / 14) + (statue ? pw / 2 + capital : 0);
    const int x0 = base.x - pw / 2;
    c.fillRect(x0, top, pw / 2, base.y - top, shade(im.colour, -25));
    c.fillRect(x0 + pw / 2, top, pw - pw / 2, base.y - top, shade(im.colour, 15));
    c.outlineRect(x0, top, pw, base.y - top, kInk);
    c.fillRect(x0 - pw / 4, top - capital, pw + pw / 2, capital, im.colour);
    c.outlineRect(x0 - pw / 4, top - capital, pw + pw / 2, capital, kInk);
    if(statue) {
        const int r = std::max(1, pw / 3);
        const Point head{base.x, top - capital - r};
        c.fillEllipse(head.x, head.y, r, r, shade(im.colour, 30));
        c.outlineEllipse(head.x, head.y, r, r, kInk);
        // Facing: four views a quarter turn apart, the first to the top right.
        const Point nose = directionPoint(2 * (im.info.indexInBlock % 4), 8, r + std::max(1, r / 2));
        c.line(head.x, head.y, head.x + nose.x, head.y + nose.y, kInk);
    }
    labelIn(c, im, 0, base.y + 1, im.w, im.h - base.y - 1);
}

// A plant or a crop at growth stage k of its block (six stages).
void growth(Canvas& c, const ImageContext& im, bool crop) {
    const Diamond d = diamondOf(im.w, im.h);
    ground(c, d, kSoil);
    const int stage = im.info.indexInBlock;
    const int grown = (stage + 1) * 100 / 6; // percent
    const Point m = d.centre();
    if(crop) {
        // Rows of tufts, taller with the stage, in a colour by crop.
        const Rgba leaf = shade(kLeaves, (im.info.block * 23) % 40 - 10);
        const int tall = std::max(1, (d.bottom.y - d.top.y) * grown / 100 / 2 + 1);
        const int thick = std::max(1, im.scaled(3));
        for(int row = 1; row <= 3; ++row) {
            const Point a = Diamond::along(d.left, d.top, row * 25);
            const Point b = Diamond::along(d.bottom, d.right, row * 25);
            for(int t = 10; t <= 90; t += 20) {
                const Point p = Diamond::along(a, b, t);
                c.fillRect(p.x - thick / 2, p.y - tall, thick, tall + 1, leaf);
                if(stage >= 4) c.fillRect(p.x - thick / 2, p.y - tall, thick, thick, im.colour);
            }
        }
        return;
    }
    // A trunk and a crown, both growing; fruit from stage 4.
    const int height = std::max(2, (m.y - 1) * grown / 100);
    c.fillRect(m.x - std::max(1, im.scaled(2)) / 2, m.y - height / 2, std::max(1, im.scaled(2)), height / 2 + 1, kTimber);
    const int rx = std::max(1, (d.right.x - d.left.x) * grown / 300);
    const int ry = std::max(1, height / 2);
    c.fillEllipse(m.x, m.y - height / 2 - ry / 2, rx, ry, kLeaves);
    c.outlineEllipse(m.x, m.y - height / 2 - ry / 2, rx, ry, shade(kLeaves, -45));
    if(stage >= 4) {
        for(int i = -1; i <= 1; ++i) c.fillRect(m.x + i * rx / 2, m.y - height / 2 - ry / 2, 2, 2, im.colour);
    }
}

// The point a percent of the way from the place's left corner towards its
// top corner and b percent towards its bottom corner: (0, 0) the left
// corner, (100, 0) the top, (0, 100) the bottom, (100, 100) the right.
Point onPlace(const Diamond& d, int a, int b) {
    return {d.left.x + ((d.top.x - d.left.x) * a + (d.bottom.x - d.left.x) * b) / 100,
            d.left.y + ((d.top.y - d.left.y) * a + (d.bottom.y - d.left.y) * b) / 100};
}

// One thing of a heap of rubble: a block standing `lift` pixels high on the
// part of the place from (a0, b0) to (a1, b1), or a beam lying from
// (a0, b0) to (a1, b1) with its far end raised by `lift`.
struct RubblePiece {
    int a0, b0, a1, b1;
    int lift;
    Rgba colour;
    bool beam = false;
    // Back to front: the middle's place from the top of the screen.
    int depth() const { return (b0 + b1) - (a0 + a1); }
};

} // namespace

void paintRubble(Canvas& c, const ImageContext& im, const Diamond& d) {
    SplitMix64 rng = seededBy(im.sheet.name, im.image);
    const Rgba roofTiles{0xB8, 0x52, 0x32, 255};
    const int low = std::max(1, im.scaled(3));
    const int high = std::max(low + 1, im.scaled(10));
    std::vector<RubblePiece> pieces;
    // Two or three stumps of wall, each broken into two or three lengths
    // of their own heights, along one side or the other of the place.
    const int stumps = rng.range(2, 3);
    for(int s = 0; s < stumps; ++s) {
        const bool alongA = rng.range(0, 1) == 0;
        const int across = rng.range(18, 70);
        const int thick = 12;
        int from = rng.range(10, 40);
        const int to = std::min(92, from + rng.range(30, 50));
        const int lengths = rng.range(2, 3);
        for(int k = 0; k < lengths && from < to; ++k) {
            const int end = k == lengths - 1 ? to : std::min(to, from + (to - from) / (lengths - k) + rng.range(-4, 4));
            const int lift = k == lengths - 1 ? rng.range(1, low) : rng.range(low, high);
            if(alongA) pieces.push_back({from, across, end, across + thick, lift, kStone});
            else pieces.push_back({across, from, across + thick, end, lift, kStone});
            from = end;
        }
    }
    // Fallen stones and roof tiles.
    const int stones = rng.range(5, 8);
    for(int s = 0; s < stones; ++s) {
        const int a = rng.range(8, 84);
        const int b = rng.range(8, 84);
        const int size = rng.range(6, 11);
        const bool tile = s < 2;
        const Rgba colour = tile ? shade(roofTiles, rng.range(-15, 10)) : shade(kStone, rng.range(-35, 0));
        pieces.push_back({a, b, a + size, b + size, tile ? 1 : rng.range(1, std::max(1, im.scaled(3))), colour});
    }
    // A beam or two, one end on the ground and the other on the rubble.
    const int beams = rng.range(1, 2);
    for(int s = 0; s < beams; ++s) {
        const int a = rng.range(15, 40);
        const int b = rng.range(20, 80);
        pieces.push_back({a, b, a + rng.range(35, 50), std::clamp(b + rng.range(-25, 25), 10, 90),
                          rng.range(1, low), kTimber, true});
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const RubblePiece& x, const RubblePiece& y) { return x.depth() < y.depth(); });
    const int thickness = std::max(1, im.scaled(2));
    for(const RubblePiece& p : pieces) {
        if(p.beam) {
            const Point a = onPlace(d, p.a0, p.b0);
            Point b = onPlace(d, p.a1, p.b1);
            b.y = std::max(0, b.y - p.lift);
            for(int t = 0; t < thickness; ++t) {
                c.line(a.x, a.y - t, b.x, b.y - t, t == 0 ? shade(p.colour, -35) : p.colour);
            }
            c.line(a.x, a.y - thickness, b.x, b.y - thickness, kInk);
            continue;
        }
        const Diamond foot{onPlace(d, p.a1, p.b0), onPlace(d, p.a1, p.b1), onPlace(d, p.a0, p.b1),
                           onPlace(d, p.a0, p.b0)};
        // Nothing reaches above the picture.
        raised(c, foot, std::min(p.lift, foot.top.y), shade(p.colour, 10), p.colour);
    }
}

bool paintBuildingImage(Canvas& c, const ImageContext& im) {
    const std::string& role = im.block.role;
    if(isOneOf(role, {"anim", "alt", "hero"})) {
        paintChip(c, im, im.info.indexInBlock, std::max(1, im.block.count), -1, 0);
        return true;
    }
    if(role == "plant" || role == "crop") {
        growth(c, im, role == "crop");
        return true;
    }
    if(role == "stones") {
        // The largest pile first: eight blocks down to one.
        paintCubes(c, im, std::max(1, 8 - im.info.indexInBlock), im.named("marble", {0xE0, 0xE0, 0xE0, 255}));
        return true;
    }
    if(role.rfind("heap", 0) == 0) {
        paintCubes(c, im, 6, goodColour(im, im.colour));
        return true;
    }
    if(isOneOf(role, {"tile", "wall", "bridge", "avenue", "park"})) {
        flat(c, im);
        return false;
    }
    if(role == "statue" || role == "pillar") {
        pillar(c, im, role == "statue");
        return false;
    }
    box(c, im);
    return false;
}

} // namespace artgen
