#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/etileintlistmap.h"
#include "board/ewritestream.h"
#include "support/charactertestutil.h"

namespace {
using eModel = std::map<eTile*, std::vector<int>>;

std::vector<char> bytesOf(const eTileIntListMap& map) {
    std::vector<char> data(1 << 20);
    eWriteStream dst(data.data(), data.size());
    dst.writeTileIntListMap(map);
    EXPECT_FALSE(dst.failed());
    data.resize(dst.length());
    return data;
}

// The saved form written from an ordered map, entry by entry with the
// stream's own tile and int writers.
std::vector<char> bytesOf(const eModel& model) {
    std::vector<char> data(1 << 20);
    eWriteStream dst(data.data(), data.size());
    dst.writeInt(static_cast<int32_t>(model.size()));
    for(const auto& [tile, values] : model) {
        dst.writeTile(tile);
        dst.writeInt(static_cast<int32_t>(values.size()));
        for(const int v : values) dst.writeInt(v);
    }
    data.resize(dst.length());
    return data;
}

std::vector<int32_t> recordOf(const eTileIntListMap& map) {
    std::vector<int32_t> ints;
    eWriteStream dst(nullptr, 0);
    dst.setIntRecord(&ints);
    dst.writeTileIntListMap(map);
    return ints;
}

void expectSame(const eTileIntListMap& map, const eModel& model, const char* when) {
    ASSERT_EQ(map.size(), model.size()) << when;
    for(const auto& [tile, values] : model) {
        const eTileIntList* const l = map.find(tile);
        ASSERT_NE(l, nullptr) << when;
        EXPECT_EQ(*l, values) << when;
    }
}
}

// Random edits of every kind, the table growing many times over, against
// an ordered map: same lists, and the same bytes in the same order.
TEST(TileIntListMapTable, MatchesAnOrderedMapAndItsSavedForm) {
    const auto board = makeCharacterTestBoard(40, 40);
    std::vector<eTile*> tiles;
    for(int c = 0; c < 40; c++) {
        for(int r = 0; r < 40; r++) tiles.push_back(board->tileAtCell(c, r));
    }
    std::mt19937 rng(7);
    const auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    eTileIntListMap map;
    eModel model;
    for(int i = 0; i < 6000; i++) {
        eTile* const t = tiles[pick(i < 3000 ? 300 : tiles.size())];
        switch(pick(4)) {
        case 0: { // a list of any length, the long ones off the table
            std::vector<int> values(pick(12));
            for(int& v : values) v = static_cast<int>(rng());
            map[t] = values;
            model[t] = values;
            break;
        }
        case 1: { // a stamp, as patrols make them
            const size_t d = pick(8);
            const int v = static_cast<int>(rng());
            map.eightOf(t)[d] = v;
            auto& m = model[t];
            m.resize(8, 0);
            m[d] = v;
            break;
        }
        case 2: // a lookup
            EXPECT_EQ(map.find(t) != nullptr, model.count(t) == 1);
            EXPECT_EQ(map.contains(t), model.count(t) == 1);
            break;
        default: // an entry made empty
            map[t];
            model[t];
            break;
        }
        if(i % 1000 == 999) expectSame(map, model, "while editing");
    }
    expectSame(map, model, "after editing");
    const auto order = map.inOrder();
    ASSERT_EQ(order.size(), model.size());
    auto m = model.begin();
    for(const auto& [tile, list] : order) {
        EXPECT_EQ(tile, m->first);
        EXPECT_EQ(*list, m->second);
        ++m;
    }

    const auto bytes = bytesOf(map);
    EXPECT_EQ(bytes, bytesOf(model));
    // The int record alone (the monthly checks) sees the same ints.
    std::vector<int32_t> expected;
    {
        std::vector<char> scratch(bytes.size());
        eWriteStream withBytes(scratch.data(), scratch.size());
        withBytes.setIntRecord(&expected);
        withBytes.writeTileIntListMap(map);
    }
    EXPECT_EQ(recordOf(map), expected);

    // Read back: equal, and written again byte for byte.
    eReadStream src(bytes.data(), bytes.size());
    const auto back = src.readTileIntListMap(board.get());
    ASSERT_FALSE(src.failed());
    EXPECT_EQ(*back, map);
    expectSame(*back, model, "read back");
    EXPECT_EQ(bytesOf(*back), bytes);

    // Copies are whole and independent, long lists included.
    const eTileIntListMap copy = map;
    EXPECT_EQ(copy, map);
    map.makeAllEight();
    for(auto& [tile, values] : model) values.resize(8, 0);
    expectSame(map, model, "made eight");
    EXPECT_EQ(bytesOf(copy), bytes);
    EXPECT_FALSE(copy == map);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(tiles[0]), nullptr);
    EXPECT_THROW((void)map.at(tiles[0]), std::out_of_range);
}

TEST(TileIntListMapTable, ListsKeepTheirLengthUntilMadeEight) {
    const auto board = makeCharacterTestBoard(4, 4);
    eTile* const t = board->tileAtCell(1, 1);
    struct eCase {
        std::vector<int> values;
        std::array<int, 8> eight;
    };
    const std::vector<eCase> cases = {
        {{}, {}},
        {{5, -6, 7}, {5, -6, 7, 0, 0, 0, 0, 0}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for(const auto& k : cases) {
        eTileIntListMap map;
        map[t] = k.values;
        const auto bytes = bytesOf(map);
        eReadStream src(bytes.data(), bytes.size());
        const auto back = src.readTileIntListMap(board.get());
        ASSERT_FALSE(src.failed());
        EXPECT_EQ(back->at(t), k.values);
        EXPECT_EQ(bytesOf(*back), bytes) << k.values.size();

        // Moved lists keep their values; the one moved from is empty.
        eTileIntList moved = std::move((*back)[t]);
        EXPECT_EQ(moved, k.values);
        EXPECT_TRUE((*back)[t].empty());
        (*back)[t] = moved;
        EXPECT_EQ(map.eightOf(t), k.eight) << k.values.size();
        EXPECT_EQ(map.at(t).size(), 8u);
        // A stamp past the old end reads back; the rest keep their values.
        map.eightOf(t)[7] = 99;
        std::array<int, 8> stamped = k.eight;
        stamped[7] = 99;
        EXPECT_EQ(map.eightOf(t), stamped);
        EXPECT_EQ(back->at(t), k.values);
    }
}
