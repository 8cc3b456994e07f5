#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/sdltestutil.h"
#include "support/texturetestutil.h"
#include "textures/eeffecttables.h"
#include "textures/eeffecttextures.h"
#include "textures/epackreader.h"
#include "textures/espriteloader.h"
#include "textures/etexture.h"
#include "textures/sheetchecks.h"

namespace {

// Frame tables of rows rows: row r at x = r on page 0, one pixel high and
// as wide as the height's number (15: 4, 30: 1, 45: 2, 60: 3), so a sprite
// tells its row and its table.
eFrameTables syntheticFrames(int rows) {
    eFrameTables t;
    for(int r = 0; r < rows; r++) {
        t.frames15.push_back({0, r, 0, 4, 1});
        t.frames30.push_back({0, r, 0, 1, 1});
        t.frames45.push_back({0, r, 0, 2, 1});
        t.frames60.push_back({0, r, 0, 3, 1});
    }
    return t;
}

// Offset row i is (i, 2) in the effect table and (i, 1) in the overlay one.
std::vector<eSpriteOffset> syntheticOffsets(int rows, int y) {
    std::vector<eSpriteOffset> t;
    for(int i = 0; i < rows; i++) t.push_back({i, y});
    return t;
}

class EffectTextures : public testing::Test {
protected:
    void SetUp() override {
        for(const eFrameTables* eEffectSheetTables::*member : {&eEffectSheetTables::fire1, &eEffectSheetTables::blessed,
                            &eEffectSheetTables::cursed, &eEffectSheetTables::rock,
                            &eEffectSheetTables::spear, &eEffectSheetTables::arrow,
                            &eEffectSheetTables::bless, &eEffectSheetTables::curse,
                            &eEffectSheetTables::plague,
                            &eEffectSheetTables::godOrangeMissile,
                            &eEffectSheetTables::godBlueArrow,
                            &eEffectSheetTables::godOrangeArrow,
                            &eEffectSheetTables::monsterMissile,
                            &eEffectSheetTables::godBlueMissile,
                            &eEffectSheetTables::godRedMissile,
                            &eEffectSheetTables::godGreenMissile,
                            &eEffectSheetTables::godPinkMissile,
                            &eEffectSheetTables::godPurpleMissile, &eEffectSheetTables::wave,
                            &eEffectSheetTables::lava, &eEffectSheetTables::dust}) {
            // Every row count of the compiled tables, each sheet its own.
            const int rows = static_cast<int>((compiledEffectSheetTables.*member)->frames30.size());
            mFrames.push_back(syntheticFrames(rows));
            mTables.*member = &mFrames.back();
        }
        mTables.effectOffsets = &mEffectOffsets;
        mTables.overlayOffsets = &mOverlayOffsets;
        eEffectTextures::sheetTables = &mTables;
    }
    void TearDown() override { eEffectTextures::sheetTables = &compiledEffectSheetTables; }

    std::vector<eFrameTables> mFrames = [] {
        std::vector<eFrameTables> v;
        v.reserve(21);
        return v;
    }();
    std::vector<eSpriteOffset> mEffectOffsets = syntheticOffsets(1890, 2);
    std::vector<eSpriteOffset> mOverlayOffsets = syntheticOffsets(3180, 1);
    eEffectSheetTables mTables{};
    eSoftwareCanvas mCanvas{200, 4};
};

TEST_F(EffectTextures, EveryLoaderCutsItsSheetOnce) {
    using T = eEffectTextures;
    // A member's sprite counts, and the last sprite cut into it.
    struct eMember {
        std::function<std::vector<int>(const T&)> counts;
        std::function<std::shared_ptr<eTexture>(const T&)> last;
    };
    struct eCase {
        const char* name;
        void (T::*loader)();
        eMember member;
        std::vector<int> expected;
        int lastImage;  // tells the offset row of the last sprite
        int table;      // 2 effect offsets, 1 overlay offsets, 0 none
    };
    auto one = [](eTextureCollection T::*m) {
        return eMember{[m](const T& t) { return std::vector<int>{(t.*m).size()}; },
                       [m](const T& t) { return (t.*m).getTexture((t.*m).size() - 1); }};
    };
    auto set = [](std::vector<eTextureCollection> T::*m) {
        return eMember{[m](const T& t) { return collectionSizes(t.*m); },
                       [m](const T& t) {
                           const eTextureCollection& c = (t.*m).back();
                           return c.getTexture(c.size() - 1);
                       }};
    };
    const std::vector<int> eight8(8, 8);
    const eCase cases[] = {
        {"fire", &T::loadFire, set(&T::fire), {26, 26, 18}, 132, 0},
        {"blessed", &T::loadBlessed, one(&T::blessed), {24}, 739, 2},
        {"cursed", &T::loadCursed, one(&T::cursed), {24}, 715, 2},
        {"rock", &T::loadRock, one(&T::rock), {2}, 1491, 1},
        {"spear", &T::loadSpear, one(&T::spear), {32}, 2276, 1},
        {"arrow", &T::loadArrow, one(&T::arrow), {32}, 2638, 1},
        {"bless", &T::loadBless, set(&T::bless), std::vector<int>(8, 25), 691, 2},
        {"curse", &T::loadCurse, set(&T::curse), std::vector<int>(8, 25), 1006, 2},
        {"plague", &T::loadPlague, one(&T::plague), {18}, 1102, 2},
        {"godOrangeMissile", &T::loadGodOrangeMissile, set(&T::godOrangeMissile), eight8, 1166, 2},
        {"godBlueArrow", &T::loadGodBlueArrow, set(&T::godBlueArrow), eight8, 1275, 2},
        {"godOrangeArrow", &T::loadGodOrangeArrow, set(&T::godOrangeArrow), eight8, 1339, 2},
        {"monsterMissile", &T::loadMonsterMissile, set(&T::monsterMissile), eight8, 1403, 2},
        {"godBlueMissile", &T::loadGodBlueMissile, set(&T::godBlueMissile), eight8, 1467, 2},
        {"godRedMissile", &T::loadGodRedMissile, set(&T::godRedMissile), eight8, 1531, 2},
        {"godGreenMissile", &T::loadGodGreenMissile, set(&T::godGreenMissile), eight8, 1595, 2},
        {"godPinkMissile", &T::loadGodPinkMissile, set(&T::godPinkMissile), eight8, 1659, 2},
        {"godPurpleMissile", &T::loadGodPurpleMissile, set(&T::godPurpleMissile), eight8, 1813, 2},
        {"wave", &T::loadWave, one(&T::wave), {26}, 1685, 2},
        {"lava", &T::loadLava, set(&T::lava), {19, 18, 17, 18, 18, 19, 12, 13, 15, 15}, 328, 2},
        {"dust", &T::loadDust, set(&T::dust), {9, 9, 9, 9}, 36, 2},
    };
    const eTestPages noPages({});
    T textures(60, 30, mCanvas.renderer());
    testing::internal::CaptureStdout();
    for(const eCase& c : cases) {
        (textures.*c.loader)();
        EXPECT_EQ(c.member.counts(textures), c.expected) << c.name;
        // The last image cut, with its row of its sheet's offset table.
        const auto last = c.member.last(textures);
        EXPECT_EQ(last->offsetX(), c.table ? c.lastImage - 1 : 0) << c.name;
        EXPECT_EQ(last->offsetY(), c.table) << c.name;
        // Twice does nothing.
        (textures.*c.loader)();
        EXPECT_EQ(c.member.counts(textures), c.expected) << c.name;
        EXPECT_EQ(c.member.last(textures), last) << c.name;
    }
    const std::string out = testing::internal::GetCapturedStdout();
    // No page is in the packs: each sheet's one page is reported once.
    std::string expected;
    for(const eCase& c : cases) {
        const std::string sheet = std::string(c.name) == "fire" ? "fire1" : c.name;
        expected += "Could not find '30/" + sheet + "_0.png' image\n";
    }
    EXPECT_EQ(out, expected);
}

TEST_F(EffectTextures, RowsOffsetsAndMirrors) {
    const eTestPages pages({{"30/fire1_0.png", 200, 1}});
    eEffectTextures t(60, 30, mCanvas.renderer());
    testing::internal::CaptureStdout();
    t.loadFire();
    t.loadBless();
    t.loadArrow();
    t.loadRock();
    t.loadDust();
    t.loadGodPurpleMissile();
    testing::internal::GetCapturedStdout();

    // Fire: images 37-62, 63-88, then 115-132 (89-114 are skipped); no
    // offset table.
    EXPECT_EQ(t.fire[0].getTexture(0)->x(), 0);
    EXPECT_EQ(t.fire[1].getTexture(0)->x(), 26);
    EXPECT_EQ(t.fire[2].getTexture(0)->x(), 78);
    EXPECT_EQ(t.fire[2].getTexture(17)->x(), 95);
    for(const auto& c : t.fire) {
        for(int i = 0; i < c.size(); i++) {
            EXPECT_EQ(c.getTexture(i)->offsetX(), 0);
            EXPECT_EQ(c.getTexture(i)->offsetY(), 0);
            EXPECT_NE(c.getTexture(i)->parentTexture(), nullptr);
        }
    }

    // Bless: directions 4, 5, 6 mirror 2, 1, 0 of the same frame and take
    // their own offset rows.
    for(int k = 0; k < 25; k++) {
        EXPECT_EQ(t.bless[4].getTexture(k)->flipTexture(), t.bless[2].getTexture(k));
        EXPECT_EQ(t.bless[5].getTexture(k)->flipTexture(), t.bless[1].getTexture(k));
        EXPECT_EQ(t.bless[6].getTexture(k)->flipTexture(), t.bless[0].getTexture(k));
        EXPECT_EQ(t.bless[7].getTexture(k)->flipTexture(), nullptr);
        EXPECT_EQ(t.bless[3].getTexture(k)->x(), 8 * k + 3);
    }
    EXPECT_EQ(t.bless[4].getTexture(0)->offsetX(), 492 + 4 - 1);
    EXPECT_EQ(t.bless[4].getTexture(0)->offsetY(), 2);

    // Arrow: entry k in 16-30 mirrors 30 - k; 31 is cut; overlay offsets.
    EXPECT_EQ(t.arrow.getTexture(20)->flipTexture(), t.arrow.getTexture(10));
    EXPECT_EQ(t.arrow.getTexture(16)->flipTexture(), t.arrow.getTexture(14));
    EXPECT_EQ(t.arrow.getTexture(30)->flipTexture(), t.arrow.getTexture(0));
    EXPECT_EQ(t.arrow.getTexture(15)->flipTexture(), nullptr);
    EXPECT_EQ(t.arrow.getTexture(31)->flipTexture(), nullptr);
    EXPECT_EQ(t.arrow.getTexture(31)->x(), 31);
    EXPECT_EQ(t.arrow.getTexture(20)->offsetX(), 2607 + 20 - 1);
    EXPECT_EQ(t.arrow.getTexture(20)->offsetY(), 1);

    // The first rock sprite takes overlay row 1489, the first dust sprite
    // effect row 0, the purple missile counts its rows from image 1750.
    EXPECT_EQ(t.rock.getTexture(0)->offsetX(), 1489);
    EXPECT_EQ(t.rock.getTexture(0)->offsetY(), 1);
    EXPECT_EQ(t.dust[0].getTexture(0)->offsetX(), 0);
    EXPECT_EQ(t.dust[0].getTexture(0)->offsetY(), 2);
    EXPECT_EQ(t.dust[3].getTexture(8)->x(), 35);
    EXPECT_EQ(t.godPurpleMissile[1].getTexture(0)->x(), 1);
    EXPECT_EQ(t.godPurpleMissile[1].getTexture(0)->offsetX(), 1750);
}

TEST_F(EffectTextures, EachHeightReadsItsFolderAndTable) {
    const eTestPages pages({{"45/fire1_0.png", 200, 1}, {"15/fire1_0.png", 200, 1}});
    struct eCase {
        int height;
        int width;       // of every sprite: the table's
        bool hasPage;    // the page of its folder is in the packs
        std::string missing;
    };
    const eCase cases[] = {
        {15, 4, true, ""},
        {45, 2, true, ""},
        {60, 3, false, "Could not find '60/fire1_0.png' image\n"},
        {30, 1, false, "Could not find '30/fire1_0.png' image\n"},
        // Any other height reads the table of 30, from its own folder.
        {20, 1, false, "Could not find '20/fire1_0.png' image\n"},
    };
    for(const eCase& c : cases) {
        eEffectTextures t(2 * c.height, c.height, mCanvas.renderer());
        testing::internal::CaptureStdout();
        t.loadFire();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.missing) << c.height;
        const auto& sprite = t.fire[1].getTexture(3);
        EXPECT_EQ(sprite->width(), c.width) << c.height;
        EXPECT_EQ(sprite->x(), 29) << c.height;
        EXPECT_EQ(sprite->parentTexture() != nullptr, c.hasPage) << c.height;
    }
}

// Rows outside their tables or pages leave empty sprites that keep their
// places, each reported naming the sheet, the image and the field; the
// sheet still paints.
TEST(SpriteLoader, BadRowsGiveEmptySpritesAndMessages) {
    eSoftwareCanvas canvas(40, 40);
    const eTestPages pages({{"30/sheet_0.png", 10, 10}, {"30/sheet_1.png", 4, 4}});
    const std::vector<eSpriteFrame> frames = {
        {0, 0, 0, 5, 5},    // image 10: fine
        {-1, 0, 0, 0, 0},   // 11: not in the sheet
        {0, 8, 0, 5, 5},    // 12: wider than its page
        {1, 0, 0, 4, 4},    // 13: fine, on page 1
        {0, -1, 0, 2, 2},   // 14: left of its page
        {-7, 0, 0, 1, 1},   // 15: no page at all
        {2, 0, 0, 1, 1},    // 16: a page the packs do not hold
        {2, 1, 0, 1, 1},    // 17: the same page: reported once
    };
    const std::vector<eSpriteOffset> offsets(15, eSpriteOffset{3, 4});
    eSpriteLoader loader(30, "sheet", frames, &offsets, canvas.renderer());
    eTextureCollection c(canvas.renderer());
    testing::internal::CaptureStdout();
    for(int image = 9; image <= 18; image++) loader.load(10, image, c);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "Sheet '30/sheet' image 9: frame row -1 outside the table of 8 rows\n"
              "Sheet '30/sheet' image 12: rectangle 8, 0, 5 x 5 outside page 0 of 10 x 10\n"
              "Sheet '30/sheet' image 14: rectangle -1, 0, 2 x 2 outside page 0 of 10 x 10\n"
              "Sheet '30/sheet' image 15: page -7 is no page\n"
              "Sheet '30/sheet' image 16: offset row 15 outside the table of 15 rows\n"
              "Sheet '30/sheet' image 17: offset row 16 outside the table of 15 rows\n"
              "Sheet '30/sheet' image 18: frame row 8 outside the table of 8 rows\n");
    ASSERT_EQ(c.size(), 10);
    // Every image keeps its place; only 10, 11 and 13 are whole.
    const bool whole[10] = {false, true, true, false, true, false, false, false, false, false};
    for(int i = 0; i < 10; i++) {
        EXPECT_EQ(c.getTexture(i)->width() != 0, whole[i] && i != 2) << i;
    }
    EXPECT_EQ(c.getTexture(1)->offsetX(), 3);
    EXPECT_EQ(c.getTexture(2)->parentTexture(), nullptr);
    EXPECT_NE(c.getTexture(4)->parentTexture(), nullptr);

    // The page a fine row names is missing: reported once per loader.
    const std::vector<eSpriteFrame> onMissing = {{3, 0, 0, 1, 1}, {3, 1, 0, 1, 1}, {4, 0, 0, 1, 1}};
    eSpriteLoader missing(30, "sheet", onMissing, nullptr, canvas.renderer());
    testing::internal::CaptureStdout();
    for(int image = 1; image <= 3; image++) missing.load(1, image, c);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Could not find '30/sheet_3.png' image\nCould not find '30/sheet_4.png' image\n");

    // Painting every sprite, empty ones included, draws what there is.
    for(int i = 0; i < c.size(); i++) c.getTexture(i)->render(canvas.renderer(), 20, 20, false);
    EXPECT_EQ(canvas.pixel(20, 20), 0xffffffffu);
}

TEST(SpriteLoader, MirrorsOfEmptyRowsAndOutOfRangeDirectionsStayEmpty) {
    eSoftwareCanvas canvas(8, 8);
    const std::vector<eSpriteFrame> frames(8, eSpriteFrame{-1, 0, 0, 0, 0});
    // Offsets for the first four images only.
    const std::vector<eSpriteOffset> offsets = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    eSpriteLoader loader(30, "dirs", frames, &offsets, canvas.renderer());
    std::vector<eTextureCollection> set;
    testing::internal::CaptureStdout();
    loader.loadEightDirections(1, 1, 17, set);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(collectionSizes(set), std::vector<int>(8, 2));
    // Frame 1 lies beyond the frame table; the mirrors of frame 0 past the
    // offset table are reported and left unlinked.
    EXPECT_NE(out.find("Sheet '30/dirs' image 5: offset row 4 outside the table of 4 rows\n"),
              std::string::npos);
    EXPECT_NE(out.find("Sheet '30/dirs' image 9: frame row 8 outside the table of 8 rows\n"),
              std::string::npos);
    EXPECT_EQ(set[4].getTexture(0)->flipTexture(), nullptr);
    EXPECT_EQ(set[1].getTexture(0)->offsetX(), 2);
}


// Every direction form over one sheet: frame row r lies at x = r, offset row
// i is (i, 7), so a cut sprite tells its frame row and a mirror its own
// offset row. The sheet's images start at 5 (as a walker sheet's do): the
// frame row of image n is n - 5, its offset row n - 1.
TEST(SpriteLoader, DirectionFormsCutAndMirrorTheirImages) {
    eSoftwareCanvas canvas(8, 8);
    const eTestPages pages({{"30/dirs_0.png", 200, 1}});
    constexpr int first = 5;
    std::vector<eSpriteFrame> frames;
    for(int r = 0; r < 120; r++) frames.push_back({0, r, 0, 1, 1});
    std::vector<eSpriteOffset> offsets;
    for(int i = 0; i < 130; i++) offsets.push_back({i, 7});

    // What entry k of direction d holds: image, and for a mirror the
    // direction it mirrors (-1: cut).
    struct eEntry {
        int image;
        int mirrorOf;
    };
    struct eCase {
        const char* name;
        int directions;
        int frames;  // entries per direction
        std::function<std::vector<std::vector<std::shared_ptr<eTexture>>>(eSpriteLoader&)> cut;
        std::function<eEntry(int d, int k)> entry;
    };
    // The vector forms, as one list of textures per direction.
    auto asLists = [](const std::vector<eTextureCollection>& set) {
        std::vector<std::vector<std::shared_ptr<eTexture>>> lists;
        for(const auto& c : set) {
            auto& l = lists.emplace_back();
            for(int i = 0; i < c.size(); i++) l.push_back(c.getTexture(i));
        }
        return lists;
    };
    // The flat forms: entry directions * k + d is frame k of direction d.
    auto flat = [](const eTextureCollection& c, int directions) {
        std::vector<std::vector<std::shared_ptr<eTexture>>> lists(static_cast<size_t>(directions));
        for(int i = 0; i < c.size(); i++) lists[static_cast<size_t>(i % directions)].push_back(c.getTexture(i));
        return lists;
    };
    const eCase cases[] = {
        {"eight", 8, 12,
         [&](eSpriteLoader& l) {
             std::vector<eTextureCollection> set;
             l.loadEightDirections(first, 5, 101, set);
             return asLists(set);
         },
         [](int d, int k) { return eEntry{5 + 8 * k + d, d >= 4 && d <= 6 ? 6 - d : -1}; }},
        {"sixteen", 16, 2,
         [&](eSpriteLoader& l) {
             std::vector<eTextureCollection> set;
             l.loadSixteenDirections(first, 9, 41, set);
             return asLists(set);
         },
         [](int d, int k) { return eEntry{9 + 16 * k + d, d >= 8 && d <= 14 ? 14 - d : -1}; }},
        {"every other", 8, 3,
         [&](eSpriteLoader& l) {
             std::vector<eTextureCollection> set;
             l.loadEightDirectionsEveryOther(first, 5, 53, set);
             return asLists(set);
         },
         [](int d, int k) { return eEntry{5 + 16 * k + 2 * d, d >= 4 && d <= 6 ? 6 - d : -1}; }},
        {"flat", 8, 1,
         [&](eSpriteLoader& l) {
             eTextureCollection c(canvas.renderer());
             l.loadEightDirectionsFlat(first, 13, 21, c);
             return flat(c, 8);
         },
         [](int d, int) { return eEntry{13 + d, d >= 4 && d <= 6 ? 6 - d : -1}; }},
        {"thirty-two", 32, 1,
         [&](eSpriteLoader& l) {
             eTextureCollection c(canvas.renderer());
             l.loadThirtyTwoDirections(first, 7, 39, c);
             return flat(c, 32);
         },
         [](int d, int) { return eEntry{7 + d, d >= 16 && d <= 30 ? 30 - d : -1}; }},
    };
    for(const eCase& c : cases) {
        eSpriteLoader loader(30, "dirs", frames, &offsets, canvas.renderer());
        testing::internal::CaptureStdout();
        const auto lists = c.cut(loader);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
        ASSERT_EQ(lists.size(), static_cast<size_t>(c.directions)) << c.name;
        for(int d = 0; d < c.directions; d++) {
            const auto& list = lists[static_cast<size_t>(d)];
            ASSERT_EQ(list.size(), static_cast<size_t>(c.frames)) << c.name << " " << d;
            for(int k = 0; k < c.frames; k++) {
                const eEntry e = c.entry(d, k);
                const eTexture& t = *list[static_cast<size_t>(k)];
                const std::string where = std::string(c.name) + " " + std::to_string(d) + "/" + std::to_string(k);
                EXPECT_EQ(t.offsetX(), e.image - 1) << where;
                EXPECT_EQ(t.offsetY(), 7) << where;
                if(e.mirrorOf < 0) {
                    EXPECT_EQ(t.flipTexture(), nullptr) << where;
                    EXPECT_NE(t.parentTexture(), nullptr) << where;
                    EXPECT_EQ(t.x(), e.image - first) << where;
                } else {
                    const auto& source = lists[static_cast<size_t>(e.mirrorOf)][static_cast<size_t>(k)];
                    EXPECT_EQ(t.flipTexture(), source) << where;
                    EXPECT_EQ(t.parentTexture(), nullptr) << where;
                    EXPECT_EQ(t.x(), source->x()) << where;
                }
            }
        }
    }
}

TEST(SpriteLoader, SingleTexturesPagesAndTheirPaths) {
    eSoftwareCanvas canvas(8, 8);
    const eTestPages pages({{"30/picture_0.png", 6, 4}, {"30/parts_1.png", 10, 10}});

    // A one-row table: the page itself, the same object on every call, with
    // its image's offset.
    const std::vector<eSpriteOffset> offsets = {{0, 0}, {0, 0}, {5, 6}};
    eSpriteLoader one(30, "picture", {{0, 0, 0, 6, 4}}, &offsets, canvas.renderer());
    const auto whole = one.loadTexture(3, 3);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole, one.page(0));
    EXPECT_EQ(one.loadTexture(3, 3), whole);
    EXPECT_EQ(whole->width(), 6);
    EXPECT_EQ(whole->height(), 4);
    EXPECT_EQ(whole->offsetX(), 5);
    EXPECT_EQ(whole->offsetY(), 6);

    // A one-row table whose page is missing: a sprite that draws nothing,
    // without the offset, a new one each call; the page is asked for once.
    eSpriteLoader gone(30, "gone", {{0, 0, 0, 6, 4}}, &offsets, canvas.renderer());
    testing::internal::CaptureStdout();
    const auto empty = gone.loadTexture(3, 3);
    const auto again = gone.loadTexture(3, 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not find '30/gone_0.png' image\n");
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(empty, again);
    EXPECT_EQ(empty->parentTexture(), nullptr);
    EXPECT_EQ(empty->sdlTexture(), nullptr);
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(empty->offsetX(), 0);
    EXPECT_EQ(empty->offsetY(), 0);

    // More rows: a new sprite on its page each call; no offset table gives
    // (0, 0).
    eSpriteLoader two(30, "parts", {{1, 2, 3, 4, 5}, {1, 0, 0, 1, 1}}, nullptr, canvas.renderer());
    const auto a = two.loadTexture(1, 1);
    const auto b = two.loadTexture(1, 1);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parentTexture(), two.page(1));
    EXPECT_EQ(a->x(), 2);
    EXPECT_EQ(a->y(), 3);
    EXPECT_EQ(a->width(), 4);
    EXPECT_EQ(a->height(), 5);
    EXPECT_EQ(a->offsetX(), 0);

    // Page paths: height, sheet, page number without leading zeros; a
    // missing page is asked for once per loader.
    struct eCase {
        int height;
        const char* sheet;
        int page;
        const char* path;
    };
    const eCase cases[] = {{45, "museum", 12, "45/museum_12.png"}, {15, "atlas", 0, "15/atlas_0.png"}};
    for(const eCase& c : cases) {
        eSpriteLoader l(c.height, c.sheet, {}, nullptr, canvas.renderer());
        testing::internal::CaptureStdout();
        EXPECT_EQ(l.page(c.page), nullptr);
        EXPECT_EQ(l.page(c.page), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  std::string("Could not find '") + c.path + "' image\n");
    }
}

}
