/*
 * Checks ePainter by drawing into a software canvas and reading the pixels back. Solid red
 * textures show a placement by one corner, while text, whose glyphs fill only part of their
 * texture, is judged by the box around its lit pixels. Placements sit in tables, with the canvas
 * cleared before each draw so that no earlier picture is measured. Origin, font and the save stack
 * are read from the painter itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL2/SDL_ttf.h>

#include "support/sdltestutil.h"
#include "textures/etexture.h"
#include "ui/epainter.h"

namespace {

constexpr uint32_t kBlack = 0xff000000;
constexpr uint32_t kRed = 0xffff0000;

uint32_t red(int, int) { return kRed; }

// Where the top-left corner of a red texture landed: the first red pixel in
// reading order; {-1, -1} when nothing was drawn.
SDL_Point topLeftOfRed(const eSoftwareCanvas& canvas, int w, int h) {
    for(int y = 0; y < h; y++) {
        for(int x = 0; x < w; x++) {
            if(canvas.pixel(x, y) == kRed) return {x, y};
        }
    }
    // Callers that look further from here stay on the canvas: -1 + 19 and -1 + 9 give (18, 8),
    // where the check for red then fails.
    return {-1, -1};
}

TEST(Painter, DrawTexturePlacesItAgainstThePoint) {
    using A = eAlignment;
    eSoftwareCanvas canvas(100, 100);
    const auto tex = makeTestTexture(canvas.renderer(), 20, 10, red);
    struct eCase {
        A flags;
        int x, y;  // top-left corner for the point (50, 50)
    };
    // Each side flag moves the texture to that side of the point: for 20 x 10, left gives 50 - 20
    // = 30 and vcenter 50 - 10 / 2 = 45. In the last row left wins over hcenter and top over
    // vcenter.
    const eCase cases[] = {
        {A::none, 50, 50},
        {A::right | A::bottom, 50, 50},  // 0x42: top-left at the point
        {A::left, 30, 50},
        {A::hcenter, 40, 50},
        {A::top, 50, 40},
        {A::vcenter, 50, 45},
        {A::center, 40, 45},
        {A::left | A::hcenter | A::top | A::vcenter, 30, 40},
    };
    for(const auto& c : cases) {
        canvas.clear();
        ePainter p(canvas.renderer());
        // The origin adds to the point: 3 + 47 and 4 + 46 make the (50, 50) of the table.
        p.translate(3, 4);
        p.drawTexture(47, 46, tex, c.flags);
        const SDL_Point at = topLeftOfRed(canvas, 100, 100);
        EXPECT_EQ(at.x, c.x) << static_cast<int>(c.flags);
        EXPECT_EQ(at.y, c.y) << static_cast<int>(c.flags);
        // The last pixel of the 20 x 10 texture and the first one past its right edge pin the
        // size, so a scaled picture fails even with its corner in place.
        EXPECT_EQ(canvas.pixel(at.x + 19, at.y + 9), kRed);
        EXPECT_EQ(canvas.pixel(at.x + 20, at.y), kBlack);
    }
}

TEST(Painter, DrawTextureInRectPlacesItInside) {
    using A = eAlignment;
    eSoftwareCanvas canvas(100, 100);
    const auto tex = makeTestTexture(canvas.renderer(), 20, 10, red);
    const auto wide = makeTestTexture(canvas.renderer(), 41, 10, red);
    const SDL_Rect rect{20, 30, 30, 20};
    struct eCase {
        std::shared_ptr<eTexture> tex;
        A flags;
        int x, y;
    };
    // For the 41 wide texture the spare width is 30 - 41 = -11; halved toward zero it is -5, hence
    // x = 15 and not 14.
    const eCase cases[] = {
        {tex, A::none, 20, 30},
        {tex, A::left | A::top, 20, 30},
        {tex, A::right | A::bottom, 30, 40},
        {tex, A::center, 25, 35},
        // Wider than the rectangle: it starts left of it, nothing clipped.
        {wide, A::center, 15, 35},
        {wide, A::right, 9, 30},
    };
    for(const auto& c : cases) {
        canvas.clear();
        ePainter p(canvas.renderer());
        p.drawTextureInRect(rect, c.tex, c.flags);
        const SDL_Point at = topLeftOfRed(canvas, 100, 100);
        EXPECT_EQ(at.x, c.x) << static_cast<int>(c.flags) << " " << c.tex->width();
        EXPECT_EQ(at.y, c.y) << static_cast<int>(c.flags) << " " << c.tex->width();
    }
}

TEST(Painter, DrawFrameFillsFourSidesMovedByTheOrigin) {
    eSoftwareCanvas canvas(40, 40);
    ePainter p(canvas.renderer());
    p.translate(5, 5);
    // With the origin the frame covers x 5 to 14 and y 5 to 12. Sides 2 thick leave x 7 to 12 and
    // y 7 to 10 unpainted, which is why (12, 10) is empty and (13, 10) is not.
    p.drawFrame({0, 0, 10, 8}, {255, 0, 0, 255}, 2);
    struct eCase {
        int x, y;
        bool frame;
    };
    const eCase cases[] = {
        {5, 5, true},   {14, 5, true},  {5, 12, true},  {14, 12, true},
        {6, 6, true},   {7, 7, false},  {12, 10, false}, {13, 10, true},
        {4, 5, false},  {15, 5, false}, {5, 13, false},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(canvas.pixel(c.x, c.y) == kRed, c.frame) << c.x << "," << c.y;
    }
}

TEST(Painter, SaveAndRestoreTheOriginAndFont) {
    ePainter p(nullptr);
    // A made-up address: the painter only stores it and hands it back, and it must not reach a
    // drawing call.
    auto* font = reinterpret_cast<TTF_Font*>(0x10);
    p.restore();  // nothing saved: nothing happens
    EXPECT_EQ(p.x(), 0);
    p.translate(3, 4);
    p.save();
    p.translate(10, 10);
    p.setFont(font);
    p.save();
    p.setFont(nullptr);
    p.translate(1, 1);
    // The first restore brings back (13, 14) with the font, the second (3, 4) without one: each
    // undoes the latest save, and the font travels with the origin.
    p.restore();
    EXPECT_EQ(p.x(), 13);
    EXPECT_EQ(p.y(), 14);
    EXPECT_EQ(p.font(), font);
    p.restore();
    EXPECT_EQ(p.x(), 3);
    EXPECT_EQ(p.y(), 4);
    EXPECT_EQ(p.font(), nullptr);

    // Without a font drawText draws nothing.
    eSoftwareCanvas canvas(20, 20);
    ePainter q(canvas.renderer());
    q.drawText(0, 0, "text", eAlignment::none);
    EXPECT_EQ(topLeftOfRed(canvas, 20, 20).x, -1);
    // Looking for red alone would miss text in another colour, so every pixel must still be black.
    for(int y = 0; y < 20; y++) {
        for(int x = 0; x < 20; x++) ASSERT_EQ(canvas.pixel(x, y), kBlack);
    }
}

// The bounding box of every pixel that is not black; w = 0 when none is.
SDL_Rect litBox(const eSoftwareCanvas& canvas, int w, int h) {
    // The minimums start past the far edges and the maximums at -1, so the first lit pixel sets
    // all four and x1 < 0 means none was found.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for(int y = 0; y < h; y++) {
        for(int x = 0; x < w; x++) {
            if(canvas.pixel(x, y) == kBlack) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if(x1 < 0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST(Painter, DrawTextRendersTheTextAndPlacesItLikeATexture) {
    startFontLibrary();
    TTF_Font* font = TTF_OpenFont(testFontPath().c_str(), 20);
    ASSERT_NE(font, nullptr);
    const std::string text = "Agora";
    eSoftwareCanvas canvas(200, 120);
    eTexture measured;
    // Alignment moves the text by its whole texture, margins around the glyphs included, so the
    // sizes come from a texture and not from litBox.
    ASSERT_TRUE(measured.loadText(canvas.renderer(), text, 0, font, 0, eAlignment::left));
    const int w = measured.width();
    const int h = measured.height();

    // Unaligned, the text lies inside its texture's rectangle at the point
    // (origin included).
    ePainter p(canvas.renderer());
    p.setFont(font);
    p.translate(30, 20);
    canvas.clear();
    p.drawText(70, 40, text, eAlignment::none);
    const SDL_Rect plain = litBox(canvas, 200, 120);
    ASSERT_GT(plain.w, 0);
    EXPECT_GE(plain.x, 100);
    EXPECT_GE(plain.y, 60);
    EXPECT_LE(plain.x + plain.w, 100 + w);
    EXPECT_LE(plain.y + plain.h, 60 + h);

    using A = eAlignment;
    struct eCase {
        A flags;
        int dx, dy;  // the shift from the unaligned text
    };
    const eCase cases[] = {
        {A::right | A::bottom, 0, 0},
        {A::left, -w, 0},
        {A::hcenter, -(w / 2), 0},
        {A::top, 0, -h},
        {A::vcenter, 0, -(h / 2)},
        {A::center, -(w / 2), -(h / 2)},
    };
    for(const auto& c : cases) {
        canvas.clear();
        p.drawText(70, 40, text, c.flags);
        const SDL_Rect box = litBox(canvas, 200, 120);
        EXPECT_EQ(box.x, plain.x + c.dx) << static_cast<int>(c.flags);
        EXPECT_EQ(box.y, plain.y + c.dy) << static_cast<int>(c.flags);
        EXPECT_EQ(box.w, plain.w) << static_cast<int>(c.flags);
        EXPECT_EQ(box.h, plain.h) << static_cast<int>(c.flags);
    }

    // Nothing is cached: another text at the same point draws that text.
    canvas.clear();
    p.drawText(70, 40, "Agora and wharf", eAlignment::none);
    EXPECT_GT(litBox(canvas, 200, 120).w, plain.w);
    // p still holds this pointer, so no text may be drawn with it after the close.
    TTF_CloseFont(font);
}

}
