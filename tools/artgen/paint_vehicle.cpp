// Carts, boats and racing horses: a body seen from above at an angle, long
// along its facing, standing on the image's ground contact.
#include <algorithm>
#include <cmath>

#include "paint.h"
#include "paint_figure.h"

namespace artgen {

namespace {

// Facing of an image: (x, y) in 1/1024, y halved for the view; strips face
// the viewer.
Point facingOf(const Block& b, int blockRow) {
    switch(b.kind) {
    case BlockKind::dir8:
    case BlockKind::flat8: return directionPoint(blockRow % 8, 8, 1024);
    case BlockKind::dir16:
    case BlockKind::boat16: return directionPoint(blockRow % 16, 16, 1024);
    default: return {0, 512};
    }
}

// A quadrilateral hull or box around centre c, long `len` along facing f and
// `wide` across it, its bow `bow` further ahead.
std::vector<Point> hull(Point c, Point f, int len, int wide, int bow) {
    // Across: f turned a quarter, halved in y like the facing itself.
    const Point across{-f.y * 2, f.x / 2};
    auto at = [&](int along, int side) {
        return Point{c.x + (f.x * along + across.x * side) / 1024 / 2, c.y + (f.y * along + across.y * side) / 1024 / 2};
    };
    return {at(len + bow, 0), at(len, wide), at(-len, wide), at(-len, -wide), at(len, -wide)};
}

Point contactOf(const ImageContext& image) {
    const Point at30 = image.offset ? *image.offset : Point{image.w * 30 / image.tileHeight / 2, image.h * 30 / image.tileHeight};
    return {std::clamp(image.scaled(at30.x), 0, std::max(0, image.w - 1)), std::clamp(image.scaled(at30.y), 0, std::max(0, image.h - 1))};
}

} // namespace

bool paintCartImage(Canvas& c, const ImageContext& image) {
    const Point at = contactOf(image);
    const Point f = facingOf(image.block, image.blockRow);
    const int size = std::max(3, std::min(image.w, image.h) / 2);
    const Point centre{at.x, at.y - size / 3};
    c.fillEllipse(at.x, at.y, std::max(1, size * 2 / 3), std::max(1, size / 5), Rgba{0, 0, 0, 90});
    // Wheels under the bed, then the bed in wood and its load outlined in
    // its cargo's colour (role loadN: good N; a role the palette names:
    // that colour; else the cart's): the fuller the frame, the higher the
    // load.
    const Point across{-f.y * 2, f.x / 2};
    for(const int side : {-1, 1}) {
        c.fillEllipse(centre.x + across.x * side * size / 2048, centre.y + across.y * side * size / 2048 + size / 6,
                      std::max(1, size / 6), std::max(1, size / 6), kInk);
    }
    c.fillPolygon(hull(centre, f, size * 2 / 3, size / 2, 0), Rgba{0x8B, 0x5A, 0x2B, 255});
    if(image.block.role != "empty") {
        const int frames = image.block.kind == BlockKind::dir8 ? std::max(1, image.block.count) : 1;
        const int level = image.block.kind == BlockKind::dir8 ? image.blockRow / 8 + 1 : 1 + image.blockRow / 8 % 3;
        const int lift = size * level / (frames + 1) / 2 + 1;
        const std::vector<Point> load = hull({centre.x, centre.y - lift}, f, size / 2, size / 3, 0);
        c.fillPolygon(load, goodColour(image, image.named(image.block.role.c_str(), image.colour)));
        outlinePolygon(c, load, kInk);
    }
    // The draught pole toward the facing.
    c.line(centre.x, centre.y, centre.x + f.x * size / 1024, centre.y + f.y * size / 1024, kInk);
    return true;
}

bool paintBoatImage(Canvas& c, const ImageContext& image) {
    const Point at = contactOf(image);
    const Point f = facingOf(image.block, image.blockRow);
    int len = std::max(3, std::min(image.w, image.h * 2) * 2 / 5);
    int wide = std::max(2, len / 3);
    Point centre{at.x, at.y - image.h / 6};
    if(image.block.role == "die") {
        // Sinking: the hull tilts onto its side and shrinks into the water.
        const int frames = std::max(1, image.block.rows() / 8);
        const int p = (image.blockRow / 8) * 1024 / frames;
        len = std::max(2, len * (1024 - p * 3 / 4) / 1024);
        wide = std::max(1, wide * (1024 - p) / 1024);
        centre.y += image.h / 6 * p / 1024;
    }
    c.fillEllipse(at.x, at.y, std::max(1, len), std::max(1, wide / 2), Rgba{0x3A, 0x6E, 0xA5, 160});
    c.fillPolygon(hull(centre, f, len, wide, len / 3), image.colour);
    // Deck and mast; the overlay of a warship is its sail and oars alone.
    const bool overlay = image.sheet.name.find("Overlay") != std::string::npos;
    const int mast = std::max(2, image.h / 2);
    if(!overlay) c.fillPolygon(hull(centre, f, len * 2 / 3, wide / 2 + 1, 0), shade(image.colour, -30));
    c.line(centre.x, centre.y, centre.x, centre.y - mast, kInk);
    const int sail = std::max(1, mast / 2 + (image.block.role == "fight" ? image.blockRow / 8 % 3 : 0));
    c.fillRect(centre.x - sail / 2, centre.y - mast, std::max(1, sail), std::max(1, mast * 2 / 3), Rgba{0xF0, 0xE6, 0xC8, 255});
    if(overlay) {
        for(const int side : {-1, 1}) {
            c.line(centre.x, centre.y, centre.x + side * len, centre.y + wide / 2, kInk);
        }
    }
    return true;
}

bool paintHorseImage(Canvas& c, const ImageContext& image) {
    const Point at = contactOf(image);
    // Direction j of 16 faces (j + 1) x 22.5 degrees clockwise from up.
    const Point f = facingOf(image.block, image.blockRow);
    const int size = std::max(3, std::min(image.w, image.h) / 2);
    const Point body{at.x, at.y - size / 2};
    c.fillEllipse(at.x, at.y, std::max(1, size * 2 / 3), std::max(1, size / 6), Rgba{0, 0, 0, 90});
    // Legs stretch and gather with the frame.
    const int stride = (image.blockRow / 16 % 4) - 2;
    for(const int side : {-1, 1}) {
        c.line(body.x + side * f.x * size / 2048, body.y, at.x + side * f.x * size / 2048 + stride * side, at.y, kInk);
    }
    c.fillPolygon(hull(body, f, size * 2 / 3, size / 4, 0), image.colour);
    const Point head{body.x + f.x * size * 3 / 4 / 1024, body.y + f.y * size * 3 / 4 / 1024 - size / 4};
    c.fillEllipse(head.x, head.y, std::max(1, size / 5), std::max(1, size / 7), shade(image.colour, -25));
    // Rider in the lane's colour.
    c.fillEllipse(body.x, body.y - size / 3, std::max(1, size / 7), std::max(1, size / 5), image.named("ownSoldier", kInk));
    return true;
}

} // namespace artgen
