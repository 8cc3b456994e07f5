// Interface: buttons in their states (normal, hovered +20 %, pressed -20 %,
// disabled grey) showing the pictogram of what they do, seamless frame
// pieces, panels, icons, markers, banners, portraits as faces and the
// campaign maps.
#include <algorithm>
#include <string>

#include "hash.h"
#include "mark.h"
#include "paint.h"
#include "sign.h"

namespace artgen {

namespace {

const Rgba kDisabled{0x8C, 0x8C, 0x8C, 255};
const Rgba kLight{0xF4, 0xEC, 0xD8, 255};

// The look of state s (0 normal, 1 hovered, 2 pressed, 3 disabled).
Rgba stateColour(Rgba base, int state) {
    switch(state) {
    case 1: return shade(base, 20);
    case 2: return shade(base, -20);
    case 3: return kDisabled;
    default: return base;
    }
}

// A raised plate; pressed ones are sunk.
void plate(Canvas& c, int x, int y, int w, int h, Rgba fill, bool sunk) {
    c.fillRect(x, y, w, h, fill);
    const Rgba hi = shade(fill, 40);
    const Rgba lo = shade(fill, -40);
    c.fillRect(x + 1, y + 1, w - 2, 1, sunk ? lo : hi);
    c.fillRect(x + 1, y + 1, 1, h - 2, sunk ? lo : hi);
    c.fillRect(x + 1, y + h - 2, w - 2, 1, sunk ? hi : lo);
    c.fillRect(x + w - 2, y + 1, 1, h - 2, sunk ? hi : lo);
    c.outlineRect(x, y, w, h, kInk);
}

// A small sign telling buttons of one sheet apart.
void glyph(Canvas& c, int cx, int cy, int r, int kind, Rgba colour) {
    switch(kind % 5) {
    case 0: c.fillPolygon({{cx, cy - r}, {cx + r, cy + r}, {cx - r, cy + r}}, colour); break;
    case 1: c.fillEllipse(cx, cy, r, r, colour); break;
    case 2: c.fillRect(cx - r, cy - r, 2 * r + 1, 2 * r + 1, colour); break;
    case 3: c.fillPolygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, colour); break;
    default:
        c.fillRect(cx - r, cy - 1, 2 * r + 1, 3, colour);
        c.fillRect(cx - 1, cy - r, 3, 2 * r + 1, colour);
        break;
    }
}

void button(Canvas& c, const ImageContext& im, int states) {
    const int state = im.info.indexInBlock % states;
    const int group = im.info.indexInBlock / states;
    const Rgba fill = stateColour(im.named("button", im.colour), states < 4 ? std::min(state, 2) : state);
    plate(c, 0, 0, im.w, im.h, fill, state == 2);
    const int shift = state == 2 ? 1 : 0;
    if(const std::string* sign = im.sheet.signOf(im.row)) {
        // The pictogram fills the plate inside its bevel.
        const int m = std::max(2, std::min(im.w, im.h) / 8);
        drawSign(c, *sign, m + shift, m + shift, im.w - 2 * m, im.h - 2 * m, state == 3);
        return;
    }
    const int r = std::max(1, std::min(im.w, im.h) / 5);
    glyph(c, im.w - r - 3 + shift, im.h / 2 + shift, r, group, state == 3 ? shade(kDisabled, -30) : kLight);
}

// A check box: entries checked, unchecked, checked hovered, unchecked
// hovered; a sunk square of paper, the checked ones carrying a check.
void checkBox(Canvas& c, const ImageContext& im, int entry) {
    const bool hovered = entry >= 2;
    const bool checked = entry % 2 == 0;
    const Rgba paper = im.named("panel", {0xC8, 0xB4, 0x8C, 255});
    plate(c, 0, 0, im.w, im.h, shade(paper, hovered ? 30 : 15), true);
    if(!checked) return;
    const int m = std::max(2, std::min(im.w, im.h) / 6);
    drawSign(c, "check", m, m, im.w - 2 * m, im.h - 2 * m, false);
}

// One tile of a frame: class 0, 1, 2 of column and row (first, middle,
// last); the outer sides carry the frame's border, the middle is plain so
// that pieces join without seams. variant adds a few specks.
void framePiece(Canvas& c, const ImageContext& im, int column, int row, int variant) {
    const int w = im.w;
    const int h = im.h;
    const Rgba wood = im.colour;
    const Rgba inside = im.named("panel", {0xC8, 0xB4, 0x8C, 255});
    const bool border = column != 1 || row != 1;
    c.fillRect(0, 0, w, h, inside);
    const int b = std::max(2, w / 4); // border width
    if(row == 0) c.fillRect(0, 0, w, b, wood);
    if(row == 2) c.fillRect(0, h - b, w, b, wood);
    if(column == 0) c.fillRect(0, 0, b, h, wood);
    if(column == 2) c.fillRect(w - b, 0, b, h, wood);
    if(row == 0) c.fillRect(0, 0, w, 1, kInk);
    if(row == 2) c.fillRect(0, h - 1, w, 1, kInk);
    if(column == 0) c.fillRect(0, 0, 1, h, kInk);
    if(column == 2) c.fillRect(w - 1, 0, 1, h, kInk);
    if(border) {
        // The inner line of the border.
        if(row == 0) c.fillRect(column == 0 ? b : 0, b, column == 2 ? w - b : (column == 0 ? w - b : w), 1, shade(wood, -40));
        if(row == 2) c.fillRect(column == 0 ? b : 0, h - b - 1, column == 2 ? w - b : (column == 0 ? w - b : w), 1, shade(wood, 40));
        if(column == 0) c.fillRect(b, row == 0 ? b : 0, 1, row == 2 ? h - b : (row == 0 ? h - b : h), shade(wood, -40));
        if(column == 2) c.fillRect(w - b - 1, row == 0 ? b : 0, 1, row == 2 ? h - b : (row == 0 ? h - b : h), shade(wood, 40));
    }
    SplitMix64 rng = seededBy("frame piece", variant);
    for(int i = 0; i < 3; ++i) {
        const int x = rng.range(b + 1, std::max(b + 1, w - b - 2));
        const int y = rng.range(b + 1, std::max(b + 1, h - b - 2));
        c.plot(x, y, shade(inside, -12));
    }
}

// Framed button border pieces, clockwise from the top-left corner.
void borderPiece(Canvas& c, const ImageContext& im, int piece) {
    static constexpr int kColumn[8] = {0, 1, 2, 2, 2, 1, 0, 0};
    static constexpr int kRow[8] = {0, 0, 0, 1, 2, 2, 2, 1};
    const int column = kColumn[piece];
    const int row = kRow[piece];
    const int w = im.w;
    const int h = im.h;
    const int b = std::max(2, w / 5);
    const Rgba gold = im.named("icon", {0xD4, 0xAF, 0x37, 255});
    // The inside stays clear (the pieces overlap where a button is not a
    // whole number of pieces); the hidden mark's pixels, opaque, take the
    // colour of the plain pieces the button's middle is laid with.
    const MarkSpot spot = markSpot(w, h);
    c.fillRect(spot.x, spot.y, spot.count, 1, im.named("panel", {0xC8, 0xB4, 0x8C, 255}));
    if(row == 0) c.fillRect(0, 0, w, b, gold);
    if(row == 2) c.fillRect(0, h - b, w, b, gold);
    if(column == 0) c.fillRect(0, 0, b, h, gold);
    if(column == 2) c.fillRect(w - b, 0, b, h, gold);
    if(row == 0) c.fillRect(0, 0, w, 1, kInk);
    if(row == 2) c.fillRect(0, h - 1, w, 1, kInk);
    if(column == 0) c.fillRect(0, 0, 1, h, kInk);
    if(column == 2) c.fillRect(w - 1, 0, 1, h, kInk);
}

// The parts of a flat button: left end, middle, right end.
void flatPiece(Canvas& c, const ImageContext& im, int part, Rgba fill) {
    const int w = im.w;
    const int h = im.h;
    c.fillRect(0, 0, w, h, fill);
    c.fillRect(0, 0, w, 1, kInk);
    c.fillRect(0, h - 1, w, 1, kInk);
    c.fillRect(0, 1, w, 1, shade(fill, 40));
    c.fillRect(0, h - 2, w, 1, shade(fill, -40));
    if(part == 0) {
        c.fillRect(0, 0, 1, h, kInk);
        c.fillRect(1, 1, 1, h - 2, shade(fill, 40));
    }
    if(part == 2) {
        c.fillRect(w - 1, 0, 1, h, kInk);
        c.fillRect(w - 2, 1, 1, h - 2, shade(fill, -40));
    }
}

void panel(Canvas& c, const ImageContext& im) {
    const int w = im.w;
    const int h = im.h;
    c.fillRect(0, 0, w, h, im.colour);
    const int step = std::max(2, im.scaled(8));
    for(int y = step; y < h; y += step) c.fillRect(1, y, w - 2, 1, shade(im.colour, -6));
    c.outlineRect(0, 0, w, h, kInk);
    if(w > 6 && h > 6) c.outlineRect(2, 2, w - 4, h - 4, shade(im.colour, -35));
}

void rotate(Canvas& c, const ImageContext& im) {
    // Eight turns of a circular arrow in four states.
    const int state = im.info.indexInBlock % 4;
    const int turn = im.info.indexInBlock / 4;
    plate(c, 0, 0, im.w, im.h, stateColour(im.named("button", im.colour), state), state == 2);
    const int r = std::min(im.w, im.h) / 3;
    c.outlineEllipse(im.w / 2, im.h / 2, r, r, kLight);
    const Point tip = directionPoint(turn, 8, 2 * r);
    const Point tipAt{im.w / 2 + tip.x, im.h / 2 + tip.y};
    c.fillRect(tipAt.x - 2, tipAt.y - 2, 5, 5, kLight);
}

void icon(Canvas& c, const ImageContext& im) {
    const int r = std::max(1, std::min(im.w, im.h) / 2 - 1);
    if(const std::string* sign = im.sheet.signOf(im.row)) {
        // The pictogram on a disc of parchment, dark enough for white
        // goods to show, as large as the disc allows.
        c.fillEllipse(im.w / 2, im.h / 2, r, r, {0xC8, 0xB0, 0x84, 255});
        c.outlineEllipse(im.w / 2, im.h / 2, r, r, kInk);
        const int side = std::max(4, r * 8 / 5);
        drawSign(c, *sign, im.w / 2 - side / 2, im.h / 2 - side / 2, side, side);
        return;
    }
    const Rgba fill = shade(im.colour, (im.info.indexInBlock * 37) % 50 - 25);
    c.fillEllipse(im.w / 2, im.h / 2, r, r, fill);
    c.outlineEllipse(im.w / 2, im.h / 2, r, r, kInk);
    glyph(c, im.w / 2, im.h / 2, std::max(1, r / 2), im.info.indexInBlock, shade(fill, -55));
}

void marker(Canvas& c, const ImageContext& im) {
    // An army marker: one to three flags by the count it shows.
    const int count = im.info.indexInBlock % 3 + 1;
    const int group = im.info.indexInBlock / 3;
    const Rgba flag = shade(im.colour, group * 17 % 60 - 30);
    for(int i = 0; i < count; ++i) {
        const int x = 2 + i * (im.w - 4) / 3;
        c.fillRect(x, 1, 1, im.h - 2, kInk);
        c.fillRect(x + 1, 2, std::max(2, (im.w - 4) / 3 - 2), std::max(2, im.h / 3), flag);
    }
}

void banner(Canvas& c, const ImageContext& im) {
    const int w = im.w;
    const int h = im.h;
    const Rgba cloth = shade(im.colour, im.info.indexInBlock * 23 % 70 - 35);
    c.fillRect(1, 0, std::max(1, w / 12), h, {0x6B, 0x4A, 0x2B, 255});
    const std::vector<Point> flag{{w / 8, 1}, {w - 1, 1}, {w - 1, h * 2 / 3}, {w / 2 + w / 8, h * 2 / 3 - h / 8}, {w / 8, h * 2 / 3}};
    c.fillPolygon(flag, cloth);
    for(size_t i = 0; i < flag.size(); ++i) c.line(flag[i].x, flag[i].y, flag[(i + 1) % flag.size()].x, flag[(i + 1) % flag.size()].y, kInk);
    glyph(c, w / 2 + w / 8, h / 3, std::max(1, w / 6), im.info.indexInBlock, kLight);
}

// A head and shoulders, each portrait its own: skin, hair, beard, tunic
// and background drawn from the image's seed; gods wear a golden wreath.
void portrait(Canvas& c, const ImageContext& im) {
    const int w = im.w;
    const int h = im.h;
    SplitMix64 rng = seededBy(im.sheet.name, im.image);
    static constexpr Rgba kSkins[4] = {{0xF0, 0xC8, 0xA0, 255}, {0xD8, 0xA8, 0x78, 255}, {0xB8, 0x84, 0x58, 255},
                                       {0x8C, 0x5C, 0x3C, 255}};
    static constexpr Rgba kHair[5] = {{0x2A, 0x1E, 0x14, 255}, {0x5A, 0x3A, 0x20, 255}, {0x9A, 0x6A, 0x30, 255},
                                      {0xC8, 0xC0, 0xB0, 255}, {0x1A, 0x1A, 0x1E, 255}};
    const Rgba skin = kSkins[rng.range(0, 3)];
    const Rgba hair = kHair[rng.range(0, 4)];
    const Rgba tunic = shade(im.colour, rng.range(-40, 40));
    const Rgba back = shade(rng.range(0, 1) ? Rgba{0x6C, 0x8C, 0xB4, 255} : Rgba{0xB4, 0x9C, 0x70, 255}, rng.range(-15, 15));
    const bool beard = rng.range(0, 2) == 0;
    const bool god = im.sheet.name.find("God") != std::string::npos;
    c.verticalGradient(shade(back, 20), shade(back, -20));
    const int cx = w / 2;
    const int hr = std::max(2, w * 22 / 100);       // head radius across
    const int hv = std::max(2, hr * 13 / 10);        // and down
    const int hy = h * 40 / 100;                     // head centre
    // Shoulders and tunic.
    const int sy = hy + hv - std::max(1, hv / 6);
    c.fillEllipse(cx, h, w * 45 / 100, h - sy, tunic);
    c.outlineEllipse(cx, h, w * 45 / 100, h - sy, shade(tunic, -45));
    c.fillRect(cx - hr / 2, hy + hv / 2, hr, std::max(1, sy - hy - hv / 2 + 2), skin); // neck
    // Hair behind the head, the face, then hair on top.
    c.fillEllipse(cx, hy - hv / 6, hr + std::max(1, hr / 5), hv, hair);
    c.fillEllipse(cx, hy, hr, hv, skin);
    c.outlineEllipse(cx, hy, hr, hv, shade(skin, -45));
    c.fillEllipse(cx, hy - hv * 2 / 3, hr, std::max(1, hv / 3), hair);
    if(beard) c.fillEllipse(cx, hy + hv * 2 / 3, hr * 3 / 4, std::max(1, hv / 3), hair);
    // Eyes, nose and mouth.
    const int ey = hy - hv / 8;
    const int ex = std::max(1, hr * 2 / 5);
    const int er = std::max(0, hr / 8);
    c.fillEllipse(cx - ex, ey, er, er, kInk);
    c.fillEllipse(cx + ex, ey, er, er, kInk);
    c.line(cx, ey + 1, cx - std::max(1, hr / 8), hy + hv / 4, shade(skin, -40));
    c.fillRect(cx - hr / 3, hy + hv / 2 - (beard ? hv / 8 : 0), std::max(1, hr * 2 / 3), std::max(1, h / 80), {0x9A, 0x3A, 0x30, 255});
    if(god) {
        const Rgba gold = im.named("gold", {0xD4, 0xAF, 0x37, 255});
        for(int i = -3; i <= 3; ++i) {
            c.fillEllipse(cx + i * hr / 3, hy - hv + std::abs(i) * hv / 8, std::max(1, hr / 6), std::max(1, hr / 8), gold);
        }
    }
    c.outlineRect(0, 0, w, h, kInk);
}

void topBar(Canvas& c, const ImageContext& im) {
    c.verticalGradient(shade(im.colour, 25), shade(im.colour, -25));
    const int step = std::max(4, im.w / 8);
    for(int x = step; x < im.w; x += step) c.fillRect(x, 1, 1, im.h - 2, shade(im.colour, -45));
    c.outlineRect(0, 0, im.w, im.h, kInk);
}

void picture(Canvas& c, const ImageContext& im) {
    c.verticalGradient({0x8C, 0xB4, 0xDC, 255}, {0xE0, 0xD0, 0xA0, 255});
    const int w = im.w;
    const int h = im.h;
    c.fillPolygon({{0, h}, {w / 4, h / 2}, {w / 2, h * 3 / 4}, {w * 3 / 4, h * 2 / 5}, {w, h}}, {0x6F, 0x8A, 0x48, 255});
    c.outlineRect(0, 0, w, h, kInk);
}

} // namespace

bool paintInterfaceImage(Canvas& c, const ImageContext& im) {
    const std::string& role = im.block.role;
    const int index = im.info.indexInBlock;
    if(role == "button2" || role == "button3" || role == "button4") {
        button(c, im, role.back() - '0');
    } else if(role == "check4") {
        checkBox(c, im, index % 4);
    } else if(role == "frame9") {
        framePiece(c, im, index % 9 % 3, index % 9 / 3, index);
        return false;
    } else if(role == "grid12" || role == "grid7") {
        const int g = role == "grid12" ? 12 : 7;
        const int column = index % g;
        const int row = index / g;
        framePiece(c, im, column == 0 ? 0 : column == g - 1 ? 2 : 1, row == 0 ? 0 : row == g - 1 ? 2 : 1, index);
        return false;
    } else if(role == "border8") {
        borderPiece(c, im, index % 8);
        return false;
    } else if(role == "flat3") {
        // The first three pieces of paneling are the highlighted set.
        const bool highlight = im.image < 37;
        flatPiece(c, im, index % 3, highlight ? shade(im.named("button", im.colour), 20) : im.named("button", im.colour));
        return false;
    } else if(role == "micro") {
        flatPiece(c, im, index / 4, stateColour(im.named("button", im.colour), index % 4));
        return false;
    } else if(role == "background") {
        panel(c, im);
    } else if(role == "topbar") {
        topBar(c, im);
    } else if(role == "picture") {
        picture(c, im);
    } else if(role == "rotate") {
        rotate(c, im);
    } else if(role == "icon") {
        icon(c, im);
    } else if(role == "emblem") {
        // A picture of the world map on a transparent ground, as large as
        // the image.
        if(const std::string* sign = im.sheet.signOf(im.row)) {
            drawSign(c, *sign, 0, 0, im.w, im.h);
        } else {
            icon(c, im);
        }
    } else if(role == "marker3") {
        marker(c, im);
    } else if(role == "banner") {
        banner(c, im);
    } else if(role == "portrait") {
        portrait(c, im);
        return false;
    } else if(role == "map") {
        SplitMix64 rng = seededBy(im.sheet.name, im.image);
        paintMap(c, im.w, im.h, im.tileHeight, rng);
        c.outlineRect(0, 0, im.w, im.h, kInk);
    } else if(role == "radar") {
        static constexpr Rgba kMarks[5] = {{0xFF, 0xFF, 0xFF, 255}, {0xFF, 0x30, 0x30, 255}, {0x30, 0x60, 0xFF, 255},
                                           {0xFF, 0xE0, 0x30, 255}, {0x30, 0xC0, 0x30, 255}};
        c.fillRect(0, 0, im.w, im.h, kMarks[index % 5]);
        return false;
    } else {
        return paintBoxImage(c, im);
    }
    return true;
}

} // namespace artgen
