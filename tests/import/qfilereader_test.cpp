/*
 * Tests the reader's position and ok flag together, call by call, on files made from byte vectors.
 * Most tests fill the bytes so that a value tells where it was read, then seek, call one method
 * and compare the result, the flag and the position left behind. Some methods do nothing once ok
 * is clear while others go on, so the order of calls within a test matters. The later tests cover
 * the tag search, the version probe, the raw grids and the list of map offsets.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/qfile.h"
#include "support/pakfixtures.h"

namespace {
ePakBytes bytesOf(std::initializer_list<int> values) {
    ePakBytes b;
    for(const int v : values) b.push_back(static_cast<uint8_t>(v));
    return b;
}

// Needs four bytes from at on. A search that finds this tag leaves the reader at at + 4, just
// after the S.
void putTag(ePakBytes& bytes, size_t at) {
    bytes[at] = 'M';
    bytes[at + 1] = 'A';
    bytes[at + 2] = 'P';
    bytes[at + 3] = 'S';
}
}

TEST(QFileTest, ReadsLittleEndianValues) {
    // The values take 2 + 4 + 2 + 2 + 1 = 11 bytes. The pair 0xfe, 0xff is 0xfffe, which is -2
    // when signed, and 0x01, 0x80 is 0x8001, which is -32767.
    const ePakTempFile file(bytesOf({0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xfe, 0xff, 0x01, 0x80, 0xab}));
    QFile f(file.path());
    ASSERT_FALSE(f.fail());
    EXPECT_EQ(f.limit(), 11);
    EXPECT_EQ(f.readU16(), 0x1234);
    EXPECT_EQ(f.readI32(), 0x12345678);
    EXPECT_EQ(f.readI16(), -2);
    EXPECT_EQ(f.readI16(), static_cast<int16_t>(0x8001));
    EXPECT_EQ(f.readU8(), 0xab);
    EXPECT_TRUE(f.ok);
    // Standing at the end is no failure: ok stays set until a read asks for a byte that is not
    // there.
    EXPECT_TRUE(f.atEnd());
    EXPECT_EQ(f.readU8(), 0);
    EXPECT_FALSE(f.ok);
}

TEST(QFileTest, ShortReadsConsumeWhatIsLeftAndClearOk) {
    const struct {
        const char* what;
        int left;
        // A plain function pointer is enough because the lambdas capture nothing; each widens its
        // result to int so that one table holds all the widths.
        int (*read)(QFile&);
        int64_t after;
    } cases[] = {
        {"u16 with 1 byte", 1, [](QFile& f) { return int(f.readU16()); }, 5},
        {"i32 with 3 bytes", 3, [](QFile& f) { return int(f.readI32()); }, 5},
        {"i16 with 1 byte", 1, [](QFile& f) { return int(f.readI16()); }, 5},
        {"u8 at the end", 0, [](QFile& f) { return int(f.readU8()); }, 5},
    };
    const ePakTempFile file(bytesOf({9, 9, 9, 9, 9}));
    for(const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(file.path());
        // Leaves exactly c.left bytes: with 3 left the reader starts at 2, and the failed 32-bit
        // read still takes it to 5.
        f.seek(5 - c.left);
        // The bytes are all 9, so a result put together from the part that was there would not be
        // 0.
        EXPECT_EQ(c.read(f), 0);
        EXPECT_FALSE(f.ok);
        EXPECT_EQ(f.position(), c.after);
        // A following byte read at the end gives 0 too.
        EXPECT_EQ(f.readU8(), 0);
    }
}

TEST(QFileTest, OnceOkIsClearSomeReadsStopAndOthersGoOn) {
    ePakBytes bytes(64, 0);
    // The byte at i holds i + 1, so a value read back gives its own position: 11 means it came
    // from 10.
    for(size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<uint8_t>(i + 1);
    putTag(bytes, 40);
    const ePakTempFile file(bytes);
    QFile f(file.path());
    f.seek(64);
    // Reading at the end is what clears ok; the seek before it does not.
    f.readU8();
    ASSERT_FALSE(f.ok);

    // These return nothing and leave the reader where it is.
    f.seek(10);
    EXPECT_EQ(f.readU16(), 0);
    EXPECT_EQ(f.readI32(), 0);
    f.skip(4);
    f.skipBlock();
    EXPECT_EQ(f.readRawGrid(), nullptr);
    EXPECT_EQ(f.readCompressedGrid(), nullptr);
    EXPECT_EQ(f.readCompressedIntGrid(), nullptr);
    EXPECT_TRUE(f.readCompressedBytes().empty());
    EXPECT_EQ(f.position(), 10);

    // These go on working on the stream.
    EXPECT_EQ(f.readU8(), 11);
    // The byte read moved the reader to 11, where 12 and 13 lie. Unlike readU16, readI16 does not
    // stop on a clear ok.
    EXPECT_EQ(f.readI16(), 12 | (13 << 8));
    uint8_t buffer[4];
    // The three bytes read since 10 put the reader at 13, so the buffer starts with 14.
    EXPECT_EQ(f.readUpTo(buffer, 4), 4);
    EXPECT_EQ(buffer[0], 14);
    EXPECT_FALSE(f.atEnd());
    EXPECT_TRUE(f.findTag("MAPS"));
    EXPECT_EQ(f.position(), 44);
    f.seek(62);
    // From 62 there are two bytes left of 64, and the count returned says how much of the buffer
    // was filled.
    EXPECT_EQ(f.readUpTo(buffer, 4), 2);
    EXPECT_TRUE(f.atEnd());
    EXPECT_FALSE(f.ok);
}

TEST(QFileTest, SkipsStayInsideTheFile) {
    ePakBytes bytes(32, 0);
    // A block is a 32-bit length followed by that many bytes: 4 + 8 takes the reader from 0 to 12.
    bytes[0] = 8; // a block of 8 bytes at 0
    bytes[12] = 0xf0; bytes[13] = 0xff; bytes[14] = 0xff; bytes[15] = 0xff; // a block of -16
    bytes[16] = 100; // a block past the end
    const ePakTempFile file(bytes);
    // Offset 32 is the last place a skip may reach: 4 + 28 is accepted, 4 + 29 is refused without
    // moving. A refused block has already had its length read, so the reader ends 4 bytes on, at
    // 16 or 20.
    const struct {
        const char* what;
        int64_t at;
        void (*move)(QFile&);
        bool ok;
        int64_t after;
    } cases[] = {
        {"skip to the end", 4, [](QFile& f) { f.skip(28); }, true, 32},
        {"skip 0", 4, [](QFile& f) { f.skip(0); }, true, 4},
        {"skip back", 4, [](QFile& f) { f.skip(-2); }, false, 4},
        {"skip past the end", 4, [](QFile& f) { f.skip(29); }, false, 4},
        {"block", 0, [](QFile& f) { f.skipBlock(); }, true, 12},
        {"block of a negative length", 12, [](QFile& f) { f.skipBlock(); }, false, 16},
        {"block past the end", 16, [](QFile& f) { f.skipBlock(); }, false, 20},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(file.path());
        f.seek(c.at);
        c.move(f);
        EXPECT_EQ(f.ok, c.ok);
        EXPECT_EQ(f.position(), c.after);
    }
}

TEST(QFileTest, AFileThatDidNotOpenReadsZero) {
    QFile f("/nonexistent/folder/adventure.pak");
    EXPECT_TRUE(f.fail());
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.limit(), 0);
    EXPECT_TRUE(f.atEnd());
    EXPECT_EQ(f.readU8(), 0);
    EXPECT_FALSE(f.findTag("MAPS"));
    f.probeVersion();
    EXPECT_FALSE(f.isVersion2);
    EXPECT_FALSE(f.isAtlantean);
}

TEST(QFileTest, FindTagAcrossChunksAndInTurn) {
    // Tags at 100, across the first two 16,384-byte chunks (it begins in
    // the first chunk's last three bytes) and in the third chunk.
    ePakBytes bytes(40000, 'x');
    putTag(bytes, 100);
    putTag(bytes, 16382);
    putTag(bytes, 32766);
    const ePakTempFile file(bytes);
    QFile f(file.path());
    std::vector<int64_t> found;
    while(f.findTag("MAPS")) found.push_back(f.position());
    // Each position is the tag's start plus 4, as in 16382 + 4 = 16386. Since the reader stands
    // after the tag found, the next search cannot find it again and the loop ends.
    EXPECT_EQ(found, (std::vector<int64_t>{104, 16386, 32770}));
    // The failed search leaves the reader where it began.
    EXPECT_EQ(f.position(), 32770);
    EXPECT_TRUE(f.ok);

    // Each of the three last places of the first chunk.
    for(const size_t at : {16381u, 16382u, 16383u}) {
        // The first chunk holds 0 to 16383. A tag at 16381 has its S in the next chunk, and one at
        // 16383 has just its M in the first.
        ePakBytes b(20000, 0);
        putTag(b, at);
        const ePakTempFile one(b);
        QFile g(one.path());
        EXPECT_TRUE(g.findTag("MAPS")) << at;
        EXPECT_EQ(g.position(), static_cast<int64_t>(at) + 4);
    }
}

TEST(QFileTest, FindTagWithoutAMatch) {
    // Filling with M makes nearly every place look like the start of a tag.
    ePakBytes bytes(20000, 'M');
    putTag(bytes, 5);
    bytes[8] = 'X'; // "MAPX": almost
    bytes[19998] = 'M'; bytes[19999] = 'A'; // the tag cut by the end
    const ePakTempFile file(bytes);
    QFile f(file.path());
    f.seek(3);
    EXPECT_FALSE(f.findTag("MAPS"));
    EXPECT_EQ(f.position(), 3);
    f.seek(20000);
    EXPECT_FALSE(f.findTag("MAPS"));
    EXPECT_EQ(f.position(), 20000);
    EXPECT_TRUE(f.ok);
    // A tag whose bytes repeat.
    bytes.assign(100, 'a');
    // The match starts at 57 and ends at 61. A search that went on four bytes after each mismatch
    // would step from 56 to 60 and miss it.
    bytes[60] = 'b';
    const ePakTempFile repeat(bytes);
    QFile g(repeat.path());
    EXPECT_TRUE(g.findTag("aaab"));
    EXPECT_EQ(g.position(), 61);
}

TEST(QFileTest, ProbeVersionAndCulture) {
    const struct {
        const char* what;
        size_t size;
        // -1 stands for a file too short to have this byte, so nothing is written there.
        int at39165;
        int at7788;
        bool version2;
        bool atlantean;
        bool ok;
    } cases[] = {
        {"too short", 39165, -1, 1, false, false, false},
        {"version 1", 39166, 0xfe, 1, false, false, true},
        {"greek version 2", 39166, 0xff, 0, true, false, true},
        {"atlantean", 40000, 0xff, 3, true, true, true},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ePakBytes bytes(c.size, 0);
        if(c.at39165 >= 0) bytes[39165] = static_cast<uint8_t>(c.at39165);
        bytes[7788] = static_cast<uint8_t>(c.at7788);
        const ePakTempFile file(bytes);
        QFile f(file.path());
        f.probeVersion();
        EXPECT_EQ(f.isVersion2, c.version2);
        EXPECT_EQ(f.isAtlantean, c.atlantean);
        EXPECT_EQ(f.ok, c.ok);
    }
}

TEST(QFileTest, RawGridCutShortByTheEnd) {
    ePakBytes bytes(1000, 0);
    // Bytes 900 to 999 hold 1 to 100, less than half of one 228-byte row.
    for(size_t i = 900; i < 1000; i++) bytes[i] = static_cast<uint8_t>(i - 899);
    const ePakTempFile file(bytes);
    QFile f(file.path());
    f.seek(900);
    const auto grid = f.readRawGrid();
    // A grid comes back even though the read was cut short, so a caller has to look at ok as well
    // as the pointer. Cells without a byte in the file hold 0.
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(grid->width(), 228);
    EXPECT_EQ(grid->height(), 228);
    EXPECT_EQ(grid->byteAt(0, 0), 1);
    EXPECT_EQ(grid->byteAt(99, 0), 100);
    EXPECT_EQ(grid->byteAt(100, 0), 0);
    EXPECT_EQ(grid->byteAt(0, 1), 0);
    // Column 228 is one past the last; cells outside the grid read as 0 too.
    EXPECT_EQ(grid->byteAt(228, 0), 0);
    EXPECT_EQ(grid->byteAt(0, -1), 0);
    EXPECT_EQ(grid->intAt(-1, 0), 0);

    QFile g(file.path());
    g.seek(1000);
    // With no byte left at all there is no grid, unlike the partly filled one above.
    EXPECT_EQ(g.readRawGrid(), nullptr);
    EXPECT_FALSE(g.ok);
}

TEST(QFileTest, RawGridIsReadRowAfterRow) {
    // One byte more than the grid needs, so the final position shows that the read stops at 51,984
    // and not at the end of the file.
    ePakBytes bytes(228 * 228 + 1);
    for(size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<uint8_t>(i % 251);
    const ePakTempFile file(bytes);
    QFile f(file.path());
    const auto grid = f.readRawGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(f.ok);
    // This is 689 % 251 = 187. With column and row swapped it would be 1143 % 251 = 139, so the
    // check tells the two orders apart.
    EXPECT_EQ(grid->byteAt(5, 3), (3 * 228 + 5) % 251);
    EXPECT_EQ(grid->byteAt(227, 227), (228 * 228 - 1) % 251);
    EXPECT_EQ(f.position(), 228 * 228);
}

TEST(QFileTest, MapOffsetsAreCapped) {
    const ePakTempFile file(bytesOf({0}));
    QFile f(file.path());
    for(int i = 0; i < QFile::maxMapOffsets; i++) EXPECT_TRUE(f.addMapOffset(100 * i));
    // The capture has to start before the first refusal, since the message is expected once for
    // both.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(f.addMapOffset(900));
    EXPECT_FALSE(f.addMapOffset(1000));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "More than 5 map blocks; the others are not read\n");
    EXPECT_EQ(f.mapCount(), 5);
    // The five accepted offsets are 0 to 400 in hundreds; the refused 900 and 1000 leave the list
    // as it was.
    EXPECT_EQ(f.mapOffsets.back(), 400);
}
