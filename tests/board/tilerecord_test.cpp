/*
 * Pins down the byte form in which a tile and the markers on it are saved. The tests write a tile
 * into memory, compare the bytes or damage them, and read them into a tile that mostly belongs to
 * a second board, so nothing can carry over except through the record. Without markers a record is
 * 19 bytes, the last being the marker count; the markers follow. Tests that save markers call
 * assignIoIds() on the board first, because the io id is part of what is written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "buildings/markers/espawner.h"

namespace {
std::shared_ptr<eGameBoard> makeBoard(int columns, int rows) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    board->resize(columns, rows);
    return board;
}

// A board with city 0 on it; the tiles given join the city, so that their
// markers join the board's and the city's lists.
std::shared_ptr<eGameBoard> makeMarkerBoard(int columns, int rows) {
    auto board = makeBoard(columns, rows);
    board->addBoardCity(0);
    return board;
}

std::vector<uint8_t> tileBytes(const eTile& tile) {
    // Scratch space larger than any record written here: 255 plain markers take 19 + 255 * 12 =
    // 3079 bytes. The buffer is cut to the written length afterwards, so that size checks count
    // the record alone.
    std::vector<uint8_t> buffer(4096);
    eWriteStream dst(buffer.data(), buffer.size());
    tile.write(dst);
    EXPECT_FALSE(dst.failed());
    buffer.resize(dst.length());
    return buffer;
}

// Gives the fields values that show up in the bytes: negatives for the signed ones, and 0.5, which
// a float holds exactly, so equality checks on it are sound. Flags that share a byte are only
// partly set, so a bit stored in the wrong place changes the result.
void fillTile(eTile& t) {
    t.setSeed(0xab);
    t.setTerrain(eTerrain::water);
    t.setMinedLevel(-3);
    t.setResource(7);
    t.setElevationEdge(true);
    t.setUrchin(true);
    t.setRoadblock(true);
    t.setCityId(2);
    t.setAltitude(-2);
    t.setScrub(0.5);
    t.setLavaZone(true);
    t.setRainforest(true);
    t.setGentleSlope(true);
}
}

TEST(TileRecord, HasItsExactBytes) {
    const auto board = makeBoard(4, 4);
    eTile& t = *board->tileAtCell(1, 1);
    fillTile(t);
    // Integers are stored lowest byte first. Flags add up by bit: 0x15 is 1 + 4 + 16, bits 0, 2
    // and 4 of byte 7.
    const std::vector<uint8_t> expected = {
        0xab,                    // seed
        4, 0, 0, 0,              // terrain
        0xfd,                    // mined level -3
        7,                       // resource
        0x15,                    // elevation edge, urchin, roadblock
        2, 0, 0, 0,              // city id
        0xfe,                    // altitude -2
        0, 0, 0, 0x3f,           // scrub 0.5
        0x1a,                    // lava zone, rainforest, gentle slope
        0};                      // no markers
    EXPECT_EQ(tileBytes(t), expected);

    // The other flag bits each land in their place.
    eTile& u = *board->tileAtCell(2, 2);
    // These are the flags fillTile() leaves out, so the two tiles together cover both flag bytes:
    // bits 1 and 3 give 0x0a in byte 7, bits 0 and 2 give 0x05 in byte 17.
    u.setWalkableSlope(true);
    u.setFish(true);
    u.setTidalWaveZone(true);
    u.setLandSlideZone(true);
    const auto bytes = tileBytes(u);
    EXPECT_EQ(bytes[7], 0x0a);
    EXPECT_EQ(bytes[17], 0x05);
}

TEST(TileRecord, ReadsBackIntoAFreshBoard) {
    const auto board = makeBoard(4, 4);
    eTile& t = *board->tileAtCell(1, 1);
    fillTile(t);
    const auto bytes = tileBytes(t);

    const auto fresh = makeBoard(4, 4);
    eTile& r = *fresh->tileAtCell(3, 0);
    // Set before the read, to show that reading leaves it alone.
    r.setBusy(true);
    eReadStream src(bytes.data(), bytes.size());
    r.read(src);
    ASSERT_FALSE(src.failed());
    // The reader must stop exactly at the record's end, since in a longer stream the next item
    // starts there.
    EXPECT_EQ(src.position(), bytes.size());
    EXPECT_EQ(r.seed(), 0xab);
    EXPECT_EQ(r.terrain(), eTerrain::water);
    EXPECT_EQ(r.minedLevel(), -3);
    EXPECT_EQ(r.resource(), 7);
    EXPECT_TRUE(r.elevationEdge());
    EXPECT_FALSE(r.walkableSlope());
    EXPECT_TRUE(r.urchin());
    EXPECT_FALSE(r.fish());
    EXPECT_TRUE(r.roadblock());
    EXPECT_EQ(r.cityId(), 2);
    EXPECT_EQ(r.altitude(), -2);
    EXPECT_EQ(r.scrub(), 0.5f);
    EXPECT_FALSE(r.tidalWaveZone());
    EXPECT_TRUE(r.lavaZone());
    EXPECT_FALSE(r.landSlideZone());
    EXPECT_TRUE(r.rainforest());
    EXPECT_TRUE(r.gentleSlope());
    EXPECT_TRUE(r.banners().empty());
    // Place and transient state are not part of the record.
    EXPECT_EQ(r.column(), 3);
    EXPECT_EQ(r.row(), 0);
    EXPECT_TRUE(r.busy());
    // The same record written again gives the same bytes.
    EXPECT_EQ(tileBytes(r), bytes);
}

TEST(TileRecord, MarkersAreRecreatedOnTheTileAndTheBoard) {
    const auto board = makeMarkerBoard(4, 4);
    eTile& t = *board->tileAtCell(1, 2);
    t.setCityId(0);
    board->tileAtCell(0, 0)->setCityId(0);
    createBanner(5, &t, board.get(), 4);
    createBanner(6, &t, board.get(), 11);
    // Made last and on another tile, this marker must neither enter the record of t nor take io id
    // 0 or 1.
    createBanner(0, board->tileAtCell(0, 0), board.get(), 13);
    board->assignIoIds();
    const auto bytes = tileBytes(t);
    ASSERT_EQ(bytes.size(), 19u + 2 * 12);
    EXPECT_EQ(bytes[18], 2);
    // Each marker: its type, its id, then its body, the io id.
    const std::vector<uint8_t> markers(bytes.begin() + 19, bytes.end());
    EXPECT_EQ(markers, (std::vector<uint8_t>{4, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0,
                                             11, 0, 0, 0, 6, 0, 0, 0, 1, 0, 0, 0}));

    const auto fresh = makeMarkerBoard(4, 4);
    eTile& r = *fresh->tileAtCell(1, 2);
    std::vector<uint8_t> input = bytes;
    // A reference to the second marker, read with the tile.
    input.insert(input.end(), {1, 0, 0, 0});
    eReadStream src(input.data(), input.size());
    r.read(src);
    eBanner* found = nullptr;
    // A reference is stored as an io id alone and has to be matched with a marker of the board
    // being loaded, so found is compared only after handleFixups() has run.
    src.readBannerRef(fresh.get(), [&](eBanner* b) { found = b; });
    ASSERT_FALSE(src.failed());
    src.handleFixups();
    ASSERT_EQ(r.banners().size(), 2u);
    EXPECT_EQ(r.banners()[0]->type(), 4);
    EXPECT_EQ(r.banners()[0]->id(), 5);
    EXPECT_EQ(r.banners()[0]->ioId(), 0);
    EXPECT_EQ(r.banners()[1]->type(), 11);
    EXPECT_EQ(r.banners()[1]->id(), 6);
    EXPECT_EQ(r.banners()[1]->ioId(), 1);
    EXPECT_EQ(r.banners()[1]->tile(), &r);
    EXPECT_EQ(fresh->banners().size(), 2u);
    EXPECT_EQ(fresh->boardCity(0)->markers().size(), 2u);
    EXPECT_EQ(found, r.banners()[1].get());
}

TEST(TileRecord, SpawnersKeepTheirCountAndTime) {
    const auto board = makeMarkerBoard(4, 4);
    eTile& t = *board->tileAtCell(1, 2);
    t.setCityId(0);
    const auto made = createBanner(2, &t, board.get(), 1);
    auto* const deer = dynamic_cast<eSpawner*>(made.get());
    ASSERT_NE(deer, nullptr);
    deer->setCount(3);
    deer->setTime(1234);
    board->assignIoIds();
    const auto bytes = tileBytes(t);
    // A spawner takes 20 bytes instead of 12: its count and time add four each.
    ASSERT_EQ(bytes.size(), 19u + 20);

    const auto fresh = makeMarkerBoard(4, 4);
    eTile& r = *fresh->tileAtCell(1, 2);
    eReadStream src(bytes.data(), bytes.size());
    r.read(src);
    ASSERT_FALSE(src.failed());
    ASSERT_EQ(r.banners().size(), 1u);
    auto* const read = dynamic_cast<eSpawner*>(r.banners()[0].get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->type(), 1);
    EXPECT_EQ(read->id(), 2);
    EXPECT_EQ(read->count(), 3);
    EXPECT_EQ(read->time(), 1234);
    EXPECT_EQ(fresh->spawners(), std::vector<eSpawner*>{read});
    EXPECT_EQ(tileBytes(r), bytes);
}

TEST(TileRecord, DamagedRecordsFailCleanly) {
    const auto board = makeBoard(4, 4);
    eTile& t = *board->tileAtCell(1, 1);
    createBanner(0, &t, board.get(), 5);
    board->assignIoIds();
    const auto good = tileBytes(t);
    ASSERT_EQ(good.size(), 31u);

    std::vector<std::vector<uint8_t>> inputs;
    // Marker types that name nothing: 10, beyond 13, negative.
    for(const uint8_t type : {10, 14, 0xff}) {
        auto bad = good;
        // The type is a four-byte integer at 19. For 0xff all four bytes are set, which makes -1;
        // for 10 and 14 the upper three stay zero.
        bad[19] = type;
        bad[20] = type == 0xff ? 0xff : 0;
        bad[21] = bad[20];
        bad[22] = bad[20];
        inputs.push_back(bad);
    }
    // Truncated inside the base part, the tile part, the marker's header
    // and its body.
    for(const size_t n : {3u, 15u, 24u, 29u}) {
        inputs.emplace_back(good.begin(), good.begin() + n);
    }
    // More markers announced than there are.
    auto more = good;
    more[18] = 3;
    inputs.push_back(more);

    for(const auto& in : inputs) {
        const auto fresh = makeBoard(4, 4);
        eTile& r = *fresh->tileAtCell(1, 1);
        eReadStream src(in.data(), in.size());
        r.read(src);
        EXPECT_TRUE(src.failed()) << in.size();
        // Markers read before the failure may remain on the tile, but one of a wrong type must
        // not.
        for(const auto& b : r.banners()) EXPECT_EQ(b->type(), 5);
    }
}

TEST(TileRecord, UnusableScrubReadsAsZero) {
    const auto board = makeBoard(2, 2);
    eTile& t = *board->tileAtCell(0, 0);
    auto bytes = tileBytes(t);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(&bytes[13], &nan, 4);
    eReadStream src(bytes.data(), bytes.size());
    // A nonzero value beforehand proves that the zero comes from the read and not from a field
    // left untouched.
    t.setScrub(0.7);
    t.read(src);
    ASSERT_FALSE(src.failed());
    EXPECT_EQ(t.scrub(), 0.f);
    EXPECT_EQ(t.scrubLevel(4), 0);
}

TEST(TileRecord, ScrubFarOutsideItsRangeIsClampedAsTheSetterClamps) {
    const auto board = makeBoard(2, 2);
    eTile& t = *board->tileAtCell(0, 0);
    // Finite values go to the nearer end of 0 to 1, but infinity reads as 0, not 1: like NaN it
    // counts as unusable.
    const std::pair<float, float> cases[] = {
        {1e30f, 1.f}, {-1e30f, 0.f}, {3.5f, 1.f}, {-0.25f, 0.f}, {0.5f, 0.5f},
        {std::numeric_limits<float>::infinity(), 0.f}};
    for(const auto& [saved, loaded] : cases) {
        SCOPED_TRACE(saved);
        auto bytes = tileBytes(t);
        std::memcpy(&bytes[13], &saved, 4);
        eReadStream src(bytes.data(), bytes.size());
        t.read(src);
        ASSERT_FALSE(src.failed());
        EXPECT_EQ(t.scrub(), loaded);
        EXPECT_EQ(t.scrubLevel(1000), static_cast<int>(std::round(loaded * 1000)));
    }
}

TEST(MarkerFactory, MakesOnlyTheMarkersThatExist) {
    const auto board = makeMarkerBoard(2, 2);
    eTile* const t = board->tileAtCell(0, 0);
    t->setCityId(0);
    const std::vector<int> types{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    for(const int type : types) {
        // The offset keeps id and type different, so swapping them would show.
        const auto b = createBanner(type + 100, t, board.get(), type);
        ASSERT_TRUE(b) << type;
        EXPECT_EQ(b->type(), type);
        EXPECT_EQ(b->id(), type + 100);
        EXPECT_EQ(b->ioId(), -1);
        EXPECT_EQ(b->board(), board.get());
        // The spawners: boar, deer, the entry point and wolf.
        const bool spawns = type == 0 || type == 1 || type == 3 || type == 7;
        EXPECT_EQ(dynamic_cast<eSpawner*>(b.get()) != nullptr, spawns) << type;
    }
    // The returned pointer is dropped on each pass, so the markers counted here are kept by the
    // tile.
    EXPECT_EQ(t->banners().size(), types.size());
    EXPECT_EQ(board->banners().size(), types.size());
    EXPECT_EQ(board->spawners().size(), 4u);
    for(const int type : {-1, 10, 14}) {
        EXPECT_FALSE(createBanner(1, t, board.get(), type)) << type;
    }
    // A refused type must leave no trace in either list.
    EXPECT_EQ(t->banners().size(), types.size());
    EXPECT_EQ(board->banners().size(), types.size());
}

TEST(TileRecord, AtMost255MarkersAreSaved) {
    const auto board = makeMarkerBoard(2, 2);
    eTile& t = *board->tileAtCell(0, 0);
    t.setCityId(0);
    // One more than the single count byte can hold; 256 would wrap to 0. The first 255 are saved,
    // so the marker with id 255 is dropped and the last one read back has id 254.
    for(int i = 0; i < 256; i++) createBanner(i, &t, board.get(), 4);
    board->assignIoIds();
    const auto bytes = tileBytes(t);
    EXPECT_EQ(bytes[18], 255);
    EXPECT_EQ(bytes.size(), 19u + 255 * 12);

    const auto fresh = makeMarkerBoard(2, 2);
    eTile& r = *fresh->tileAtCell(0, 0);
    eReadStream src(bytes.data(), bytes.size());
    r.read(src);
    ASSERT_FALSE(src.failed());
    ASSERT_EQ(r.banners().size(), 255u);
    EXPECT_EQ(r.banners().back()->id(), 254);
    EXPECT_EQ(r.banners().back()->ioId(), 254);
}
