// The god, hero, monster and soldier sheets cut from the packs this build
// made, by their blocks, as their loaders will cut them (CTest label
// "packs").
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "mark.h"
#include "support/sdltestutil.h"
#include "textures/etexture.h"
#include "textures/figureoffsettables.h"
#include "textures/sheetcutter.h"

namespace sheetcheck {
#include "textures/spec_rows_figures.inc"
}

using namespace sheetcheck;

namespace {

class PacksFigures : public ::testing::Test {
protected:
    // The program runs from <build>/bin/, the packs lie one folder up.
    PacksFigures() { setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/"); }
    ~PacksFigures() override { setProgramFolderOverride(std::nullopt); }

    // Draws a texture at the canvas's corner and reads the mark its pixels
    // carry; flipped back first when it draws mirrored.
    bool carriesMark(const eTexture& t, int image, std::string_view sheet, bool mirrored) {
        mCanvas.clear();
        const eTexture* root = t.root();
        if(!root || !root->sdlTexture()) return false;
        SDL_SetTextureBlendMode(root->sdlTexture(), SDL_BLENDMODE_NONE);
        t.render(mCanvas.renderer(), 0, 0, false);
        const int w = t.width();
        const int h = t.height();
        std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
        for(int y = 0; y < h; ++y) {
            for(int x = 0; x < w; ++x) {
                const uint32_t p = mCanvas.pixel(mirrored ? w - 1 - x : x, y);
                uint8_t* q = &rgba[static_cast<size_t>((y * w + x) * 4)];
                q[0] = static_cast<uint8_t>(p >> 16);
                q[1] = static_cast<uint8_t>(p >> 8);
                q[2] = static_cast<uint8_t>(p);
                q[3] = static_cast<uint8_t>(p >> 24);
            }
        }
        return artgen::hasMark(rgba.data(), w * 4, 0, 0, w, h, artgen::markValue(image, sheet));
    }

    eSoftwareCanvas mCanvas{512, 512};
};

// Collection sizes of a cut: eight of frames each, or one of images.
std::vector<int> sizesOf(const CutPart& p) {
    std::vector<int> n;
    if(p.cut.kind == 'E') {
        for(const auto& c : p.directions) n.push_back(c.size());
    } else {
        n.push_back(p.images.size());
    }
    return n;
}

} // namespace

TEST_F(PacksFigures, EverySheetCutsByItsBlocksAtFourHeights) {
    std::vector<const SheetSpec*> sheets;
    for(const auto* family : {&kGodSheets, &kHeroSheets, &kMonsterSheets, &kSoldierSheets}) {
        for(const auto& s : *family) sheets.push_back(&s);
    }
    for(const SheetSpec* spec : sheets) {
        const eSheetListEntry* e = findSheet(spec->name);
        ASSERT_NE(e, nullptr) << spec->name;
        const auto& offsets = offsetsOf(spec->offsets);
        for(const int h : kHeights) {
            SCOPED_TRACE(std::string(spec->name) + " at " + std::to_string(h));
            testing::internal::CaptureStdout();
            const std::vector<CutPart> parts = cutByBlocks(*e, h, &offsets, mCanvas.renderer());
            // A missing page or a row off its page is reported on stdout.
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            const auto& table = e->frames->forHeight(h);
            ASSERT_EQ(parts.size(), spec->cuts.size());
            for(const CutPart& p : parts) {
                const int images = p.cut.to - p.cut.from + 1;
                EXPECT_EQ(sizesOf(p), p.cut.kind == 'E' ? std::vector<int>(8, images / 8) : std::vector<int>{images});
                // Every sprite has its page and row, its own offset; mirrors
                // draw their source.
                auto check = [&](const eTexture& t, int image, const eTexture* source) {
                    const eSpriteOffset o = offsets[static_cast<size_t>(image - 1)];
                    EXPECT_EQ(std::make_pair(t.offsetX(), t.offsetY()), std::make_pair(o.x, o.y)) << image;
                    if(source) {
                        EXPECT_EQ(t.flipTexture().get(), source) << image;
                        return;
                    }
                    const eSpriteFrame& f = table[static_cast<size_t>(image - e->first)];
                    EXPECT_NE(t.parentTexture(), nullptr) << image;
                    EXPECT_EQ(std::make_tuple(t.x(), t.y(), t.width(), t.height()), std::make_tuple(f.x, f.y, f.width, f.height)) << image;
                };
                if(p.cut.kind == 'L') {
                    for(int k = 0; k < images; ++k) check(*p.images.getTexture(k), p.cut.from + k, nullptr);
                    continue;
                }
                for(int k = 0; k < images / 8; ++k) {
                    for(int d = 0; d < 8; ++d) {
                        const bool mirrored = d >= 4 && d <= 6;
                        const eTexture* source = mirrored ? p.directions[static_cast<size_t>(6 - d)].getTexture(k).get() : nullptr;
                        check(*p.directions[static_cast<size_t>(d)].getTexture(k), p.cut.from + 8 * k + d, source);
                    }
                }
                // Drawn, a sprite shows its own image and a mirror its
                // source's, flipped.
                const int first = p.cut.from;
                const eTexture& stored = p.cut.kind == 'E' ? *p.directions[2].getTexture(0) : *p.images.getTexture(0);
                EXPECT_TRUE(carriesMark(stored, p.cut.kind == 'E' ? first + 2 : first, spec->name, false));
                if(p.cut.kind == 'E') {
                    EXPECT_TRUE(carriesMark(*p.directions[4].getTexture(0), first + 2, spec->name, true));
                    EXPECT_FALSE(carriesMark(*p.directions[4].getTexture(0), first + 2, spec->name, false));
                }
            }
        }
    }
}

TEST_F(PacksFigures, CollectionsOfTheLoaders) {
    struct Case {
        const char* sheet;
        int height;
        std::vector<std::vector<int>> sizes; // per cut
    };
    const Case cases[] = {
        {"jason", 30, {std::vector<int>(8, 31), std::vector<int>(8, 20), std::vector<int>(8, 31)}},
        {"kraken", 60, {std::vector<int>(8, 21), {31}, std::vector<int>(8, 36), std::vector<int>(8, 30)}},
        {"harpie", 45, {std::vector<int>(8, 42), std::vector<int>(8, 35), std::vector<int>(8, 19), std::vector<int>(8, 20)}},
        {"aphrodite", 15, {std::vector<int>(8, 26), {32}, std::vector<int>(8, 25)}},
        {"hermes", 30, {std::vector<int>(8, 23), std::vector<int>(8, 23), std::vector<int>(8, 21)}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        const eSheetListEntry* e = findSheet(c.sheet);
        ASSERT_NE(e, nullptr);
        const auto parts = cutByBlocks(*e, c.height, &offsetsOf(e->offsets), mCanvas.renderer());
        std::vector<std::vector<int>> sizes;
        for(const auto& p : parts) sizes.push_back(sizesOf(p));
        EXPECT_EQ(sizes, c.sizes);
    }
    // Kraken's die images start at 169; aphrodite's appear at 209; hermes
    // has no appear images but runs.
    const auto kraken = cutsOf(*findSheet("kraken"));
    EXPECT_EQ(kraken[1], (Cut{'L', 169, 199, "die"}));
    EXPECT_EQ(cutsOf(*findSheet("aphrodite"))[1], (Cut{'L', 209, 240, "appear"}));
    for(const auto& c : cutsOf(*findSheet("hermes"))) EXPECT_NE(c.role, "appear");
}
