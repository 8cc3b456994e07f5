/*
 * Checks that a tile pointer, saved as a flag and its coordinates, is looked up again through the
 * board on reading, and that coordinates without a tile give null but leave the stream usable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"

namespace {

TEST(StreamTiles, TileReferenceRoundTripsThroughTheBoard) {
    eGameBoard board(nullptr);
    board.resize(6, 12);
    eTile* const tile = tileAtXY(&board, 3, 2);
    ASSERT_NE(tile, nullptr);

    std::vector<uint8_t> buffer(64);
    eWriteStream w(buffer.data(), buffer.size());
    w.writeTile(tile);
    w.writeTile(nullptr);
    ASSERT_EQ(w.length(), 10u);
    // Flag 1, then x = 3 and y = 2 as four bytes each, lowest byte first; the null tile is the
    // last 0 alone, so 9 + 1 = 10 bytes.
    const std::vector<uint8_t> expected = {1, 3, 0, 0, 0, 2, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 10), expected);

    eReadStream r(buffer.data(), w.length());
    EXPECT_EQ(r.readTile(&board), tile);
    EXPECT_EQ(r.readTile(&board), nullptr);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.remaining(), 0);
}

TEST(StreamTiles, TileOutsideTheBoardReadsAsNullAndConsumesNineBytes) {
    eGameBoard board(nullptr);
    board.resize(4, 8);
    // Off the grid, and coordinates of a damaged file whose grid cell lies
    // beyond the range of int32.
    const std::vector<std::pair<int32_t, int32_t>> coords = {
        {100, 100}, {-1, -1}, {0, -5},
        {INT32_MAX, 1}, {INT32_MAX, INT32_MAX}, {INT32_MIN, -1}, {INT32_MIN, INT32_MIN},
        {1, INT32_MIN}, {-INT32_MAX, INT32_MAX}, {INT32_MAX, -INT32_MAX}};
    std::vector<uint8_t> buffer(128);
    eWriteStream w(buffer.data(), buffer.size());
    for(const auto& [x, y] : coords) {
        w.writeBool(true);
        w.writeInt(x);
        w.writeInt(y);
    }
    // A value behind the ten bad tiles shows that reading is still aligned after them: 10 * 9 + 4
    // = 94 bytes, within the buffer's 128.
    w.writeInt(1234);
    eReadStream r(buffer.data(), w.length());
    for(size_t i = 0; i < coords.size(); i++) {
        EXPECT_EQ(r.readTile(&board), nullptr) << i;
        EXPECT_EQ(r.position(), 9u * (i + 1));
    }
    int tail = 0;
    r.readInt(tail);
    EXPECT_EQ(tail, 1234);
    EXPECT_FALSE(r.failed());
}

}
