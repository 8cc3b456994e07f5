#include "import/epakdecompressor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "import/qfile.h"

namespace {
// The codes of the format are canonical: shorter codes first, codes of one
// length in symbol order. A code is sent most significant bit first with
// every bit inverted, inside a stream whose bits come least significant
// first. The decoding tables are indexed by the next maxLength bits of the
// stream (the first bit lowest) and give the symbol whose code those bits
// start with, and its length; they are made at compile time.
struct eCodeEntry {
    uint8_t symbol = 0;
    uint8_t length = 0;
};

template <size_t Symbols, int MaxLength>
constexpr std::array<eCodeEntry, (1 << MaxLength)> makeCodeTable(
        const std::array<uint8_t, Symbols>& lengths) {
    std::array<eCodeEntry, (1 << MaxLength)> table{};
    int code = 0;
    for(int length = 1; length <= MaxLength; length++) {
        for(size_t symbol = 0; symbol < Symbols; symbol++) {
            if(lengths[symbol] != length) continue;
            int pattern = 0;
            for(int i = 0; i < length; i++) {
                const int bit = (code >> (length - 1 - i)) & 1;
                pattern |= (1 - bit) << i;
            }
            for(int high = 0; high < (1 << (MaxLength - length)); high++) {
                auto& e = table[pattern | (high << length)];
                e.symbol = static_cast<uint8_t>(symbol);
                e.length = static_cast<uint8_t>(length);
            }
            code++;
        }
        code <<= 1;
    }
    return table;
}

constexpr std::array<uint8_t, 16> kLengthCodeLengths = {2, 3, 3, 3, 4, 4, 4, 5,
                                                        5, 5, 5, 6, 6, 6, 7, 7};
constexpr std::array<uint16_t, 16> kLengthBase = {3,  2,  4,  5,  6,  7,  8,   9,
                                                  10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<uint8_t, 16> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0,
                                                      1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kLengthMaxBits = 7;
constexpr int kEndMarker = 519;

constexpr std::array<uint8_t, 64> makeDistanceCodeLengths() {
    std::array<uint8_t, 64> lengths{};
    for(int s = 0; s < 64; s++) {
        lengths[s] = s == 0 ? 2 : s <= 2 ? 4 : s <= 6 ? 5 : s <= 21 ? 6 : s <= 47 ? 7 : 8;
    }
    return lengths;
}
constexpr int kDistanceMaxBits = 8;

constexpr auto kLengthTable = makeCodeTable<16, kLengthMaxBits>(kLengthCodeLengths);
constexpr auto kDistanceTable =
        makeCodeTable<64, kDistanceMaxBits>(makeDistanceCodeLengths());

// The first code of each table: length symbol 0 is "00", sent as 1, 1;
// distance symbol 63 is the last code, "11111111", sent as eight 0 bits.
static_assert(kLengthTable[0b11].symbol == 0 && kLengthTable[0b11].length == 2);
static_assert(kLengthTable[0].symbol == 15 && kLengthTable[0].length == 7);
static_assert(kDistanceTable[0b11].symbol == 0 && kDistanceTable[0b11].length == 2);
static_assert(kDistanceTable[0].symbol == 63 && kDistanceTable[0].length == 8);

constexpr int kChunk = 4096;
}

ePakDecompressor::ePakDecompressor(QFile& reader, int32_t n) : mReader(reader) {
    if(n <= 2) {
        fail("File too small");
        return;
    }
    mRemaining = n;
    if(!readHeader()) return;
    fillInput();
}

void ePakDecompressor::fail(const std::string& error) {
    if(mStopped) return;
    mStopped = true;
    mError = error;
}

bool ePakDecompressor::readHeader() {
    uint8_t mode = 0;
    if(mReader.readUpTo(&mode, 1) != 1) {
        fail("Unexpected EOF");
        return false;
    }
    if(mode != 0) {
        fail("Static dictionary not supported");
        return false;
    }
    uint8_t bits = 0;
    if(mReader.readUpTo(&bits, 1) != 1) {
        fail("Unexpected EOF");
        return false;
    }
    if(bits < 4 || bits > 6) {
        fail("Unknown dictionary size");
        return false;
    }
    mDictionaryBits = bits;
    mDictionarySize = 64 << bits;
    mWindow.reset(mDictionarySize);
    mInput.assign(kChunk, 0);
    mRemaining -= 2;
    return true;
}

void ePakDecompressor::fillInput() {
    mInputIndex = 0;
    const int64_t want = std::min<int64_t>(mRemaining, kChunk);
    const int64_t got = mReader.readUpTo(mInput.data(), want);
    mInputCount = static_cast<int>(got);
    if(mRemaining > kChunk && got == kChunk) {
        mRemaining -= kChunk;
        return;
    }
    // The rest of the block, or all the file still had: the last chunk.
    mRemaining = 0;
    mLastChunk = true;
}

bool ePakDecompressor::nextInputByte() {
    if(mInputIndex >= mInputCount) {
        if(!mLastChunk) fillInput();
        if(mInputIndex >= mInputCount) {
            fail("Unexpected EOF");
            return false;
        }
    }
    mBitBuffer |= static_cast<uint64_t>(mInput[mInputIndex++]) << mBitCount;
    mBitCount += 8;
    return true;
}

void ePakDecompressor::topUpBits() {
    while(mBitCount <= 56 && mInputIndex < mInputCount) {
        mBitBuffer |= static_cast<uint64_t>(mInput[mInputIndex++]) << mBitCount;
        mBitCount += 8;
    }
}

bool ePakDecompressor::readBits(int n, uint32_t& value) {
    if(mBitCount < n) {
        topUpBits();
        while(mBitCount < n) {
            if(!nextInputByte()) return false;
        }
    }
    value = static_cast<uint32_t>(mBitBuffer & ((uint64_t(1) << n) - 1));
    mBitBuffer >>= n;
    mBitCount -= n;
    return true;
}

template <typename Table>
int ePakDecompressor::decodeCode(const Table& table, int maxLength) {
    if(mBitCount < maxLength) topUpBits();
    // The bits above mBitCount are 0: an entry no longer than the bits at
    // hand is the code that starts the stream; a longer one needs more.
    for(;;) {
        const eCodeEntry& e = table[mBitBuffer & ((uint64_t(1) << maxLength) - 1)];
        if(e.length <= mBitCount) {
            mBitBuffer >>= e.length;
            mBitCount -= e.length;
            return e.symbol;
        }
        if(!nextInputByte()) return -1;
    }
}

int ePakDecompressor::decodeLength() {
    const int symbol = decodeCode(kLengthTable, kLengthMaxBits);
    if(symbol < 0) return -1;
    uint32_t extra = 0;
    if(kLengthExtraBits[symbol] > 0 && !readBits(kLengthExtraBits[symbol], extra)) return -1;
    return kLengthBase[symbol] + static_cast<int>(extra);
}

int ePakDecompressor::decodeDistance(int length) {
    const int code = decodeCode(kDistanceTable, kDistanceMaxBits);
    if(code < 0) return -1;
    const int lowBits = length == 2 ? 2 : mDictionaryBits;
    uint32_t low = 0;
    if(!readBits(lowBits, low)) return -1;
    return (code << lowBits) | static_cast<int>(low);
}

int64_t ePakDecompressor::produce(uint8_t* dst, int64_t max) {
    int64_t made = 0;
    while(made < max && !mStopped) {
        if(mCopyLeft > 0) {
            const int n = static_cast<int>(std::min<int64_t>(mCopyLeft, max - made));
            for(int i = 0; i < n; i++) {
                const uint8_t b = mWindow.behind(mCopyDistance);
                mWindow.put(b);
                if(dst) dst[made + i] = b;
            }
            mCopyLeft -= n;
            made += n;
            continue;
        }
        // A literal: a 0 bit and eight bits, taken at once when at hand.
        if(mBitCount < 9) topUpBits();
        if(mBitCount >= 9 && (mBitBuffer & 1) == 0) {
            const auto b = static_cast<uint8_t>(mBitBuffer >> 1);
            mBitBuffer >>= 9;
            mBitCount -= 9;
            mWindow.put(b);
            if(dst) dst[made] = b;
            made++;
            continue;
        }
        uint32_t flag = 0;
        if(!readBits(1, flag)) break;
        if(flag == 0) {
            uint32_t literal = 0;
            if(!readBits(8, literal)) break;
            mWindow.put(static_cast<uint8_t>(literal));
            if(dst) dst[made] = static_cast<uint8_t>(literal);
            made++;
            continue;
        }
        const int length = decodeLength();
        if(length < 0) break;
        if(length == kEndMarker) {
            mEnded = true;
            mStopped = true;
            break;
        }
        const int distance = decodeDistance(length);
        if(distance < 0) break;
        // The first byte of the copy comes in this same pass.
        mCopyLeft = length;
        mCopyDistance = distance;
    }
    return made;
}

uint8_t ePakDecompressor::readByte() {
    uint8_t b = 0;
    return produce(&b, 1) == 1 ? b : 0;
}

int ePakDecompressor::readInt(uint8_t* dst) {
    if(!dst) return skipInt();
    return static_cast<int>(produce(dst, 4));
}

int ePakDecompressor::skipInt() { return static_cast<int>(produce(nullptr, 4)); }

void ePakDecompressor::drain() {
    while(!mStopped) produce(nullptr, std::numeric_limits<int64_t>::max());
}
