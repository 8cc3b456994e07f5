// The ground sprites chosen for a small board, cut from the packs this
// build made with a software renderer: chosen sprites carry the hidden mark
// of the image their rule names, and the whole board's choice is saved as a
// contact image.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "support/sdltestutil.h"
#include "textures/ebuildingtextures.h"
#include "textures/esheetlist.h"
#include "textures/eterraintextures.h"
#include "textures/etexture.h"
#include "textures/etiletexture.h"
#include "textures/sheetchecks.h"
#include "textures/sheetcutter.h"

namespace {
class TileContact : public testing::Test {
protected:
    void SetUp() override { setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/"); }
    void TearDown() override { setProgramFolderOverride(std::nullopt); }

    eSoftwareCanvas mCanvas{1024, 1024};
};

struct eTileContactExpected {
    const char* what;
    eTile* tile;
    const char* sheet;
    int image;
};
}

TEST_F(TileContact, ChosenSpritesCarryTheMarksOfTheirImages) {
    eTerrainTextures terrain(60, 30, mCanvas.renderer());
    eBuildingTextures buildings(60, 30, mCanvas.renderer());
    testing::internal::CaptureStdout();
    terrain.load();
    const std::string messages = testing::internal::GetCapturedStdout();
    EXPECT_EQ(messages, "");

    auto board = makeSelfRef<eGameBoard>(nullptr);
    board->resize(8, 16);
    for(int c = 0; c < 8; c++) {
        for(int r = 0; r < 16; r++) board->tileAtCell(c, r)->setSeed(static_cast<uint8_t>(c * 16 + r));
    }
    const auto at = [&](int x, int y) { return tileAtXY(board.get(), x, y); };
    // A plain tile, one with scrub, a rock block, a quarry, a lava tile and
    // a water tile with land below-left, a fissure, and a tile under a
    // raised one.
    eTile* const plain = at(8, 0);
    eTile* const scrub = at(9, 1);
    scrub->setScrub(0.5);
    eTile* const rock = at(3, 1);
    for(int i = 0; i < 3; i++) {
        for(int j = 0; j < 3; j++) eTile::tileRelRotated(rock, i, j, 0)->setTerrain(eTerrain::flatStones);
    }
    eTile* const marble = at(10, -4);
    marble->setTerrain(eTerrain::marble);
    eTile* const lava = at(12, -2);
    lava->setTerrain(eTerrain::lava);
    for(const auto& [d, n] : lava->neighbours()) n->setTerrain(eTerrain::lava);
    lava->neighboursInView(0)[4]->setTerrain(eTerrain::dry);
    eTile* const water = at(7, -3);
    water->setTerrain(eTerrain::water);
    for(const auto& [d, n] : water->neighbours()) n->setTerrain(eTerrain::water);
    water->neighboursInView(0)[4]->setTerrain(eTerrain::beach);
    eTile* const fissure = at(13, 0);
    fissure->setTerrain(eTerrain::quake);
    eTile* const below = at(6, 5);
    below->neighboursInView(0)[4]->setAltitude(2);

    updateTileTextures(*board, terrain, buildings, 1, true);

    const eTileContactExpected expected[] = {
        {"plain land", plain, "teskLand1", 106 + plain->seed() % 12},
        {"scrub", scrub, "teskLand1", 2 + 12 * (scrub->seed() % 3) + 5},
        {"rock block", rock, "teskLand1", 346 + rock->seed() % 2},
        {"quarry", marble, "teskQuarryTileSet", 1 + marble->seed() % 26},
        {"lava edge", lava, "teskLand3", 445 + lava->seed() % 4},
        {"water against beach", water, "teskLand3", 9 + water->seed() % 4},
        {"lone fissure", fissure, "teskLand1", 244 + 24},
        {"cliff", below, "teskElevationTiles", 21 + 1},
    };
    for(const eTileContactExpected& e : expected) {
        const eSheetListEntry* const sheet = findSheet(sheetList, e.sheet);
        ASSERT_NE(sheet, nullptr) << e.sheet;
        mCanvas.clear();
        const auto faults = checkCutSprites(*sheet, 30, {{e.image, e.tile->texture(), 0}}, mCanvas);
        EXPECT_TRUE(faults.empty()) << e.what << ": " << (faults.empty() ? "" : faults.front());
    }
    EXPECT_EQ(rock->drawMode(), 3);

    // The contact image: the board as the view shows it in rotation 0, flat
    // (altitudes not raised), the tiles from the top of the screen down; a
    // piece of n tiles is drawn with its bottom at the bottom of its last
    // tile, an animated tile with its first frame.
    mCanvas.clear();
    const int tileW = 60;
    const int tileH = 30;
    int drawn = 0;
    int own = 0;
    board->forEachTileInView([&](eTile* t) {
        own += t->drawMode() != 0;
        std::shared_ptr<eTexture> sprite = t->texture();
        if(!sprite && t->animatedCollection()) sprite = t->animatedCollection()->getTexture(0);
        if(!sprite) return;
        const int n = std::max(1, t->drawMode());
        const int sx = 8 + (t->x() - t->y()) * tileW / 2 - (n - 1) * tileW / 2;
        const int sy = 128 + (t->x() + t->y()) * tileH / 2 + n * tileH - sprite->height();
        sprite->render(mCanvas.renderer(), sx, sy, false);
        drawn++;
    });
    // Every tile that is not covered by a piece draws a sprite.
    EXPECT_EQ(drawn, own);
    const std::string path = saveScreenshot(mCanvas.renderer(), "tile_contact_30");
    EXPECT_FALSE(path.empty());
}
