#include "paint.h"

#include <algorithm>
#include <cctype>

#include "hash.h"
#include "mark.h"
#include "paint_figure.h"
#include "sizes.h"

namespace artgen {

namespace {

const Rgba kInk{0x1E, 0x1E, 0x1E, 255};
const Rgba kGrey{0x9A, 0x9A, 0x9A, 255};
const Rgba kMagenta{0xE0, 0x20, 0xC0, 255};
const Rgba kPaper{0xD8, 0xD8, 0xD8, 255};

void markImage(Image& img, int x, int y, int w, int h, uint32_t value) {
    writeMark(img.px.data(), img.w * 4, x, y, w, h, value);
}

} // namespace

Image paintStubPage(const std::string& sheet, int tileHeight, int page, Size size) {
    Image img(size.w, size.h);
    Canvas c(img);
    c.fillRect(0, 0, size.w, size.h, kPaper);
    c.outlineRect(0, 0, size.w, size.h, kInk);
    const int scale = tileHeight >= 60 ? 2 : 1;
    const auto font = Canvas::Font::large5x7;
    const int lineH = Canvas::textHeight(font, scale) + 2 * scale;
    c.text(4 * scale, 3 * scale, sheet, kInk, font, scale);
    c.text(4 * scale, 3 * scale + lineH, std::to_string(tileHeight) + " p" + std::to_string(page), kInk, font, scale);
    markImage(img, 0, 0, size.w, size.h, markValue(page, sheet));
    return img;
}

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

Image paintSheetPage(const BuiltSheet& sheet, int hi, int page, Size size, const Palette& palette,
                     const std::vector<Point>* offsets) {
    Image img(size.w, size.h);
    const Sheet& desc = *sheet.desc;
    const Rgb* colour = palette.find(desc.colour.empty() ? "ink" : desc.colour);
    const Rgba fill = colour ? rgba(*colour) : kGrey;
    const int tileHeight = kTileHeights[hi];
    const auto& frames = sheet.frames[static_cast<size_t>(hi)];
    for(size_t r = 0; r < frames.size(); ++r) {
        const Placed& f = frames[r];
        if(f.page != page) continue;
        const RowInfo& row = sheet.rows[r];
        const int image = desc.first + static_cast<int>(r);
        Canvas c(img, f.x, f.y, f.w, f.h);
        const bool figure = !row.unread && paintsFigures(desc.family);
        const bool hasOffset = offsets && image - 1 < static_cast<int>(offsets->size());
        if(row.unread) {
            c.fillRect(0, 0, f.w, f.h, kGrey);
            for(int d = -f.h; d < f.w; d += 6) c.line(d, 0, d + f.h, f.h, kMagenta);
            c.outlineRect(0, 0, f.w, f.h, kInk);
        } else if(figure) {
            const Point p = hasOffset ? (*offsets)[static_cast<size_t>(image - 1)] : Point{f.w * 30 / tileHeight / 2, f.h * 30 / tileHeight};
            paintFigure(c, lookOf(desc, fill), poseOf(desc, static_cast<int>(r)), {p.x * tileHeight / 30, p.y * tileHeight / 30});
        } else {
            c.fillRect(0, 0, f.w, f.h, fill);
            c.outlineRect(0, 0, f.w, f.h, kInk);
        }
        if(f.w >= 24 && f.h >= 24) {
            const std::string label = imageLabel(desc.name, image);
            const auto font = f.w >= 64 && f.h >= 32 ? Canvas::Font::large5x7 : Canvas::Font::small3x5;
            c.text(3, 3, label, kInk, font, 1);
        }
        if(hasOffset && !figure) {
            // Ground contact at the offset scaled to this height; a tick at
            // the edge when it lies outside the image.
            const Point p = (*offsets)[static_cast<size_t>(image - 1)];
            const int px = p.x * tileHeight / 30;
            const int py = p.y * tileHeight / 30;
            const int cx = std::clamp(px, 0, f.w - 1);
            const int cy = std::clamp(py, 0, f.h - 1);
            c.line(cx - 2, cy, cx + 2, cy, kInk);
            c.line(cx, cy - 2, cx, cy + 2, kInk);
            if(cx != px || cy != py) c.fillRect(cx - 1, cy - 1, 3, 3, kMagenta);
        }
        markImage(img, f.x, f.y, f.w, f.h, markValue(image, desc.name));
    }
    return img;
}

Size pictureSize(const Picture& picture, int tileHeight) {
    return {picture.size30.w * tileHeight / 30, picture.size30.h * tileHeight / 30};
}

Image paintPicture(const Picture& picture, int tileHeight) {
    const Size size = pictureSize(picture, tileHeight);
    Image img(size.w, size.h);
    Canvas c(img);
    SplitMix64 rng = seededBy(picture.file, tileHeight);
    const int scale = std::max(1, size.h / 240);
    if(picture.map) {
        c.fillRect(0, 0, size.w, size.h, {0x3A, 0x6E, 0xA5, 255});
        const int islands = 5 + rng.range(0, 4);
        for(int i = 0; i < islands; ++i) {
            const int cx = rng.range(size.w / 8, size.w * 7 / 8);
            const int cy = rng.range(size.h / 8, size.h * 7 / 8);
            const int rx = rng.range(size.w / 16, size.w / 6);
            const int ry = rng.range(size.h / 16, size.h / 6);
            c.fillEllipse(cx, cy, rx + 2 * scale, ry + 2 * scale, {0xD8, 0xC5, 0x8A, 255});
            c.fillEllipse(cx, cy, rx, ry, {0x6F, 0xA0, 0x48, 255});
        }
        const int step = 64 * tileHeight / 30;
        const Rgba grid{0xE0, 0xE0, 0xE0, 255};
        for(int x = step; x < size.w; x += step) c.fillRect(x, 0, 1, size.h, grid);
        for(int y = step; y < size.h; y += step) c.fillRect(0, y, size.w, 1, grid);
    } else {
        auto colour = [&]() {
            return Rgba{static_cast<uint8_t>(rng.range(40, 215)), static_cast<uint8_t>(rng.range(40, 215)),
                        static_cast<uint8_t>(rng.range(40, 215)), 255};
        };
        const Rgba top = colour();
        const Rgba bottom = colour();
        c.verticalGradient(top, bottom);
    }
    const auto font = Canvas::Font::large5x7;
    const std::string name = picture.file;
    int textScale = scale;
    while(textScale > 1 && Canvas::textWidth(name, font, textScale) > size.w - 8) --textScale;
    const int tw = Canvas::textWidth(name, font, textScale);
    const int th = Canvas::textHeight(font, textScale);
    const int tx = (size.w - tw) / 2;
    const int ty = (size.h - th) / 2;
    c.fillRect(tx - 3 * textScale, ty - 3 * textScale, tw + 6 * textScale, th + 6 * textScale, {0xF0, 0xF0, 0xF0, 255});
    c.text(tx, ty, name, kInk, font, textScale);
    return img;
}

} // namespace artgen
