// Overlays: animation frames drawn over buildings and on water. Each is a
// chip whose filling sweeps from left to right as the frame runs through
// its animation, so that frame k of F is filled (k + 1) / F; frames of a
// direction set point the way they face. A dot marks the anchor the
// frame's offset row puts on the building.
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
    const Rgba fill = im.colour;
    const Rgba back = withAlpha(shade(fill, -45), 210);
    // A plate with its corners cut.
    c.fillRect(1, 0, w - 2, h, back);
    c.fillRect(0, 1, w, h - 2, back);
    // The sweep: filled up to (frame + 1) / frames of the width.
    const int inner = std::max(0, w - 2);
    const int filled = inner * (std::clamp(frame, 0, frames - 1) + 1) / std::max(1, frames);
    c.fillRect(1, 1, filled, h - 2, fill);
    if(filled > 0 && filled < inner) c.fillRect(filled, 1, 1, h - 2, shade(fill, 60));
    c.fillRect(1, 0, w - 2, 1, kInk);
    c.fillRect(1, h - 1, w - 2, 1, kInk);
    c.fillRect(0, 1, 1, h - 2, kInk);
    c.fillRect(w - 1, 1, 1, h - 2, kInk);
    if(directions > 0 && direction >= 0) {
        const Point tip = directionPoint(direction, directions, std::max(2, std::min(w, 2 * h) / 3));
        const Point m{w / 2, h / 2};
        c.line(m.x, m.y, m.x + tip.x, m.y + tip.y, kWhite);
        c.fillRect(m.x + tip.x - 1, m.y + tip.y - 1, 3, 3, kWhite);
    }
}

bool paintOverlayImage(Canvas& c, const ImageContext& im) {
    const Frame f = frameOf(im);
    ImageContext tinted = im;
    if(f.second) tinted.colour = shade(im.colour, 30);
    paintChip(c, tinted, f.frame, f.frames, f.direction, f.directions);
    if(im.offset) {
        // The anchor, at this tile height; the page painter adds its cross
        // and, where it lies outside, the tick at the edge.
        const int x = std::clamp(im.offset->x * im.tileHeight / 30, 0, im.w - 1);
        const int y = std::clamp(im.offset->y * im.tileHeight / 30, 0, im.h - 1);
        const int r = std::max(1, im.scaled(3));
        c.fillEllipse(x, y, r, r, kWhite);
        c.outlineEllipse(x, y, r, r, kInk);
    }
    return true;
}

} // namespace artgen
