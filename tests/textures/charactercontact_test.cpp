// A contact image of every character sprite set at tile height 30, drawn
// in a real window's renderer: a row per set (per collection for the
// trailer and the cart), the first picture of each direction 0-7; each
// drawn picture carries the hidden mark of one of its sheet's images.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "support/pixelpng.h"
#include "support/sdltestutil.h"
#include "textures/charactermarks.h"
#include "textures/echaractertextures.h"
#include "textures/etexture.h"

namespace {

class CharacterSpritesOnDisplay : public testing::Test {
protected:
    void SetUp() override {
        if(!eTestDisplay::available()) GTEST_SKIP() << "no renderer under the dummy video driver";
        ASSERT_TRUE(mDisplay.ok());
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
    }
    void TearDown() override { setProgramFolderOverride(std::nullopt); }

    eTestDisplay mDisplay;
};

// One row of the image: eight pictures (one per direction) and the sheets
// they come from.
struct eContactRow {
    std::string name;
    std::vector<std::shared_ptr<eTexture>> pictures;
    std::vector<const char*> sheets;
};

} // namespace

TEST_F(CharacterSpritesOnDisplay, EverySetInEveryDirectionCarriesItsMarks) {
    SDL_Renderer* const r = mDisplay.renderer();
    eCharacterTextures c(60, 30, r);
    testing::internal::CaptureStdout();
    for(int s = 0; s <= static_cast<int>(eCharacterSpriteSet::hippodromeHorse4); s++) {
        c.loadSet(static_cast<eCharacterSpriteSet>(s));
    }
    c.loadBanners();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // The sheets of each set are the set's own name, but for the sets that
    // several sheets fill.
    std::vector<eContactRow> rows;
    for(int s = 0; s <= static_cast<int>(eCharacterSpriteSet::hippodromeHorse4); s++) {
        const auto set = static_cast<eCharacterSpriteSet>(s);
        if(set == eCharacterSpriteSet::banners) continue;
        for(int m = 0; m < 15; m++) {
            const eSpriteGroup g = c.group(set, m);
            if(g.empty()) continue;
            eContactRow row;
            row.name = std::to_string(s) + "." + std::to_string(m);
            for(int d = 0; d < 8; d++) {
                const eTextureCollection* coll = g.list ? g.forDirection(d) : g.collection;
                const int k = g.list ? 0 : d;
                if(coll && k < coll->size()) row.pictures.push_back(coll->getTexture(k));
            }
            // Single collections that are not one picture per direction
            // (dying runs, herders' work) show their first eight pictures.
            rows.push_back(row);
            // Walk (a list) is enough for most sets; the trailer and the
            // cart show every collection, the rest their first member only.
            if(set != eCharacterSpriteSet::trailer && set != eCharacterSpriteSet::cart) break;
        }
    }
    ASSERT_GT(rows.size(), 150u);

    // Three groups of eight 80 x 80 cells across, rows down.
    constexpr int kCell = 80;
    constexpr int kGroups = 3;
    const int height = kCell * static_cast<int>((rows.size() + kGroups - 1) / kGroups);
    const int width = kCell * 8 * kGroups;
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 40, 60, 40, 255);
    SDL_RenderClear(r);
    struct ePlaced {
        const eTexture* t;
        int x;
        int y;
        size_t row;
    };
    std::vector<ePlaced> placed;
    for(size_t i = 0; i < rows.size(); i++) {
        const int gx = static_cast<int>(i % kGroups) * 8 * kCell;
        const int gy = static_cast<int>(i / kGroups) * kCell;
        for(size_t d = 0; d < rows[i].pictures.size(); d++) {
            const eTexture& t = *rows[i].pictures[d];
            if(t.width() <= 0) continue;
            // Each picture is clipped to its cell, standing on its
            // bottom (larger ones from its top left).
            const int cx = gx + static_cast<int>(d) * kCell;
            const int x = cx + std::max(0, (kCell - t.width()) / 2);
            const int y = gy + std::max(0, kCell - t.height());
            const SDL_Rect cell{cx, gy, kCell, kCell};
            SDL_RenderSetClipRect(r, &cell);
            t.render(r, x, y, false);
            SDL_RenderSetClipRect(r, nullptr);
            // Its mark is read where it lies inside the cell.
            if(x - cx + t.width() / 2 + 4 <= kCell && y - gy + t.height() / 2 < kCell) {
                placed.push_back({&t, x, y, i});
            }
        }
    }
    const std::vector<uint32_t> pixels = readTargetPixels(r, target, width, height);
    SDL_SetRenderTarget(r, nullptr);

    // The marks of the pictures that fit their cells, read back.
    const std::map<int, std::vector<const char*>>& kinds = characterKindSheets();
    std::vector<const char*> all;
    for(const auto& [type, sheets] : kinds) all.insert(all.end(), sheets.begin(), sheets.end());
    for(const char* extra : {"banners", "koralithBannerTops", "hippodromeHorse1", "hippodromeHorse2",
                             "hippodromeHorse3", "hippodromeHorse4"}) {
        all.push_back(extra);
    }
    auto pixel = [&](int x, int y) {
        if(x < 0 || y < 0 || x >= width || y >= height) return 0u;
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    };
    int checked = 0;
    for(const ePlaced& p : placed) {
        EXPECT_EQ(checkDrawnMark(*p.t, p.x, p.y, pixel, all), "") << rows[p.row].name;
        checked++;
    }
    EXPECT_GT(checked, 800);

    EXPECT_TRUE(savePixelsAsPng(pixels, width, height, "character_contact_30"));
    SDL_DestroyTexture(target);
}
