#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model.h"

namespace artgen {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

inline Rgba rgba(const Rgb& c, int alpha = 255) {
    return {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b), static_cast<uint8_t>(alpha)};
}
// c with each channel moved by percent (-100 to 100) toward black or white.
Rgba shade(Rgba c, int percent);

// An RGBA image, rows top to bottom, starting transparent.
struct Image {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> px;
    Image() = default;
    Image(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
    uint8_t* at(int x, int y) { return px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4; }
    const uint8_t* at(int x, int y) const { return px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4; }
    Rgba get(int x, int y) const {
        const uint8_t* p = at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
};

// A rectangle of an image to draw in: coordinates are relative to its
// corner, and nothing is drawn outside it.
class Canvas {
public:
    Canvas(Image& image, int x, int y, int w, int h) : mImage(image), mX(x), mY(y), mW(w), mH(h) {}
    explicit Canvas(Image& image) : Canvas(image, 0, 0, image.w, image.h) {}

    int width() const { return mW; }
    int height() const { return mH; }

    void plot(int x, int y, Rgba c);
    void fillRect(int x, int y, int w, int h, Rgba c);
    void outlineRect(int x, int y, int w, int h, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    // Even-odd fill over pixel centres.
    void fillPolygon(const std::vector<Point>& points, Rgba c);
    void fillEllipse(int cx, int cy, int rx, int ry, Rgba c);
    void outlineEllipse(int cx, int cy, int rx, int ry, Rgba c);
    // Rows from y0 (colour a) to y1 (colour b), blended in integers.
    void verticalGradient(Rgba a, Rgba b);

    enum class Font { small3x5, large5x7 };
    static int textWidth(const std::string& text, Font font, int scale);
    static int textHeight(Font font, int scale);
    void text(int x, int y, const std::string& text, Rgba c, Font font, int scale);

private:
    Image& mImage;
    int mX;
    int mY;
    int mW;
    int mH;
};

extern const uint8_t kFont5x7[95][7];
extern const uint8_t kFont3x5[95][5];

} // namespace artgen
