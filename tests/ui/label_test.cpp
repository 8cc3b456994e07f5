/*
 * Checks text from font sizes up to painted pixels: how presets and cached fonts are looked up,
 * when a label renders its text again, what size it takes, and how the text blends with a
 * background. A label keeps its texture until something that affects it changes, so tests compare
 * texture pointers to tell a new rendering from a reused one. Font tests and those of a label
 * without a renderer need no display; the two display fixtures skip themselves where none is
 * available. The last test paints the same cases with two renderers and compares them pixel by
 * pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL2/SDL_ttf.h>

#include "support/sdltestutil.h"
#include "textures/etexture.h"
#include "ui/efonts.h"
#include "ui/elabel.h"
#include "ui/epainter.h"

namespace {

// The base size is 20 times the scale and the others are fractions of it with the remainder
// dropped: small is three quarters, so 7.5 gives 7 at scale 0.5 and 22.5 gives 22 at 1.5.
TEST(Fonts, PresetSizesByInterfaceScale) {
    struct eCase {
        double scale;
        int base, tiny, verySmall, small, huge;
    };
    const eCase cases[] = {
        {0.5, 10, 5, 6, 7, 15},
        {1.0, 20, 11, 12, 15, 30},
        {1.5, 30, 17, 18, 22, 45},
        {2.0, 40, 22, 24, 30, 60},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(fontPresetSize(eFontPreset::base, c.scale), c.base) << c.scale;
        EXPECT_EQ(fontPresetSize(eFontPreset::tiny, c.scale), c.tiny) << c.scale;
        EXPECT_EQ(fontPresetSize(eFontPreset::verySmall, c.scale), c.verySmall) << c.scale;
        EXPECT_EQ(fontPresetSize(eFontPreset::small, c.scale), c.small) << c.scale;
        EXPECT_EQ(fontPresetSize(eFontPreset::huge, c.scale), c.huge) << c.scale;
    }
}

TEST(Fonts, InterfaceFontComesFromTheProgramFolderAndAFailureIsTriedAgain) {
    startFontLibrary();
    eTempProgramFolder folder;
    // Where fontForSize has to look, relative to the program's folder. The same path and size must
    // later return the very font that fontForSize loaded.
    const std::string path = folder.bin() + "../Fonts/Tesk.ttf";
    testing::internal::CaptureStdout();
    // No font is installed yet. The failure must not be remembered, or the same call after
    // installTestFont would still return null.
    EXPECT_EQ(fontForSize(17), nullptr);
    // rfind with start position 0 can match at the very beginning only, so a result of 0 means
    // that the output starts with this text.
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind(
                  "Failed to load font! SDL_ttf Error: ", 0), 0u);

    installTestFont(folder);
    TTF_Font* font = fontForSize(17);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(loadFontCached(path, 17), font);
    // The same test font loaded from its own path has the same height, which shows that the
    // installed file was read.
    EXPECT_EQ(TTF_FontHeight(font), TTF_FontHeight(loadFontCached(testFontPath(), 17)));
    EXPECT_NE(fontForSize(18), font);
    // The window's default font is the base size of its interface scale.
    EXPECT_EQ(defaultFontForScale(eResolution(1920, 1080)), fontForSize(30));
}

// Labels whose window has no renderer: the text cannot become a texture.
TEST(Label, FailedRenderingIsTriedAgainAtTheNextUse) {
    startFontLibrary();
    eTempProgramFolder folder;
    installTestFont(folder);
    eMainWindow window;
    // Captured before the label exists, because its constructor already tries to render and prints
    // a failure.
    testing::internal::CaptureStdout();
    eLabel label("text", &window);
    EXPECT_EQ(label.text(), "text");
    EXPECT_TRUE(label.dirty());
    // Starting from -1 shows that sizeHint writes both values even when there is no texture to
    // measure.
    int w = -1;
    int h = -1;
    label.sizeHint(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    // The label stays dirty after a failure, and that is what makes the next use try again.
    EXPECT_TRUE(label.dirty());
    EXPECT_EQ(label.texture(), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    // Construction, sizeHint and texture each tried once.
    size_t tries = 0;
    // Each search starts one character past the last match, so each message is counted once.
    // text() and dirty() add none: reading them renders nothing.
    for(size_t at = 0; (at = out.find("Unable to create texture", at)) !=
                       std::string::npos; at++) {
        tries++;
    }
    EXPECT_EQ(tries, 3u) << out;

    // Without a font nothing is rendered and nothing changes.
    eTempProgramFolder noFont;
    eMainWindow other;
    testing::internal::CaptureStdout();
    eLabel bare(&other);
    EXPECT_EQ(bare.font(), nullptr);
    EXPECT_FALSE(bare.setText("x"));
    EXPECT_EQ(bare.texture(), nullptr);
    // Unlike a failed rendering, a label without a font is not left dirty: there is nothing to try
    // again.
    EXPECT_FALSE(bare.dirty());
    EXPECT_EQ(bare.lineWidth(), 1);
    testing::internal::GetCapturedStdout();
}

class LabelOnDisplay : public testing::Test {
protected:
    eTestDisplay mDisplay;
    // GTEST_SKIP and a failed ASSERT_TRUE return from the function they stand in. In SetUp either
    // one also keeps the test body from running.
    void SetUp() override {
        if(!eTestDisplay::available()) GTEST_SKIP() << "no renderer under the dummy video driver";
        ASSERT_TRUE(mDisplay.ok());
    }
};

TEST_F(LabelOnDisplay, TextIsRenderedOnlyWhenItChanges) {
    eLabel label("Hello", &mDisplay.window());
    // The copied pointer keeps the old texture alive, so a new one cannot take its address and
    // pass for the same.
    const auto first = label.texture();
    ASSERT_NE(first, nullptr);
    // The result is true for an unchanged text as well, so it does not tell whether the text was
    // rendered again.
    EXPECT_TRUE(label.setText("Hello"));
    EXPECT_EQ(label.texture(), first);
    EXPECT_TRUE(label.setText("Hello there"));
    const auto second = label.texture();
    EXPECT_NE(second, first);
    EXPECT_GT(second->width(), first->width());

    // Style, wrap width and font presets render again; alignment does not.
    label.setAlignment(eAlignment::left);
    EXPECT_EQ(label.texture(), second);
    label.setColourStyle(2);
    EXPECT_NE(label.texture(), second);
    const auto styled = label.texture();
    // refresh renders again even though nothing has changed since the last texture.
    label.refresh();
    EXPECT_NE(label.texture(), styled);

    // The tiny preset at uiSize 1 is the 11 point font.
    label.setTinyFontSize();
    EXPECT_EQ(label.font(), fontForSize(11));
    label.setHugeFontSize();
    EXPECT_EQ(label.font(), fontForSize(30));
    // A fifteenth of the font's height in whole pixels, but at least 1, so a font lower than 15
    // pixels still gets a visible line.
    EXPECT_EQ(label.lineWidth(), std::max(1, TTF_FontHeight(fontForSize(30)) / 15));

    // A cleared text releases its texture; the size falls back to the
    // children's bounding box.
    EXPECT_TRUE(label.setText(""));
    EXPECT_EQ(label.texture(), nullptr);
    int w = -1;
    int h = -1;
    label.sizeHint(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    auto* c = new eWidget(&mDisplay.window());
    c->move(2, 3);
    c->resize(10, 10);
    label.addWidget(c);
    label.sizeHint(w, h);
    // The box is measured from the label's own corner, so the child's offset counts: 2 + 10 = 12
    // and 3 + 10 = 13.
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 13);
}

TEST_F(LabelOnDisplay, PictureLabelKeepsItsPictureOnRefresh) {
    eLabel label(&mDisplay.window());
    auto picture = std::make_shared<eTexture>();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 9, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    picture->load(mDisplay.renderer(), s);
    EXPECT_TRUE(label.setTexture(picture));
    // There is no text to render the picture from, so refresh has to leave the texture alone.
    label.refresh();
    EXPECT_EQ(label.texture(), picture);
    label.fitContent();
    EXPECT_EQ(label.width(), 9 + 2 * label.padding());
    EXPECT_EQ(label.height(), 4 + 2 * label.padding());
}

TEST_F(LabelOnDisplay, FitLargestTextTakesTheWidestAndKeepsTheText) {
    eLabel label("own", &mDisplay.window());
    label.setPadding(10);
    const std::vector<std::string> texts = {"mid", "the widest of them", "a bit wider"};
    std::vector<int> widths;
    // Overwritten in each pass, so it ends as the height of the last text, which the label's
    // height is compared with.
    int lastHeight = 0;
    for(const auto& t : texts) {
        eTexture tex;
        ASSERT_TRUE(tex.loadText(mDisplay.renderer(), t, 0, label.font(), 0, eAlignment::left));
        widths.push_back(tex.width());
        lastHeight = tex.height();
    }
    // The widest text stands in the middle, so taking the first or the last one instead would be
    // noticed.
    ASSERT_GT(widths[1], widths[0]);
    ASSERT_GT(widths[1], widths[2]);
    const auto own = label.texture();
    label.fitLargestText(texts);
    // The padding of 10 counts on both sides, hence 20.
    EXPECT_EQ(label.width(), widths[1] + 20);
    EXPECT_EQ(label.height(), lastHeight + 20);
    EXPECT_EQ(label.text(), "own");
    int w = 0;
    int h = 0;
    label.sizeHint(w, h);
    // The measured texts leave no trace: the size hint is again that of the label's own text.
    EXPECT_EQ(w, own->width());

    label.resize(5, 6);
    // With no texts the width becomes 0, without any padding, and the height of 6 is left as it
    // was.
    label.fitLargestText({});
    EXPECT_EQ(label.width(), 0);
    EXPECT_EQ(label.height(), 6);
}

// Labels painted over a coloured background by the window's renderer: SDL's
// software renderer, which a machine without accelerated rendering uses,
// and the accelerated one of the virtual display.
class TextBlendOnDisplay : public testing::Test {
protected:
    void SetUp() override {
        if(!eTestDisplay::available()) GTEST_SKIP() << "no renderer under the dummy video driver";
    }

    // Three different channel values, so that swapped colour channels would show.
    static constexpr SDL_Color kBackground{40, 120, 200, 255};
    struct eCase {
        std::string text;
        int style;
        int wrapWidth;
    };
    // What each label of the cases draws over the background: the pixels
    // of its rectangle, row by row, and the alpha of its text texture's
    // pixels.
    struct ePainted {
        std::string renderer;
        std::vector<std::vector<uint32_t>> drawn;
        std::vector<std::vector<uint32_t>> alphas;
    };
    static ePainted paint(bool software, const std::vector<eCase>& cases) {
        // SDL reads the hint when a renderer is created, so it is set before the display and reset
        // right after it, leaving later displays their default choice.
        if(software) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        eTestDisplay display;
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        ePainted painted;
        // ASSERT_TRUE cannot be used in a function that returns a value. A failed display returns
        // an empty result, which the callers' size checks catch.
        EXPECT_TRUE(display.ok());
        if(!display.ok()) return painted;
        SDL_Renderer* const r = display.renderer();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r, &info);
        // The name of the renderer actually created, since the hint is a request and the default
        // may turn out to be the software one too.
        painted.renderer = info.name;
        for(const eCase& c : cases) {
            eLabel label(&display.window());
            label.setColourStyle(c.style);
            label.setWrapWidth(c.wrapWidth);
            label.setLineAlignment(eAlignment::hcenter);
            label.setText(c.text);
            // The size is taken from the rendered text, so this follows the style, the wrap width
            // and the text.
            label.fitContent();
            label.move(17, 23);
            SDL_SetRenderDrawColor(r, kBackground.r, kBackground.g, kBackground.b, 255);
            SDL_RenderClear(r);
            ePainter painter(r);
            label.paintTree(painter);
            const auto tex = label.texture();
            // The texture lies centred in the label's padding.
            const SDL_Rect rect{17 + (label.width() - tex->width()) / 2,
                                23 + (label.height() - tex->height()) / 2, tex->width(), tex->height()};
            std::vector<uint32_t>& drawn = painted.drawn.emplace_back(static_cast<size_t>(rect.w * rect.h));
            // The last argument is the length of a row in bytes: four for each ARGB pixel.
            SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, drawn.data(), rect.w * 4);
            std::vector<uint32_t> pixels = readTargetPixels(r, tex->sdlTexture(), rect.w, rect.h);
            // Shifting out the three colour bytes leaves the alpha, 0 to 255.
            for(uint32_t& p : pixels) p >>= 24;
            painted.alphas.push_back(std::move(pixels));
        }
        return painted;
    }
};

TEST_F(TextBlendOnDisplay, TextsDrawTheSameOnTheSoftwareAndTheAcceleratedRenderer) {
    const std::vector<eCase> cases = {
        {"Agora & wharf, 1,250 drachmas", 0, 0},
        {"A text wrapped into a few lines of which one is short", 1, 150},
        {"Olympian", 2, 0},
    };
    // The background as an ARGB pixel: 40, 120, 200 gives 0xff2878c8.
    const uint32_t background = 0xff000000u | kBackground.r << 16 | kBackground.g << 8 | kBackground.b;
    const ePainted soft = paint(true, cases);
    ASSERT_EQ(soft.renderer, "software");
    ASSERT_EQ(soft.drawn.size(), cases.size());
    for(size_t i = 0; i < cases.size(); i++) {
        SCOPED_TRACE(cases[i].text);
        // Around the glyphs and their shadow the background shows as it
        // was; where they are opaque it does not.
        int around = 0;
        int covered = 0;
        for(size_t k = 0; k < soft.drawn[i].size(); k++) {
            const uint32_t alpha = soft.alphas[i][k];
            if(alpha == 0) {
                around++;
                EXPECT_EQ(soft.drawn[i][k], background) << "pixel " << k;
            } else if(alpha == 255) {
                covered++;
                EXPECT_NE(soft.drawn[i][k], background) << "pixel " << k;
            }
        }
        EXPECT_GT(around, static_cast<int>(soft.drawn[i].size()) / 4);
        EXPECT_GT(covered, 20);
    }

    const ePainted accelerated = paint(false, cases);
    // Skipped only here, so the checks of the software renderer have already been made.
    if(accelerated.renderer == "software") GTEST_SKIP() << "no accelerated renderer to compare with";
    ASSERT_EQ(accelerated.drawn.size(), cases.size());
    for(size_t i = 0; i < cases.size(); i++) {
        ASSERT_EQ(accelerated.drawn[i].size(), soft.drawn[i].size()) << cases[i].text;
        int worst = 0;
        for(size_t k = 0; k < soft.drawn[i].size(); k++) {
            // Shifts 0, 8 and 16 pick blue, green and red; alpha is left out. A channel of 0x28
            // against 0x2a makes a difference of 2, within the limit of 3.
            for(int shift = 0; shift < 24; shift += 8) {
                const int a = static_cast<int>((soft.drawn[i][k] >> shift) & 0xff);
                const int b = static_cast<int>((accelerated.drawn[i][k] >> shift) & 0xff);
                worst = std::max(worst, std::abs(a - b));
            }
        }
        // Each renderer rounds its blend its own way.
        EXPECT_LE(worst, 3) << cases[i].text;
    }
}

} // namespace
