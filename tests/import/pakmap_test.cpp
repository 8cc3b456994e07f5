/*
 * Builds map blocks from ePakMapSpec values, reads them back with readMap and checks the board,
 * the campaign and the printed lines. A spec is filled cell by cell, turned into bytes by
 * writePakMapBlock, put in a temporary file and opened as a QFile that has been given the block
 * offsets. The fixture's boards share one campaign, so cities and prices left by one read are
 * still there at the next unless a test clears them. Map cells and board tiles are numbered
 * differently, so many tests put a marker on a cell and find its tile again by the marker's type
 * and id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/markers/ebanner.h"
#include "buildings/markers/espawner.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "characters/echaractertype.h"
#include "import/epakmap.h"
#include "import/qfile.h"
#include "support/pakfixtures.h"

namespace {
// A world of a parent city, one colony and another city.
ePakWorldWriter smallWorld() {
    ePakWorldWriter w = pakHomeAndColonyWorld();
    ePakCitySpec other;
    other.name = "Other";
    // Added last, so it becomes city 2, after the parent (0) and the colony (1).
    w.addCity(other);
    return w;
}

// A first map of the given size: every cell dry scrub, heights 0, the
// small world.
ePakMapSpec plainMap(int size) {
    ePakMapSpec s;
    s.size = size;
    setPakWorld(s, smallWorld());
    // Resource byte b gets the price b, so urchin, byte 1, costs 1 once the map is read. The base
    // layout has 18 prices; the expansion's has 21.
    for(int b = 1; b <= 18; b++) s.prices.push_back(b);
    return s;
}

// The campaign, its parent board and the file of the blocks being read.
class ePakMapTest : public ::testing::Test {
protected:
    std::shared_ptr<eGameBoard> newBoard() {
        auto b = makeSelfRef<eGameBoard>(&campaign.worldBoard);
        // Sets the concurrency to a fixed 2, so the tests do not depend on the number of cores of
        // the machine.
        b->threadPool().setHardwareConcurrency(2);
        return b;
    }

    void SetUp() override { board = newBoard(); }

    // Writes the blocks to a file and opens it with their offsets.
    QFile& open(const std::vector<ePakBytes>& blocks, bool atlantean = false) {
        std::vector<int32_t> offsets;
        // pakMapsFile fills the offsets while it lays out the blocks, so they can be handed to the
        // reader only after this call. The new reader starts again at block 0.
        file = std::make_unique<ePakTempFile>(pakMapsFile(blocks, offsets, 100));
        reader = std::make_unique<QFile>(file->path());
        for(const int32_t o : offsets) reader->addMapOffset(o);
        reader->isAtlantean = atlantean;
        return *reader;
    }

    // Reads the next block into the board, keeping the printed lines.
    bool read(eGameBoard& into, eCityId& cityId) {
        // gtest allows one stdout capture at a time, so it has to end whether the map is read or
        // refused; the result is kept and returned afterwards.
        testing::internal::CaptureStdout();
        const bool result = readMap(*reader, &into, &campaign, cityId);
        printed = testing::internal::GetCapturedStdout();
        return result;
    }

    bool readOne(const ePakMapSpec& spec, bool atlantean = false) {
        // Each call makes a new file and reader but keeps the board and the campaign, so a second
        // call reads over what the first one left.
        open({writePakMapBlock(spec)}, atlantean);
        return read(*board, cityId);
    }

    // The tile holding the marker of the type and id; null when none.
    eTile* markerTile(int type, int id) const {
        // The walk does not stop at a match: if two tiles held the same type and id, the one
        // visited last would be returned.
        eTile* found = nullptr;
        board->forEachTileInView([&](eTile* t) {
            for(const auto& b : t->banners()) {
                if(b->type() == type && b->id() == id) found = t;
            }
        });
        return found;
    }

    // The boards are made with the address of this campaign's world board. It is declared before
    // them, so it is destroyed after them.
    eCampaign campaign;
    std::shared_ptr<eGameBoard> board;
    std::unique_ptr<ePakTempFile> file;
    std::unique_ptr<QFile> reader;
    // A start value that no test expects: a read gives 0 or more for a city and -1 for none, so an
    // id left untouched shows up.
    eCityId cityId = -5;
    std::string printed;
};

// The 24 place markers with ids, as locators of single cells: disaster
// points 1-8, land invasion points 1-8 and sea invasion points 9-16.
struct eLocator {
    int type;
    int id;
};
// Gives the type and id under which marker i is found again. Ids start at 1, and those of the sea
// points go on from the land points: i = 8 gives type 2 id 1, i = 16 gives type 8 id 9, i = 23
// gives type 8 id 16.
eLocator locator(int i) {
    if(i < 8) return {6, i + 1};
    if(i < 16) return {2, i - 7};
    return {8, i - 7};
}
// Splits i at 8 and 16 just as locator() does, and the two must stay in step: i = 19 fills
// seaInvasions[3], which locator() looks up as type 8 id 12.
void putLocator(ePakMapSpec& s, int i, ePakCell cell) {
    if(i < 8) s.disasters[i] = cell;
    else if(i < 16) s.landInvasions[i - 8] = cell;
    else s.seaInvasions[i - 16] = cell;
}
}

TEST_F(ePakMapTest, TerrainFlagsAndSiteFlags) {
    // Where a case sets flags that compete, the expected terrain shows which is tested first: 0x8
    // | 0x4 stays dry, so 0x8 is tested before water. "Keeps" stands for dry ground without scrub,
    // unlike a cell with no flags, which is dry ground with its scrub.
    const struct {
        const char* what;
        uint32_t flags;
        eTerrain terrain;
        float scrub;
        bool road = false;
        bool ramp = false;
        bool sites = false;
    } cases[] = {
        {"forest", 0x1, eTerrain::forest, 0},
        {"forest before fertile", 0x1 | 0x8, eTerrain::forest, 0},
        {"flat rock", 0x2, eTerrain::flatStones, 0},
        {"copper", 0x2 | 0x100000, eTerrain::copper, 0},
        {"silver", 0x2 | 0x200000, eTerrain::silver, 0},
        {"rock with both ores", 0x2 | 0x100000 | 0x200000, eTerrain::flatStones, 0},
        {"marble", 0x20000, eTerrain::marble, 0},
        {"black marble", 0x20000 | 0x100000, eTerrain::blackMarble, 0},
        {"orichalc", 0x100000 | 0x200000, eTerrain::orichalc, 0},
        {"water", 0x4, eTerrain::water, 0},
        {"0x8 keeps before water", 0x8 | 0x4, eTerrain::dry, 0},
        {"0x20 keeps", 0x20, eTerrain::dry, 0},
        {"0x10000000 keeps", 0x10000000 | 0x4, eTerrain::dry, 0},
        {"0x4000 keeps before 0x800", 0x4000 | 0x800, eTerrain::dry, 0},
        {"fertile with scrub", 0x800, eTerrain::fertile, 0.37f},
        {"beach", 0x80 | 0x10000, eTerrain::beach, 0},
        {"0x80 alone: scrub", 0x80, eTerrain::dry, 0.37f},
        {"marsh", 0x40000, eTerrain::marsh, 0},
        {"0x1000000 keeps", 0x1000000, eTerrain::dry, 0},
        {"none: scrub", 0, eTerrain::dry, 0.37f},
        {"road", 0x40, eTerrain::dry, 0, true},
        {"0x200 with a road, before water", 0x200 | 0x40 | 0x4, eTerrain::dry, 0, true},
        {"ramp flag", 0x200 | 0x400, eTerrain::dry, 0, false, true},
        {"site flags", 0x80000000u | 0x100 | 0x10 | 0x4, eTerrain::water, 0, false, false, true},
    };
    ePakMapSpec s = plainMap(40);
    for(int i = 0; i < 24; i++) {
        // Keeps the cases three columns and four rows apart, so none has another beside it that
        // could change its terrain. With x from 8 to 29 and y of 14, 18 or 22 they also stay
        // inside the diamond of a 40 map. Case 19 lands on (17, 22).
        const ePakCell cell{static_cast<uint16_t>(8 + 3 * (i % 8)),
                            static_cast<uint16_t>(14 + 4 * (i / 8))};
        putLocator(s, i, cell);
        s.terrain[s.index(cell.x, cell.y)] = static_cast<int32_t>(cases[i].flags);
        // All 24 cells get scrub 37, which becomes 0.37 on a tile. The cases that expect 0 thus
        // prove that their terrain drops the scrub, not that it was missing from the file.
        s.scrub[s.index(cell.x, cell.y)] = 37;
    }
    s.heights[s.index(8 + 3 * 3, 14 + 4 * 2)] = 3; // the "none" case
    ASSERT_TRUE(readOne(s));
    EXPECT_EQ(cityId, 0);
    for(int i = 0; i < 24; i++) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        const eLocator l = locator(i);
        eTile* const t = markerTile(l.type, l.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->terrain(), c.terrain);
        EXPECT_FLOAT_EQ(t->scrub(), c.scrub);
        EXPECT_EQ(t->hasRoad(), c.road);
        EXPECT_EQ(t->walkableSlope(), c.ramp);
        // The last case sets the three site flags together with 0x4: they mark the tile and leave
        // its terrain water.
        EXPECT_EQ(t->landSlideZone(), c.sites);
        EXPECT_EQ(t->tidalWaveZone(), c.sites);
        EXPECT_EQ(t->lavaZone(), c.sites);
        // A tile's altitude is twice the height in the file, so the 3 of case 19 becomes 6.
        EXPECT_EQ(t->altitude(), i == 19 ? 6 : 0);
        EXPECT_FALSE(t->rainforest());
    }
}

TEST_F(ePakMapTest, TheFullSizeMapAndItsDiamond) {
    ePakMapSpec s = plainMap(228);
    // The older grid's first row holds the map's cells 113 and 114.
    s.terrain[s.index(113, 0)] = 0x10;
    s.terrain[s.index(114, 0)] = 0x100;
    // Next to cell 113 but outside the diamond, so it gets no tile. The count of one lava tile
    // below fails if it is laid after all.
    s.terrain[s.index(112, 0)] = 0x10;
    ASSERT_TRUE(readOne(s, true));
    // Smaller maps get half their size plus one column, 16 for a size of 30, but the full size
    // gets 114 and not 115. The height is the size plus two.
    EXPECT_EQ(board->width(), 114);
    EXPECT_EQ(board->height(), 230);
    EXPECT_TRUE(board->tileAtCell(113, 0)->lavaZone());
    // Cell 114 of the map's first row lies in the same column as cell 113, one row further down.
    EXPECT_TRUE(board->tileAtCell(113, 1)->tidalWaveZone());
    int lava = 0;
    board->forEachTileInView([&lava](eTile* t) { lava += t->lavaZone() ? 1 : 0; });
    EXPECT_EQ(lava, 1);
    // An atlantean file: rainforest tiles, an atlantean board city and own
    // cities of nation 9.
    EXPECT_TRUE(board->tileAtCell(50, 100)->rainforest());
    ASSERT_NE(board->boardCity(0), nullptr);
    EXPECT_TRUE(board->boardCity(0)->atlantean());
    EXPECT_EQ(campaign.worldBoard.cities()[0]->nationality(), 9);
    EXPECT_EQ(board->tileAtCell(50, 100)->cityId(), 0);
}

TEST_F(ePakMapTest, SizesOutsideTwoTo228AreRefused) {
    for(const int size : {229, 1, 0, -4}) {
        SCOPED_TRACE(size);
        // The first map writes its cities and prices into the campaign even when the board is
        // refused, so each size needs a campaign of its own for the checks below to count.
        eCampaign fresh;
        const auto b = makeSelfRef<eGameBoard>(&fresh.worldBoard);
        b->threadPool().setHardwareConcurrency(2);
        // A known size to start from, so that a refused map can be seen to leave the board as it
        // was.
        b->resize(3, 5);
        ePakMapSpec s = plainMap(228);
        s.size = size;
        open({writePakMapBlock(s)});
        // Captures here instead of calling read(), which would pass the fixture's campaign and not
        // the fresh one.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(readMap(*reader, b.get(), &fresh, cityId));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(cityId, -1);
        EXPECT_EQ(b->width(), 3);
        EXPECT_EQ(b->height(), 5);
        EXPECT_TRUE(b->cities().empty());
        // A refused block counts as taken: the next call would go on to block 1 and not try this
        // one again.
        EXPECT_EQ(reader->nextMap, 1);
        // The world and the prices were read before the board.
        EXPECT_EQ(fresh.worldBoard.cities().size(), 3u);
        EXPECT_EQ(fresh.prices[eResourceType::urchin], 1);
    }
    // The smallest map.
    ASSERT_TRUE(readOne(plainMap(2)));
    EXPECT_EQ(board->width(), 2);
    EXPECT_EQ(board->height(), 4);
}

TEST_F(ePakMapTest, DamagedBlocksLeaveTheBoardAlone) {
    const ePakBytes whole = writePakMapBlock(plainMap(40));
    struct eCase {
        const char* what;
        ePakBytes block;
        bool ok;
    };
    std::vector<eCase> cases;
    cases.push_back({"without the map picture byte", ePakBytes(whole.begin(), whole.end() - 1), false});
    cases.push_back({"cut near the end", ePakBytes(whole.begin(), whole.end() - 2000), false});
    cases.push_back({"cut before the size", ePakBytes(whole.begin(), whole.begin() + 7000), false});
    // A broken terrain grid clears the reader's ok, while a broken scrub or height grid leaves it
    // true. readMap refuses the map in all three cases, so its result has to be checked, not the
    // reader's state alone.
    for(const int item : {4, 37, 38}) {
        ePakMapSpec s = plainMap(40);
        s.brokenGrid = item;
        cases.push_back({item == 4 ? "terrain grid fails" : item == 37 ? "scrub grid fails"
                                                                       : "height grid fails",
                         writePakMapBlock(s), item != 4});
    }
    for(const auto& c : cases) {
        SCOPED_TRACE(c.what);
        board->resize(4, 6);
        // A block can fail after its world has been read, which leaves cities in the shared
        // campaign. They are removed so that the next first map starts from an empty world.
        campaign.worldBoard.cities().clear();
        open({c.block});
        EXPECT_FALSE(read(*board, cityId));
        EXPECT_EQ(reader->ok, c.ok);
        EXPECT_EQ(board->width(), 4);
        EXPECT_EQ(board->height(), 6);
        EXPECT_EQ(cityId, -1);
    }
    // No block left.
    open({});
    EXPECT_FALSE(read(*board, cityId));
    EXPECT_EQ(printed, "No map block 0\n");
    // The counter moves on even when there was no block to read.
    EXPECT_EQ(reader->nextMap, 1);
}

// A tile keeps twice the height in one signed byte: a height above 63
// refuses the map naming the cell, unless the cell lies off the diamond.
TEST_F(ePakMapTest, HeightsBeyondATilesAltitudeRefuseTheMap) {
    struct eCase {
        int x, y, height;
        const char* printed; // empty: read
    };
    // The limit follows from the doubling: 63 gives 126, which fits a signed byte's largest value
    // of 127, and 64 gives 128, which does not.
    const eCase cases[] = {
        {10, 12, 63, ""},
        {10, 12, 64, "Map 0 height 64 at cell (10, 12) above 63\n"},
        {39, 20, 255, "Map 0 height 255 at cell (39, 20) above 63\n"},
        {0, 0, 255, ""}, // the corner of the square is not laid
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " +
                     std::to_string(c.height));
        // One of the cases is read successfully before others follow, so each gets a new board.
        board = newBoard();
        board->resize(4, 6);
        campaign.worldBoard.cities().clear();
        ePakMapSpec s = plainMap(40);
        s.heights[s.index(c.x, c.y)] = static_cast<uint8_t>(c.height);
        const bool ok = readOne(s);
        EXPECT_EQ(ok, std::string(c.printed).empty());
        if(!ok) {
            // After the prices of the first map.
            EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
            EXPECT_EQ(board->width(), 4);
            EXPECT_EQ(board->height(), 6);
            EXPECT_EQ(cityId, -1);
            continue;
        }
        int highest = 0;
        board->forEachTileInView([&](eTile* t) { highest = std::max(highest, t->altitude()); });
        // Case one gives 126. In the last case the 255 lies on a cell without a tile, so the
        // highest altitude stays 0.
        EXPECT_EQ(highest, c.height <= 63 && c.x > 0 ? 2 * c.height : 0);
    }
}

TEST_F(ePakMapTest, RampsRiseToTheLevelAbove) {
    ePakMapSpec s = plainMap(40);
    for(auto& h : s.heights) h = 2;
    // A ramp tile with its ramp flag beside a road one level up, and one
    // without the flag beside a plain tile one level up.
    s.terrain[s.index(15, 20)] = 0x200 | 0x400 | 0x800000;
    s.terrain[s.index(16, 20)] = 0x40;
    s.heights[s.index(16, 20)] = 3;
    s.terrain[s.index(25, 20)] = 0x200 | 0x800000;
    s.heights[s.index(25, 21)] = 3;
    // A road on the ramp's own level. The ramp at (25, 20) still gets no road, since it lacks the
    // 0x400 that the first one has.
    s.terrain[s.index(24, 20)] = 0x40;
    s.disasters[0] = {15, 20};
    s.disasters[1] = {25, 20};
    s.disasters[2] = {20, 20};
    ASSERT_TRUE(readOne(s));
    eTile* const withFlag = markerTile(6, 1);
    eTile* const without = markerTile(6, 2);
    ASSERT_NE(withFlag, nullptr);
    ASSERT_NE(without, nullptr);
    // The ground at height 2 has altitude 4 and the level above 6; the ramp lies between them at
    // 5. Doubled heights are what make room for this half step.
    EXPECT_EQ(withFlag->altitude(), 5);
    EXPECT_TRUE(withFlag->hasRoad());
    EXPECT_EQ(without->altitude(), 5);
    EXPECT_FALSE(without->hasRoad());
    EXPECT_EQ(markerTile(6, 3)->altitude(), 4);
}

TEST_F(ePakMapTest, MarkersInOrderWithTheirKinds) {
    // These numbers are shared by the whole test program. They are put back before the first
    // ASSERT, which would leave the test and skip the restoring.
    const int wolves = eNumbers::wolf_max_count_i;
    const int wolfPeriod = eNumbers::wolf_spawn_period_i;
    const int boars = eNumbers::boar_max_count_i;
    eNumbers::wolf_max_count_i = 3;
    eNumbers::wolf_spawn_period_i = 1234;
    eNumbers::boar_max_count_i = 6;
    ePakMapSpec s = variedPakMap(60);
    // The entry point's cell is water; a marker outside the map places
    // nothing.
    s.terrain[s.index(s.entry.x, s.entry.y)] = 0x4;
    s.terrain[s.index(s.boars[2].x, s.boars[2].y)] = 0x20000;
    // Column 60 is one past the last column, 59. The (0, 0) below is inside the square but off the
    // diamond; both must be left out without failing the map.
    s.landslides[2] = {60, 3};
    s.monsters[2] = {0, 0};
    const bool ok = readOne(s);
    eNumbers::wolf_max_count_i = wolves;
    eNumbers::wolf_spawn_period_i = wolfPeriod;
    eNumbers::boar_max_count_i = boars;
    ASSERT_TRUE(ok);

    std::vector<std::pair<int, int>> expected = {{3, 1}, {4, 1}, {11, 1}, {12, 1}};
    const auto add = [&expected](int type, int first, int n) {
        for(int i = 0; i < n; i++) expected.emplace_back(type, first + i);
    };
    add(6, 1, 8);
    add(2, 1, 8);
    add(8, 9, 8);
    add(7, 1, 4);
    add(1, 1, 4);
    add(0, 1, 4);
    add(5, 1, 2);
    add(9, 1, 3);
    add(13, 1, 2);
    std::vector<std::pair<int, int>> made;
    // Compares the complete list, so a missing marker, an extra one and a changed order all fail.
    for(const eBanner* b : board->banners()) made.emplace_back(b->type(), b->id());
    EXPECT_EQ(made, expected);

    // The terrain under a marker does not matter: the entry point stands on water and the third
    // boar marker on marble, and both are placed with the terrain kept.
    EXPECT_EQ(markerTile(3, 1)->terrain(), eTerrain::water);
    EXPECT_EQ(markerTile(0, 3)->terrain(), eTerrain::marble);
    for(const eBanner* b : board->banners()) {
        const auto* spawner = dynamic_cast<const eSpawner*>(b);
        if(b->type() == 7) {
            ASSERT_NE(spawner, nullptr);
            EXPECT_EQ(spawner->maxCount(), 3);
            EXPECT_EQ(spawner->period(), 1234);
        } else if(b->type() == 0) {
            ASSERT_NE(spawner, nullptr);
            EXPECT_EQ(spawner->maxCount(), 6);
        }
    }
    int fish = 0;
    int urchins = 0;
    board->forEachTileInView([&](eTile* t) {
        fish += t->fish() ? 1 : 0;
        urchins += t->urchin() ? 1 : 0;
    });
    EXPECT_EQ(fish, 8);
    EXPECT_EQ(urchins, 8);
}

TEST_F(ePakMapTest, RoadsTakeTheirTileAndCity) {
    ePakMapSpec s = plainMap(40);
    s.terrain[s.index(20, 20)] = 0x40;
    s.disasters[0] = {20, 20};
    ASSERT_TRUE(readOne(s));
    eTile* const t = markerTile(6, 1);
    ASSERT_NE(t, nullptr);
    const auto& road = t->building();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->type(), eBuildingType::road);
    EXPECT_EQ(road->cityId(), 0);
    EXPECT_EQ(road->centreTile(), t);
    EXPECT_EQ(road->tiles(), std::vector<eTile*>{t});
    const SDL_Rect rect = road->tileRect();
    // Turns column and row into tile coordinates with whole number division: column 10, row 21
    // gives x = 10 + 11 = 21 and y = 10 - 10 = 0.
    EXPECT_EQ(rect.x, t->column() + (t->row() + 1) / 2);
    EXPECT_EQ(rect.y, t->row() / 2 - t->column());
    EXPECT_EQ(rect.w, 1);
    EXPECT_EQ(rect.h, 1);
    EXPECT_EQ(board->buildings().size(), 1u);
}

TEST_F(ePakMapTest, EdgesCopyTheirInnerNeighbour) {
    ASSERT_TRUE(readOne(variedPakMap(60)));
    for(int c = 0; c < board->width(); c++) {
        const eTile* const t = board->tileAtCell(c, 0);
        // By the formula in the road test, one step in both x and y leads two rows down in the
        // same column: column 0, row 0 is (0, 0) and column 0, row 2 is (1, 1).
        const eTile* const n = tileAtXY(board.get(), t->x() + 1, t->y() + 1);
        ASSERT_NE(n, nullptr);
        // The terrain may turn to beach afterwards, the altitude and the
        // scrub stay.
        EXPECT_EQ(t->altitude(), n->altitude()) << c;
        EXPECT_FLOAT_EQ(t->scrub(), n->scrub()) << c;
    }
    const int last = board->width() - 1;
    // Checks the odd rows at the right end and leaves out the board's last row.
    for(int r = 1; r + 1 < board->height(); r += 2) {
        const eTile* const t = board->tileAtCell(last, r);
        // One less in x and one more in y is the tile one column to the left in the same row.
        const eTile* const n = tileAtXY(board.get(), t->x() - 1, t->y() + 1);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(t->altitude(), n->altitude()) << r;
        EXPECT_FLOAT_EQ(t->scrub(), n->scrub()) << r;
    }
}

TEST_F(ePakMapTest, BeachesAreDecidedBeforeAnyChanges) {
    ePakMapSpec s = plainMap(40);
    const int x = 18;
    const int y = 20;
    const auto beach = [&s](int cx, int cy) { s.terrain[s.index(cx, cy)] = 0x80 | 0x10000; };
    // A between two beaches; C1 above and C2 below it each with one beach
    // beside them, and A, which becomes beach only in the same pass.
    beach(x, y);
    beach(x + 2, y);
    beach(x + 2, y - 1);
    beach(x + 2, y + 1);
    // A is (19, 20), with beaches at (18, 20) and (20, 20). C2, (19, 21), has one beach beside it
    // at (20, 21); if A were changed at once it would count two and turn as well. The beaches at
    // its corners do not count.
    s.disasters[0] = {static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y)};
    s.disasters[1] = {static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y - 1)};
    s.disasters[2] = {static_cast<uint16_t>(x + 1), static_cast<uint16_t>(y + 1)};
    s.disasters[3] = {static_cast<uint16_t>(x + 3), static_cast<uint16_t>(y)};
    ASSERT_TRUE(readOne(s));
    EXPECT_EQ(markerTile(6, 1)->terrain(), eTerrain::beach);
    EXPECT_EQ(markerTile(6, 2)->terrain(), eTerrain::dry);
    EXPECT_EQ(markerTile(6, 3)->terrain(), eTerrain::dry);
    EXPECT_EQ(markerTile(6, 4)->terrain(), eTerrain::dry);
    int beaches = 0;
    board->forEachTileInView([&beaches](eTile* t) { beaches += t->terrain() == eTerrain::beach; });
    // The four beaches of the file and A.
    EXPECT_EQ(beaches, 5);
}

TEST_F(ePakMapTest, ThePlayersCityOfEachMap) {
    ePakMapSpec first = plainMap(40);
    ePakMapSpec later = plainMap(30);
    later.first = false;
    open({writePakMapBlock(first), writePakMapBlock(later), writePakMapBlock(later)});
    // The own cities are given out in their order: the parent to the first map, the colony to the
    // second. The third map finds none left and is still read, with city -1.
    eCityId ids[3] = {-5, -5, -5};
    std::shared_ptr<eGameBoard> boards[3] = {board, newBoard(), newBoard()};
    for(int i = 0; i < 3; i++) {
        EXPECT_TRUE(read(*boards[i], ids[i])) << i;
        EXPECT_EQ(reader->nextMap, i + 1);
    }
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(ids[2], -1);
    // Later maps leave the world and the prices as the first set them.
    EXPECT_EQ(campaign.worldBoard.cities().size(), 3u);
    // 30 / 2 + 1 columns.
    EXPECT_EQ(boards[1]->width(), 16);
    ASSERT_NE(boards[1]->boardCity(1), nullptr);
    EXPECT_EQ(boards[1]->tileAtCell(8, 15)->cityId(), 1);
    EXPECT_TRUE(boards[2]->cities().empty());
    int owned = 0;
    boards[2]->forEachTileInView([&owned](eTile* t) { owned += t->cityId() != -1; });
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(campaign.worldBoard.mapImageId(), 0);
}

TEST_F(ePakMapTest, TheWorldAndPricesOfTheFirstMap) {
    ePakMapSpec s = plainMap(40);
    s.mapId = 9;
    // The expansion's layout: 21 prices, the 15th unused.
    ePakWorldWriter w(true);
    ePakCitySpec parent;
    parent.type = 0;
    w.addCity(parent);
    setPakWorld(s, w);
    s.prices.clear();
    // Byte b gets 1000 + b, so each price tells which place of the table it was read from: wine,
    // byte 21, must be 1021.
    for(int b = 1; b <= 21; b++) s.prices.push_back(1000 + b);
    // If 18 prices were read instead of 21, the grids would start 12 bytes too early and the water
    // would not be found under the marker.
    s.terrain[s.index(20, 20)] = 0x4;
    s.disasters[0] = {20, 20};
    ASSERT_TRUE(readOne(s));
    EXPECT_EQ(campaign.worldBoard.mapImageId(), 7);
    EXPECT_EQ(campaign.prices[eResourceType::wine], 1021);
    EXPECT_EQ(campaign.prices[eResourceType::blackMarble], 1016);
    // The grids after the price table are where they belong.
    EXPECT_EQ(markerTile(6, 1)->terrain(), eTerrain::water);
    EXPECT_NE(printed.find(": 1021\n"), std::string::npos);
    EXPECT_EQ(printed.find(": 1015\n"), std::string::npos);
}

TEST_F(ePakMapTest, AnImportedBoardPlays) {
    ASSERT_TRUE(readOne(variedPakMap(60)));
    // Five seconds of play: each animal spawner brings out its first
    // animal, paths and heat maps run on the workers.
    for(int i = 0; i < 100; i++) {
        board->scheduleHeatMapTasks();
        board->incTime(50);
        // Waits before the deletes, so that no worker is still running when the objects are freed.
        board->waitForWorkers();
        board->clearPendingDeletes();
    }
    int animals = 0;
    for(const eCharacter* c : board->characters()) {
        const auto type = static_cast<eCharacterType>(c->type());
        animals += type == eCharacterType::wolf || type == eCharacterType::deer ||
                   type == eCharacterType::boar;
    }
    // Wolves, deer and boars have four spawners each, and each has brought out one animal.
    EXPECT_EQ(animals, 12);
    board->waitForWorkers();
    // A copy of the list, so the loop does not depend on the board's own list while the characters
    // are taken off their tiles.
    const auto characters = board->characters();
    for(eCharacter* const c : characters) c->changeTile(nullptr);
    board->clearPendingDeletes();
}
