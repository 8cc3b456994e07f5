// A building of the sample campaign's city collapses into ruins, and the
// game view shows them: each of its tiles shows a picture of rubble (read
// by its hidden mark) in place of the ground, at two zooms and in all four
// directions, and the heaps are not all one picture.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/eboardplayer.h"
#include "board/etile.h"
#include "buildings/culture/egymnasium.h"
#include "buildings/eruins.h"
#include "samplecampaignview.h"
#include "textures/tables/tables.h"

namespace {

class GameViewRuinsOnDisplay : public eSampleCampaignViewOnDisplayTest {
protected:
    void SetUp() override {
        eSampleCampaignViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(mSampleView, nullptr);
        mView = mSampleView;
        // The other zooms' ground and buildings, cut from the packs as the
        // game's loading steps cut them (zoom 1 is the fixture's).
        static constexpr int kSizes[4][2] = {{30, 15}, {60, 30}, {90, 45}, {120, 60}};
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        for(const size_t z : {0u, 2u, 3u}) {
            eGameTextures::terrainTextures[z] = eTerrainTextures(kSizes[z][0], kSizes[z][1], mDisplay.renderer());
            eGameTextures::terrainTextures[z].load();
            eGameTextures::buildingTextures[z] = eBuildingTextures(kSizes[z][0], kSizes[z][1], mDisplay.renderer());
            eGameTextures::buildingTextures[z].loadStorage();
        }
        // The gymnasium the test builds, so that its making finds its
        // sheet loaded.
        for(eBuildingTextures& b : eGameTextures::buildingTextures) b.loadGymnasium();
        setProgramFolderOverride(mDisplay.folder().bin());
        mHome = mSample->homeCityId();
        mPlayer = world().activePlayerId();
        ASSERT_NE(mSample->boardPlayer(mPlayer), nullptr);
        mSample->boardPlayer(mPlayer)->setTreasury(10000);
    }

    // A 3 x 3 site of the city on level plain land, with nothing built and
    // nothing raised within five tiles of it, so that nothing stands in
    // front of its tiles in any direction; its top corner.
    eTile* openSite() const {
        for(int col = 0; col < mSample->width(); col++) {
            for(int row = 0; row < mSample->height(); row++) {
                eTile* const t = mSample->tileAtCell(col, row);
                if(t->cityId() != mHome) continue;
                bool open = true;
                for(int dx = -5; dx <= 7 && open; dx++) {
                    for(int dy = -5; dy <= 7 && open; dy++) {
                        const eTile* const n = tileAtXY(mSample, t->x() + dx, t->y() + dy);
                        const bool site = dx >= 0 && dx < 3 && dy >= 0 && dy < 3;
                        open = n && !n->building() && n->altitude() == 0 && !n->elevationEdge() &&
                               (!site || n->terrain() == eTerrain::dry);
                    }
                }
                if(open && mSample->canBuildAt(t->x(), t->y(), 3, 3, false, mHome, mPlayer, false, false)) return t;
            }
        }
        return nullptr;
    }

    // The window pixel of a level tile's middle at the view's zoom.
    SDL_Point middle(const eTile* t) const {
        int vx = t->x();
        int vy = t->y();
        toViewCoordinates(vx, vy, mSample->rotation(), mSample->width(), mSample->height());
        const int w = mView->tileW();
        const int h = mView->tileH();
        return {mView->dx() + (vx - vy) * w / 2, mView->dy() + (vx + vy) * h / 2 + h / 2};
    }
    // The images of a sheet (from to to) whose marks show around a tile's
    // middle: where its own picture carries its mark, and no other tile's
    // does.
    std::set<int> marksOn(const std::vector<uint32_t>& px, const eTile* t, std::string_view sheet,
                          const eFrameTables& frames, int from, int to) const {
        const SDL_Point m = middle(t);
        return marksInBox(px.data(), kWidth, kHeight, m.x, m.y, mView->tileW() / 4, mView->tileH() / 3, sheet,
                          frames, mView->tileH(), 1, from, to);
    }
    // The marks of every ground picture a free tile of the site may show.
    std::set<std::string> groundMarks(const std::vector<uint32_t>& px, const eTile* t) const {
        struct eGround {
            const char* sheet;
            const eFrameTables& frames;
            int last;
        };
        const eGround grounds[] = {{"teskLand1", teskLand1Frames, 394},
                                   {"teskLand3", teskLand3Frames, 516},
                                   {"teskTrees", teskTreesFrames, 180}};
        std::set<std::string> found;
        for(const eGround& g : grounds) {
            for(const int n : marksOn(px, t, g.sheet, g.frames, 1, g.last)) {
                found.insert(std::string(g.sheet) + " " + std::to_string(n));
            }
        }
        return found;
    }

    eCityId mHome = -1;
    int mPlayer = 0;
};

TEST_F(GameViewRuinsOnDisplay, ACollapsedBuildingsTilesShowItsRuinsAtEveryZoomAndDirection) {
    eTile* const site = openSite();
    ASSERT_NE(site, nullptr);
    eGameBoard* const b = mSample;
    const eCityId home = mHome;
    ASSERT_TRUE(mSample->placeBuilding(site->x(), site->y(), site->x() + 2, site->y() + 2,
                                       [b, home]() { return makeSelfRef<eGymnasium>(b, home); }, mPlayer, mHome));
    const std::shared_ptr<eBuilding> gymnasium = site->building();
    ASSERT_NE(gymnasium, nullptr);
    const std::vector<eTile*> tiles = gymnasium->tiles();
    ASSERT_EQ(tiles.size(), 9u);
    // A free tile beside the site, whose ground shows where the search for
    // marks looks.
    const eTile* const free = tileAtXY(mSample, site->x() - 2, site->y() + 1);
    ASSERT_NE(free, nullptr);

    // The building falls as an earthquake fells it: a ruin on each tile.
    mSample->devastateTile(site);
    std::vector<const eRuins*> ruins;
    for(const eTile* const t : tiles) {
        const auto* const ruin = dynamic_cast<const eRuins*>(t->building().get());
        ASSERT_NE(ruin, nullptr) << t->x() << "," << t->y();
        EXPECT_EQ(ruin->formerType(), eBuildingType::gymnasium);
        EXPECT_FALSE(ruin->isOnFire());
        ruins.push_back(ruin);
    }

    // The pointer off the board: the tile under it would be drawn tinted.
    mInput->moveTo(mView->areaWidth() + 40, kHeight - 20);
    for(const int zoom : {1, 3}) {
        ASSERT_NO_FATAL_FAILURE(zoomTo(zoom));
        const int tileHeight = mView->tileH();
        for(int rotation = 0; rotation < 4; rotation++) {
            ASSERT_EQ(mSample->rotation(), rotation);
            const std::string where = "tile height " + std::to_string(tileHeight) + " rotation " +
                                      std::to_string(rotation);
            SCOPED_TRACE(where);
            mView->viewTile(tiles[4]);
            mInput->frames(1);
            const auto px = shot("gameview_ruins_" + std::to_string(tileHeight) + "_r" + std::to_string(rotation));
            // The ground of the free tile shows its mark where it is sought.
            EXPECT_FALSE(groundMarks(px, free).empty());
            std::set<int> shown;
            for(size_t i = 0; i < tiles.size(); i++) {
                const eTile* const t = tiles[i];
                SCOPED_TRACE(std::to_string(t->x()) + "," + std::to_string(t->y()));
                // Its own heap, the one its seed chooses, and no ground.
                const std::set<int> marks = marksOn(px, t, "teskOverlay", teskOverlayFrames, 29, 36);
                EXPECT_EQ(marks, (std::set<int>{29 + ruins[i]->seed() % 8}));
                EXPECT_EQ(groundMarks(px, t), std::set<std::string>{});
                shown.insert(marks.begin(), marks.end());
            }
            EXPECT_GT(shown.size(), 1u);
            turn();
        }
    }
}

} // namespace
