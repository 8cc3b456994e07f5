/*
 * Paints whole pages and whole pictures. A sheet page is built frame by frame: the sheet's family
 * selects one painter, which draws through a canvas covering just that frame, then the label and
 * the ground contact go on top, and the hidden mark is written last because later drawing would
 * overwrite it. Stub pages are marked paper, while pictures are a map or a landscape and carry no
 * mark. The other functions are geometry, label and colour helpers for drawing single images.
 * Random choices come from seeded generators, so the order of the draws is part of the result.
 */
#include "paint.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "hash.h"
#include "mark.h"
#include "sizes.h"

namespace artgen {

namespace {


// Marks the w x h image whose top left corner lies at (x, y) of the page. The stride is in bytes,
// four to a pixel, and spans the whole page rather than the image, so that one image among many on
// a page can be addressed.
void markImage(Image& img, int x, int y, int w, int h, uint32_t value) {
    writeMark(img.px.data(), img.w * 4, x, y, w, h, value);
}

// The mark's pixels are opaque wherever they fall; where the picture left
// them clear they take the colour of the nearest opaque pixel of the image
// (its low bits then carry the mark), so that no dark dash shows where the
// picture is empty.
void settleMarkSpot(Image& img, int x, int y, int w, int h) {
    const MarkSpot s = markSpot(w, h);
    for(int i = 0; i < s.count; ++i) {
        const int px = x + s.x + i;
        const int py = y + s.y;
        uint8_t* p = img.at(px, py);
        if(p[3] > 0) continue; // painted (a shade keeps its own colour)
        // Searches square rings of growing size, so a diagonal neighbour counts as near as a side
        // one. Within a ring the scan runs from the top row down and from the left, and the first
        // opaque pixel wins. If 24 rings hold none, the pixel keeps the colour it had.
        for(int r = 1; r <= 24; ++r) {
            const uint8_t* found = nullptr;
            for(int dy = -r; dy <= r && !found; ++dy) {
                for(int dx = -r; dx <= r; ++dx) {
                    if(std::max(std::abs(dx), std::abs(dy)) != r) continue;
                    const int qx = px + dx;
                    const int qy = py + dy;
                    // Stays within this image: beyond its rectangle lie other images of the page,
                    // whose colours would bleed in, or the end of the page itself.
                    if(qx < x || qy < y || qx >= x + w || qy >= y + h) continue;
                    const uint8_t* q = img.at(qx, qy);
                    if(q[3] == 255) {
                        found = q;
                        break;
                    }
                }
            }
            if(found) {
                // Only the colour is copied. Alpha stays 0 until the mark is written, so a pixel
                // filled here is not taken as the source for the next one.
                p[0] = found[0];
                p[1] = found[1];
                p[2] = found[2];
                break;
            }
        }
    }
}

} // namespace

Image paintStubPage(const std::string& sheet, int tileHeight, int page, Size size, bool labels) {
    Image img(size.w, size.h);
    Canvas c(img);
    c.fillRect(0, 0, size.w, size.h, kPaper);
    c.outlineRect(0, 0, size.w, size.h, kInk);
    if(labels) {
        const int scale = tileHeight >= 60 ? 2 : 1;
        const auto font = Canvas::Font::large5x7;
        const int lineH = Canvas::textHeight(font, scale) + 2 * scale;
        c.text(4 * scale, 3 * scale, sheet, kInk, font, scale);
        c.text(4 * scale, 3 * scale + lineH, std::to_string(tileHeight) + " p" + std::to_string(page), kInk, font, scale);
    }
    // The paper is opaque everywhere, so no mark spot needs settling first. The marked number is
    // the page, where sheet pages mark each image with its image number.
    markImage(img, 0, 0, size.w, size.h, markValue(page, sheet));
    return img;
}

// Keeps the first character in upper case and, of the rest, only capitals and digits: "someSheet2"
// with image 7 gives "SS2 7". The casts to unsigned char are needed because the cctype functions
// are undefined for negative char values.
std::string imageLabel(const std::string& sheet, int image) {
    std::string s;
    for(size_t i = 0; i < sheet.size(); ++i) {
        const char ch = sheet[i];
        if(i == 0) {
            s += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        } else if(std::isupper(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch))) {
            s += ch;
        }
    }
    return s + " " + std::to_string(image);
}

Rgba ImageContext::named(const char* name, Rgba fallback) const {
    const Rgb* c = palette.find(name);
    return c ? rgba(*c) : fallback;
}

// Names are compared exactly, and an unknown family gets the box painter. paintSheetPage also
// compares the returned pointer with the terrain and figure painters to choose how to mark and
// whether to draw the contact, so wrapping either of them in another function would change those
// choices.
ImagePainter painterOf(const std::string& family) {
    if(family == "terrain") return paintTerrainImage;
    if(family == "interface") return paintInterfaceImage;
    if(family == "effect" || family == "missile") return paintEffectImage;
    // Buildings, overlays and piles.
    if(family == "building") return paintBuildingImage;
    if(family == "overlay") return paintOverlayImage;
    if(family == "piles") return paintStorageImage;
    if(family == "god" || family == "hero" || family == "monster" || family == "soldier" || family == "walker" ||
       family == "animal") {
        return paintFigureImage;
    }
    if(family == "cart") return paintCartImage;
    if(family == "boat") return paintBoatImage;
    if(family == "horse") return paintHorseImage;
    return paintBoxImage;
}

// The diamond is half as high as it is wide, or flatter when the image is too low for that. For 58
// x 40 without lift, dh is 30 and y0 is 10, giving top (29, 10), right (58, 25), bottom (29, 40)
// and left (0, 25). The right and bottom corners thus lie one past the last pixel.
Diamond diamondOf(int w, int h, int lift) {
    const int dh = std::min(h, (w + 2) / 2);
    const int y0 = h - dh - lift;
    return {{w / 2, y0}, {w, y0 + dh / 2}, {w / 2, y0 + dh}, {0, y0 + dh / 2}};
}

void outlinePolygon(Canvas& c, const std::vector<Point>& p, Rgba colour) {
    for(size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i];
        // The modulo joins the last corner to the first, closing the outline.
        const Point b = p[(i + 1) % p.size()];
        c.line(a.x, a.y, b.x, b.y, colour);
    }
}

void ground(Canvas& c, const Diamond& d, Rgba fill) {
    c.fillPolygon(d.points(), fill);
    outlinePolygon(c, d.points(), shade(fill, -35));
}

// The top comes last, so that its own outline replaces the ink along the upper edges of both
// faces. Corners are shared between the faces and the two diamonds, which leaves no gaps.
void raised(Canvas& c, const Diamond& low, int lift, Rgba top, Rgba face) {
    const Diamond high = low.raisedBy(lift);
    const std::vector<Point> left{high.left, high.bottom, low.bottom, low.left};
    const std::vector<Point> right{high.bottom, high.right, low.right, low.bottom};
    c.fillPolygon(left, shade(face, -25));
    c.fillPolygon(right, shade(face, 15));
    outlinePolygon(c, left, kInk);
    outlinePolygon(c, right, kInk);
    ground(c, high, top);
}

// Counts back over the trailing digits. kind is filled before the number is judged, so it is set
// even when the result is -1. More than six digits also give -1, which keeps std::stoi from
// overflowing, yet kind still loses those digits.
int roleNumber(const std::string& role, std::string* kind) {
    size_t digits = role.size();
    while(digits > 0 && std::isdigit(static_cast<unsigned char>(role[digits - 1]))) --digits;
    if(kind) *kind = role.substr(0, digits);
    if(digits == role.size() || role.size() - digits > 6) return -1;
    return std::stoi(role.substr(digits));
}

Rgba goodColour(const ImageContext& im, Rgba fallback) {
    const int good = roleNumber(im.block.role);
    return good < 0 ? fallback : im.named(("goods" + std::to_string(good)).c_str(), fallback);
}

// Tries the larger font first and centres the text in the box. A box of negative size simply fits
// nothing, so callers may pass what is left after subtracting margins. False means either that
// labels are off or that neither font fits; a caller with a fallback of its own must check
// im.labels to tell them apart.
bool labelIn(Canvas& c, const ImageContext& im, int x, int y, int w, int h) {
    if(!im.labels) return false;
    const std::string label = imageLabel(im.sheet.name, im.image);
    for(const auto font : {Canvas::Font::large5x7, Canvas::Font::small3x5}) {
        const int tw = Canvas::textWidth(label, font, 1);
        const int th = Canvas::textHeight(font, 1);
        if(tw <= w && th <= h) {
            c.text(x + (w - tw) / 2, y + (h - th) / 2, label, kInk, font, 1);
            return true;
        }
    }
    return false;
}

bool paintBoxImage(Canvas& c, const ImageContext& image) {
    c.fillRect(0, 0, image.w, image.h, image.colour);
    c.outlineRect(0, 0, image.w, image.h, kInk);
    return true;
}

// Works in 32nds of a turn: k = 0 is up and k = 8 is right. Direction 0 of 8 at length 16 gives k
// = 4 and a sine of 724, so x is 16 * 724 / 1024 = 11 and y is -16 * 724 / 2048 = -5, up and to
// the right. The cosine is the sine a quarter turn (8 steps) on, and 2048 halves y. A count that
// does not divide 32 would leave part of the circle uncovered.
Point directionPoint(int direction, int directions, int length) {
    // sin of k * 11.25 degrees, times 1024, for k = 0 to 8.
    static constexpr int kSin[9] = {0, 200, 392, 569, 724, 851, 946, 1004, 1024};
    auto sin32 = [](int k) {
        k = ((k % 32) + 32) % 32;
        if(k <= 8) return kSin[k];
        if(k <= 16) return kSin[16 - k];
        if(k <= 24) return -kSin[k - 16];
        return -kSin[32 - k];
    };
    const int k = (direction + 1) * (32 / directions);
    return {length * sin32(k) / 1024, -length * sin32(k + 8) / 2048};
}

Image paintSheetPage(const BuiltSheet& sheet, int hi, int page, Size size, const Palette& palette,
                     const std::vector<Point>* offsets, bool labels) {
    Image img(size.w, size.h);
    const Sheet& desc = *sheet.desc;
    const Rgb* colour = palette.find(desc.colour.empty() ? "ink" : desc.colour);
    const Rgba fill = colour ? rgba(*colour) : kGrey;
    const int tileHeight = kTileHeights[hi];
    const auto& frames = sheet.frames[static_cast<size_t>(hi)];
    const ImagePainter painter = painterOf(desc.family);
    // First row of each block, to number rows within their block.
    std::vector<int> blockStart;
    // A running sum: blocks of 3 and 5 rows start at 0 and 3, so sheet row 4 is row 1 of the
    // second block.
    for(int at = 0; const Block& b : desc.blocks) {
        blockStart.push_back(at);
        at += b.rows();
    }
    for(size_t r = 0; r < frames.size(); ++r) {
        const Placed& f = frames[r];
        // frames and rows run in parallel, one entry per sheet row. A frame left at the default
        // page -1 is on no page and is passed over here.
        if(f.page != page) continue;
        const RowInfo& row = sheet.rows[r];
        const int image = desc.first + static_cast<int>(r);
        const Point* offset = nullptr;
        // Image n has entry n - 1 of the table, so image numbers must start at 1 when a table is
        // given. Images past its end have no offset.
        if(offsets && image - 1 < static_cast<int>(offsets->size())) offset = &(*offsets)[static_cast<size_t>(image - 1)];
        // Positional initialisation: the values must follow the field order of ImageContext, and
        // swapping two of the neighbouring ints would still compile.
        const ImageContext context{desc, desc.blocks[static_cast<size_t>(row.block)], row, static_cast<int>(r), image,
                                   static_cast<int>(r) - blockStart[static_cast<size_t>(row.block)], tileHeight,
                                   f.w, f.h, fill, palette, offset, labels};
        // From here c counts from the frame's own corner, while img.at and the mark functions
        // below take page coordinates and need f.x and f.y added.
        Canvas c(img, f.x, f.y, f.w, f.h);
        bool labelled = true;
        // An unread row skips its painter, so it keeps labelled as true, and even an unread figure
        // gets the contact cross below, having no shadow drawn.
        if(row.unread) {
            c.fillRect(0, 0, f.w, f.h, kGrey);
            // Starts at -f.h so that the diagonals also cover the lower left corner.
            for(int d = -f.h; d < f.w; d += 6) c.line(d, 0, d + f.h, f.h, kMagenta);
            c.outlineRect(0, 0, f.w, f.h, kInk);
        } else {
            labelled = painter(c, context);
        }
        if(labels && labelled && f.w >= 24 && f.h >= 24) {
            const std::string label = imageLabel(desc.name, image);
            const auto font = f.w >= 64 && f.h >= 32 ? Canvas::Font::large5x7 : Canvas::Font::small3x5;
            c.text(3, 3, label, kInk, font, 1);
        }
        // Figures stand on their own shadow at the contact; the others show
        // it only where labels are drawn.
        if(labels && offset && (row.unread || painter != paintFigureImage)) {
            // Ground contact at the offset scaled to this height; a tick at
            // the edge when it lies outside the image.
            const int px = offset->x * tileHeight / 30;
            const int py = offset->y * tileHeight / 30;
            // With a tile height of 60, an offset y of 25 becomes 50. In an image 40 pixels high
            // it is held at 39, and the magenta square then shows that the true contact lies
            // outside.
            const int cx = std::clamp(px, 0, f.w - 1);
            const int cy = std::clamp(py, 0, f.h - 1);
            c.line(cx - 2, cy, cx + 2, cy, kInk);
            c.line(cx, cy - 2, cx, cy + 2, kInk);
            if(cx != px || cy != py) c.fillRect(cx - 1, cy - 1, 3, 3, kMagenta);
        }
        if(painter == paintTerrainImage) {
            // Ground stands on its tile: a mark in the empty air above a
            // cliff's ground would show over the tiles behind it, so the
            // mark's pixels stay as clear as the picture left them.
            const MarkSpot s = markSpot(f.w, f.h);
            // Holds one flag per mark pixel, so a mark spot may have at most four. The flags must
            // be taken before marking, which makes the pixels opaque; afterwards only alpha is
            // reset, and the colour keeps the mark's bits.
            uint8_t clear[4] = {0, 0, 0, 0};
            for(int i = 0; i < s.count; ++i) clear[i] = img.at(f.x + s.x + i, f.y + s.y)[3] == 0;
            markImage(img, f.x, f.y, f.w, f.h, markValue(image, desc.name));
            for(int i = 0; i < s.count; ++i) {
                if(clear[i]) img.at(f.x + s.x + i, f.y + s.y)[3] = 0;
            }
        } else {
            settleMarkSpot(img, f.x, f.y, f.w, f.h);
            markImage(img, f.x, f.y, f.w, f.h, markValue(image, desc.name));
        }
    }
    return img;
}

// Takes the island count first, then four numbers per island, always in this order and independent
// of the size. An added or moved draw changes every coast after it.
void paintMap(Canvas& c, int w, int h, int tileHeight, SplitMix64& rng) {
    const int scale = std::max(1, h / 240);
    c.fillRect(0, 0, w, h, {0x3A, 0x6E, 0xA5, 255});
    // The islands in thousandths of the map, so that a map of one seed shows
    // the same coasts at every size and a place on it stays on its land.
    const int islands = 5 + rng.range(0, 4);
    for(int i = 0; i < islands; ++i) {
        const int cx = w * rng.range(125, 875) / 1000;
        const int cy = h * rng.range(125, 875) / 1000;
        const int rx = w * rng.range(62, 167) / 1000;
        const int ry = h * rng.range(62, 167) / 1000;
        // Each island lays its sand rim before its grass, so where islands overlap, the later
        // one's beach crosses the earlier one's land.
        c.fillEllipse(cx, cy, rx + 2 * scale, ry + 2 * scale, {0xD8, 0xC5, 0x8A, 255});
        c.fillEllipse(cx, cy, rx, ry, {0x6F, 0xA0, 0x48, 255});
    }
    // The grid is 64 pixels apart at tile height 30 and 128 at 60. The step must stay above 0, or
    // the loops below would not end.
    const int step = 64 * tileHeight / 30;
    const Rgba grid{0xE0, 0xE0, 0xE0, 255};
    for(int x = step; x < w; x += step) c.fillRect(x, 0, 1, h, grid);
    for(int y = step; y < h; y += step) c.fillRect(0, y, w, 1, grid);
}

// Multiplies before dividing, so that heights that are no multiple of 30 lose only the final
// fraction.
Size pictureSize(const Picture& picture, int tileHeight) {
    return {picture.size30.w * tileHeight / 30, picture.size30.h * tileHeight / 30};
}

namespace {

// A coast under the sky: far hills, the sea, a near shore with a temple on
// it and a few cypresses; the colours of the sky and the hills drawn from
// the picture's seed, a red evening for a defeat.
void paintLandscape(Canvas& c, int w, int h, bool evening, SplitMix64& rng) {
    // An evening sky takes no draws, so its later draws come earlier in the sequence than by day.
    // The choice depends on the file name alone, and all sizes of one picture still agree.
    const Rgba skyTop = evening ? Rgba{0x5A, 0x28, 0x3C, 255} : shade(Rgba{0x4E, 0x82, 0xC8, 255}, rng.range(-15, 10));
    const Rgba skyLow = evening ? Rgba{0xE8, 0x84, 0x4C, 255} : shade(Rgba{0xF4, 0xDC, 0xAC, 255}, rng.range(-10, 5));
    const int horizon = h * rng.range(52, 60) / 100;
    for(int y = 0; y < horizon; ++y) {
        // Row 0 gets exactly a and the last row above the horizon exactly b. The arithmetic is in
        // int, so b may be less than a.
        auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * y / std::max(1, horizon - 1)); };
        c.fillRect(0, y, w, 1, {mix(skyTop.r, skyLow.r), mix(skyTop.g, skyLow.g), mix(skyTop.b, skyLow.b), 255});
    }
    // The sun low over the sea.
    const int sunX = w * rng.range(15, 85) / 100;
    // Drawn before the hills, which can cover its lower part. At h = 480 the sun's lower rim is 18
    // pixels above the horizon, and the ridge points are 14 to 57 pixels high.
    c.fillEllipse(sunX, horizon - h / 10, h / 16, h / 16, evening ? Rgba{0xF8, 0xC0, 0x60, 255} : Rgba{0xFF, 0xF4, 0xD0, 255});
    // Far hills, bluish.
    const Rgba far = evening ? Rgba{0x6A, 0x48, 0x5A, 255} : Rgba{0x7C, 0x98, 0xA8, 255};
    std::vector<Point> hills{{0, horizon}};
    for(int i = 0; i <= 8; ++i) hills.push_back({w * i / 8, horizon - h * rng.range(3, 12) / 100});
    hills.push_back({w, horizon});
    c.fillPolygon(hills, far);
    // The sea, darker toward the viewer, with glints.
    const Rgba sea = evening ? Rgba{0x4A, 0x4C, 0x78, 255} : Rgba{0x3A, 0x76, 0xB0, 255};
    for(int y = horizon; y < h; ++y) {
        c.fillRect(0, y, w, 1, shade(sea, -30 * (y - horizon) / std::max(1, h - horizon)));
    }
    for(int i = 0; i < 24; ++i) {
        // The picture must be tall enough for horizon + 2 not to exceed h - 2.
        const int y = rng.range(horizon + 2, h - 2);
        const int x = rng.range(0, w);
        c.fillRect(x, y, std::max(2, w / 60), 1, shade(sea, 45));
    }
    // The near shore from one side, a temple on its height, cypresses.
    const bool fromLeft = rng.range(0, 1) == 0;
    const int reach = w * rng.range(45, 65) / 100;
    const Rgba land = evening ? Rgba{0x6A, 0x6A, 0x38, 255} : Rgba{0x8A, 0xA8, 0x4C, 255};
    const int top = horizon + h * rng.range(2, 8) / 100;
    // The shore is laid out as if from the left, and X mirrors it for the right. Only positions
    // pass through X; the temple's widths are measured about its mirrored centre tx.
    auto X = [&](int x) { return fromLeft ? x : w - x; };
    c.fillPolygon({{X(0), h}, {X(0), top}, {X(reach * 2 / 3), top + h / 40}, {X(reach), h * 9 / 10}, {X(reach), h}},
                  land);
    c.fillPolygon({{X(0), h}, {X(0), h * 93 / 100}, {X(reach), h * 97 / 100}, {X(reach), h}},
                  shade({0xE0, 0xC8, 0x8C, 255}, evening ? -35 : 0));
    const int tx = X(reach / 3);
    const int tw = std::max(20, reach / 3);
    const int tb = top + h / 60;
    const int th = std::max(12, h / 7);
    const Rgba stone = evening ? Rgba{0xC8, 0xA8, 0x98, 255} : Rgba{0xF0, 0xEA, 0xDC, 255};
    const Rgba shadow = shade(stone, -35);
    // The temple stacks up in tenths of th above tb: base to 1, columns to 8, beam to 9, gable to
    // 13. With th = 70 these are 7, 56, 63 and 91 pixels, so a change to one part must move its
    // neighbours.
    c.fillRect(tx - tw / 2 - tw / 16, tb - th / 10, tw + tw / 8, th / 10, stone);
    const int columns = 6;
    for(int i = 0; i < columns; ++i) {
        // Spaced so that the last column ends at the temple's right edge: for tw = 100 the columns
        // are 7 wide and start at 0, 18, 37, 55, 74 and 93.
        const int cx = tx - tw / 2 + i * (tw - tw / 14) / (columns - 1);
        c.fillRect(cx, tb - th * 8 / 10, std::max(2, tw / 14), th * 7 / 10, stone);
        c.fillRect(cx + std::max(1, tw / 28), tb - th * 8 / 10, 1, th * 7 / 10, shadow);
    }
    c.fillRect(tx - tw / 2 - tw / 20, tb - th * 9 / 10, tw + tw / 10, th / 10, stone);
    c.fillPolygon({{tx - tw / 2 - tw / 16, tb - th * 9 / 10}, {tx, tb - th * 13 / 10}, {tx + tw / 2 + tw / 16, tb - th * 9 / 10}},
                  stone);
    const Rgba cypress = evening ? Rgba{0x2A, 0x3A, 0x28, 255} : Rgba{0x2E, 0x5A, 0x2E, 255};
    for(int i = 0; i < 4; ++i) {
        const int cx = X(reach * (55 + i * 10) / 100);
        const int ch = h * rng.range(10, 16) / 100;
        const int cb = top + h / 40 + (h * 9 / 10 - top) * (55 + i * 10) / 300;
        c.fillEllipse(cx, cb - ch / 2, std::max(2, ch / 7), ch / 2, cypress);
    }
}

} // namespace

Image paintPicture(const Picture& picture, int tileHeight, bool labels) {
    const Size size = pictureSize(picture, tileHeight);
    Image img(size.w, size.h);
    Canvas c(img);
    // One seed for every tile height: the same picture at each size.
    SplitMix64 rng = seededBy(picture.file, 0);
    if(picture.map) {
        paintMap(c, size.w, size.h, tileHeight, rng);
    } else {
        // The same landscape at every tile height: its seed is the file's.
        SplitMix64 scene = seededBy(picture.file, 0);
        // The match is case-sensitive and may fall anywhere in the file name.
        paintLandscape(c, size.w, size.h, picture.file.find("Defeat") != std::string::npos, scene);
    }
    if(!labels) return img;
    // The file name small in the bottom-left corner, clear of whatever a
    // screen draws over the middle of the picture.
    const auto font = Canvas::Font::small3x5;
    // The text doubles from a picture height of 960, and the padding grows with it.
    const int textScale = std::max(1, size.h / 480);
    const int tw = Canvas::textWidth(picture.file, font, textScale);
    const int th = Canvas::textHeight(font, textScale);
    const int pad = 2 * textScale;
    c.fillRect(0, size.h - th - 2 * pad, tw + 2 * pad, th + 2 * pad, kPaper);
    c.text(pad, size.h - th - pad, picture.file, kInk, font, textScale);
    return img;
}

} // namespace artgen
