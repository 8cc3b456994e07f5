/*
 * Pins down the byte layout of the read and write streams and what they do when input or space
 * runs out. Many cases run over a memory buffer and again over a standard stream, so that the two
 * paths cannot drift apart. A failed stream stays failed: later reads leave their targets alone
 * and later writes add nothing. The last tests cover calls queued on a reader for after the load,
 * and eMemoryCopy, which joins a writer and a reader over a buffer and runs that queue only if the
 * read succeeded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/egameboard.h"
#include "board/ememorycopy.h"
#include "board/eresourcetype.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "support/unseekablebuf.h"

namespace {

using eStreamBytes = std::vector<uint8_t>;

eStreamBytes bytesOf(std::initializer_list<int> values) {
    eStreamBytes r;
    for(const int v : values) r.push_back(static_cast<uint8_t>(v));
    return r;
}

// Appends the bare characters, without a length or an ending zero, so a case can state a length
// that does not match them.
eStreamBytes withText(eStreamBytes b, const std::string& text) {
    b.insert(b.end(), text.begin(), text.end());
    return b;
}

eStreamBytes concat(eStreamBytes a, const eStreamBytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes through a memory buffer and through a file stream; both must give
// the same bytes.
eStreamBytes writeBoth(const std::function<void(eWriteStream&)>& write) {
    // The write function runs twice and must give the same output each time. A case that needs
    // more than 256 bytes fails the memory stream; the 0xcd filling is cut off at length().
    std::vector<uint8_t> buffer(256, 0xcd);
    eWriteStream mem(buffer.data(), buffer.size());
    write(mem);
    EXPECT_FALSE(mem.failed());
    const eStreamBytes fromMemory(buffer.begin(), buffer.begin() + mem.length());

    std::ostringstream os(std::ios::binary);
    eWriteStream file(os);
    write(file);
    EXPECT_FALSE(file.failed());
    const std::string s = os.str();
    const eStreamBytes fromFile(s.begin(), s.end());
    EXPECT_EQ(fromMemory, fromFile);
    return fromMemory;
}

struct eLayoutCase {
    const char* name;
    std::function<void(eWriteStream&)> write;
    eStreamBytes expected;
};

TEST(StreamLayout, PrimitivesAreLittleEndianAndExact) {
    // Integers take four bytes, lowest first, and doubles eight in the same order: 1.0 is
    // 0x3ff0000000000000 and so ends in 0xf0, 0x3f. A string is its length in bytes and then the
    // bytes, so two letters and one two-byte UTF-8 character give 4. A header is a tag string
    // followed by the version, and a null tile is a single zero byte.
    const std::vector<eLayoutCase> cases = {
        {"int 1", [](eWriteStream& w) { w.writeInt(1); }, bytesOf({1, 0, 0, 0})},
        {"int -1", [](eWriteStream& w) { w.writeInt(-1); }, bytesOf({0xff, 0xff, 0xff, 0xff})},
        {"int 0x12345678", [](eWriteStream& w) { w.writeInt(0x12345678); },
         bytesOf({0x78, 0x56, 0x34, 0x12})},
        {"double 1.0", [](eWriteStream& w) { w.writeDouble(1.0); },
         bytesOf({0, 0, 0, 0, 0, 0, 0xf0, 0x3f})},
        {"double -2.5", [](eWriteStream& w) { w.writeDouble(-2.5); },
         bytesOf({0, 0, 0, 0, 0, 0, 0x04, 0xc0})},
        {"bool true", [](eWriteStream& w) { w.writeBool(true); }, bytesOf({1})},
        {"bool false", [](eWriteStream& w) { w.writeBool(false); }, bytesOf({0})},
        {"bool from 7", [](eWriteStream& w) { const int v = 7; w.writeBool(v); }, bytesOf({1})},
        {"byte of bool", [](eWriteStream& w) { w.writeByte(true); }, bytesOf({1})},
        {"byte 200", [](eWriteStream& w) { w.writeByte(200); }, bytesOf({200})},
        {"empty string", [](eWriteStream& w) { w.writeString(""); }, bytesOf({0, 0, 0, 0})},
        {"string", [](eWriteStream& w) { w.writeString("ab\xc3\xa9"); },
         bytesOf({4, 0, 0, 0, 'a', 'b', 0xc3, 0xa9})},
        {"rect", [](eWriteStream& w) { w.writeRect(SDL_Rect{1, -2, 3, 4}); },
         bytesOf({1, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff, 3, 0, 0, 0, 4, 0, 0, 0})},
        {"null tile", [](eWriteStream& w) { w.writeTile(nullptr); }, bytesOf({0})},
        {"saved-game header", [](eWriteStream& w) { w.writeFormatHeader("eTesk.et"); },
         concat(withText(bytesOf({8, 0, 0, 0}), "eTesk.et"), bytesOf({3, 0, 0, 0}))},
        {"copy header", [](eWriteStream& w) { w.writeFormatHeader("eTesk"); },
         concat(withText(bytesOf({5, 0, 0, 0}), "eTesk"), bytesOf({3, 0, 0, 0}))},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writeBoth(c.write), c.expected);
    }
}

TEST(StreamLayout, ValuesRoundTripThroughMemoryAndFile) {
    const auto write = [](eWriteStream& w) {
        w.writeFormatHeader("eTesk.epak");
        w.writeInt(-123456);
        w.writeDouble(0.1);
        w.writeBool(false);
        w.writeBool(true);
        w.writeString("hello");
        w.writeString("");
        w.writeRect(SDL_Rect{-5, 6, 7, 8});
        w.writeTile(nullptr);
    };
    const eStreamBytes bytes = writeBoth(write);

    // The reads must follow the order of the writes exactly, since the bytes carry no field names
    // or types.
    const auto check = [](eReadStream& r) {
        r.readFormatHeader();
        EXPECT_EQ(r.formatTag(), "eTesk.epak");
        EXPECT_EQ(r.formatVersion(), 3);
        int i = 0;
        double d = 0;
        // The targets start with values other than the expected ones, so a read that does nothing
        // is noticed.
        bool b1 = true;
        bool b2 = false;
        std::string s1, s2 = "junk";
        SDL_Rect rect{};
        r.readInt(i);
        r.readDouble(d);
        r.readBool(b1);
        r.readBool(b2);
        r.readString(s1);
        r.readString(s2);
        r.readRect(rect);
        EXPECT_EQ(r.readTile(nullptr), nullptr);
        EXPECT_EQ(i, -123456);
        EXPECT_EQ(d, 0.1);
        EXPECT_FALSE(b1);
        EXPECT_TRUE(b2);
        EXPECT_EQ(s1, "hello");
        EXPECT_EQ(s2, "");
        EXPECT_EQ(rect.x, -5);
        EXPECT_EQ(rect.h, 8);
        EXPECT_FALSE(r.failed());
        // Nothing is left over, so the reads took as many bytes in all as the writes produced.
        EXPECT_EQ(r.remaining(), 0);
    };
    {
        eReadStream r(bytes.data(), bytes.size());
        check(r);
    }
    {
        std::istringstream is(std::string(bytes.begin(), bytes.end()), std::ios::binary);
        eReadStream r(is);
        check(r);
    }
}

// Input may hold bytes other than the 0 and 1 that writeBool gives, and copying such a byte
// straight into a bool would be undefined.
TEST(StreamLayout, AnyNonZeroByteReadsAsTrue) {
    const eStreamBytes bytes = bytesOf({7, 0, 0xff});
    eReadStream r(bytes.data(), bytes.size());
    bool a = false, b = true, c = false;
    r.readBool(a);
    r.readBool(b);
    r.readBool(c);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
}

TEST(StreamLayout, EnumsAndResourceLikeValuesUseInt32) {
    enum class eKind { a = 5, b = -7 };
    const eStreamBytes bytes = writeBoth([](eWriteStream& w) {
        w.writeInt(eKind::b);
        w.writeByte(eKind::a);
    });
    // Scoped enums are written by value: -7 becomes 0xfffffff9 in four bytes, and 5 a single byte.
    EXPECT_EQ(bytes, bytesOf({0xf9, 0xff, 0xff, 0xff, 5}));
    eReadStream r(bytes.data(), bytes.size());
    eKind k1 = eKind::a, k2 = eKind::b;
    r.readInt(k1);
    r.readByte(k2);
    EXPECT_EQ(k1, eKind::b);
    EXPECT_EQ(k2, eKind::a);

    const eStreamBytes res = writeBoth([](eWriteStream& w) {
        w.writeInt(eResourceType(eResourceType::drachmas));
    });
    // The value is 0x800000, a single bit in the third byte.
    EXPECT_EQ(res, bytesOf({0, 0, 0x80, 0}));
    eReadStream r2(res.data(), res.size());
    eResourceType type = eResourceType::none;
    r2.readInt(type);
    EXPECT_EQ(type, eResourceType::drachmas);
}

TEST(StreamLayout, ReadTileWithoutBoardConsumesNineBytes) {
    // A tile that is not null is a byte 1 and two ints, 1 + 4 + 4 = 9 bytes. Without a board there
    // is no tile to return, but the bytes must still be consumed, or the 42 behind them would be
    // read from the wrong place.
    const eStreamBytes bytes = bytesOf({1, 3, 0, 0, 0, 4, 0, 0, 0, 42, 0, 0, 0});
    eReadStream r(bytes.data(), bytes.size());
    EXPECT_EQ(r.readTile(nullptr), nullptr);
    int after = 0;
    r.readInt(after);
    EXPECT_EQ(after, 42);
    EXPECT_FALSE(r.failed());
}

// Corrupt inputs: every case must fail the stream, never read past the
// input, and leave later reads harmless.
struct eCorruptCase {
    const char* name;
    eStreamBytes input;
    std::function<void(eReadStream&)> read;
};

TEST(StreamCorruptInput, EveryCaseFailsCleanly) {
    // Counts are checked against the bytes left: three elements of 4 bytes need 12 and only 8
    // remain. The huge count is 1000000000, which times 4 no longer fits a signed 32-bit int, so
    // the check must hold for such products too. A refused count reads as 0, which keeps a loop
    // over it from running.
    const std::vector<eCorruptCase> cases = {
        {"empty input, int", {}, [](eReadStream& r) { int v = 0; r.readInt(v); }},
        {"truncated int", bytesOf({1, 2, 3}), [](eReadStream& r) { int v = 0; r.readInt(v); }},
        {"truncated double", bytesOf({0, 0, 0, 0, 0, 0, 0xf0}),
         [](eReadStream& r) { double d = 0; r.readDouble(d); }},
        {"empty input, byte", {}, [](eReadStream& r) { bool b = false; r.readBool(b); }},
        {"truncated string body", withText(bytesOf({5, 0, 0, 0}), "ab"),
         [](eReadStream& r) { std::string s; r.readString(s); }},
        {"truncated string length", bytesOf({5, 0}),
         [](eReadStream& r) { std::string s; r.readString(s); }},
        {"negative string length", withText(bytesOf({0xff, 0xff, 0xff, 0xff}), "abcd"),
         [](eReadStream& r) { std::string s; r.readString(s); }},
        {"huge string length", withText(bytesOf({0xff, 0xff, 0xff, 0x7f}), "abcd"),
         [](eReadStream& r) { std::string s; r.readString(s); }},
        {"negative count", bytesOf({0xfe, 0xff, 0xff, 0xff, 1, 2, 3, 4}),
         [](eReadStream& r) { EXPECT_EQ(r.readCount(), 0); }},
        {"huge count", bytesOf({0x00, 0xca, 0x9a, 0x3b, 1, 2, 3, 4}),
         [](eReadStream& r) { EXPECT_EQ(r.readCount(4), 0); }},
        {"count larger than the elements left", bytesOf({3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}),
         [](eReadStream& r) { EXPECT_EQ(r.readCount(4), 0); }},
        {"truncated rect", bytesOf({1, 0, 0, 0, 2, 0, 0, 0}),
         [](eReadStream& r) { SDL_Rect rect{9, 9, 9, 9}; r.readRect(rect);
                              // The bytes of x are present, yet x keeps its 9: a truncated rect is
                              // not filled in part.
                              EXPECT_EQ(rect.x, 9); }},
        {"truncated tile", bytesOf({1, 3, 0, 0, 0, 4}),
         [](eReadStream& r) { EXPECT_EQ(r.readTile(nullptr), nullptr); }},
        {"truncated header", withText(bytesOf({8, 0, 0, 0}), "eTesk"),
         [](eReadStream& r) { r.readFormatHeader(); }},
        {"header without version", withText(bytesOf({8, 0, 0, 0}), "eTesk.et"),
         [](eReadStream& r) { r.readFormatHeader(); }},
        {"raw bytes past the end", bytesOf({1, 2}),
         [](eReadStream& r) { char out[3] = {'x', 'x', 'x'};
                              // Two bytes are present, but a read of three gives none of them
                              // rather than a short result.
                              EXPECT_EQ(r.readBytes(out, 3), 0u);
                              EXPECT_EQ(out[0], 'x'); }},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sources go through the same checks. A failure is also printed, so standard output
        // is captured around the read; Google Test allows one such capture at a time, so each must
        // end before the next starts.
        const auto run = [&](eReadStream& r) {
            testing::internal::CaptureStdout();
            c.read(r);
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_TRUE(r.failed());
            EXPECT_FALSE(r.error().empty());
            EXPECT_NE(out.find("Read error"), std::string::npos);
            EXPECT_LE(r.position(), c.input.size());
            // The failure is sticky: later reads give nothing.
            int v = 77;
            r.readInt(v);
            EXPECT_EQ(v, 77);
            std::string s = "kept";
            r.readString(s);
            EXPECT_EQ(s, "kept");
            EXPECT_TRUE(r.failed());
        };
        {
            // Copy into an exactly sized heap block so that the sanitizer
            // would catch a read past the input.
            std::unique_ptr<uint8_t[]> block(new uint8_t[c.input.size() + 1]);
            // An empty vector may give a null data(), which memcpy must not be handed even for
            // zero bytes.
            if(!c.input.empty()) std::memcpy(block.get(), c.input.data(), c.input.size());
            eReadStream r(block.get(), c.input.size());
            run(r);
        }
        {
            std::istringstream is(std::string(c.input.begin(), c.input.end()), std::ios::binary);
            eReadStream r(is);
            run(r);
        }
    }
}

TEST(StreamCorruptInput, UnseekableFileWithHugeLengthFails) {
    const eStreamBytes input = withText(bytesOf({0xff, 0xff, 0xff, 0x7f}), "abc");
    // The stream and the reader only refer to buf, so it must outlive both.
    eUnseekableBuf buf(std::string(input.begin(), input.end()));
    std::istream is(&buf);
    eReadStream r(is);
    // Without seeking the reader cannot tell the size and answers -1, so the length of 0x7fffffff
    // cannot be refused by comparing it with the bytes left. It must still fail and leave the
    // target as it was.
    EXPECT_EQ(r.remaining(), -1);
    std::string s = "kept";
    testing::internal::CaptureStdout();
    r.readString(s);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(s, "kept");
}

TEST(StreamCorruptInput, UnseekableFileReadsGoodData) {
    const eStreamBytes input = bytesOf({3, 0, 0, 0, 'a', 'b', 'c', 2, 0, 0, 0});
    eUnseekableBuf buf(std::string(input.begin(), input.end()));
    std::istream is(&buf);
    eReadStream r(is);
    std::string s;
    r.readString(s);
    EXPECT_EQ(s, "abc");
    // No elements follow this count, but with the remaining size unknown it is accepted as it
    // stands.
    EXPECT_EQ(r.readCount(), 2);
    EXPECT_FALSE(r.failed());
}

TEST(StreamCorruptInput, StreamWithoutSourceFailsAndLeavesTargetsUnchanged) {
    // An empty vector's data() may be null: reading from it fails like any
    // other input that is too short, instead of giving zeros.
    const std::vector<char> empty;
    testing::internal::CaptureStdout();
    eReadStream ints(empty.data(), empty.size());
    int v = 5;
    ints.readInt(v);
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(ints.failed());
    // A new reader is needed, as the first has already failed and would refuse for that reason
    // alone.
    eReadStream bytes(empty.data(), empty.size());
    char out = 'x';
    EXPECT_EQ(bytes.readBytes(&out, 1), 0u);
    EXPECT_EQ(out, 'x');
    EXPECT_TRUE(bytes.failed());
    testing::internal::GetCapturedStdout();
    eWriteStream w(nullptr, 0);
    EXPECT_EQ(w.writeBytes("ab", 2), 0u);
}

TEST(StreamCorruptInput, ValuesOutsideTheirRangeFailNamingTheField) {
    struct eCase {
        int32_t value;
        bool loads;
    };
    // Both ends belong to the range, so 0 and 8 load while -1 and 9 do not; the extreme ints check
    // that the comparison does not overflow.
    for(const eCase c : {eCase{-1, false}, eCase{0, true}, eCase{8, true}, eCase{9, false},
                         eCase{INT32_MIN, false}, eCase{INT32_MAX, false}}) {
        SCOPED_TRACE(c.value);
        std::vector<uint8_t> buffer(4);
        eWriteStream w(buffer.data(), buffer.size());
        w.writeInt(c.value);
        eReadStream r(buffer.data(), buffer.size());
        // The 3 is within the range but written by no case, which tells an untouched target from a
        // loaded one.
        int32_t v = 3;
        testing::internal::CaptureStdout();
        r.readIntInRange(v, 0, 8, "house water");
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.failed(), !c.loads);
        EXPECT_EQ(v, c.loads ? c.value : 3);
        if(!c.loads) {
            EXPECT_EQ(r.error(), "house water " + std::to_string(c.value) + " outside 0 to 8");
        }
        // A failed stream passes no later check.
        EXPECT_EQ(r.checkRange(1, 0, 8, "next"), c.loads);
    }
}

TEST(StreamHeader, SavedGameHeaderChecks) {
    struct eCase {
        const char* name;
        std::string tag;
        int version;
        bool accepted;
        const char* message;
    };
    // The tag must match in full: a longer one that starts with it is refused. The version does
    // not decide, as 1 passes silently and 4 passes with a warning.
    const std::vector<eCase> cases = {
        {"current", "eTesk.et", 3, true, ""},
        {"older", "eTesk.et", 1, true, ""},
        {"newer", "eTesk.et", 4, true,
         "Attempting to read 'save.et' format 'eTesk.et' version '4' newer than the executable.\n"},
        {"campaign pack tag", "eTesk.epak", 3, false,
         "Invalid file 'save.et' format 'eTesk.epak', expected 'eTesk.et'.\n"},
        {"copy tag", "eTesk", 3, false,
         "Invalid file 'save.et' format 'eTesk', expected 'eTesk.et'.\n"},
        {"longer tag", "eTesk.etx", 3, false,
         "Invalid file 'save.et' format 'eTesk.etx', expected 'eTesk.et'.\n"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> buffer(64);
        eWriteStream w(buffer.data(), buffer.size());
        // The header is written by hand, string and then int, to allow versions other than the 3
        // that writeFormatHeader gives.
        w.writeString(c.tag);
        w.writeInt(c.version);
        w.writeInt(99);
        eReadStream r(buffer.data(), w.length());
        testing::internal::CaptureStdout();
        const bool ok = r.readAndCheckFormatHeader("save.et", "eTesk.et");
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(ok, c.accepted);
        EXPECT_EQ(out, c.message);
        EXPECT_EQ(r.formatVersion(), c.version);
        // An accepted header leaves the reader at the first byte of the body.
        if(ok) {
            int body = 0;
            r.readInt(body);
            EXPECT_EQ(body, 99);
        }
    }
}

TEST(StreamHeader, GarbageHeaderIsRejected) {
    // The first four bytes state a tag of 0x2710 = 10000 characters, and only one is there. A tag
    // that cannot be read must give the same refusal as a wrong one.
    const eStreamBytes input = bytesOf({0x10, 0x27, 0, 0, 'x'});
    eReadStream r(input.data(), input.size());
    testing::internal::CaptureStdout();
    EXPECT_FALSE(r.readAndCheckFormatHeader("bad.et", "eTesk.et"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Invalid file 'bad.et'"), std::string::npos);
}

TEST(StreamWriteLimits, BufferIsNeverOverrun) {
    std::vector<uint8_t> buffer(10, 0xcd);
    // The writer is told of 6 bytes in a buffer of 10, so the last 4 show any write past its
    // limit. The first int uses 4; the second needs 4 and finds 2.
    eWriteStream w(buffer.data(), 6);
    w.writeInt(1);
    EXPECT_FALSE(w.failed());
    testing::internal::CaptureStdout();
    w.writeInt(2);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(w.failed());
    EXPECT_NE(out.find("Write error"), std::string::npos);
    EXPECT_EQ(w.length(), 4u);
    // Nothing of the value that did not fit was written, and the failure
    // is sticky even for values that would fit.
    w.writeByte(9);
    EXPECT_EQ(w.length(), 4u);
    // Covers both the 2 bytes the writer still had and the 4 it was not told of.
    for(size_t i = 4; i < buffer.size(); i++) EXPECT_EQ(buffer[i], 0xcd) << i;
}

TEST(StreamWriteLimits, FailingFileFailsTheStream) {
    std::ostringstream os;
    // With badbit set the ostream takes no output, and the writer has to report that as its own
    // failure.
    os.setstate(std::ios::badbit);
    eWriteStream w(os);
    testing::internal::CaptureStdout();
    w.writeInt(1);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(w.failed());
}

TEST(StreamFixups, RunInQueueOrderThenEmpty) {
    eReadStream r(nullptr, 0);
    std::vector<int> order;
    r.addFixup([&] { order.push_back(1); });
    r.addFixup([&] {
        order.push_back(2);
        // Queued while the queue is being run: it goes to the end, behind 3, and still runs in the
        // same handleFixups call. The loop over the queue must therefore cope with it growing.
        r.addFixup([&] { order.push_back(4); });
    });
    r.addFixup([&] { order.push_back(3); });
    EXPECT_EQ(r.fixupCount(), 3u);
    r.handleFixups();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(r.fixupCount(), 0u);
    r.handleFixups();
    EXPECT_EQ(order.size(), 4u);
}

TEST(StreamFixups, DestroyedStreamDropsPendingCalls) {
    bool ran = false;
    {
        eReadStream r(nullptr, 0);
        // What a fixup refers to may be gone by the time the stream is destroyed, so the
        // destructor must not run it.
        r.addFixup([&] { ran = true; });
    }
    EXPECT_FALSE(ran);
}

TEST(MemoryCopy, CopiesAndRunsFixups) {
    int target = 0;
    bool fixed = false;
    const bool ok = eMemoryCopy::copy(
        [](eWriteStream& w) { w.writeInt(41); w.writeString("x"); },
        [&](eReadStream& r) {
            // The header has already been read when this function is called, so the body starts
            // with the 41.
            EXPECT_EQ(r.formatTag(), "eTesk");
            EXPECT_EQ(r.formatVersion(), 3);
            r.readInt(target);
            std::string s;
            r.readString(s);
            EXPECT_EQ(s, "x");
            // Runs after this function has returned but before copy does, so it may refer to the
            // caller's locals and not to ones declared in here.
            r.addFixup([&] { fixed = true; });
        });
    EXPECT_TRUE(ok);
    EXPECT_EQ(target, 41);
    EXPECT_TRUE(fixed);
}

TEST(MemoryCopy, TooLargeCopyFailsWithoutReading) {
    bool readCalled = false;
    testing::internal::CaptureStdout();
    // The last argument, 64, is the capacity in bytes; the string alone needs 4 + 100.
    const bool ok = eMemoryCopy::copy(
        [](eWriteStream& w) { w.writeString(std::string(100, 'a')); },
        [&](eReadStream&) { readCalled = true; }, 64);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(readCalled);
    EXPECT_NE(out.find("Copy failed"), std::string::npos);
}

// The buffer is kept from one copy to the next: a later copy still fails
// at its own capacity, reads only what it wrote, and a copy made inside
// another's read does not overwrite what that one is still reading.
TEST(MemoryCopy, AKeptBufferHoldsEachCopysOwnBytes) {
    // This large copy comes first so that the kept buffer has held over 5000 bytes; the next copy
    // must still stop at its own limit of 64.
    ASSERT_TRUE(eMemoryCopy::copy([](eWriteStream& w) { w.writeString(std::string(5000, 'b')); },
                                  [](eReadStream& r) {
                                      std::string s;
                                      r.readString(s);
                                  }));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(eMemoryCopy::copy([](eWriteStream& w) { w.writeString(std::string(100, 'a')); },
                                   [](eReadStream&) {}, 64));
    testing::internal::GetCapturedStdout();

    std::string outer;
    std::string inner;
    const bool ok = eMemoryCopy::copy(
        [](eWriteStream& w) { w.writeString("outer"); },
        [&](eReadStream& r) {
            // The inner copy runs before the outer string is read, and its text is longer. Writing
            // it into the buffer the outer reader is using would spoil the bytes still waiting
            // there.
            EXPECT_TRUE(eMemoryCopy::copy([](eWriteStream& w) { w.writeString("inner!"); },
                                          [&](eReadStream& n) { n.readString(inner); }));
            r.readString(outer);
        });
    EXPECT_TRUE(ok);
    EXPECT_EQ(outer, "outer");
    EXPECT_EQ(inner, "inner!");

    // Once a copy ended the next reads its own, shorter, bytes only.
    bool readTooMuch = false;
    testing::internal::CaptureStdout();
    // The reader itself records whether the second int was refused, so the result of copy is not
    // looked at. Bytes of earlier copies may still lie behind the 7 and must not be given out.
    eMemoryCopy::copy([](eWriteStream& w) { w.writeInt(7); },
                      [&](eReadStream& r) {
                          int a = 0;
                          int b = 0;
                          r.readInt(a);
                          r.readInt(b);
                          readTooMuch = !r.failed();
                      });
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(readTooMuch);
}

TEST(MemoryCopy, ReaderThatReadsTooMuchFailsAndSkipsFixups) {
    bool fixed = false;
    testing::internal::CaptureStdout();
    const bool ok = eMemoryCopy::copy(
        [](eWriteStream& w) { w.writeInt(1); },
        [&](eReadStream& r) {
            int a = 0, b = 0;
            r.readInt(a);
            r.readInt(b);
            // Queued after the failure and dropped all the same, since fixups would work on data
            // that was only partly loaded.
            r.addFixup([&] { fixed = true; });
        });
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fixed);
}

}
