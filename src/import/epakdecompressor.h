#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QFile;

// The sliding window of the decoder: a ring of dictionary-size bytes,
// zeroed when made, and the position of the last byte written (-1 before
// the first).
struct ePakWindow {
    std::vector<uint8_t> bytes;
    int mask = 0;
    int position = -1;

    void reset(int size) {
        bytes.assign(size, 0);
        mask = size - 1;
        position = -1;
    }
    // The byte distance + 1 places behind the next write position; a
    // distance that reaches before the first byte reads a 0.
    uint8_t behind(int distance) const { return bytes[(position - distance) & mask]; }
    void put(uint8_t b) {
        position = (position + 1) & mask;
        bytes[position] = b;
    }
};

// Decoder of one imploded block (binary literals, a window of 1024, 2048 or
// 4096 bytes) read straight from a QFile: the block's N bytes (the mode
// byte, the dictionary byte and the bit stream) are read in chunks of 4096
// and the output is made on demand. Once stopped, by the end marker or by
// an error, it never resumes and gives only zeros.
class ePakDecompressor {
public:
    // With N of 2 or less stops at once ("File too small"); otherwise reads
    // the two header bytes and the first chunk of the bit stream.
    ePakDecompressor(QFile& reader, int32_t n);

    // The next output byte; 0 once stopped and from the call that meets the
    // end marker.
    uint8_t readByte();
    // Up to four output bytes into dst (fewer only when decoding stops);
    // without dst the same as skipInt.
    int readInt(uint8_t* dst);
    // Up to four output bytes into the window only.
    int skipInt();
    // Decodes into the window until the decoder stops.
    void drain();

    // The end marker was decoded.
    bool ended() const { return mEnded; }
    // Decoding is over, by the end marker or by an error.
    bool stopped() const { return mStopped; }
    // Empty unless an error stopped the decoder.
    const std::string& error() const { return mError; }
    // Stops with the error, as the caller's limits ask.
    void fail(const std::string& error);

    int dictionarySize() const { return mDictionarySize; }
    int dictionaryBits() const { return mDictionaryBits; }

private:
    // Mode and dictionary bytes; false when they stopped the decoder.
    bool readHeader();
    // Loads the next chunk of the bit stream.
    void fillInput();
    // Moves the next input byte into the bit buffer, loading the next chunk
    // when the current one is used up; false, stopping the decoder with
    // "Unexpected EOF", past the block's last byte.
    bool nextInputByte();
    // Fills the bit buffer from the current chunk without loading another.
    void topUpBits();
    // n raw bits (at most 16), least significant first; false when the
    // block ended before them.
    bool readBits(int n, uint32_t& value);
    // The symbol of the next code of a table, or -1 when the block ended
    // in the middle of it.
    template <typename Table>
    int decodeCode(const Table& table, int maxLength);
    // The copy length 2-518, 519 for the end marker; -1 at a cut.
    int decodeLength();
    // The distance of a copy of the length; -1 at a cut.
    int decodeDistance(int length);
    // Produces up to max bytes, into dst when given; returns how many.
    int64_t produce(uint8_t* dst, int64_t max);

    QFile& mReader;
    int mDictionarySize = 0;
    int mDictionaryBits = 0;
    std::vector<uint8_t> mInput;
    int mInputIndex = 0;
    int mInputCount = 0;
    int64_t mRemaining = 0;
    bool mLastChunk = false;
    uint64_t mBitBuffer = 0;
    int mBitCount = 0;
    ePakWindow mWindow;
    int mCopyLeft = 0;
    int mCopyDistance = 0;
    bool mEnded = false;
    bool mStopped = false;
    std::string mError;
};
