/*
 * Checks text textures against references built on the spot with SDL_ttf and plain SDL drawing, so
 * no stored images are needed. The fixture supplies a renderer and a font; the tests load a string
 * through loadText, then compare the texture's size or its pixels read back from the renderer.
 * blockSize gives the expected size of one line before the extra shadow pixel, and drawnLayers
 * gives the expected pixels.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "support/sdltestutil.h"
#include "textures/etexture.h"
#include "ui/efonts.h"

namespace {

// A skip or failed assertion in SetUp keeps the test body from running, so the tests use mDisplay
// and mFont without checking them again.
class TextOnDisplay : public testing::Test {
protected:
    void SetUp() override {
        if(!eTestDisplay::available()) GTEST_SKIP() << "no renderer under the dummy video driver";
        ASSERT_TRUE(mDisplay.ok());
        mFont = fontForSize(20);
        ASSERT_NE(mFont, nullptr);
    }

    // Measures without rendering. SDL_ttf does not break at line feeds here, so the height is that
    // of a single line.
    SDL_Point size(const std::string& text) const {
        SDL_Point s{0, 0};
        TTF_SizeUTF8(mFont, text.c_str(), &s.x, &s.y);
        return s;
    }
    // The size of the text rendered as one block by the font library.
    SDL_Point blockSize(const std::string& text) const {
        // The text must not be empty: SDL_ttf returns no surface for it, and the size is read
        // straight from s.
        SDL_Surface* s = TTF_RenderUTF8_Blended(mFont, text.c_str(), {255, 255, 255, 255});
        const SDL_Point result{s->w, s->h};
        SDL_FreeSurface(s);
        return result;
    }
    std::vector<uint32_t> pixels(const eTexture& tex) const {
        return readTargetPixels(mDisplay.renderer(), tex.sdlTexture(), tex.width(), tex.height());
    }

    eTestDisplay mDisplay;
    TTF_Font* mFont = nullptr;
};

uint32_t alpha(uint32_t p) { return p >> 24; }

TEST_F(TextOnDisplay, OneLineIsOnePixelWiderAndTallerWithTheShadowUpLeft) {
    const std::string text = "Shadowed text";
    const SDL_Point block = blockSize(text);
    eTexture tex;
    ASSERT_TRUE(tex.loadText(mDisplay.renderer(), text, 0, mFont, 0, eAlignment::left));
    EXPECT_EQ(tex.width(), block.x + 1);
    EXPECT_EQ(tex.height(), block.y + 1);

    // Where the glyphs have an opaque pixel whose up-left neighbour is
    // empty, the texture shows the black shadow at that pixel and the white
    // text one pixel right of and below it.
    SDL_Surface* plain = TTF_RenderUTF8_Blended(mFont, text.c_str(), {255, 255, 255, 255});
    SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(plain, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(plain);
    const auto glyphAlpha = [&](int x, int y) {
        // Pitch counts bytes and may include padding, so the row is found through a byte pointer
        // before being read as 32-bit pixels.
        const auto* row = static_cast<const uint8_t*>(glyphs->pixels) + y * glyphs->pitch;
        return alpha(reinterpret_cast<const uint32_t*>(row)[x]);
    };
    const auto px = pixels(tex);
    const auto at = [&](int x, int y) { return px[static_cast<size_t>(y * tex.width() + x)]; };
    int checked = 0;
    // Starting at 1 keeps x - 1 and y - 1 inside the surface. At the far end, x + 1 reaches at
    // most glyphs->w, the last column of the wider texture.
    for(int y = 1; y < glyphs->h; y++) {
        for(int x = 1; x < glyphs->w; x++) {
            // The text layer sits one pixel right and down, so glyph pixel (x - 1, y - 1) lands on
            // (x, y). With that one empty, nothing covers the shadow there.
            if(glyphAlpha(x, y) != 255 || glyphAlpha(x - 1, y - 1) != 0) continue;
            EXPECT_EQ(at(x, y), 0xff000000u) << x << "," << y;
            EXPECT_EQ(at(x + 1, y + 1), 0xffffffffu) << x << "," << y;
            checked++;
        }
    }
    SDL_FreeSurface(glyphs);
    EXPECT_GT(checked, 5);
}

// The text drawn as layers by the renderer: the shadow colour at (0, 0)
// and the text colour at (1, 1), each once opaque and once at half alpha,
// into a cleared target.
std::vector<uint32_t> drawnLayers(SDL_Renderer* r, TTF_Font* font, const std::string& text,
                                  SDL_Color front, SDL_Color shadow, int& w, int& h) {
    SDL_Surface* fs = TTF_RenderUTF8_Blended(font, text.c_str(), front);
    SDL_Surface* ss = TTF_RenderUTF8_Blended(font, text.c_str(), shadow);
    w = ss->w + 1;
    h = ss->h + 1;
    SDL_Texture* ft = SDL_CreateTextureFromSurface(r, fs);
    SDL_Texture* st = SDL_CreateTextureFromSurface(r, ss);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(r, target);
    // With blending on, a fill of alpha 0 would change nothing and leave the new target's
    // undefined content in place.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderFillRect(r, nullptr);
    const SDL_Rect sd{0, 0, ss->w, ss->h};
    const SDL_Rect fd{1, 1, fs->w, fs->h};
    // The shadow goes first so that the text covers it. The second copy strengthens soft edges: a
    // pixel of alpha 100 becomes about 50 + 100 * 205 / 255 = 130, while opaque pixels stay
    // opaque.
    for(const auto& [tex, dst] : {std::pair{st, sd}, std::pair{ft, fd}}) {
        SDL_RenderCopy(r, tex, nullptr, &dst);
        SDL_SetTextureAlphaMod(tex, 128);
        SDL_RenderCopy(r, tex, nullptr, &dst);
    }
    SDL_SetRenderTarget(r, nullptr);
    auto px = readTargetPixels(r, target, w, h);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(ft);
    SDL_DestroyTexture(st);
    SDL_FreeSurface(fs);
    SDL_FreeSurface(ss);
    return px;
}

TEST_F(TextOnDisplay, PixelsAreThoseOfTheDrawnLayers) {
    struct eCase {
        int style;
        SDL_Color front, shadow;
    };
    // The style number goes to loadText and the colours only to drawnLayers, so a row passes only
    // while that style is drawn in these two colours.
    const eCase cases[] = {
        {0, {255, 255, 255, 255}, {0, 0, 0, 255}},
        {1, {0, 0, 33, 255}, {140, 210, 247, 255}},
        {2, {255, 207, 0, 255}, {0, 0, 0, 255}},
        {3, {168, 96, 80, 255}, {0, 0, 0, 255}},
    };
    const std::string text = "Agora & wharf, 1,250 drachmas";
    for(const auto& c : cases) {
        int w = 0;
        int h = 0;
        const auto expected = drawnLayers(mDisplay.renderer(), mFont, text, c.front, c.shadow, w, h);
        eTexture tex;
        ASSERT_TRUE(tex.loadText(mDisplay.renderer(), text, c.style, mFont, 0, eAlignment::left));
        // Sizes must match before the loop below, which uses one index for both arrays.
        ASSERT_EQ(tex.width(), w);
        ASSERT_EQ(tex.height(), h);
        const auto got = pixels(tex);
        int worst = 0;
        for(size_t i = 0; i < got.size(); i++) {
            // Compares channel by channel: 0xff102030 against 0xff112030 counts as a difference of
            // 1, not 65536.
            for(int shift = 0; shift < 32; shift += 8) {
                const int a = static_cast<int>((got[i] >> shift) & 0xff);
                const int b = static_cast<int>((expected[i] >> shift) & 0xff);
                worst = std::max(worst, std::abs(a - b));
            }
        }
        // The renderer rounds each of the four steps its own way.
        EXPECT_LE(worst, 2) << c.style;
    }
}

TEST_F(TextOnDisplay, WrapWidthSplitsOnlyWhatIsWider) {
    const std::string longText(300, 'x');
    const SDL_Point line = size("a line");
    struct eCase {
        const char* what;
        std::string text;
        int wrapWidth;
        int height;
    };
    const std::string twoLines = "first line\n\nsecond line";
    const SDL_Point first = blockSize("first line");
    const SDL_Point second = blockSize("second line");
    // In the second case splitTextLines would break the text, since it breaks at the exact width;
    // a single line's height shows that text no wider than the wrap width is not split. In the
    // third, if all heights were 24, the sum would be 25 + 24 + 25 = 74.
    const eCase cases[] = {
        {"wrap 0 never splits", longText + " " + longText, 0, blockSize(longText).y + 1},
        {"exactly as wide as the wrap width", "a line", line.x, blockSize("a line").y + 1},
        // Two line textures and one font height for the empty line.
        {"an empty line adds one font height", twoLines, second.x + 5,
         first.y + 1 + size(twoLines).y + second.y + 1},
    };
    for(const auto& c : cases) {
        eTexture tex;
        EXPECT_TRUE(tex.loadText(mDisplay.renderer(), c.text, 1, mFont, c.wrapWidth,
                                 eAlignment::left)) << c.what;
        EXPECT_EQ(tex.height(), c.height) << c.what;
        EXPECT_NE(tex.sdlTexture(), nullptr) << c.what;
    }
}

TEST_F(TextOnDisplay, CentredLinesStartHalfTheDifferenceIn) {
    const std::string text = "a\nwide wide wide";
    // One pixel more than the measured width keeps the long line whole, because splitTextLines
    // breaks a line that exactly fills the width.
    const int wrap = size("wide wide wide").x + 1;
    const SDL_Point shortLine = blockSize("a");
    for(const bool centred : {false, true}) {
        eTexture tex;
        ASSERT_TRUE(tex.loadText(mDisplay.renderer(), text, 0, mFont, wrap,
                                 centred ? eAlignment::hcenter : eAlignment::left));
        EXPECT_EQ(tex.width(), blockSize("wide wide wide").x + 1);
        EXPECT_EQ(tex.height(), 2 * (shortLine.y + 1));
        // The leftmost drawn pixel of the first line.
        const auto px = pixels(tex);
        int leftmost = tex.width();
        for(int y = 0; y < shortLine.y + 1; y++) {
            for(int x = 0; x < tex.width(); x++) {
                if(alpha(px[static_cast<size_t>(y * tex.width() + x)]) != 0) {
                    leftmost = std::min(leftmost, x);
                }
            }
        }
        // In a texture 101 wide, a short line of 10 + 1 pixels starts at (101 - 11) / 2 = 45. The
        // glyph may have blank columns on its left, so any first pixel from 45 to 55 is accepted.
        const int start = centred ? (tex.width() - (shortLine.x + 1)) / 2 : 0;
        EXPECT_GE(leftmost, start) << centred;
        EXPECT_LE(leftmost, start + shortLine.x) << centred;
    }
}

TEST_F(TextOnDisplay, AFailedRenderingLeavesNothingToDraw) {
    eTexture tex;
    // A successful load comes first, so the checks below show that the failed one also drops the
    // earlier texture and its width.
    ASSERT_TRUE(tex.loadText(mDisplay.renderer(), "x", 0, mFont, 0, eAlignment::left));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(tex.loadText(mDisplay.renderer(), "", 0, mFont, 0, eAlignment::left));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Unable to render text! SDL_ttf Error: ", 0), 0u) << out;
    EXPECT_EQ(tex.sdlTexture(), nullptr);
    EXPECT_EQ(tex.width(), 0);
}

}
