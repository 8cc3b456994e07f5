// A contact image of every building type at tile height 30, drawn in a real
// window's renderer: a cell per type, its sprite choice on its first tile
// that gives one; each drawn sprite carries the hidden mark of an image of
// its sheet.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "mark.h"
#include "buildings/everybuildingtestutil.h"
#include "support/pixelpng.h"
#include "support/sdltestutil.h"
#include "textures/buildingtypesprites.h"
#include "textures/charactermarks.h"
#include "textures/etexture.h"

namespace {

class BuildingSpritesOnDisplay : public eBuildingFixture {
protected:
    void SetUp() override {
        if(!eTestDisplay::available()) GTEST_SKIP() << "no renderer under the dummy video driver";
        ASSERT_TRUE(mDisplay.ok());
        eBuildingFixture::SetUp();
        world.addCity(std::make_shared<eWorldCity>(0));
        world.addCity(std::make_shared<eWorldCity>(1));
    }
    void TearDown() override {
        mScratch.reset();
        eBuildingFixture::TearDown();
    }

    eTestDisplay mDisplay;
    std::shared_ptr<eGameBoard> mScratch;
};

} // namespace

TEST_F(BuildingSpritesOnDisplay, EveryTypeAtThirtyCarriesItsMarks) {
    SDL_Renderer* const r = mDisplay.renderer();
    const eBuildingSpriteRegistry registry(r, 1);
    ASSERT_TRUE(registry.ok());

    // Sixteen cells of 128 x 128 across, a type per cell in type order.
    constexpr int kCell = 128;
    constexpr int kColumns = 16;
    constexpr int kTypes = 192;
    const int width = kCell * kColumns;
    const int height = kCell * ((kTypes + kColumns - 1) / kColumns);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 40, 60, 40, 255);
    SDL_RenderClear(r);

    struct ePlaced {
        std::shared_ptr<eTexture> t;
        int x;
        int y;
        int type;
    };
    std::vector<ePlaced> placed;
    testing::internal::CaptureStdout();
    for(int type = 1; type <= kTypes; type++) {
        eMadeBuilding made(world, mScratch, type);
        const std::vector<eBuildingSprite> sprites = made.sprites(1);
        if(sprites.empty()) {
            EXPECT_NE(buildingSpriteException(type), nullptr) << type;
            continue;
        }
        const eTexture& t = *sprites.front().texture;
        // Centred on its cell (a larger sprite overflows it on every side,
        // clipped), so that the mark near its middle lies inside.
        const int cx = ((type - 1) % kColumns) * kCell;
        const int cy = ((type - 1) / kColumns) * kCell;
        const int x = cx + (kCell - t.width()) / 2;
        const int y = cy + (kCell - t.height()) / 2;
        const SDL_Rect cell{cx, cy, kCell, kCell};
        SDL_RenderSetClipRect(r, &cell);
        t.render(r, x, y, false);
        SDL_RenderSetClipRect(r, nullptr);
        const artgen::MarkSpot spot = artgen::markSpot(t.width(), t.height());
        if(x + spot.x >= cx && x + spot.x + spot.count <= cx + kCell && y + spot.y >= cy && y + spot.y < cy + kCell) {
            placed.push_back({sprites.front().texture, x, y, type});
        }
    }
    EXPECT_EQ(withoutMakersReadErrors(testing::internal::GetCapturedStdout()), "");
    const std::vector<uint32_t> pixels = readTargetPixels(r, target, width, height);
    SDL_SetRenderTarget(r, nullptr);

    auto pixel = [&](int x, int y) {
        if(x < 0 || y < 0 || x >= width || y >= height) return 0u;
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    };
    for(const ePlaced& p : placed) {
        EXPECT_EQ(checkDrawnMark(*p.t, p.x, p.y, pixel, generatedSheetNames()), "") << "type " << p.type;
    }
    EXPECT_GT(placed.size(), 100u);

    EXPECT_TRUE(savePixelsAsPng(pixels, width, height, "building_contact_30"));
    SDL_DestroyTexture(target);
}
