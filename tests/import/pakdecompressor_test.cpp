/*
 * Checks the decoder for imploded blocks at two levels: ePakDecompressor byte by byte, and the
 * QFile readers that collect its output into a vector or a 228 x 228 grid. Streams are written
 * code by code with ePakBitWriter, or made from whole data with pakImplode, then wrapped by
 * pakBlock with a leading 32-bit size N and read from a temporary file. Besides the decoded bytes,
 * the tests pin down how errors are reported, which differs between the readers, and where the
 * file position ends up, which matters for whatever follows a block.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/epakdecompressor.h"
#include "import/qfile.h"
#include "support/pakfixtures.h"

namespace {
// The vector reader adds one 0 when it meets the end marker, so expected data needs the same extra
// byte.
ePakBytes withEnd(ePakBytes bytes) {
    bytes.push_back(0);
    return bytes;
}

ePakBytes textBytes(const std::string& s) { return ePakBytes(s.begin(), s.end()); }

// Decodes a block body (its N is its size) with the vector reader.
ePakBytes decodeBody(const ePakBytes& body) {
    // Declared before the QFile, so the temporary file outlives its reader.
    const ePakTempFile file(pakBlock(body));
    QFile f(file.path());
    return f.readCompressedBytes();
}

// Varied data: runs, repeats near and far, and noise.
ePakBytes variedData(size_t size) {
    ePakBytes data;
    // A fixed seed, so the data is the same on each call.
    uint32_t seed = 7;
    while(data.size() < size) {
        seed = seed * 1103515245u + 12345u;
        const int kind = (seed >> 16) % 4;
        if(kind == 0) {
            data.insert(data.end(), (seed >> 8) % 40 + 1, static_cast<uint8_t>(seed >> 24));
        } else if(kind == 1 && data.size() > 600) {
            // Starts 1 to 600 bytes back. The size check in the condition keeps the subtraction
            // from going below 0.
            const size_t from = data.size() - 1 - (seed >> 4) % 600;
            // Reads through the growing vector: once k passes the old end it repeats bytes
            // appended by this same loop, which gives overlapping repeats. A length of 0 adds
            // nothing and the outer loop draws again.
            for(size_t k = 0; k < (seed >> 12) % 300; k++) data.push_back(data[from + k]);
        } else {
            // Also taken for kind 1 while there are too few bytes to repeat.
            for(int k = 0; k < 20; k++) {
                seed = seed * 1103515245u + 12345u;
                data.push_back(static_cast<uint8_t>(seed >> 16));
            }
        }
    }
    // The last piece may overshoot the requested size.
    data.resize(size);
    return data;
}
}

TEST(ePakDecompressorTest, DecodesTheReferenceStream) {
    const ePakBytes body = {0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f};
    EXPECT_EQ(decodeBody(body), withEnd(textBytes("AIAIAIAIAIAIA")));
    // The fixture writer makes the same bytes.
    ePakBitWriter w(4);
    w.literal('A');
    w.literal('I');
    // Distances count from 0 for the byte just written, so 1 means two back. Eleven bytes from
    // there continue A, I, A and so on, giving 13 letters in total.
    w.copy(11, 1);
    w.end();
    EXPECT_EQ(w.body(), body);
}

// Errors found in the stream stop the decoder with a message and leave the file's ok flag set.
// They differ from a proper end, for which ended() is true and the message is empty.
TEST(ePakDecompressorTest, ErrorsStopTheDecoder) {
    ePakBitWriter cut(6);
    for(const char c : std::string("abcdef")) cut.literal(static_cast<uint8_t>(c));
    cut.copy(40, 3);
    ePakBytes cutBody = cut.body();
    cutBody.pop_back(); // the copy's distance bits are gone
    // A header and one literal, so that N is above 2.
    const auto oneLiteral = [](int bits, int mode) {
        ePakBitWriter w(bits, mode);
        w.literal('a');
        return pakBlock(w.body());
    };
    const struct {
        const char* what;
        ePakBytes block;
        const char* error;
    } cases[] = {
        {"N = 2", pakBlock({0, 6}), "File too small"},
        {"N = 0", pakBlock({}), "File too small"},
        {"mode byte 1", oneLiteral(6, 1), "Static dictionary not supported"},
        {"dictionary byte 7", oneLiteral(7, 0), "Unknown dictionary size"},
        {"dictionary byte 3", oneLiteral(3, 0), "Unknown dictionary size"},
        {"cut mid-code", pakBlock(cutBody), "Unexpected EOF"},
        {"no end marker", oneLiteral(4, 0), "Unexpected EOF"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ePakTempFile file(c.block);
        QFile f(file.path());
        // readI32 consumes N, so the decoder starts at the body.
        ePakDecompressor d(f, f.readI32());
        d.drain();
        EXPECT_TRUE(d.stopped());
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.error(), c.error);
        // A stopped decoder returns 0, which looks like a decoded 0; callers have to ask stopped()
        // to tell them apart.
        EXPECT_EQ(d.readByte(), 0);
        EXPECT_TRUE(f.ok);
    }
}

// After a broken stream the vector reader keeps the ten bytes it has, while both grid readers
// return null. Of the three, the integer grid reader alone also clears the file's ok flag.
TEST(ePakDecompressorTest, WhatEachReaderGivesAfterAnError) {
    ePakBitWriter w(5);
    for(int i = 0; i < 10; i++) w.literal(static_cast<uint8_t>(i + 1));
    w.bits(0, 1); // a literal's flag bit; the stream ends before its byte
    const ePakTempFile file(pakBlock(w.body()));
    {
        QFile f(file.path());
        EXPECT_EQ(f.readCompressedBytes(), (ePakBytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_TRUE(f.ok);
    }
    {
        QFile f(file.path());
        EXPECT_EQ(f.readCompressedGrid(), nullptr);
        EXPECT_TRUE(f.ok);
    }
    {
        QFile f(file.path());
        EXPECT_EQ(f.readCompressedIntGrid(), nullptr);
        EXPECT_FALSE(f.ok);
    }
    const ePakTempFile tiny(pakBlock({0, 6}));
    QFile f(tiny.path());
    EXPECT_TRUE(f.readCompressedBytes().empty());
    // The first reader moved past N, so the second has to go back to the block's start.
    f.seek(0);
    EXPECT_EQ(f.readCompressedGrid(), nullptr);
    EXPECT_TRUE(f.ok);
}

// An end marker with no data is a valid block, not an error: the grid readers return a grid,
// filled with 0, where a broken stream gives null.
TEST(ePakDecompressorTest, AnEndMarkerAlone) {
    ePakBitWriter w(4);
    w.end();
    const ePakTempFile file(pakBlock(w.body()));
    QFile f(file.path());
    EXPECT_EQ(f.readCompressedBytes(), ePakBytes{0});
    f.seek(0);
    const auto grid = f.readCompressedGrid();
    ASSERT_NE(grid, nullptr);
    for(int r = 0; r < 228; r++) {
        // ASSERT stops at the first wrong cell instead of reporting up to 51,984 of them.
        for(int c = 0; c < 228; c++) ASSERT_EQ(grid->byteAt(c, r), 0);
    }
    f.seek(0);
    EXPECT_NE(f.readCompressedIntGrid(), nullptr);
    EXPECT_TRUE(f.ok);
}

TEST(ePakDecompressorTest, CopyLengthsAndDistances) {
    // Each stream is followed by a literal '!', which comes out right only
    // when the copy took exactly its bits.
    const struct {
        const char* what;
        int bits;
        std::string before;
        int length;
        // Counted from 0 for the last byte written. In "abcdefgh" distance 5 is c and distance 7
        // is a.
        int distance;
        // Left empty for length 518, whose expected bytes are built in the loop.
        std::string copied;
    } cases[] = {
        {"length 2, dictionary 6: 2 low bits", 6, "abcdefgh", 2, 5, "cd"},
        {"length 2, dictionary 4", 4, "abcdefgh", 2, 7, "ab"},
        {"length 2, farthest", 4, std::string(256, 'q') + "z", 2, 255, "qq"},
        {"length 3, dictionary 6: 6 low bits", 6, std::string(70, 'x') + "abc" + std::string(33, 'y'), 3, 35, "abc"},
        {"distance 0 repeats the last byte", 4, "k", 7, 0, "kkkkkkk"},
        {"overlapping copy", 5, "xyz", 10, 2, "xyzxyzxyzx"},
        {"length 518", 4, "ab", 518, 1, std::string()},
        {"before the first byte reads 0", 6, "", 3, 40, std::string(3, '\0')},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ePakBitWriter w(c.bits);
        for(const char ch : c.before) w.literal(static_cast<uint8_t>(ch));
        w.copy(c.length, c.distance);
        w.literal('!');
        w.end();
        std::string expected = c.before + c.copied;
        if(c.length == 518) {
            for(int i = 0; i < 518; i++) expected.push_back(i % 2 == 0 ? 'a' : 'b');
        }
        expected.push_back('!');
        ePakBytes want = textBytes(expected);
        want.push_back(0);
        EXPECT_EQ(decodeBody(w.body()), want);
    }
}

TEST(ePakDecompressorTest, TheWholeWindowIsReachable) {
    for(const int bits : {4, 6}) {
        SCOPED_TRACE(bits);
        // 64 << 4 is 1024 bytes and 64 << 6 is 4096.
        const int size = 64 << bits;
        ePakBitWriter w(bits);
        ePakBytes expected;
        for(int i = 0; i < size; i++) {
            const auto b = static_cast<uint8_t>(i * 7 + 3);
            w.literal(b);
            expected.push_back(b);
        }
        // The byte written first, 'size' places back.
        w.copy(3, size - 1);
        // The first bytes are 3, 10 and 17; a window one place too short or too long would give
        // other values.
        expected.insert(expected.end(), {expected[0], expected[1], expected[2]});
        w.end();
        expected.push_back(0);
        EXPECT_EQ(decodeBody(w.body()), expected);
    }
}

TEST(ePakDecompressorTest, ReadIntTakesFourBytesAcrossCodes) {
    // Decodes to eight bytes, 1 2 2 2 2 2 2 9. readInt takes the first four, skipInt the other
    // four, and the next readInt meets the end marker and returns 0 without an error.
    ePakBitWriter w(4);
    w.literal(1);
    w.literal(2);
    w.copy(5, 0);
    w.literal(9);
    w.end();
    const ePakTempFile file(pakBlock(w.body()));
    QFile f(file.path());
    ePakDecompressor d(f, f.readI32());
    uint8_t out[4] = {};
    EXPECT_EQ(d.readInt(out), 4);
    EXPECT_EQ(ePakBytes(out, out + 4), (ePakBytes{1, 2, 2, 2}));
    EXPECT_EQ(d.skipInt(), 4);
    EXPECT_EQ(d.readInt(out), 0);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.error(), "");
}

TEST(ePakDecompressorTest, GridCellsAndWhereTheReaderStops) {
    // Exactly 228 x 228 cells, then the end marker; a trailing byte after
    // the block shows where the reader stands.
    ePakBytes data(228 * 228 * 4);
    for(size_t i = 0; i < data.size(); i++) data[i] = static_cast<uint8_t>((i * 31) >> 3);
    // The top byte 0x84 sets the sign bit, so the first cell checks both the little-endian order
    // and a negative result.
    data[0] = 0x01; data[1] = 0x02; data[2] = 0x03; data[3] = 0x84;
    for(const bool ints : {false, true}) {
        SCOPED_TRACE(ints);
        // The byte grid takes one byte a cell, 51,984 in all; the integer grid takes four,
        // 207,936.
        const ePakBytes payload(data.begin(), data.begin() + (ints ? data.size() : 228 * 228));
        ePakBytes bytes = pakImplodedBlock(payload, 6, true);
        // Measured before the extra byte is added, so it is where the next read should begin.
        const int64_t blockEnd = static_cast<int64_t>(bytes.size());
        bytes.push_back(0x5a);
        const ePakTempFile file(bytes);
        QFile f(file.path());
        const auto grid = ints ? f.readCompressedIntGrid() : f.readCompressedGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(f.position(), blockEnd);
        EXPECT_EQ(f.readU8(), 0x5a);
        if(ints) {
            EXPECT_EQ(grid->intAt(0, 0), static_cast<int32_t>(0x84030201u));
            // Column 7 of row 5 is cell 5 * 228 + 7 = 1147, so its bytes start at 4588. The grid's
            // accessors take the column first.
            const size_t i = (5 * 228 + 7) * 4;
            const uint32_t v = data[i] | (data[i + 1] << 8) | (data[i + 2] << 16) |
                               (static_cast<uint32_t>(data[i + 3]) << 24);
            EXPECT_EQ(grid->intAt(7, 5), static_cast<int32_t>(v));
        } else {
            EXPECT_EQ(grid->byteAt(227, 227), data[228 * 228 - 1]);
            EXPECT_EQ(grid->byteAt(7, 5), data[5 * 228 + 7]);
        }
    }
}

TEST(ePakDecompressorTest, GridsDrainWhatIsLeftAndStopEarlyWithZeros) {
    // More output than the grid holds, then bytes after the block.
    ePakBitWriter longer(6);
    longer.literal(7);
    // Makes 1 + 400 * 518 = 207,201 bytes for 51,984 cells. The reader must decode the surplus
    // too, or the next block would be read from the wrong place.
    for(int i = 0; i < 400; i++) longer.copy(518, 0);
    longer.end();
    ePakBytes bytes = pakBlock(longer.body());
    const int64_t blockEnd = static_cast<int64_t>(bytes.size());
    // An early end: 10 cells, the rest 0.
    ePakBitWriter shorter(6);
    for(int i = 0; i < 10; i++) shorter.literal(5);
    shorter.end();
    const ePakBytes second = pakBlock(shorter.body());
    bytes.insert(bytes.end(), second.begin(), second.end());
    const ePakTempFile file(bytes);
    QFile f(file.path());
    const auto full = f.readCompressedGrid();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->byteAt(227, 227), 7);
    EXPECT_EQ(f.position(), blockEnd);
    const auto early = f.readCompressedIntGrid();
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->intAt(1, 0), 0x05050505);
    // Ten bytes fill cells 0 and 1 and half of cell 2; its two missing high bytes are 0.
    EXPECT_EQ(early->intAt(2, 0), 0x00000505);
    EXPECT_EQ(early->intAt(3, 0), 0);
    EXPECT_TRUE(f.ok);
}

TEST(ePakDecompressorTest, CompressedDataDecodesToItself) {
    // Many times larger than the biggest window of 4096 bytes, so the window wraps repeatedly.
    const ePakBytes data = variedData(60000);
    for(const int bits : {4, 5, 6}) {
        for(const bool literals : {false, true}) {
            SCOPED_TRACE(std::to_string(bits) + (literals ? " literals" : " copies"));
            const ePakBytes body = pakImplode(data, bits, literals);
            // Several input chunks of 4096 bytes.
            EXPECT_GT(body.size(), 3u * 4096u);
            EXPECT_EQ(decodeBody(body), withEnd(data));
        }
    }
}

TEST(ePakDecompressorTest, AFileShorterThanItsBlock) {
    // N promises 100,000 bytes; the file ends after 6,000.
    ePakBitWriter w(6);
    for(int i = 0; i < 5000; i++) w.literal(static_cast<uint8_t>(i));
    ePakBytes bytes;
    pakPut32(bytes, 100000);
    bytes.insert(bytes.end(), w.body().begin(), w.body().end());
    const ePakTempFile file(bytes);
    QFile f(file.path());
    ePakDecompressor d(f, f.readI32());
    int produced = 0;
    while(!d.stopped()) {
        d.readByte();
        // The call that meets the end of the file also returns a 0; checking again keeps it out of
        // the count.
        if(!d.stopped()) produced++;
    }
    EXPECT_EQ(d.error(), "Unexpected EOF");
    EXPECT_EQ(produced, 5000);
    EXPECT_TRUE(f.atEnd());
}

// The stream decodes to 1 + 10240 * 518 = 5,304,321 bytes. The vector is cut at 4,194,304 with a
// printed notice, and the file's ok flag stays set.
TEST(ePakDecompressorTest, TheByteVectorStopsAtItsLimit) {
    ePakBitWriter w(6);
    w.literal(1);
    // About 5.3 MB of output.
    for(int i = 0; i < 10240; i++) w.copy(518, 0);
    w.end();
    const ePakTempFile file(pakBlock(w.body()));
    QFile f(file.path());
    testing::internal::CaptureStdout();
    const ePakBytes out = f.readCompressedBytes();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(static_cast<int64_t>(out.size()), QFile::maxCompressedBytes);
    EXPECT_EQ(printed, "Imploded block larger than 4194304 bytes; the rest is left out\n");
    EXPECT_TRUE(f.ok);
}

TEST(ePakDecompressorTest, TheReaderStopsAfterTheLastChunkLoaded) {
    // The end marker lies in the first of three chunks; the rest of the
    // block is never loaded.
    ePakBitWriter w(6);
    for(int i = 0; i < 100; i++) w.literal(static_cast<uint8_t>(i));
    w.end();
    ePakBytes body = w.body();
    // Two header bytes, then 10,000 more that load as chunks of 4096, 4096 and 1808.
    body.resize(2 + 10000, 0xaa);
    const ePakTempFile file(pakBlock(body));
    QFile f(file.path());
    const ePakBytes out = f.readCompressedBytes();
    EXPECT_EQ(out.size(), 101u);
    // N takes 4 bytes and the header 2, then one chunk is loaded. The position is thus not the
    // block's end, so a caller cannot simply read on from here when a block has bytes after its
    // end marker.
    EXPECT_EQ(f.position(), 4 + 2 + 4096);
}
