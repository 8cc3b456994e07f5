// Sheets cut from the packs this build made, with a software renderer: the
// effect container's 21 loaders at the four tile heights, every described
// sheet by its blocks, and the collections the figure loaders fill. Each
// sprite must have its page and row and, drawn, show its hidden mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/egamedirectory.h"
#include "mark.h"
#include "support/sdltestutil.h"
#include "textures/eeffecttables.h"
#include "textures/eeffecttextures.h"
#include "textures/esheetlist.h"
#include "textures/etexture.h"
#include "textures/sheetchecks.h"
#include "textures/sheetcutter.h"

namespace {

using eFaults = std::vector<std::string>;

class SheetDrawing : public testing::Test {
protected:
    // The program runs from <build>/bin/, the packs lie one folder up.
    void SetUp() override { setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/"); }
    void TearDown() override { setProgramFolderOverride(std::nullopt); }

    // Pixel i of the sprite's mark drawn with blending off (0xAARRGGBB).
    uint32_t drawnMarkPixel(const eTexture& t, int i) {
        const artgen::MarkSpot spot = artgen::markSpot(t.width(), t.height());
        SDL_Renderer* const r = mCanvas.renderer();
        SDL_Texture* const page = t.parentTexture()->sdlTexture();
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(page, &blend);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
        t.render(r, 0, 0, false);
        SDL_SetTextureBlendMode(page, blend);
        return mCanvas.pixel(spot.x + i, spot.y);
    }
    bool markOpaque(const eTexture& t) {
        const artgen::MarkSpot spot = artgen::markSpot(t.width(), t.height());
        for(int i = 0; i < spot.count; ++i) {
            if((drawnMarkPixel(t, i) >> 24) != 0xFF) return false;
        }
        return spot.count > 0;
    }

    // Large enough for the mark row of any sprite.
    eSoftwareCanvas mCanvas{2048, 2048};
};

void plain(const eTextureCollection& c, int from, std::vector<eCutSprite>& out) {
    for(int k = 0; k < c.size(); ++k) out.push_back({from + k, c.getTexture(k), 0});
}

} // namespace

TEST_F(SheetDrawing, EffectLoadersCutTheirSheetsFromThePacksAtEveryHeight) {
    for(const int h : {15, 30, 45, 60}) {
        SCOPED_TRACE(h);
        eEffectTextures t(2 * h, h, mCanvas.renderer());
        testing::internal::CaptureStdout();
        t.loadFire();
        t.loadBlessed();
        t.loadCursed();
        t.loadRock();
        t.loadSpear();
        t.loadArrow();
        t.loadBless();
        t.loadCurse();
        t.loadPlague();
        t.loadGodOrangeMissile();
        t.loadGodBlueArrow();
        t.loadGodOrangeArrow();
        t.loadMonsterMissile();
        t.loadGodBlueMissile();
        t.loadGodRedMissile();
        t.loadGodGreenMissile();
        t.loadGodPinkMissile();
        t.loadGodPurpleMissile();
        t.loadWave();
        t.loadLava();
        t.loadDust();
        // No page is missing and no row lies outside its table.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

        // Fire: 26, 26 and 18 sprites without offsets, the first at (0, 0)
        // of its page.
        ASSERT_EQ(t.fire.size(), 3u);
        EXPECT_EQ(t.fire[0].size(), 26);
        EXPECT_EQ(t.fire[1].size(), 26);
        EXPECT_EQ(t.fire[2].size(), 18);
        EXPECT_EQ(t.fire[0].getTexture(0)->x(), 0);
        EXPECT_EQ(t.fire[0].getTexture(0)->y(), 0);
        for(const auto& c : t.fire) {
            for(int k = 0; k < c.size(); ++k) {
                EXPECT_EQ(c.getTexture(k)->offsetX(), 0);
                EXPECT_EQ(c.getTexture(k)->offsetY(), 0);
            }
        }
        // Bless: 8 directions of 25, 4-6 mirroring 2-0.
        ASSERT_EQ(t.bless.size(), 8u);
        for(int d = 0; d < 8; ++d) EXPECT_EQ(t.bless[static_cast<size_t>(d)].size(), 25);
        for(int k = 0; k < 25; ++k) {
            EXPECT_EQ(t.bless[4].getTexture(k)->flipTexture(), t.bless[2].getTexture(k));
            EXPECT_EQ(t.bless[5].getTexture(k)->flipTexture(), t.bless[1].getTexture(k));
            EXPECT_EQ(t.bless[6].getTexture(k)->flipTexture(), t.bless[0].getTexture(k));
        }
        // Arrow: sprite 20 mirrors sprite 10, sprite 31 is cut.
        ASSERT_EQ(t.arrow.size(), 32);
        EXPECT_EQ(t.arrow.getTexture(20)->flipTexture(), t.arrow.getTexture(10));
        EXPECT_EQ(t.arrow.getTexture(31)->flipTexture(), nullptr);
        EXPECT_NE(t.arrow.getTexture(31)->parentTexture(), nullptr);
        // The first rock sprite draws with overlay row 1489.
        EXPECT_EQ(t.rock.getTexture(0)->offsetX(), overlayImageOffsets[1489].x);
        EXPECT_EQ(t.rock.getTexture(0)->offsetY(), overlayImageOffsets[1489].y);
        EXPECT_EQ(t.rock.getTexture(0)->offsetX(), 6);
        EXPECT_EQ(t.rock.getTexture(0)->offsetY(), 13);

        // Every sprite of every member, by the image numbers the loaders cut.
        struct eMember {
            const char* sheet;
            std::vector<eCutSprite> sprites;
        };
        std::vector<eMember> members;
        auto collection = [&](const char* sheet, const eTextureCollection& c, int from) {
            members.push_back({sheet, {}});
            plain(c, from, members.back().sprites);
        };
        auto eight = [&](const char* sheet, const std::vector<eTextureCollection>& set, int from) {
            members.push_back({sheet, {}});
            appendDirectionSprites(set, from, 8, 1, 8, members.back().sprites);
        };
        // A list of collections cut from consecutive images.
        auto list = [&](const char* sheet, const std::vector<eTextureCollection>& set, int from) {
            members.push_back({sheet, {}});
            for(const auto& c : set) {
                plain(c, from, members.back().sprites);
                from += c.size();
            }
        };
        members.push_back({"fire1", {}});
        plain(t.fire[0], 37, members.back().sprites);
        plain(t.fire[1], 63, members.back().sprites);
        plain(t.fire[2], 115, members.back().sprites);
        collection("blessed", t.blessed, 716);
        collection("cursed", t.cursed, 692);
        collection("rock", t.rock, 1490);
        collection("spear", t.spear, 2245);
        members.push_back({"arrow", {}});
        for(int k = 0; k < t.arrow.size(); ++k) {
            const bool mirror = k >= 16 && k <= 30;
            members.back().sprites.push_back({2607 + k, t.arrow.getTexture(k), mirror ? 2607 + 30 - k : 0});
        }
        eight("bless", t.bless, 492);
        eight("curse", t.curse, 807);
        collection("plague", t.plague, 1085);
        eight("godOrangeMissile", t.godOrangeMissile, 1103);
        eight("godBlueArrow", t.godBlueArrow, 1212);
        eight("godOrangeArrow", t.godOrangeArrow, 1276);
        eight("monsterMissile", t.monsterMissile, 1340);
        eight("godBlueMissile", t.godBlueMissile, 1404);
        eight("godRedMissile", t.godRedMissile, 1468);
        eight("godGreenMissile", t.godGreenMissile, 1532);
        eight("godPinkMissile", t.godPinkMissile, 1596);
        eight("godPurpleMissile", t.godPurpleMissile, 1750);
        collection("wave", t.wave, 1660);
        list("lava", t.lava, 165);
        list("dust", t.dust, 1);
        ASSERT_EQ(members.size(), 21u);
        eFaults faults;
        for(const eMember& m : members) {
            const eSheetListEntry* sheet = findSheet(sheetList, m.sheet);
            ASSERT_NE(sheet, nullptr) << m.sheet;
            const eFaults f = checkCutSprites(*sheet, h, m.sprites, mCanvas);
            faults.insert(faults.end(), f.begin(), f.end());
        }
        EXPECT_EQ(faults, eFaults{});
    }
}

// One test per tile height, so that the heights spread over the shards.
class SheetDrawingAtHeight : public SheetDrawing, public testing::WithParamInterface<int> {};

TEST_P(SheetDrawingAtHeight, EveryDescribedSheetCutsByItsBlocks) {
    const int h = GetParam();
    int sheets = 0;
    eFaults faults;
    for(const eSheetListEntry& s : sheetList) {
        if(!s.described || !s.frames) continue;
        ++sheets;
        testing::internal::CaptureStdout();
        const std::vector<eCutSprite> sprites = cutSheetByBlocks(s, h, mCanvas.renderer());
        const std::string out = testing::internal::GetCapturedStdout();
        if(!out.empty()) faults.push_back(std::string(s.name) + " at " + std::to_string(h) + ": " + out);
        const eFaults f = checkCutSprites(s, h, sprites, mCanvas);
        faults.insert(faults.end(), f.begin(), f.end());
        // Every image of the sheet is cut or mirrored.
        const eBlockRows rows = expectedBlockRows(s.blocks, s.rows);
        int expected = 0;
        for(int r = 0; r < s.rows; ++r) {
            expected += rows.stored[static_cast<size_t>(r)] || rows.mirrorOf[static_cast<size_t>(r)] >= 0 ? 1 : 0;
        }
        if(static_cast<int>(sprites.size()) != expected) {
            faults.push_back(std::string(s.name) + " at " + std::to_string(h) + ": " + std::to_string(sprites.size()) +
                             " sprites of " + std::to_string(expected));
        }
    }
    EXPECT_EQ(faults, eFaults{});
    EXPECT_GE(sheets, 268);
}

INSTANTIATE_TEST_SUITE_P(EveryTileHeight, SheetDrawingAtHeight, testing::Values(15, 30, 45, 60));

// A mark whose pixels are see-through draws nothing where the picture
// stands: it is found on a building's sprite, not on a ground picture, whose
// mark stays as clear as the picture is there.
TEST_F(SheetDrawing, AMarkInSeeThroughPixelsIsFoundButOnGroundPictures) {
    for(const auto& [name, found] : {std::pair{"commonHouse", true}, std::pair{"teskLand1", false}}) {
        SCOPED_TRACE(name);
        const eSheetListEntry* const sheet = findSheet(sheetList, name);
        ASSERT_NE(sheet, nullptr);
        testing::internal::CaptureStdout();
        const std::vector<eCutSprite> sprites = cutSheetByBlocks(*sheet, 30, mCanvas.renderer());
        testing::internal::GetCapturedStdout();
        // The first sprite cut from a page whose mark is opaque.
        const eCutSprite* cut = nullptr;
        for(const eCutSprite& sprite : sprites) {
            if(!sprite.mirrorOf && sprite.texture && sprite.texture->parentTexture() &&
               checkCutSprites(*sheet, 30, {sprite}, mCanvas).empty() && markOpaque(*sprite.texture)) {
                cut = &sprite;
                break;
            }
        }
        ASSERT_NE(cut, nullptr);
        // The mark's pixels made see-through in the page, their colours kept.
        const eTexture& t = *cut->texture;
        SDL_Texture* const page = t.parentTexture()->sdlTexture();
        const artgen::MarkSpot spot = artgen::markSpot(t.width(), t.height());
        std::vector<uint32_t> argb;
        for(int i = 0; i < spot.count; ++i) argb.push_back(drawnMarkPixel(t, i) & 0x00FFFFFFu);
        uint32_t format = 0;
        ASSERT_EQ(SDL_QueryTexture(page, &format, nullptr, nullptr, nullptr), 0);
        std::vector<uint32_t> native(argb.size());
        const int pitch = static_cast<int>(4 * argb.size());
        ASSERT_EQ(SDL_ConvertPixels(spot.count, 1, SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch, format, native.data(),
                                    pitch),
                  0);
        const SDL_Rect rect{t.x() + spot.x, t.y() + spot.y, spot.count, 1};
        ASSERT_EQ(SDL_UpdateTexture(page, &rect, native.data(), pitch), 0) << SDL_GetError();
        ASSERT_FALSE(markOpaque(t));
        EXPECT_EQ(!checkCutSprites(*sheet, 30, {*cut}, mCanvas).empty(), found);
    }
}

TEST_F(SheetDrawing, FigureLoadersFillTheirCollections) {
    using eSizes = std::vector<std::vector<int>>;
    const std::vector<int> one31{31};
    const std::vector<int> one32{32};
    struct eCase {
        const char* sheet;
        int height;
        eSizes sizes; // per block cut
    };
    const auto eight = [](int n) { return std::vector<int>(8, n); };
    const eCase cases[] = {
        {"jason", 30, {eight(31), eight(20), eight(31)}},
        {"kraken", 60, {eight(21), one31, eight(36), eight(30)}},
        {"harpie", 45, {eight(42), eight(35), eight(19), eight(20)}},
        {"aphrodite", 15, {eight(26), one32, eight(25)}},
        {"hermes", 30, {eight(23), eight(23), eight(21)}},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.sheet);
        const eSheetListEntry* sheet = findSheet(sheetList, c.sheet);
        ASSERT_NE(sheet, nullptr);
        eSizes sizes;
        cutSheetByBlocks(*sheet, c.height, mCanvas.renderer(), &sizes);
        EXPECT_EQ(sizes, c.sizes);
    }
    // Kraken's die images start at 169; aphrodite's appear at 209; hermes
    // runs and has no appear images.
    const std::vector<eSheetCut> kraken = loaderCuts(*findSheet(sheetList, "kraken"));
    ASSERT_GE(kraken.size(), 2u);
    EXPECT_EQ(kraken[1], (eSheetCut{eSheetBlockKind::strip, 169, 199, "die"}));
    const std::vector<eSheetCut> aphrodite = loaderCuts(*findSheet(sheetList, "aphrodite"));
    ASSERT_GE(aphrodite.size(), 2u);
    EXPECT_EQ(aphrodite[1], (eSheetCut{eSheetBlockKind::strip, 209, 240, "appear"}));
    for(const eSheetCut& c : loaderCuts(*findSheet(sheetList, "hermes"))) EXPECT_NE(c.role, "appear");
}
