/*
 * Tests a record of which building types a player may build, driven by raw type numbers. A type
 * may depend on a flag, on a state, on a count for its kind or on a pyramid entry; allow and
 * setBuilt change these, and isAvailable reads them. The save tests write the record to a buffer
 * and read it back, and also edit the bytes by hand to pin the layout and the rejection of bad
 * counts. Pyramid entries are put in through read, so withPyramid builds the saved bytes for one.
 * The last test merges one record into another with takeFrom.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/eavailablebuildings.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"

namespace {

eBuildingType bt(int t) { return static_cast<eBuildingType>(t); }

TEST(AvailableBuildings, NewRecord) {
    const eAvailableBuildings a;
    EXPECT_FALSE(a.isAvailable(bt(3)));   // elite housing
    EXPECT_TRUE(a.isAvailable(bt(1)));    // road
    // These types are open without an allow call. The list includes 500 and -1, so a number the
    // record has no rule for counts as available.
    for(const int t : {0, 2, 4, 17, 35, 48, 56, 59, 62, 65, 75, 78, 95, 110,
                       114, 123, 124, 193, 500, -1}) {
        EXPECT_TRUE(a.isAvailable(bt(t))) << t;
    }
    // These start closed, and what opens them differs: a flag, a state of 1, a positive count or a
    // built sanctuary.
    for(const int t : {3, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                       31, 32, 33, 34, 49, 50, 51, 52, 53, 54, 55, 60, 61, 63,
                       64, 76, 77, 96, 109, 115, 122, 125, 126, 127, 190, 191,
                       192}) {
        EXPECT_FALSE(a.isAvailable(bt(t))) << t;
    }
    for(int g = 0; g < 14; g++) EXPECT_EQ(a.godMonumentCount(g), 0);
    EXPECT_TRUE(a.pyramidEntries().empty());
}

TEST(AvailableBuildings, FlagTable) {
    struct eCase { int flag; std::vector<int> types; };
    // The first type of a row is the one passed to allow, and the rest must open through the same
    // flag. Type 32 stands in two rows because either flag 4 or flag 5 opens it.
    const std::vector<eCase> cases = {
        {0, {3}}, {1, {24}}, {2, {25}}, {3, {26}}, {4, {22, 32}}, {5, {21, 32}},
        {6, {23, 33}}, {7, {31, 18}}, {8, {30, 19}}, {9, {28}}, {10, {29}},
        {11, {27}}, {12, {34, 20}}, {13, {51}}, {14, {52}}, {15, {49}},
        {16, {50}}, {17, {126}}, {18, {125}}, {19, {54}}, {20, {53}},
        {21, {55}}, {22, {64}}, {23, {61}}, {24, {63}}, {25, {60}},
        {26, {191, 192}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        eAvailableBuildings a;
        a.allow(bt(c.types[0]));
        for(int i = 0; i < 27; i++) EXPECT_EQ(a.flag(i), i == c.flag) << i;
        for(const int t : c.types) EXPECT_TRUE(a.isAvailable(bt(t))) << t;
        // Every listed type with a flag of its own holds it in that flag:
        // clearing it through the type clears that flag and no other.
        for(const int t : c.types) {
            bool* const f = a.flagOf(bt(t));
            // A follower may lack a flag of its own, as 18 does in row 7, and is then skipped. The
            // first type has no such excuse and fails the assertion below.
            if(t != c.types[0] && !f) continue;
            ASSERT_NE(f, nullptr) << t;
            EXPECT_TRUE(*f) << t;
            *f = false;
            for(int i = 0; i < 27; i++) EXPECT_FALSE(a.flag(i)) << t << " " << i;
            *f = true;
        }
    }
    eAvailableBuildings a;
    EXPECT_EQ(a.flagOf(bt(1)), nullptr);
    EXPECT_EQ(a.flagOf(bt(18)), nullptr);
    // The call changes nothing, as 18 opens through the flag of type 31 and has to be allowed by
    // way of that type.
    a.allow(bt(18));   // sheep has no flag of its own
    EXPECT_FALSE(a.isAvailable(bt(18)));
}

TEST(AvailableBuildings, PairedTypesFollowEachOther) {
    for(const bool on : {false, true}) {
        eAvailableBuildings a;
        if(on) {
            a.allow(bt(34));
            a.allow(bt(31));
        }
        EXPECT_EQ(a.isAvailable(bt(20)), a.isAvailable(bt(34)));
        EXPECT_EQ(a.isAvailable(bt(18)), a.isAvailable(bt(31)));
        // Ties the result to the setting, since the two comparisons above would also pass if the
        // types were closed in both rounds.
        EXPECT_EQ(a.isAvailable(bt(20)), on);
    }
}

TEST(AvailableBuildings, BuiltSanctuaryUnlocksProduction) {
    struct eCase { int sanctuary; std::vector<int> types; };
    // These types also have flags in the table above, but a built sanctuary opens them with no
    // flag set. Allowing the sanctuary is not enough: its state has to reach built. Type 32 opens
    // through either 100 or 103.
    for(const auto& c : {eCase{102, {24}}, eCase{106, {33}}, eCase{104, {51}},
                         eCase{105, {52}}, eCase{100, {53, 32}},
                         eCase{103, {54, 32}}}) {
        eAvailableBuildings a;
        for(const int t : c.types) EXPECT_FALSE(a.isAvailable(bt(t)));
        a.allow(bt(c.sanctuary));
        for(const int t : c.types) EXPECT_FALSE(a.isAvailable(bt(t)));
        a.setBuilt(bt(c.sanctuary));
        for(const int t : c.types) EXPECT_TRUE(a.isAvailable(bt(t))) << t;
    }
}

TEST(AvailableBuildings, SanctuaryAndHallStates) {
    // The numbers are the first and last of two ranges with a state, 96 to 109 and 115 to 122.
    // State 0 is not allowed, 1 is allowed and 2 is built.
    for(const int t : {96, 109, 115, 122}) {
        eAvailableBuildings a;
        a.allow(bt(t));
        // The second call must leave the state at 1: it is a state, not a count, and a 2 here
        // would mean built.
        a.allow(bt(t));
        ASSERT_NE(a.stateOf(bt(t)), nullptr);
        EXPECT_EQ(*a.stateOf(bt(t)), 1);
        EXPECT_TRUE(a.isAvailable(bt(t)));
        a.setBuilt(bt(t));
        EXPECT_EQ(*a.stateOf(bt(t)), 2);
        EXPECT_FALSE(a.isAvailable(bt(t)));
        // Allowing again must not turn a built one back to 1, or it could be placed a second time.
        a.allow(bt(t));
        EXPECT_EQ(*a.stateOf(bt(t)), 2);
        // The board turns a destroyed one back to allowed.
        *a.stateOf(bt(t)) = 1;
        EXPECT_TRUE(a.isAvailable(bt(t)));
    }
    eAvailableBuildings a;
    EXPECT_EQ(a.stateOf(bt(110)), nullptr);
    EXPECT_EQ(a.stateOf(bt(95)), nullptr);
}

TEST(AvailableBuildings, Monuments) {
    eAvailableBuildings a;
    a.allow(bt(76), 3);
    a.allow(bt(76), 3);
    a.setBuilt(bt(76), 3);
    // Unlike the states, monuments are counted for each kind: two allows and one built leave 1.
    // The third setBuilt finds 0 and must not take the count below it.
    EXPECT_EQ(a.commemorativeCount(3), 1);
    EXPECT_TRUE(a.isAvailable(bt(76), 3));
    a.setBuilt(bt(76), 3);
    a.setBuilt(bt(76), 3);
    EXPECT_EQ(a.commemorativeCount(3), 0);
    EXPECT_FALSE(a.isAvailable(bt(76), 3));
    // Commemorative kinds run from 0 to 8. A kind outside them, 9 or -1, reports available here,
    // whereas type 77 reports unavailable for kind 20 further down.
    EXPECT_TRUE(a.isAvailable(bt(76), 9));
    EXPECT_TRUE(a.isAvailable(bt(76), -1));
    a.allow(bt(76), 9);   // no such kind: nothing changes

    a.allow(bt(77), 5);
    EXPECT_TRUE(a.isAvailable(bt(77), 5));
    EXPECT_FALSE(a.isAvailable(bt(77), 6));
    a.setBuilt(bt(77), 5);
    a.setBuilt(bt(77), 5);
    EXPECT_EQ(a.godMonumentCount(5), 0);
    EXPECT_FALSE(a.isAvailable(bt(77), 5));
    EXPECT_FALSE(a.isAvailable(bt(77), 20));
}

TEST(AvailableBuildings, Pyramids) {
    eAvailableBuildings a;
    EXPECT_FALSE(a.isAvailable(bt(130)));
    a.allow(bt(130));
    // Neither allow nor setBuilt creates an entry for a pyramid, so both calls leave the type
    // closed and the list empty.
    EXPECT_FALSE(a.isAvailable(bt(130)));
    a.setBuilt(bt(130));
    EXPECT_TRUE(a.pyramidEntries().empty());
}

std::vector<uint8_t> save(const eAvailableBuildings& a) {
    // A record without pyramids takes 210 bytes. An entry adds 12 bytes and one for each of its
    // flags, so the small entries used here fit with room to spare.
    std::vector<uint8_t> buffer(1000);
    eWriteStream w(buffer.data(), buffer.size());
    a.write(w);
    EXPECT_FALSE(w.failed());
    buffer.resize(w.length());
    return buffer;
}

// A record with a pyramid entry, made by reading the saved form of one.
eAvailableBuildings withPyramid(int type, int state, std::vector<bool> flags) {
    eAvailableBuildings empty;
    std::vector<uint8_t> bytes = save(empty);
    // The saved form ends with the int32 pyramid count, 0 for an empty record. It is cut off so
    // that a count of 1 and the entry can take its place.
    bytes.resize(bytes.size() - 4);
    const auto put = [&bytes](int32_t v) {
        // Writes the lowest byte first, as the stream expects: 140 becomes 8C 00 00 00 in hex.
        for(int i = 0; i < 4; i++) bytes.push_back(static_cast<uint8_t>(v >> (8*i)));
    };
    put(1);
    put(type);
    put(state);
    put(static_cast<int32_t>(flags.size()));
    for(const bool b : flags) bytes.push_back(b ? 1 : 0);
    eAvailableBuildings a;
    eReadStream r(bytes.data(), bytes.size());
    a.read(r);
    EXPECT_FALSE(r.failed());
    return a;
}

TEST(AvailableBuildingsSave, LayoutAndFlagOrder) {
    eAvailableBuildings a;
    a.setFlag(17, true);   // written at position 17 (after flag 18)
    a.setFlag(12, true);   // not written
    a.allow(bt(97));
    a.allow(bt(76), 8);
    a.allow(bt(77), 13);
    const auto bytes = save(a);
    // 26 flag bytes, then int32 values: 22 states, 9 commemorative counts, 14 god counts and the
    // pyramid count, 210 bytes in all. The 22 states are 14 for types 96 to 109 and 8 for 115 to
    // 122.
    ASSERT_EQ(bytes.size(), 26u + 4u * (22 + 9 + 14 + 1));
    // Flag 17 is the 18th byte; flag 12 is not saved.
    for(int i = 0; i < 26; i++) EXPECT_EQ(bytes[i], i == 17 ? 1 : 0) << i;
    // The same record is reused, so flag 17 has to be cleared before 18 is tested alone. Flag 12
    // stays set through the three saves and still shows up in no byte.
    a.setFlag(17, false);
    a.setFlag(18, true);
    const auto bytes2 = save(a);
    // Flag 18 is saved before flag 17.
    for(int i = 0; i < 26; i++) EXPECT_EQ(bytes2[i], i == 16 ? 1 : 0) << i;
    a.setFlag(18, false);
    a.setFlag(26, true);
    a.setFlag(13, true);
    const auto bytes3 = save(a);
    EXPECT_EQ(bytes3[25], 1);
    // With flag 12 left out, flag 13 moves down to byte 12, and the last flag, 26, lands in byte
    // 25.
    EXPECT_EQ(bytes3[12], 1);
    const auto intAt = [&bytes](size_t offset) {
        return int(bytes[offset]) | int(bytes[offset + 1]) << 8 |
               int(bytes[offset + 2]) << 16 | int(bytes[offset + 3]) << 24;
    };
    // The states start with type 96 at index 0, so 97 is index 1, at byte 30. The later offsets
    // add the 22 states and then the 9 commemorative counts.
    EXPECT_EQ(intAt(26 + 4*1), 1);                // state of type 97
    EXPECT_EQ(intAt(26 + 4*22 + 4*8), 1);         // commemorative kind 8
    EXPECT_EQ(intAt(26 + 4*31 + 4*13), 1);        // god 13
    EXPECT_EQ(intAt(26 + 4*45), 0);               // no pyramid entries
}

TEST(AvailableBuildingsSave, EveryFlagButTwelveRoundTrips) {
    for(int f = 0; f < 27; f++) {
        eAvailableBuildings a;
        a.setFlag(f, true);
        const auto bytes = save(a);
        eAvailableBuildings b;
        eReadStream r(bytes.data(), bytes.size());
        b.read(r);
        for(int i = 0; i < 27; i++) {
            // When f is 12 the right side is false for every i, so the copy must come back with no
            // flag set.
            EXPECT_EQ(b.flag(i), i == f && f != 12) << f << " " << i;
        }
    }
}

TEST(AvailableBuildingsSave, FlagTwelveKeepsTheReadersValue) {
    eAvailableBuildings a;
    a.setFlag(12, true);
    const auto bytes = save(a);
    eAvailableBuildings clear;
    eReadStream r1(bytes.data(), bytes.size());
    clear.read(r1);
    EXPECT_FALSE(clear.flag(12));
    eAvailableBuildings set;
    set.setFlag(12, true);
    eAvailableBuildings b;
    const auto bytes2 = save(b);
    // The other direction: the saved record has flag 12 clear, and reading it must leave the set
    // flag alone.
    eReadStream r2(bytes2.data(), bytes2.size());
    set.read(r2);
    EXPECT_TRUE(set.flag(12));
}

TEST(AvailableBuildingsSave, FullRecordRoundTrips) {
    eAvailableBuildings a = withPyramid(140, 1, {true, false, true});
    a.allow(bt(3));
    a.allow(bt(96));
    a.setBuilt(bt(96));
    a.allow(bt(120));
    a.allow(bt(76), 0);
    a.allow(bt(77), 2);
    a.allow(bt(77), 2);
    const auto bytes = save(a);
    eAvailableBuildings b;
    eReadStream r(bytes.data(), bytes.size());
    b.read(r);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.remaining(), 0);
    // Saving the copy again compares the whole saved form at once, including values the checks
    // below don't look at.
    EXPECT_EQ(save(b), bytes);
    EXPECT_TRUE(b.isAvailable(bt(140)));
    EXPECT_EQ(b.pyramidEntries().at(bt(140)).flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(b.godMonumentCount(2), 2);
    EXPECT_EQ(*b.stateOf(bt(96)), 2);
    EXPECT_EQ(*b.stateOf(bt(120)), 1);
}

TEST(AvailableBuildingsSave, PyramidFlagsAreAppendedOnRead) {
    eAvailableBuildings a = withPyramid(150, 1, {true});
    const auto bytes = save(a);
    eReadStream r(bytes.data(), bytes.size());
    // Reading into a record that already has the entry adds the saved flags to its own, {true} and
    // {true} giving two. A load meant to match the saved data therefore needs a fresh record.
    a.read(r);
    EXPECT_EQ(a.pyramidEntries().at(bt(150)).flags, (std::vector<bool>{true, true}));
    a.setBuilt(bt(150));
    EXPECT_FALSE(a.isAvailable(bt(150)));
    EXPECT_EQ(a.pyramidEntries().at(bt(150)).state, 2);
}

TEST(AvailableBuildingsSave, CorruptPyramidCountsFail) {
    eAvailableBuildings empty;
    // A negative count, a huge one, and a plausible 2 with no entry behind it: each must fail the
    // stream and leave no entry.
    for(const int32_t count : {-1, 1000000, 2}) {
        std::vector<uint8_t> bytes = save(empty);
        bytes.resize(bytes.size() - 4);
        for(int i = 0; i < 4; i++) bytes.push_back(static_cast<uint8_t>(count >> (8*i)));
        eAvailableBuildings a;
        eReadStream r(bytes.data(), bytes.size());
        testing::internal::CaptureStdout();
        a.read(r);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(r.failed()) << count;
        EXPECT_TRUE(a.pyramidEntries().empty());
    }
    // An entry whose boolean count runs past the input.
    std::vector<uint8_t> bytes = save(empty);
    bytes.resize(bytes.size() - 4);
    // One entry of type 130 and state 1 that claims 0x7fffffff booleans, with no byte after the
    // claim.
    for(const int32_t v : {1, 130, 1, 0x7fffffff}) {
        for(int i = 0; i < 4; i++) bytes.push_back(static_cast<uint8_t>(v >> (8*i)));
    }
    eAvailableBuildings a;
    eReadStream r(bytes.data(), bytes.size());
    testing::internal::CaptureStdout();
    a.read(r);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(r.failed());
}

TEST(AvailableBuildingsSave, MonumentCountsOutsideTheirRangeFailNamingTheField) {
    eAvailableBuildings empty;
    const std::vector<uint8_t> plain = save(empty);
    // The nine commemorative counts, then the fourteen god-monument counts,
    // end before the int32 pyramid count.
    const size_t godAt = plain.size() - 4 - 14 * 4;
    const size_t commemorativeAt = godAt - 9 * 4;
    struct eCase {
        size_t at;
        int32_t count;
        const char* field;
    };
    // The rows hit the first and last slot of both count blocks. The final two fix the limit for
    // god counts: 10001 fails and 10000 is accepted. A null field marks the row that must succeed.
    const eCase cases[] = {
        {commemorativeAt, INT32_MAX, "commemorative count"},
        {commemorativeAt + 8 * 4, -1, "commemorative count"},
        {godAt, INT32_MAX, "god monument count"},
        {godAt + 13 * 4, 10001, "god monument count"},
        {godAt + 4, 10000, nullptr},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(k.count);
        std::vector<uint8_t> bytes = plain;
        for(int i = 0; i < 4; i++) bytes[k.at + i] = static_cast<uint8_t>(k.count >> (8*i));
        eAvailableBuildings a;
        eReadStream r(bytes.data(), bytes.size());
        testing::internal::CaptureStdout();
        a.read(r);
        testing::internal::GetCapturedStdout();
        if(!k.field) {
            EXPECT_FALSE(r.failed()) << r.error();
            // The accepted row writes at godAt + 4, the second slot, hence kind 1.
            EXPECT_EQ(a.godMonumentCount(1), k.count);
            continue;
        }
        EXPECT_TRUE(r.failed());
        EXPECT_NE(r.error().find(k.field), std::string::npos) << r.error();
    }
    // Allowing more never overflows a count.
    eAvailableBuildings a;
    std::vector<uint8_t> bytes = plain;
    for(int i = 0; i < 4; i++) bytes[godAt + 4 + i] = static_cast<uint8_t>(10000 >> (8*i));
    eReadStream r(bytes.data(), bytes.size());
    a.read(r);
    for(int i = 0; i < 3; i++) a.allow(bt(77), 1);
    // The limit of 10000 applies when reading, not to allow, so three more calls give 10003. That
    // limit leaves a wide margin below the int32 maximum.
    EXPECT_EQ(a.godMonumentCount(1), 10003);
}

TEST(AvailableBuildings, TakeFrom) {
    eAvailableBuildings other = withPyramid(140, 1, {true});
    other.allow(bt(3));
    other.allow(bt(97));
    other.allow(bt(98));
    other.allow(bt(116));
    other.allow(bt(76), 1);
    other.allow(bt(77), 1);

    eAvailableBuildings mine = withPyramid(140, 0, {false, false});
    mine.setFlag(5, true);
    // Works without an allow before it: the state goes straight from 0 to 2.
    mine.setBuilt(bt(98));
    mine.takeFrom(other);

    EXPECT_TRUE(mine.flag(0));
    EXPECT_FALSE(mine.flag(5));                   // all flags are copied
    EXPECT_EQ(*mine.stateOf(bt(97)), 1);
    EXPECT_EQ(*mine.stateOf(bt(98)), 2);          // built stays built
    EXPECT_EQ(*mine.stateOf(bt(116)), 0);         // halls are not merged
    EXPECT_EQ(mine.commemorativeCount(1), 0);     // nor monuments
    EXPECT_EQ(mine.godMonumentCount(1), 0);
    EXPECT_EQ(mine.pyramidEntries().at(bt(140)).state, 1);
    // The flags are replaced as a whole, so two entries become one, unlike read, which appends.
    EXPECT_EQ(mine.pyramidEntries().at(bt(140)).flags, std::vector<bool>{true});

    eAvailableBuildings built = withPyramid(140, 2, {false});
    built.takeFrom(other);
    // An entry already built keeps both its state and its own flags, even though the other record
    // holds the same pyramid as allowed.
    EXPECT_EQ(built.pyramidEntries().at(bt(140)).state, 2);
    EXPECT_EQ(built.pyramidEntries().at(bt(140)).flags, std::vector<bool>{false});
}

}
