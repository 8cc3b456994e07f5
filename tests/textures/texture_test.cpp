/*
 * Checks how textures draw, tint, load and are collected, and how text is broken into lines. The
 * drawing tests build a small page of known colours, cut sprites and mirrors from it, render them
 * to a software canvas and read single pixels back. Sprites and mirrors share their page's pixels
 * and its tint, so a change made through one shows in the others. The line-breaking tests need
 * only a font, not a renderer.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "support/sdltestutil.h"
#include "textures/etexture.h"
#include "textures/etexturecollection.h"

namespace {

// Colours are ARGB8888 with full alpha. kBlack is also what the tests expect of canvas pixels that
// nothing has drawn on.
constexpr uint32_t kBlack = 0xff000000;
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;
constexpr uint32_t kWhite = 0xffffffff;

// A 4 x 2 page: red on the left half, blue on the right.
uint32_t redThenBlue(int x, int) { return x < 2 ? kRed : kBlue; }
uint32_t white(int, int) { return kWhite; }

TEST(Texture, MirrorsDrawMirroredWhateverTheFlag) {
    eSoftwareCanvas canvas(16, 4);
    const auto page = makeTestTexture(canvas.renderer(), 4, 2, redThenBlue);
    ASSERT_EQ(page->width(), 4);
    ASSERT_EQ(page->height(), 2);
    auto sprite = std::make_shared<eTexture>();
    sprite->setParentTexture(page, 0, 0, 4, 2);
    auto mirror = std::make_shared<eTexture>();
    mirror->setFlipTexture(sprite);
    auto mirrorOfMirror = std::make_shared<eTexture>();
    mirrorOfMirror->setFlipTexture(mirror);
    auto blueHalf = std::make_shared<eTexture>();
    // Only two pixels wide, so when drawn at x = 8 it ends at x = 9 and the check at x = 11 finds
    // background.
    blueHalf->setParentTexture(page, 2, 0, 2, 2);
    auto empty = std::make_shared<eTexture>();
    auto cutFromEmpty = std::make_shared<eTexture>();
    cutFromEmpty->setParentTexture(empty, 0, 0, 4, 2);

    struct eCase {
        const char* what;
        std::shared_ptr<eTexture> tex;
        bool flip;
        uint32_t first, last;  // the pixels at x = 0 and x = 3
    };
    // A mirror gives blue then red with the flag off and on alike: the flag does not cancel the
    // mirroring. For a page or sprite the flag alone decides.
    const eCase cases[] = {
        {"page", page, false, kRed, kBlue},
        {"page flipped", page, true, kBlue, kRed},
        {"sprite", sprite, false, kRed, kBlue},
        {"sprite flipped", sprite, true, kBlue, kRed},
        {"mirror", mirror, false, kBlue, kRed},
        {"mirror flipped", mirror, true, kBlue, kRed},
        {"part of a page", blueHalf, false, kBlue, kBlack},
        {"nothing to draw", empty, false, kBlack, kBlack},
        {"cut from nothing", cutFromEmpty, true, kBlack, kBlack},
    };
    for(const auto& c : cases) {
        canvas.clear();
        // The 4 x 2 image covers x 8 to 11 and y 1 to 2. The checks take its opposite corners and
        // the pixels just outside, so a mirrored image drawn at a shifted place fails too.
        c.tex->render(canvas.renderer(), 8, 1, c.flip);
        EXPECT_EQ(canvas.pixel(8, 1), c.first) << c.what;
        EXPECT_EQ(canvas.pixel(11, 2), c.last) << c.what;
        EXPECT_EQ(canvas.pixel(7, 1), kBlack) << c.what;
        EXPECT_EQ(canvas.pixel(12, 1), kBlack) << c.what;
    }

    // Walking to the root, a mirror of a mirror is drawn mirrored once.
    canvas.clear();
    const SDL_Rect src{0, 0, 4, 2};
    const SDL_Rect dst{8, 1, 4, 2};
    renderRootTexture(mirrorOfMirror.get(), canvas.renderer(), &src, &dst, false);
    EXPECT_EQ(canvas.pixel(8, 1), kBlue);
    EXPECT_EQ(canvas.pixel(11, 2), kRed);
}

TEST(Texture, TintingOneSpriteTintsItsPage) {
    eSoftwareCanvas canvas(8, 2);
    // Colour modulation multiplies, so a white page shows the tint itself: red gives exactly kRed.
    const auto page = makeTestTexture(canvas.renderer(), 4, 2, white);
    auto left = std::make_shared<eTexture>();
    left->setParentTexture(page, 0, 0, 2, 2);
    auto right = std::make_shared<eTexture>();
    right->setParentTexture(page, 2, 0, 2, 2);
    auto mirror = std::make_shared<eTexture>();
    mirror->setFlipTexture(right);

    left->setColorMod(255, 0, 0);
    right->render(canvas.renderer(), 0, 0, false);
    mirror->render(canvas.renderer(), 4, 0, false);
    EXPECT_EQ(canvas.pixel(0, 0), kRed);
    EXPECT_EQ(canvas.pixel(4, 0), kRed);

    // The tint was set through left and is cleared through mirror, which reaches the same page by
    // way of right.
    mirror->clearColorMod();
    canvas.clear();
    left->render(canvas.renderer(), 0, 0, false);
    EXPECT_EQ(canvas.pixel(0, 0), kWhite);

    // Nothing to tint: no failure.
    eTexture().setColorMod(1, 2, 3);
}

TEST(Texture, LoadTakesTheSurfaceSize) {
    eSoftwareCanvas canvas(4, 4);
    eTexture t;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_TRUE(t.load(canvas.renderer(), s));
    EXPECT_EQ(t.width(), 7);
    EXPECT_EQ(t.height(), 3);
    EXPECT_NE(t.sdlTexture(), nullptr);

    // Loading again replaces the pixels; a refused surface leaves no SDL
    // texture but the surface's size.
    SDL_Surface* again = SDL_CreateRGBSurfaceWithFormat(0, 5, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    testing::internal::CaptureStdout();
    // The null renderer makes SDL refuse the texture. The size still becomes 5 x 6, unlike a
    // failed loadText, which leaves a width of 0.
    EXPECT_FALSE(t.load(nullptr, again));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Unable to create texture from surface!SDL Error: ", 0), 0u) << out;
    EXPECT_EQ(t.sdlTexture(), nullptr);
    EXPECT_EQ(t.width(), 5);
    EXPECT_EQ(t.height(), 6);
}

TEST(Texture, CollectionAddsEmptyTextures) {
    eTextureCollection coll;
    // This is a reference, not a copy, and it is not used after the second addTexture, so the test
    // does not rely on it staying valid.
    std::shared_ptr<eTexture>& added = coll.addTexture();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(coll.size(), 1);
    EXPECT_EQ(coll.getTexture(0).get(), added.get());
    EXPECT_EQ(added->width(), 0);
    EXPECT_EQ(added->parentTexture(), nullptr);
    coll.addTexture();
    EXPECT_EQ(coll.size(), 2);
}

class SplitTextLines : public testing::Test {
protected:
    void SetUp() override {
        // The font library must be started before TTF_OpenFont can succeed.
        startFontLibrary();
        mFont = TTF_OpenFont(testFontPath().c_str(), 20);
        ASSERT_NE(mFont, nullptr);
    }
    void TearDown() override { TTF_CloseFont(mFont); }
    int width(const std::string& text) const {
        int w = 0;
        TTF_SizeUTF8(mFont, text.c_str(), &w, nullptr);
        return w;
    }

    TTF_Font* mFont = nullptr;
};

TEST_F(SplitTextLines, EdgeCases) {
    using eLines = std::vector<std::string>;
    // Wider than any text below, so with this width only line feeds can end a line.
    const int wide = 100000;
    const int pair = width("aa aa");
    struct eCase {
        const char* what;
        std::string text;
        int maxWidth;
        eLines lines;
    };
    // A line must be strictly narrower than maxWidth: at pair, "aa aa" is already too wide and
    // every word stands alone, while at pair + 1 two words fit and the third moves down. Breaks
    // fall only between words, so a word that is too wide gets its own line, and no empty line is
    // put before a first word that does not fit.
    const eCase cases[] = {
        {"empty text", "", wide, {}},
        {"fits", "one two three", wide, {"one two three"}},
        {"breaks at the exact width", "aa aa aa", pair, {"aa", "aa", "aa"}},
        {"single blanks stay single", "aa aa aa", pair + 1, {"aa aa", "aa"}},
        {"a word wider than the width stays whole", "a verylongword b",
         width("verylongword") - 1, {"a", "verylongword", "b"}},
        {"a line feed ends a line", "aa\naa", wide, {"aa", "aa"}},
        {"two line feeds give an empty line", "aa\n\naa", wide, {"aa", "", "aa"}},
        {"a final line feed gives none", "aa\n", wide, {"aa"}},
        {"blanks at the start vanish", "  aa", wide, {"aa"}},
        {"two blanks stay two", "aa  bb", wide, {"aa  bb"}},
        {"a line feed after a full line", "aa aa\naa", width("aa") + 1, {"aa", "aa", "aa"}},
        {"zero width breaks before every word", "a b c", 0, {"a", "b", "c"}},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(splitTextLines(c.text, mFont, c.maxWidth), c.lines) << c.what;
    }
}

}
