/*
 * Checks a binary reader against small files, along with a lookup from one number to another. The
 * byte strings are built in memory, written to a temporary folder and then opened by path, so each
 * write comes before its reader. The reads move a position and can clear the ok flag, which a
 * later seek does not set again. The version flags come from bytes at fixed offsets, looked at by
 * probeVersion.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/epaktables.h"
#include "import/qfile.h"
#include "support/tempprogramfolder.h"

namespace {

// An adventure file of size bytes, zero but for the bytes set.
std::string fileBytes(size_t size, std::initializer_list<std::pair<size_t, unsigned char>> set) {
    // Every index in set must be below size, since operator[] does not check it.
    std::string s(size, '\0');
    for(const auto& [at, value] : set) s[at] = static_cast<char>(value);
    return s;
}

TEST(QFile, OpensMeasuresAndReadsLittleEndianUntilTheEnd) {
    eTempProgramFolder folder;
    // The low byte comes first: 0x34, 0x12 reads as 0x1234. Five bytes are an odd count, so a
    // third 16-bit read finds half a value.
    folder.write("a.pak", fileBytes(5, {{0, 0x34}, {1, 0x12}, {2, 0xff}, {3, 0x01}, {4, 0x7f}}));
    QFile f(folder.root() + "a.pak");
    EXPECT_TRUE(f.ok);
    EXPECT_EQ(f.limit(), 5);
    EXPECT_FALSE(f.isVersion2);
    EXPECT_FALSE(f.isAtlantean);
    EXPECT_EQ(f.readU16(), 0x1234);
    EXPECT_EQ(f.readU16(), 0x01ff);
    // One byte left: consumed, ok cleared, 0; later reads give 0 at once.
    EXPECT_EQ(f.readU16(), 0);
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.readU8(), 0) << "the byte was consumed";
    f.seek(0);
    EXPECT_EQ(f.readU16(), 0) << "ok stays clear";
    EXPECT_EQ(f.readU8(), 0x34) << "a seek moves the reader whatever ok is";

    // A seek past the end leaves no bytes to read.
    QFile past(folder.root() + "a.pak");
    past.seek(100);
    EXPECT_EQ(past.readU16(), 0);
    EXPECT_FALSE(past.ok);

    // A file that does not open reads as empty.
    QFile missing(folder.root() + "none.pak");
    EXPECT_TRUE(missing.fail());
    EXPECT_EQ(missing.readU16(), 0);
    EXPECT_EQ(missing.readU8(), 0);
    EXPECT_FALSE(missing.ok);
    missing.probeVersion();
    EXPECT_FALSE(missing.isVersion2);
}

TEST(QFile, ProbeTellsVersionAndCulture) {
    eTempProgramFolder folder;
    struct eCase {
        const char* name;
        std::string bytes;
        bool ok;
        bool version2;
        bool atlantean;
    };
    // Index 39165 exists from a size of 39166 on, hence the two sizes. The version1 case also sets
    // byte 7788, to show that it counts for nothing unless the version byte is 0xff.
    const std::vector<eCase> cases = {
        {"empty", "", false, false, false},
        // Shorter than the version byte: the failed read clears ok.
        {"short", fileBytes(39165, {{7788, 1}}), false, false, false},
        {"version1", fileBytes(39166, {{39165, 0xfe}, {7788, 1}}), true, false, false},
        {"greek", fileBytes(39166, {{39165, 0xff}}), true, true, false},
        {"atlantean", fileBytes(39166, {{39165, 0xff}, {7788, 3}}), true, true, true},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(std::string(c.name) + ".pak", c.bytes);
        QFile f(folder.root() + c.name + ".pak");
        f.probeVersion();
        EXPECT_EQ(f.ok, c.ok);
        EXPECT_EQ(f.isVersion2, c.version2);
        EXPECT_EQ(f.isAtlantean, c.atlantean);
    }
}

TEST(PakTables, CampaignHeaderIds) {
    const std::pair<int, int> table[] = {{2, 6},   {3, 1},   {4, 11},  {5, 9},  {6, 10},
                                         {7, 3},   {9, 12},  {10, 13}, {11, 14}, {12, 15},
                                         {13, 16}, {14, 4}};
    for(const auto& [byte, id] : table) EXPECT_EQ(pakCampaignHeaderId(byte), id) << byte;
    // 1 and 15 lie just outside the mapped range of 2 to 14, and 8 is the gap within it.
    for(const int other : {-1, 0, 1, 8, 15, 16, 255, 256}) {
        EXPECT_EQ(pakCampaignHeaderId(other), 0) << other;
    }
}

} // namespace
