/*
 * Checks a two-half stadium through what it draws for a given board rotation and frame counter.
 * The fixture loads fake sprites into the size 1 textures, and each test places a plain (10 x 5)
 * or rotated (5 x 10) stadium at the same corner, sets the rotation or the frame counter on the
 * board, and then asks the building or its two renderers for textures. Results are matched by
 * texture pointer, either to one of the four half images or to a position in an overlay
 * collection. Rotation has to be set before asking, since the answers depend on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/buildingtestutil.h"
#include "buildings/culture/estadium.h"
#include "buildings/culture/estadiumrenderer.h"
#include "support/texturetestutil.h"

namespace {

// A stadium at (15, 0) on the building fixture's board, with tiny fake
// sprites in size 1: the four halves and the eleven collections at their
// catalogue sizes.
class eStadiumTest : public eBuildingFixture {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        // Size index 1 is the one filled here, so the tests pass 1 to the texture and overlay
        // calls.
        texs = &eGameTextures::buildingTextures[1];
        for(auto* const t : {&texs->stadium1, &texs->stadium2, &texs->stadium3, &texs->stadium4}) {
            *t = std::make_shared<eTexture>();
        }
        // The counts matter to the event test: its expected image numbers are worked out from
        // them, so changing one here means recalculating the phase table there.
        const std::pair<eTextureCollection*, int> sizes[] = {
            {&texs->stadiumOverlay1, 18}, {&texs->stadiumOverlay2, 20},
            {&texs->stadiumOverlay3, 17}, {&texs->stadiumOverlay4, 41},
            {&texs->stadiumOverlay5, 41}, {&texs->stadiumOverlay6, 82},
            {&texs->stadiumOverlay7, 82}, {&texs->stadiumOverlay8, 24},
            {&texs->stadiumOverlay9, 24}, {&texs->stadiumOverlay10, 24},
            {&texs->stadiumOverlay11, 24},
        };
        for(const auto& [c, n] : sizes) fillTextureCollection(*c, n);
    }

    std::shared_ptr<eStadium> stadium(bool rotated) {
        return place(makeSelfRef<eStadium>(board.get(), rotated, 0), 15, 0);
    }
    // H0-H3 as the catalogue cuts them: the sheet's images in order.
    std::shared_ptr<eTexture> half(int i) const {
        // Index and sprite number differ for the first two: H0 is stadium2 and H1 is stadium1.
        const std::shared_ptr<eTexture> h[4] = {texs->stadium2, texs->stadium1, texs->stadium3,
                                                texs->stadium4};
        return h[i];
    }
    // The index of a texture in a collection; -1 when it is not there.
    static int indexIn(const eTextureCollection& c, const std::shared_ptr<eTexture>& t) {
        for(int i = 0; i < c.size(); i++) {
            if(c.getTexture(i) == t) return i;
        }
        // No valid image number is -1, so a texture from the wrong collection fails the
        // comparison.
        return -1;
    }

    eTestTextureRegistry registry;
    eBuildingTextures* texs = nullptr;
};

TEST_F(eStadiumTest, SizeWorkersAndWalker) {
    const auto plain = stadium(false);
    EXPECT_EQ(plain->type(), eBuildingType::stadium);
    EXPECT_EQ(plain->width(), 10);
    EXPECT_EQ(plain->height(), 5);
    EXPECT_EQ(plain->maxEmployees(), 45);
    EXPECT_EQ(plain->visitDuration(), 100000);
    // The building has no single image; its halves come from getTextureEntry, tile by tile.
    EXPECT_EQ(plain->getTexture(1), nullptr);
    // Both stadiums stand at (15, 0), so the first is erased and the pending deletes flushed
    // before the second is placed.
    plain->erase();
    board->clearPendingDeletes();
    const auto rotated = stadium(true);
    EXPECT_EQ(rotated->width(), 5);
    EXPECT_EQ(rotated->height(), 10);
}

TEST_F(eStadiumTest, TileEntriesShowTheHalfForTheRotation) {
    struct eCase {
        bool rotated;
        int rotation;
        int firstImage, secondImage; // H index of each half
    };
    // Group A (rotated with r 0 or 2, plain with r 1 or 3) shows H1 / H0,
    // group B H2 / H3; the flag (r 2 or 3, xor first half) picks the image
    // without overlays.
    const std::vector<eCase> cases = {
        {false, 0, 2, 3}, {false, 1, 1, 0}, {false, 2, 3, 2}, {false, 3, 0, 1},
        {true, 0, 1, 0},  {true, 1, 2, 3},  {true, 2, 0, 1},  {true, 3, 3, 2},
    };
    for(const bool rotated : {false, true}) {
        const auto s = stadium(rotated);
        for(const auto& c : cases) {
            // The table mixes both orientations, while only one stadium stands on the board at a
            // time.
            if(c.rotated != rotated) continue;
            SCOPED_TRACE(std::to_string(rotated) + " rotation " + std::to_string(c.rotation));
            board->setRotation(c.rotation);
            // The second half starts five tiles along the long side: at (20, 0) when plain, at
            // (15, 5) when rotated.
            const int x2 = rotated ? 15 : 20;
            const int y2 = rotated ? 5 : 0;
            // An inner tile of the first half and the far corner tile of the second, (24, 4) or
            // (19, 9), must both report the whole 5 x 5 half they belong to, not themselves.
            const auto first = s->getTextureEntry(17, 2, 1);
            const auto second = s->getTextureEntry(x2 + 4, y2 + 4, 1);
            EXPECT_EQ(first.texture, half(c.firstImage));
            EXPECT_EQ(second.texture, half(c.secondImage));
            // Overlays go with H0 and H3.
            EXPECT_EQ(first.drawOverlays, c.firstImage == 0 || c.firstImage == 3);
            // Each pair in the table holds exactly one of H0 and H3, so one half alone asks for
            // the overlays. Plain at rotation 0 shows H2 and H3, and only the second half has the
            // flag.
            EXPECT_EQ(second.drawOverlays, c.secondImage == 0 || c.secondImage == 3);
            EXPECT_EQ(first.rect.x, 15);
            EXPECT_EQ(first.rect.y, 0);
            EXPECT_EQ(second.rect.x, x2);
            EXPECT_EQ(second.rect.y, y2);
            EXPECT_EQ(second.rect.w, 5);
            EXPECT_EQ(second.rect.h, 5);
        }
        // Outside: nothing, the last flag set.
        const auto outside = s->getTextureEntry(14, 0, 1);
        EXPECT_EQ(outside.texture, nullptr);
        EXPECT_EQ(outside.rect.w, 0);
        EXPECT_TRUE(outside.lastFlag);
        s->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eStadiumTest, RenderersDrawTheirHalfImageByRotation) {
    struct eCase {
        int rotation;
        int first, firstRotated, second, secondRotated;
    };
    // Not a copy of the tile entry table: for a rotated stadium in rotations 1 and 3 the halves
    // are the other way round. At rotation 1 the renderers give H3 then H2, the tile entries H2
    // then H3.
    const std::vector<eCase> cases = {
        {0, 2, 1, 3, 0},
        {1, 1, 3, 0, 2},
        {2, 3, 0, 2, 1},
        {3, 0, 2, 1, 3},
    };
    for(const bool rotated : {false, true}) {
        const auto s = stadium(rotated);
        // The renderers are made once, before the rotations change, so they must look up the
        // rotation at each getTexture call.
        const auto r1 = makeSelfRef<eStadium1Renderer>(s);
        const auto r2 = makeSelfRef<eStadium2Renderer>(s);
        EXPECT_EQ(r1->rendererKind(), eBuildingRenderer::sStadium1);
        EXPECT_EQ(r2->rendererKind(), eBuildingRenderer::sStadium2);
        EXPECT_EQ(r1->width(), 5);
        EXPECT_EQ(r2->height(), 5);
        EXPECT_TRUE(r1->isPlain());
        EXPECT_TRUE(r2->getOverlays(1).empty());
        for(const auto& c : cases) {
            SCOPED_TRACE(std::to_string(rotated) + " rotation " + std::to_string(c.rotation));
            board->setRotation(c.rotation);
            EXPECT_EQ(r1->getTexture(1), half(rotated ? c.firstRotated : c.first));
            EXPECT_EQ(r2->getTexture(1), half(rotated ? c.secondRotated : c.second));
        }
        s->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eStadiumTest, TheEventShowsTheLastImageOfEachPhaseAtItsEnd) {
    const auto s = stadium(false);
    struct ePhase {
        eTextureCollection* a;
        eTextureCollection* b;
        int image;      // at step 119
        double ax, by;  // layout A's x, layout B's y
    };
    // Phases 0, 2 and 4 loop, so step 119 gives 119 mod 18 = 11, 119 mod 17 = 0 and 119 mod 20 =
    // 19. Phases 1 and 3 play once and hold their last image, 81 of 82 and 40 of 41; looping would
    // give 37 in both.
    const ePhase phases[5] = {
        {&texs->stadiumOverlay1, &texs->stadiumOverlay1, 11, -2.0, -8.0},
        {&texs->stadiumOverlay6, &texs->stadiumOverlay7, 81, -1.0, -6.0},
        {&texs->stadiumOverlay3, &texs->stadiumOverlay3, 0, -1.0, -7.0},
        {&texs->stadiumOverlay4, &texs->stadiumOverlay5, 40, 0.0, -5.5},
        {&texs->stadiumOverlay2, &texs->stadiumOverlay2, 19, -3.0, -9.0},
    };
    for(int k = 0; k < 5; k++) {
        for(const int rotation : {0, 1}) {
            // Not rotated: layout A in rotations 0 and 2, B in 1 and 3.
            const bool layoutA = rotation == 0;
            SCOPED_TRACE("phase " + std::to_string(k) + (layoutA ? " A" : " B"));
            board->setRotation(rotation);
            // A full event is five phases of 120 steps, 600 in all. Starting three events in also
            // checks the wrap: for k = 1, t is 2039, which is step 119 of phase 1.
            const int t = 600 * 3 + 120 * k + 119;
            // The stadium adds its own frame shift to the counter, so it is subtracted here to
            // land exactly on t.
            board->setFrameCounter(t - s->frameShift());
            const auto o = s->getOverlays(1);
            // The order is fixed: the two crowds first, then the event drawn over them.
            ASSERT_EQ(o.size(), 3u);
            const ePhase& p = phases[k];
            const eTextureCollection& event = layoutA ? *p.a : *p.b;
            EXPECT_EQ(indexIn(event, o[2].texture), p.image);
            EXPECT_DOUBLE_EQ(o[2].x, layoutA ? p.ax : 0.);
            EXPECT_DOUBLE_EQ(o[2].y, layoutA ? -5.0 : p.by);
            // The crowds show image t mod 24 on both sides.
            const eTextureCollection& crowd1 = layoutA ? texs->stadiumOverlay8
                                                       : texs->stadiumOverlay10;
            const eTextureCollection& crowd2 = layoutA ? texs->stadiumOverlay9
                                                       : texs->stadiumOverlay11;
            EXPECT_EQ(indexIn(crowd1, o[0].texture), t % 24);
            EXPECT_EQ(indexIn(crowd2, o[1].texture), t % 24);
            EXPECT_DOUBLE_EQ(o[0].x, layoutA ? -2.1 : -2.0);
            EXPECT_DOUBLE_EQ(o[0].y, layoutA ? -7.2 : -7.5);
            EXPECT_DOUBLE_EQ(o[1].x, layoutA ? -2.1 : 1.5);
            EXPECT_DOUBLE_EQ(o[1].y, layoutA ? -3.5 : -7.5);
        }
    }
    // Early in the play-once phases the step itself is shown.
    board->setRotation(0);
    // Time 150 is step 30 of phase 1, still short of the 82 images, so nothing is held yet.
    board->setFrameCounter(120 + 30 - s->frameShift());
    EXPECT_EQ(indexIn(texs->stadiumOverlay6, s->getOverlays(1)[2].texture), 30);
}

TEST_F(eStadiumTest, AnEmptyCollectionDrawsNothing) {
    const auto s = stadium(true);
    // Rotated in rotation 1: layout A.
    board->setRotation(1);
    // This empties layout A's second crowd, and the next line the event of phase 0, which time 5
    // falls in. Both overlays must be left out of the list, not returned without a texture,
    // leaving the first crowd alone.
    texs->stadiumOverlay9 = eTextureCollection();
    texs->stadiumOverlay1 = eTextureCollection();
    board->setFrameCounter(5 - s->frameShift());
    const auto o = s->getOverlays(1);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_GE(indexIn(texs->stadiumOverlay8, o[0].texture), 0);
    // Without containers nothing at all.
    EXPECT_TRUE(s->getOverlays(7).empty());
}

} // namespace
