#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <memory>
#include <vector>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"

namespace {
std::shared_ptr<eGameBoard> makeBoard(int columns, int rows) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    board->resize(columns, rows);
    return board;
}

std::vector<uint8_t> tileBytes(const eTile& tile) {
    std::vector<uint8_t> buffer(4096);
    eWriteStream dst(buffer.data(), buffer.size());
    tile.write(dst);
    EXPECT_FALSE(dst.failed());
    buffer.resize(dst.length());
    return buffer;
}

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
    r.setBusy(true);
    eReadStream src(bytes.data(), bytes.size());
    r.read(src);
    ASSERT_FALSE(src.failed());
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
    const auto board = makeBoard(4, 4);
    eTile& t = *board->tileAtCell(1, 2);
    createBanner(0, &t, board.get(), 4);
    createBanner(0, &t, board.get(), 11);
    createBanner(0, board->tileAtCell(0, 0), board.get(), 13);
    board->assignIoIds();
    const auto bytes = tileBytes(t);
    ASSERT_EQ(bytes.size(), 19u + 2 * 8);
    EXPECT_EQ(bytes[18], 2);
    const std::vector<uint8_t> markers(bytes.begin() + 19, bytes.end());
    EXPECT_EQ(markers, (std::vector<uint8_t>{4, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0}));

    const auto fresh = makeBoard(4, 4);
    eTile& r = *fresh->tileAtCell(1, 2);
    std::vector<uint8_t> input = bytes;
    // A reference to the second marker, read with the tile.
    input.insert(input.end(), {1, 0, 0, 0});
    eReadStream src(input.data(), input.size());
    r.read(src);
    eBanner* found = nullptr;
    src.readBannerRef(fresh.get(), [&](eBanner* b) { found = b; });
    ASSERT_FALSE(src.failed());
    src.handleFixups();
    ASSERT_EQ(r.banners().size(), 2u);
    EXPECT_EQ(r.banners()[0]->type(), 4);
    EXPECT_EQ(r.banners()[0]->ioId(), 0);
    EXPECT_EQ(r.banners()[1]->type(), 11);
    EXPECT_EQ(r.banners()[1]->ioId(), 1);
    EXPECT_EQ(r.banners()[1]->tile(), &r);
    EXPECT_EQ(fresh->banners().size(), 2u);
    EXPECT_EQ(found, r.banners()[1].get());
}

TEST(TileRecord, DamagedRecordsFailCleanly) {
    const auto board = makeBoard(4, 4);
    eTile& t = *board->tileAtCell(1, 1);
    createBanner(0, &t, board.get(), 5);
    board->assignIoIds();
    const auto good = tileBytes(t);
    ASSERT_EQ(good.size(), 27u);

    std::vector<std::vector<uint8_t>> inputs;
    // Marker types that name nothing yet or never: spawners, 10, beyond 13.
    for(const uint8_t type : {0, 1, 3, 7, 10, 14, 0xff}) {
        auto bad = good;
        bad[19] = type;
        bad[20] = type == 0xff ? 0xff : 0;
        bad[21] = bad[20];
        bad[22] = bad[20];
        inputs.push_back(bad);
    }
    // Truncated inside the base part, the tile part and the markers.
    for(const size_t n : {3u, 15u, 24u}) {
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
    t.setScrub(0.7);
    t.read(src);
    ASSERT_FALSE(src.failed());
    EXPECT_EQ(t.scrub(), 0.f);
    EXPECT_EQ(t.scrubLevel(4), 0);
}

TEST(TileRecord, ScrubFarOutsideItsRangeIsClampedAsTheSetterClamps) {
    const auto board = makeBoard(2, 2);
    eTile& t = *board->tileAtCell(0, 0);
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
    const auto board = makeBoard(2, 2);
    eTile* const t = board->tileAtCell(0, 0);
    for(const int type : {2, 4, 5, 6, 8, 9, 11, 12, 13}) {
        const auto b = createBanner(type + 100, t, board.get(), type);
        ASSERT_TRUE(b) << type;
        EXPECT_EQ(b->type(), type);
        EXPECT_EQ(b->ioId(), type + 100);
        EXPECT_EQ(b->board(), board.get());
    }
    EXPECT_EQ(t->banners().size(), 9u);
    EXPECT_EQ(board->banners().size(), 9u);
    for(const int type : {-1, 0, 1, 3, 7, 10, 14}) {
        EXPECT_FALSE(createBanner(1, t, board.get(), type)) << type;
    }
    EXPECT_EQ(t->banners().size(), 9u);
    EXPECT_EQ(board->banners().size(), 9u);
}

TEST(TileRecord, AtMost255MarkersAreSaved) {
    const auto board = makeBoard(2, 2);
    eTile& t = *board->tileAtCell(0, 0);
    for(int i = 0; i < 256; i++) createBanner(i, &t, board.get(), 4);
    board->assignIoIds();
    const auto bytes = tileBytes(t);
    EXPECT_EQ(bytes[18], 255);
    EXPECT_EQ(bytes.size(), 19u + 255 * 8);

    const auto fresh = makeBoard(2, 2);
    eTile& r = *fresh->tileAtCell(0, 0);
    eReadStream src(bytes.data(), bytes.size());
    r.read(src);
    ASSERT_FALSE(src.failed());
    ASSERT_EQ(r.banners().size(), 255u);
    EXPECT_EQ(r.banners().back()->ioId(), 254);
}
