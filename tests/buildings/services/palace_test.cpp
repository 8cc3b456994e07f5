/*
 * Checks a palace as one building made of several pieces: the palace itself, two halves that draw
 * its images, and a row of tiles. The fixture fills the textures of size 0 with dummy images and
 * counts the board's reports of changed available buildings. Most tests place a complete palace
 * through placeTestPalace and look at it from outside: who holds the city's seat, which image and
 * overlay show at each board rotation, and what a walker or an erase at one tile does to the
 * whole. The last test patches the saved bytes of a palace to see how reading links the tiles
 * again or fails.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "buildings/buildingtestutil.h"
#include "buildings/services/patroltestutil.h"
#include "support/agorapalacetestutil.h"
#include "support/charactertestutil.h"
#include "support/texturetestutil.h"

namespace {

class ePalaceTest : public ePatrolTestBase {
protected:
    void SetUp() override {
        ePatrolTestBase::SetUp();
        // Set after the base SetUp, which has to provide the board first; changes then counts the
        // calls made during the test body.
        board->setAvailableBuildingsChanged([this] { changes++; });
        eBuildingTextures& t = eGameTextures::buildingTextures[0];
        for(auto* img : {&t.palace1, &t.palace2, &t.palace3, &t.palace4}) {
            *img = std::make_shared<eTexture>();
        }
        // The two overlay collections differ in size, so the same frame sum can wrap to different
        // images: a sum of 7 gives image 2 of 5 but image 1 of 3.
        fillTextureCollection(t.palaceOverlay, 5);
        fillTextureCollection(t.palaceOverlayMirrored, 3);
        fillTextureCollection(t.palaceTiles, 2);
    }
    eBuildingTextures& texs() { return eGameTextures::buildingTextures[0]; }
    // Maps 0 to 3 to palace1 to palace4, the numbering used in the case table below. The index is
    // not checked, so it must stay in that range.
    std::shared_ptr<eTexture> img(int i) {
        return std::vector<std::shared_ptr<eTexture>>{texs().palace1, texs().palace2,
                                                      texs().palace3, texs().palace4}[i];
    }

    // As a member it is constructed before SetUp fills the textures and lives until after
    // TearDown.
    eTestTextureRegistry textures;
    int changes = 0;
};

TEST_F(ePalaceTest, APalaceIsItsCitysSeatWhileItStands) {
    {
        const auto p = placeTestPalace(*board, 10 + kPatrolOx, 10, false, 0);
        EXPECT_EQ(p.palace->width(), 8);
        EXPECT_EQ(p.palace->height(), 4);
        EXPECT_TRUE(p.palace->working());
        EXPECT_TRUE(texs().palaceLoaded);
        EXPECT_TRUE(texs().palaceTilesLoaded);
        EXPECT_EQ(board->palaceOf(0), p.palace.get());
        EXPECT_EQ(changes, 1);
        // This second palace is made but not put on any tile, and it takes the seat at once. It is
        // also still the seat when the first palace is erased.
        const auto q = makeSelfRef<ePalace>(board.get(), true, 0);
        EXPECT_EQ(q->width(), 4);
        EXPECT_EQ(q->height(), 8);
        EXPECT_EQ(board->palaceOf(0), q.get());
        p.palace->erase();
    }
    // The block has ended by now, so the test's own references to both palaces are gone. The count
    // of 4 matches one report for each of the two palaces coming and one for each going.
    board->clearPendingDeletes();
    EXPECT_EQ(board->palaceOf(0), nullptr);
    EXPECT_EQ(changes, 4);
}

TEST_F(ePalaceTest, HalvesSwapImagesWithTheRotationAndOneRendererDrawsTheOverlay) {
    struct Case {
        bool rotated;
        int rotation;
        int first;
        int second;
    };
    // Each row holds the palace's own turn, the board rotation, and the img() index of the first
    // and second half. A rotated palace shows at rotation r what an unrotated one shows at r + 1,
    // wrapping after 3: {true, 3} and {false, 0} both give 2 and 3.
    const Case cases[] = {
        {false, 0, 2, 3}, {false, 1, 0, 1}, {false, 2, 3, 2}, {false, 3, 1, 0},
        {true, 0, 0, 1},  {true, 1, 3, 2},  {true, 2, 1, 0},  {true, 3, 2, 3},
    };
    for(const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotated << " " << c.rotation);
        board->setRotation(c.rotation);
        const auto p = placeTestPalace(*board, 10 + kPatrolOx, 10, c.rotated, 0);
        EXPECT_EQ(p.first->rendererKind(), 3);
        EXPECT_EQ(p.second->rendererKind(), 4);
        EXPECT_EQ(p.first->width(), 4);
        EXPECT_EQ(p.second->height(), 4);
        EXPECT_TRUE(p.first->isPlain());
        EXPECT_EQ(p.first->getTexture(0), img(c.first));
        EXPECT_EQ(p.second->getTexture(0), img(c.second));
        // The palace has no image of its own; the halves supply it, so nothing is drawn twice.
        EXPECT_EQ(p.palace->getTexture(0), nullptr);

        // Texture entries: the half's image over its 4 x 4 rectangle.
        const SDL_Rect& r = p.palace->tileRect();
        // The second half begins four tiles along the long side: to the right in the 8 x 4 layout,
        // down in the 4 x 8 one. The first half is asked at its far corner instead, to show that
        // any such tile leads back to the half's origin.
        const int sx = c.rotated ? r.x : r.x + 4;
        const int sy = c.rotated ? r.y + 4 : r.y;
        const auto e1 = p.palace->getTextureEntry(r.x + 3, r.y + 3, 0);
        const auto e2 = p.palace->getTextureEntry(sx, sy, 0);
        EXPECT_EQ(e1.texture, img(c.first));
        EXPECT_EQ(e1.rect.x, r.x);
        EXPECT_EQ(e1.rect.w, 4);
        // The halves show either images 0 and 1 or images 2 and 3, so exactly one of them has an
        // odd index and draws the overlays.
        EXPECT_EQ(e1.drawOverlays, c.first == 1 || c.first == 3);
        EXPECT_EQ(e2.texture, img(c.second));
        EXPECT_EQ(e2.rect.x, sx);
        EXPECT_EQ(e2.rect.y, sy);
        EXPECT_EQ(e2.drawOverlays, c.second == 1 || c.second == 3);
        EXPECT_EQ(p.palace->getTextureEntry(r.x - 1, r.y, 0).texture, nullptr);

        // Exactly one half carries the overlay, from the facing's
        // collection.
        const auto o1 = p.first->getOverlays(0);
        const auto o2 = p.second->getOverlays(0);
        EXPECT_EQ(o1.size() + o2.size(), 1u);
        const auto& o = o1.empty() ? o2 : o1;
        // True exactly for the cases that show images 0 and 1. An unrotated palace at rotation 1
        // is mirrored, while a rotated one at rotation 1 is not.
        const bool mirrored = (c.rotation == 1 || c.rotation == 3) != c.rotated;
        const auto& coll = mirrored ? texs().palaceOverlayMirrored : texs().palaceOverlay;
        EXPECT_DOUBLE_EQ(o[0].x, mirrored ? 1.0 : 1.15);
        EXPECT_DOUBLE_EQ(o[0].y, mirrored ? -2.75 : -3.25);
        const int frame = (board->frameCounter() + p.palace->frameShift()) % coll.size();
        EXPECT_EQ(o[0].texture, coll.getTexture(frame));
        // The next case builds on the same tiles, so they have to be free again.
        p.palace->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(ePalaceTest, TilesServeAndEraseTheWholePalace) {
    const auto p = placeTestPalace(*board, 10 + kPatrolOx, 10, false, 0);
    ASSERT_EQ(p.tiles.size(), 8u);
    EXPECT_EQ(p.tiles[0]->getTexture(0), texs().palaceTiles.getTexture(0));
    EXPECT_EQ(p.tiles[1]->getTexture(0), texs().palaceTiles.getTexture(1));
    // A maintenance walker at a tile refills the palace.
    p.palace->setMaintenance(40);
    p.tiles[3]->setMaintenance(40);
    const auto w = makeSelfRef<eTestWalker>(board.get(), 40);
    w->setProvide(1, 2147483647);
    w->changeTile(at(13, 15));
    // The tile passes the walker's service on to the palace and keeps its own 40.
    EXPECT_EQ(p.palace->maintenance(), 100);
    EXPECT_EQ(p.tiles[3]->maintenance(), 40);

    // Any tile stands for the whole: erasing the sixth one marks the palace and its other tiles
    // deleted and frees the ground at once, before pending deletes are cleared.
    p.tiles[5]->erase();
    EXPECT_TRUE(p.palace->deleted());
    for(const auto& t : p.tiles) EXPECT_TRUE(t->deleted());
    EXPECT_EQ(at(10, 10)->building(), nullptr);
    EXPECT_EQ(at(15, 14)->building(), nullptr);
}

TEST_F(ePalaceTest, TheRecordLinksTheTilesAgainAndALoneTileIsAPlainBuilding) {
    const auto p = placeTestPalace(*board, 10 + kPatrolOx, 10, false, 0);
    // References are saved as ids, so each building's id must be its index in the board's list for
    // the reader to find it again.
    for(size_t i = 0; i < board->buildings().size(); i++) {
        board->buildings()[i]->setIoId(static_cast<int>(i));
    }
    // The record ends with a four-byte tile count followed by eight four-byte tile references. The
    // patches below count back from the end and depend on this layout.
    auto bytes = buildingBytesOf(*p.palace);
    // One tile reference left empty.
    const int32_t none = -1;
    std::memcpy(bytes.data() + bytes.size() - 4, &none, 4);
    const auto copy = makeSelfRef<ePalace>(board.get(), false, 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    ASSERT_EQ(copy->tiles().size(), 7u);
    EXPECT_EQ(copy->tiles()[0], p.tiles[0].get());
    // Reading moves the tile's link from the original palace to the copy. Only the tile whose
    // reference was blanked still belongs to the original.
    EXPECT_EQ(p.tiles[0]->palace(), copy.get());

    // A tile whose palace is missing serves nothing and goes alone.
    EXPECT_EQ(p.tiles[7]->palace(), p.palace.get());
    const auto lone = put(makeSelfRef<ePalaceTile>(board.get(), 1, 0), 2, 2);
    EXPECT_EQ(lone->provide(1, 100), 0);
    lone->erase();
    EXPECT_TRUE(lone->deleted());
    EXPECT_FALSE(p.palace->deleted());

    // A count beyond the record fails the read.
    const int32_t huge = 100000;
    // Nine four-byte values back from the end lies the count: eight references and the count
    // itself make 36 bytes.
    std::memcpy(bytes.data() + bytes.size() - 4 * 9, &huge, 4);
    const auto bad = makeSelfRef<ePalace>(board.get(), false, 0);
    eReadStream src(bytes.data(), bytes.size());
    bad->read(src);
    EXPECT_TRUE(src.failed());
    copy->erase();
    board->clearPendingDeletes();
}

}
