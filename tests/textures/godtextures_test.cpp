// The god container cut from the packs this build made: each god's members
// by its table of frames, the mirrors of directions 4-6, the offsets of the
// god's own table, and the loaders running once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/egamedirectory.h"
#include "support/sdltestutil.h"
#include "support/texturetestutil.h"
#include "textures/egodtextures.h"
#include "textures/esheetlist.h"
#include "textures/etexture.h"
#include "textures/sheetchecks.h"
#include "textures/sheetcutter.h"
#include "textures/tables/tables.h"

namespace {

using G = eGodTextures;
using eFaults = std::vector<std::string>;

class GodSheets : public testing::Test {
protected:
    void SetUp() override { setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/"); }
    void TearDown() override { setProgramFolderOverride(std::nullopt); }

    eSoftwareCanvas mCanvas{2048, 2048};
};

// A god's members: the first image and frames of walk, fight and a fourth
// direction list, the first image and count of appear and of Dionysus's
// disappear (0 frames or images: none), and the images no member holds.
struct eGodRow {
    const char* sheet;
    void (G::*loader)();
    bool G::*flag;
    std::vector<eTextureCollection> G::*walk;
    eTextureCollection G::*appear;
    std::vector<eTextureCollection> G::*fight;
    std::vector<eTextureCollection> G::*fourth;
    int walkFrom, walkFrames;
    int appearFrom, appearCount;
    int fightFrom, fightFrames;
    int fourthFrom, fourthFrames;
    std::vector<int> notCut;
};

const std::vector<eGodRow>& godRows() {
    static const std::vector<eGodRow> rows = {
        {"aphrodite", &G::loadAphrodite, &G::aphroditeLoaded, &G::aphroditeWalk, &G::aphroditeAppear,
         &G::aphroditeFight, nullptr, 1, 26, 209, 32, 241, 25, 0, 0, {}},
        {"apollo", &G::loadApollo, &G::apolloLoaded, &G::apolloWalk, &G::apolloAppear, &G::apolloFight,
         &G::apolloAct, 1, 23, 185, 16, 202, 18, 347, 21, {201, 346}},
        {"ares", &G::loadAres, &G::aresLoaded, &G::aresWalk, &G::aresAppear, &G::aresFight, nullptr, 1, 31, 249,
         16, 265, 21, 0, 0, {}},
        {"artemis", &G::loadArtemis, &G::artemisLoaded, &G::artemisWalk, &G::artemisAppear, &G::artemisFight,
         &G::artemisAct, 1, 13, 105, 17, 122, 18, 267, 17, {266}},
        {"athena", &G::loadAthena, &G::athenaLoaded, &G::athenaWalk, &G::athenaAppear, &G::athenaFight,
         &G::athenaAct, 1, 15, 121, 16, 137, 20, 298, 16, {297}},
        {"atlas", &G::loadAtlas, &G::atlasLoaded, &G::atlasWalk, &G::atlasAppear, &G::atlasFight, &G::atlasAct,
         1, 20, 161, 34, 195, 20, 356, 31, {355}},
        {"demeter", &G::loadDemeter, &G::demeterLoaded, &G::demeterWalk, &G::demeterAppear, &G::demeterFight,
         nullptr, 1, 28, 225, 18, 243, 33, 0, 0, {}},
        {"dionysus", &G::loadDionysus, &G::dionysusLoaded, &G::dionysusWalk, &G::dionysusAppear,
         &G::dionysusFight, nullptr, 1, 24, 193, 19, 212, 33, 0, 0, {}},
        {"hades", &G::loadHades, &G::hadesLoaded, &G::hadesWalk, &G::hadesAppear, &G::hadesFight, nullptr, 1, 23,
         185, 32, 217, 16, 0, 0, {}},
        {"hephaestus", &G::loadHephaestus, &G::hephaestusLoaded, &G::hephaestusWalk, &G::hephaestusAppear,
         &G::hephaestusFight, nullptr, 1, 17, 137, 34, 171, 17, 0, 0, {}},
        {"hera", &G::loadHera, &G::heraLoaded, &G::heraWalk, &G::heraAppear, &G::heraFight, nullptr, 1, 22, 177,
         31, 208, 31, 0, 0, {}},
        {"hermes", &G::loadHermes, &G::hermesLoaded, &G::hermesWalk, &G::hermesAppear, &G::hermesFight,
         &G::hermesRun, 1, 23, 0, 0, 369, 21, 185, 23, {}},
        {"koralith", &G::loadKoralith, &G::koralithLoaded, &G::koralithWalk, &G::koralithAppear,
         &G::koralithFight, nullptr, 1, 17, 137, 33, 170, 31, 0, 0, {}},
        {"tesk", &G::loadTesk, &G::teskLoaded, &G::teskWalk, &G::teskAppear, &G::teskFight, &G::teskAct, 1, 23,
         185, 40, 226, 21, 395, 32, {225, 394}},
    };
    return rows;
}

} // namespace

// Every god at every height: member sizes, every sprite its frame row
// and its own offset row, mirrors of directions 4-6, the hidden marks
// drawn; nothing missing from the packs; a second call cuts nothing.
TEST_F(GodSheets, EachLoaderCutsItsGodsSheetOnce) {
    for(const int h : {15, 30, 45, 60}) {
        SCOPED_TRACE(h);
        G gods(2 * h, h, mCanvas.renderer());
        eFaults faults;
        for(const eGodRow& r : godRows()) {
            SCOPED_TRACE(r.sheet);
            testing::internal::CaptureStdout();
            (gods.*r.loader)();
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            EXPECT_TRUE(gods.*r.flag);
            EXPECT_EQ(collectionSizes(gods.*r.walk), std::vector<int>(8, r.walkFrames));
            EXPECT_EQ(collectionSizes(gods.*r.fight), std::vector<int>(8, r.fightFrames));
            EXPECT_EQ((gods.*r.appear).size(), r.appearCount);
            if(r.fourth) {
                EXPECT_EQ(collectionSizes(gods.*r.fourth), std::vector<int>(8, r.fourthFrames));
            }

            std::vector<eCutSprite> sprites;
            appendDirectionSprites(gods.*r.walk, r.walkFrom, 8, 1, 8, sprites);
            appendDirectionSprites(gods.*r.fight, r.fightFrom, 8, 1, 8, sprites);
            if(r.fourth) appendDirectionSprites(gods.*r.fourth, r.fourthFrom, 8, 1, 8, sprites);
            const eTextureCollection& appear = gods.*r.appear;
            for(int k = 0; k < appear.size(); k++) sprites.push_back({r.appearFrom + k, appear.getTexture(k), 0});
            if(r.loader == &G::loadDionysus) {
                EXPECT_EQ(gods.dionysusDisappear.size(), 22);
                for(int k = 0; k < gods.dionysusDisappear.size(); k++) {
                    sprites.push_back({476 + k, gods.dionysusDisappear.getTexture(k), 0});
                }
            }
            const eSheetListEntry* sheet = findSheet(sheetList, r.sheet);
            ASSERT_NE(sheet, nullptr);
            // Every image of the sheet is in a member but those not cut.
            EXPECT_EQ(static_cast<int>(sprites.size()) + static_cast<int>(r.notCut.size()), sheet->rows);
            for(const eCutSprite& s : sprites) {
                for(const int n : r.notCut) EXPECT_NE(s.image, n);
            }
            const eFaults f = checkCutSprites(*sheet, h, sprites, mCanvas);
            faults.insert(faults.end(), f.begin(), f.end());
        }
        EXPECT_EQ(faults, eFaults{});

        // Hermes runs: his appear collection stays empty.
        EXPECT_TRUE(gods.hermesAppear.empty());
        // A second call on the container cuts nothing.
        const auto walk0 = gods.aphroditeWalk[0].getTexture(0);
        gods.loadAphrodite();
        gods.loadTesk();
        ASSERT_EQ(gods.aphroditeWalk.size(), 8u);
        EXPECT_EQ(gods.aphroditeWalk[0].getTexture(0), walk0);
        EXPECT_EQ(gods.aphroditeAppear.size(), 32);
        EXPECT_EQ(gods.teskAct.size(), 8u);
    }
}

// Aphrodite at tile height 30 as the god characters read her: 26 walking
// and 25 fighting frames a direction, 32 appearing, the first image 209;
// of images 1-208, 130 come from the pages and 78 are mirrors.
TEST_F(GodSheets, AphroditeAtThirty) {
    G gods(60, 30, mCanvas.renderer());
    gods.loadAphrodite();
    ASSERT_EQ(gods.aphroditeAppear.size(), 32);
    const eSpriteFrame& row209 = aphroditeFrames.frames30[208];
    const auto& first = gods.aphroditeAppear.getTexture(0);
    EXPECT_EQ(first->x(), row209.x);
    EXPECT_EQ(first->width(), row209.width);
    EXPECT_EQ(first->offsetX(), aphroditeOffsets[208].x);
    int cut = 0;
    int mirrors = 0;
    for(size_t d = 0; d < 8; d++) {
        for(int k = 0; k < gods.aphroditeWalk[d].size(); k++) {
            const auto& t = gods.aphroditeWalk[d].getTexture(k);
            if(t->flipTexture()) {
                mirrors++;
                EXPECT_EQ(t->flipTexture(), gods.aphroditeWalk[6 - d].getTexture(k)) << d;
            } else {
                cut++;
            }
        }
    }
    EXPECT_EQ(cut, 130);
    EXPECT_EQ(mirrors, 78);
}

// With an empty pack directory the flag is set, each page asked for once
// and never again: the sprites are there and draw nothing.
TEST_F(GodSheets, MissingPagesAreAskedForOnce) {
    const eTestPages none({});
    G gods(60, 30, mCanvas.renderer());
    testing::internal::CaptureStdout();
    gods.loadAtlas();
    gods.loadAtlas();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Could not find '30/atlas_0.png' image\nCould not find '30/atlas_1.png' image\n");
    EXPECT_TRUE(gods.atlasLoaded);
    ASSERT_EQ(gods.atlasWalk.size(), 8u);
    EXPECT_EQ(gods.atlasWalk[0].getTexture(0)->parentTexture(), nullptr);
}

// A container of a tile height other than 15, 45 and 60 cuts with the
// table of 30, from the pages of its own folder.
TEST_F(GodSheets, AnOtherHeightTakesTheTableOfThirty) {
    const eSheetListEntry* sheet = findSheet(sheetList, "hephaestus");
    ASSERT_NE(sheet, nullptr);
    const eSheetPage* page30 = findSheetPage(*sheet, 30, 0);
    ASSERT_NE(page30, nullptr);
    const int w = page30->width;
    const int h = page30->height;
    ASSERT_GT(w, 0);
    const eTestPages pages({{"20/hephaestus_0.png", w, h}});
    G gods(40, 20, mCanvas.renderer());
    testing::internal::CaptureStdout();
    gods.loadHephaestus();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const auto& table = hephaestusFrames.frames30;
    auto sameRow = [&](const std::shared_ptr<eTexture>& t, int image) {
        const eSpriteFrame& f = table[static_cast<size_t>(image - 1)];
        return t->x() == f.x && t->y() == f.y && t->width() == f.width && t->height() == f.height;
    };
    EXPECT_TRUE(sameRow(gods.hephaestusWalk[0].getTexture(0), 1));
    EXPECT_TRUE(sameRow(gods.hephaestusWalk[3].getTexture(16), 1 + 8 * 16 + 3));
    EXPECT_TRUE(sameRow(gods.hephaestusAppear.getTexture(33), 170));
    EXPECT_TRUE(sameRow(gods.hephaestusFight[7].getTexture(0), 178));
    EXPECT_EQ(gods.hephaestusWalk[0].getTexture(0)->offsetX(), hephaestusOffsets[0].x);
}
