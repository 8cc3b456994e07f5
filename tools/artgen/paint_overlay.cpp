// Overlays: animation frames drawn over buildings and on water. Each is a
// soft puff in its colour that swells as the frame runs through its
// animation (frame k of F spans (k + 1) / F of the largest); frames of a
// direction set point the way they face. Fish leap across the water in an
// arc, urchins lie as spiny balls. With labels the page painter marks the
// anchor the frame's offset row puts on the building.
#include <algorithm>
#include <string>

#include "paint.h"

namespace artgen {

namespace {


// Frame, frame count, direction and direction count of an image by its
// block: strips run one frame an image ("alt" strips feed two collections
// in turn), direction sets and the finish pattern one frame a group.
struct Frame {
    int frame = 0;
    int frames = 1;
    int direction = -1;
    int directions = 0;
    bool second = false; // the second collection of an alternating strip
};

Frame frameOf(const ImageContext& im) {
    const Block& b = im.block;
    switch(b.kind) {
    case BlockKind::dir8:
    case BlockKind::flat8: return {im.blockRow / 8, std::max(1, b.count), im.blockRow % 8, 8, false};
    case BlockKind::dir16:
    case BlockKind::boat16: return {im.blockRow / 16, std::max(1, b.count), im.blockRow % 16, 16, false};
    case BlockKind::dir32: return {0, 1, im.blockRow, 32, false};
    case BlockKind::finish4: return {im.blockRow / 4, std::max(1, b.count), im.blockRow % 4, 4, false};
    default: break;
    }
    if(b.role == "alt") return {im.blockRow / 2, std::max(1, (b.count + 1) / 2), -1, 0, im.blockRow % 2 == 1};
    return {im.blockRow, std::max(1, b.count), -1, 0, false};
}

} // namespace

void paintChip(Canvas& c, const ImageContext& im, int frame, int frames, int direction, int directions) {
    const int w = im.w;
    const int h = im.h;
    const int k = std::clamp(frame, 0, frames - 1) + 1;
    const int n = std::max(1, frames);
    const Point m{w / 2, h / 2};
    const int rx = std::max(1, (w / 2 - 1) * k / n);
    const int ry = std::max(1, (h / 2 - 1) * k / n);
    c.fillEllipse(m.x, m.y, rx, ry, withAlpha(im.colour, 200));
    c.fillEllipse(m.x, m.y, std::max(1, rx / 2), std::max(1, ry / 2), withAlpha(shade(im.colour, 40), 230));
    if(directions > 0 && direction >= 0) {
        const Point tip = directionPoint(direction, directions, std::max(2, std::min(w, 2 * h) / 3));
        c.line(m.x, m.y, m.x + tip.x, m.y + tip.y, kWhite);
        c.fillRect(m.x + tip.x - 1, m.y + tip.y - 1, 3, 3, kWhite);
    }
}

namespace {

// A fish leaping across the water: frame k of F on an arc from the left to
// the right, rings where it leaves and meets the water.
void leapingFish(Canvas& c, const ImageContext& im, int frame, int frames) {
    const int w = im.w;
    const int h = im.h;
    const int n = std::max(2, frames);
    const int k = std::clamp(frame, 0, n - 1);
    const int x0 = w / 5;
    const int x1 = w - w / 5;
    const int base = h * 3 / 4;
    const int x = x0 + (x1 - x0) * k / (n - 1);
    const int rise = h / 2 * 4 * k * (n - 1 - k) / ((n - 1) * (n - 1));
    const int y = base - rise;
    const Rgba silver{0xC8, 0xD8, 0xE8, 255};
    const Rgba foam{0xE8, 0xF2, 0xFA, 200};
    const int rx = std::max(2, w / 10);
    const int ry = std::max(1, h / 12);
    if(k == 0 || k == n - 1) c.outlineEllipse(x, base, rx + 2, std::max(1, ry + 1), foam);
    c.fillPolygon({{x - rx, y}, {x - rx - rx / 2 - 1, y - ry - 1}, {x - rx - rx / 2 - 1, y + ry + 1}}, shade(silver, -20));
    c.fillEllipse(x, y, rx, ry, silver);
    c.plot(x + rx / 2, y, kInk);
}

// An urchin on the sea floor: a dark spiny ball at the middle.
void urchinBall(Canvas& c, const ImageContext& im) {
    const Point m{im.w / 2, im.h * 2 / 3};
    const int r = std::max(1, std::min(im.w, im.h) / 7);
    const Rgba spine{0x3A, 0x1E, 0x3A, 255};
    for(int d = 0; d < 8; ++d) {
        const Point p = directionPoint(d, 8, r * 2);
        c.line(m.x, m.y, m.x + p.x, m.y + p.y, spine);
    }
    c.fillEllipse(m.x, m.y, r, r, {0x5A, 0x2A, 0x5A, 255});
}

} // namespace

bool paintOverlayImage(Canvas& c, const ImageContext& im) {
    const Frame f = frameOf(im);
    if(im.sheet.name == "fish") {
        leapingFish(c, im, f.frame, f.frames);
        return true;
    }
    if(im.sheet.name == "urchin") {
        urchinBall(c, im);
        return true;
    }
    ImageContext tinted = im;
    if(f.second) tinted.colour = shade(im.colour, 30);
    paintChip(c, tinted, f.frame, f.frames, f.direction, f.directions);
    return true;
}

} // namespace artgen
