// Effects and missiles: flames, clouds, blobs, sparkles, swirls, marks over
// buildings, orbs and arrows with a tail, waves, rocks and shafts. Every
// shape is drawn from the image's own size; pictures with a direction point
// the way their direction faces.
#include <algorithm>
#include <string>

#include "hash.h"
#include "paint.h"

namespace artgen {

namespace {

// Direction and animation frame of a picture of a direction block.
struct Facing {
    int direction = 0;
    int directions = 8;
    int frame = 0;
};

// Splits the row inside the block into direction and frame. The rows run through all the
// directions of one frame before the next frame starts: row 19 is direction 3 of frame 2 in a
// block of 8 directions, but direction 3 of frame 1 in a block of 16. With 32 directions there is
// no animation, so the frame stays 0.
Facing facingOf(const ImageContext& im) {
    switch(im.block.kind) {
    case BlockKind::dir8:
    case BlockKind::flat8: return {im.blockRow % 8, 8, im.blockRow / 8};
    case BlockKind::dir16:
    case BlockKind::boat16: return {im.blockRow % 16, 16, im.blockRow / 16};
    case BlockKind::dir32: return {im.blockRow, 32, 0};
    default: break;
    }
    // A strip of headings (the spear) is one picture per direction.
    if(im.block.role == "shaft32") return {im.blockRow, 32, 0};
    // Blocks without directions face direction 0 and count each row as a frame. The number may
    // pass 7; sparkle() and swirl() take it modulo 8.
    return {0, 8, im.blockRow};
}

// The ink outline uses the same radii and comes second, so it stays visible on the edge of the
// fill.
void filledDisc(Canvas& c, int cx, int cy, int rx, int ry, Rgba fill) {
    c.fillEllipse(cx, cy, rx, ry, fill);
    c.outlineEllipse(cx, cy, rx, ry, kInk);
}

// A line two pixels wide at tile height 30, scaled.
void thickLine(Canvas& c, const ImageContext& im, Point a, Point b, Rgba colour) {
    // At least one pixel, or the loops below would draw nothing in a small image. The shifted
    // copies grow right and down from a and b, not to both sides.
    const int t = std::max(1, im.scaled(2));
    for(int i = 0; i < t; ++i) {
        for(int j = 0; j < t; ++j) c.line(a.x + i, a.y + j, b.x + i, b.y + j, colour);
    }
}

void flame(Canvas& c, const ImageContext& im, SplitMix64& rng) {
    // The flame grows over its animation and flickers from frame to frame.
    const int w = im.w;
    const int h = im.h;
    const int run = im.info.indexInBlock;
    // Frame 0 stands at 40 percent, frame 6 at 70, and from frame 12 on the flame keeps its full
    // height. In an image 60 high, frame 6 puts the tip at 60 - 60 * 70 / 100 = 18.
    const int grow = 40 + 60 * std::min(run, 12) / 12; // percent of the height
    const int top = h - h * grow / 100;
    const int sway = rng.range(-w / 10, w / 10);
    const Rgba outer = im.colour;
    const Rgba inner = im.named("fireLight", {0xFF, 0xD0, 0x00, 255});
    c.fillEllipse(w / 2, h - h / 10, w * 2 / 5, h / 10, shade(outer, -40));
    const std::vector<Point> body{{w / 6, h - h / 10}, {w / 2 + sway, top}, {w - w / 6, h - h / 10}, {w / 2, h - 1}};
    c.fillPolygon(body, outer);
    // The core starts a third of the way down the flame, 18 + 42 / 3 = 32 in that image, and sways
    // half as far, which keeps it near the middle of the body.
    const int innerTop = top + (h - top) / 3;
    const std::vector<Point> core{{w / 3, h - h / 8}, {w / 2 + sway / 2, innerTop}, {w - w / 3, h - h / 8}, {w / 2, h - 2}};
    c.fillPolygon(core, inner);
    // The modulo joins the last corner to the first, so the outline closes.
    for(size_t i = 0; i < body.size(); ++i) c.line(body[i].x, body[i].y, body[(i + 1) % body.size()].x, body[(i + 1) % body.size()].y, kInk);
}

void cloud(Canvas& c, const ImageContext& im, SplitMix64& rng) {
    // Puffs that spread over the nine frames of an animation.
    const int w = im.w;
    const int h = im.h;
    // Runs from 3 to 11 and starts again with the tenth frame. At a width of 60 the puffs stray up
    // to 6 pixels sideways at first and up to 22 at the end.
    const int spread = 3 + im.info.indexInBlock % 9;
    const Rgba fill = withAlpha(im.colour, 220);
    for(int i = 0; i < 5; ++i) {
        const int cx = w / 2 + rng.range(-spread, spread) * w / 30;
        const int cy = h / 2 + rng.range(-spread, spread) * h / 40;
        const int r = std::max(2, w / 6 + rng.range(0, w / 10));
        filledDisc(c, cx, cy, r, r * 3 / 4, shade(fill, rng.range(-15, 15)));
    }
}

// A splash fills the image up to a one-pixel margin, with light specks starting in its upper half.
// A blob takes four fifths of each side, with a highlight up and to the left and dark specks
// around the middle.
void blob(Canvas& c, const ImageContext& im, SplitMix64& rng, bool splash) {
    const int w = im.w;
    const int h = im.h;
    if(splash) {
        filledDisc(c, w / 2, h / 2, w / 2 - 1, h / 2 - 1, im.colour);
        for(int i = 0; i < 4; ++i) c.fillRect(rng.range(0, w - 3), rng.range(0, h / 2), 2, 2, shade(im.colour, 40));
        return;
    }
    filledDisc(c, w / 2, h / 2, w * 2 / 5, h * 2 / 5, im.colour);
    c.fillEllipse(w / 2 - w / 10, h / 2 - h / 10, w / 8, h / 8, shade(im.colour, 45));
    for(int i = 0; i < 3; ++i) c.fillRect(rng.range(w / 4, w * 3 / 4), rng.range(h / 4, h * 3 / 4), 2, 2, shade(im.colour, -50));
}

void sparkle(Canvas& c, const ImageContext& im, const Facing& f) {
    // A ring of sparkles; a trail of smaller ones behind it.
    const int w = im.w;
    const int h = im.h;
    const Point ahead = directionPoint(f.direction, f.directions, std::min(w, h) / 4);
    const int cx = w / 2 + ahead.x;
    const int cy = h / 2 + ahead.y;
    const int r = std::max(3, std::min(w, h) / 4);
    for(int k = 0; k < 8; ++k) {
        // The ring lies around the point ahead, not around the middle of the image, and its radius
        // is twice r.
        const Point p = directionPoint((k + f.frame) % 8, 8, 2 * r);
        const int sx = cx + p.x;
        const int sy = cy + p.y;
        const int s = std::max(1, im.scaled(3));
        c.line(sx - s, sy, sx + s, sy, im.colour);
        c.line(sx, sy - s, sx, sy + s, im.colour);
        // Plotted after both strokes, so that the white point stays on top of their crossing.
        c.plot(sx, sy, {0xFF, 0xFF, 0xFF, 255});
    }
    // The trail steps back from the middle of the image, one length of ahead at a time, and
    // darkens by 20 with each step.
    for(int k = 1; k <= 3; ++k) {
        const int tx = w / 2 - ahead.x * k;
        const int ty = h / 2 - ahead.y * k;
        c.fillRect(tx - 1, ty - 1, 2, 2, shade(im.colour, -20 * k));
    }
}

void swirl(Canvas& c, const ImageContext& im, const Facing& f) {
    const int w = im.w;
    const int h = im.h;
    filledDisc(c, w / 2, h / 2, w / 3, h / 3, withAlpha(im.colour, 200));
    // Spiral arms turning with the frame.
    for(int k = 0; k < 4; ++k) {
        // Each arm runs from one of eight directions at a third of the width to the next direction
        // at half the width, which gives it its slant. In frame 1, arm k = 1 goes from direction 3
        // to 4.
        const Point a = directionPoint((2 * k + f.frame) % 8, 8, w / 3);
        const Point b = directionPoint((2 * k + f.frame + 1) % 8, 8, w / 2);
        c.line(w / 2 + a.x, h / 2 + 2 * a.y, w / 2 + b.x, h / 2 + 2 * b.y, shade(im.colour, -50));
    }
    const Point ahead = directionPoint(f.direction, f.directions, w / 4);
    filledDisc(c, w / 2 + ahead.x, h / 2 + ahead.y, std::max(2, w / 12), std::max(2, h / 12), shade(im.colour, 40));
}

void markOver(Canvas& c, const ImageContext& im, bool blessed) {
    const int w = im.w;
    const int h = im.h;
    const int k = im.info.indexInBlock;
    if(blessed) {
        // A golden halo with rays that turn.
        c.outlineEllipse(w / 2, h / 3, w / 3, h / 6, im.colour);
        // One pixel inside the first ellipse, which gives the halo a darker inner rim.
        c.outlineEllipse(w / 2, h / 3, w / 3 - 1, h / 6 - 1, shade(im.colour, -30));
        for(int i = 0; i < 8; ++i) {
            const Point p = directionPoint((i + k) % 8, 8, w / 2 - 2);
            c.line(w / 2, h / 3, w / 2 + p.x, h / 3 + p.y, withAlpha(im.colour, 160));
        }
        return;
    }
    // A dark cloud with two eyes.
    filledDisc(c, w / 2, h / 3, w * 2 / 5, h / 5, shade(im.colour, -30));
    // The two puffs bob against each other: k % 4 = 3 puts the left one a pixel below h / 3 and
    // the right one a pixel above. The eyes come last and keep their height.
    filledDisc(c, w / 3, h / 3 + (k % 4) - 2, w / 6, h / 8, im.colour);
    filledDisc(c, 2 * w / 3, h / 3 - (k % 4) + 2, w / 6, h / 8, im.colour);
    c.fillRect(w / 2 - w / 8, h / 3 - 1, 2, 2, {0xFF, 0x30, 0x30, 255});
    c.fillRect(w / 2 + w / 8, h / 3 - 1, 2, 2, {0xFF, 0x30, 0x30, 255});
}

void plague(Canvas& c, const ImageContext& im, SplitMix64& rng) {
    const int w = im.w;
    const int h = im.h;
    for(int i = 0; i < 14; ++i) {
        // The inner max keeps the upper bound from falling below the lower one in images under 6
        // pixels.
        const int x = rng.range(2, std::max(2, w - 4));
        const int y = rng.range(2, std::max(2, h - 4)) - im.info.indexInBlock % 6;
        const int r = std::max(1, im.scaled(rng.range(2, 4)));
        // A spot lifted by up to 5 pixels could leave the top edge; its centre is held at least r
        // below it.
        filledDisc(c, x, std::max(r, y), r, r, shade(im.colour, rng.range(-20, 20)));
    }
}

void orb(Canvas& c, const ImageContext& im, const Facing& f) {
    // A coloured orb at the head, its tail pointing back.
    const int w = im.w;
    const int h = im.h;
    // The shorter of the width and twice the height sets the reach. An image of 64 by 32 gives 32,
    // so the head lies 19 ahead of the middle and the tail's tip 25 behind.
    const int len = std::min(w, 2 * h) / 2;
    const Point ahead = directionPoint(f.direction, f.directions, len * 3 / 5);
    const Point behind = directionPoint(f.direction, f.directions, len * 4 / 5);
    const Point head{w / 2 + ahead.x, h / 2 + ahead.y};
    const Point tail{w / 2 - behind.x, h / 2 - behind.y};
    const int r = std::max(2, std::min(w, h) / 6);
    // A quarter turn from the heading, for the width of the tail. The sum is not wrapped:
    // direction 7 of 8 asks directionPoint for 9. arrowShape() relies on the same.
    const Point side = directionPoint(f.direction + f.directions / 4, f.directions, r);
    c.fillPolygon({{head.x + side.x, head.y + side.y}, {tail.x, tail.y}, {head.x - side.x, head.y - side.y}},
                  withAlpha(shade(im.colour, 40), 200));
    filledDisc(c, head.x, head.y, r, r, im.colour);
    c.fillEllipse(head.x - r / 3, head.y - r / 3, std::max(1, r / 3), std::max(1, r / 3), shade(im.colour, 70));
}

void arrowShape(Canvas& c, const ImageContext& im, const Facing& f, Rgba shaft, Rgba head, bool fletched) {
    const int w = im.w;
    const int h = im.h;
    // The whole length of the shaft, half on each side of the middle. Here the longer of the width
    // and twice the height counts, unlike in orb().
    const int len = std::max(2, std::max(w, 2 * h) / 2 - 2);
    const Point ahead = directionPoint(f.direction, f.directions, len);
    const Point a{w / 2 - ahead.x / 2, h / 2 - ahead.y / 2};
    const Point b{w / 2 + ahead.x / 2, h / 2 + ahead.y / 2};
    thickLine(c, im, a, b, shaft);
    const int s = std::max(1, im.scaled(3));
    const Point side = directionPoint(f.direction + f.directions / 4, f.directions, 2 * s);
    const Point back = directionPoint(f.direction, f.directions, 2 * s);
    // The tip reaches s past the end of the shaft and the base lies 2 * s behind it, so the head
    // covers the shaft's end.
    c.fillPolygon({{b.x + back.x / 2, b.y + back.y / 2}, {b.x - back.x + side.x, b.y - back.y + side.y},
                   {b.x - back.x - side.x, b.y - back.y - side.y}},
                  head);
    if(fletched) {
        c.line(a.x, a.y, a.x + side.x / 2 - back.x / 2, a.y + side.y / 2 - back.y / 2, {0xF0, 0xF0, 0xF0, 255});
        c.line(a.x, a.y, a.x - side.x / 2 - back.x / 2, a.y - side.y / 2 - back.y / 2, {0xF0, 0xF0, 0xF0, 255});
    }
}

void wave(Canvas& c, const ImageContext& im) {
    // A crest of water with foam along its top.
    const int w = im.w;
    const int h = im.h;
    const std::vector<Point> body{{0, h}, {w / 5, h / 3}, {w / 2, 0}, {w * 4 / 5, h / 4}, {w, h}};
    c.fillPolygon(body, withAlpha(im.colour, 230));
    // The step must be at least 2: below a width of 12, w / 12 is 0 and the loop would not end.
    for(int x = w / 5; x < w * 4 / 5; x += std::max(2, w / 12)) {
        // Follows the two upper edges of the crest. With w = 60 and h = 24, x = 21 gives 8 - 9 * 8
        // / 18 = 4 on the rise, and x = 39 gives 9 * 6 / 18 = 3 on the fall.
        const int y = x < w / 2 ? h / 3 - (x - w / 5) * (h / 3) / std::max(1, w / 2 - w / 5) : (x - w / 2) * (h / 4) / std::max(1, w * 4 / 5 - w / 2);
        c.fillRect(x, std::max(0, y), std::max(1, w / 16), std::max(1, h / 10), {0xF0, 0xF8, 0xFF, 255});
    }
    // Stops before the closing edge, so the foot of the wave has no ink line.
    for(size_t i = 0; i + 1 < body.size(); ++i) c.line(body[i].x, body[i].y, body[i + 1].x, body[i + 1].y, kInk);
}

} // namespace

bool paintEffectImage(Canvas& c, const ImageContext& im) {
    // Seeded from the sheet's name and the image number, so the random details belong to the
    // picture and do not depend on which others were painted before.
    SplitMix64 rng = seededBy(im.sheet.name, im.image);
    const std::string& role = im.block.role;
    const Facing f = facingOf(im);
    if(role == "flame") {
        flame(c, im, rng);
    } else if(role == "cloud") {
        cloud(c, im, rng);
    } else if(role == "blob" || role == "splash") {
        blob(c, im, rng, role == "splash");
    } else if(role == "sparkle") {
        sparkle(c, im, f);
    } else if(role == "swirl") {
        swirl(c, im, f);
    } else if(role == "cursed" || role == "blessed") {
        markOver(c, im, role == "blessed");
    } else if(role == "plague") {
        plague(c, im, rng);
    } else if(role == "orb") {
        orb(c, im, f);
    } else if(role == "arrow") {
        arrowShape(c, im, f, shade(im.colour, -30), im.colour, false);
    } else if(role == "wave") {
        wave(c, im);
    } else if(role == "rock") {
        filledDisc(c, im.w / 2, im.h / 2, std::max(1, im.w / 2 - 1), std::max(1, im.h / 2 - 1), im.colour);
    } else if(role == "shaft32") {
        // The shaft takes the sheet's colour and the head is grey, while the "arrow" role above
        // colours the head and darkens the shaft.
        arrowShape(c, im, f, im.colour, {0xA0, 0xA0, 0xA8, 255}, im.sheet.name == "arrow");
    } else {
        // Roles not listed here go to the box painter, and its result is passed on.
        return paintBoxImage(c, im);
    }
    return true;
}

} // namespace artgen
