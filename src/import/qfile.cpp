/*
 * Reads binary adventure files through a position and limit of its own, kept apart from those of
 * the underlying stream. The primitives go through readExactly, which clears ok on a short read,
 * while readUpTo goes straight to readRaw and leaves ok alone. Seeking and skipping only change
 * mPos; readRaw moves the stream when the next bytes are wanted. Callers can therefore make a run
 * of reads and test ok once at the end.
 */
#include "import/qfile.h"

#include <algorithm>
#include <array>
#include <cstdio>

// Opening the second stream at its end makes tellg give the size without moving this one. An empty
// file keeps a limit of 0 but starts with ok set, until the first read clears it.
QFile::QFile(const std::string& path) : std::ifstream(path, std::ios::binary) {
    // A file that did not open has nothing to read.
    ok = !fail();
    // The size comes from a second stream on the same path.
    std::ifstream measure(path, std::ios::binary | std::ios::ate);
    if(measure && ok) {
        const std::streamoff end = measure.tellg();
        measure.seekg(0, std::ios::beg);
        const std::streamoff start = measure.tellg();
        if(end >= 0 && start >= 0 && end > start) mLimit = end - start;
    }
}

QFile::~QFile() { close(); }

// seek accepts any offset, so a position before the start or past the limit counts as nothing left
// instead of giving a negative or oversized count.
int64_t QFile::available() const {
    if(mPos < 0 || mPos >= mLimit) return 0;
    return mLimit - mPos;
}

// Works on the file buffer directly, so reaching the end sets no failure or end flag on the
// stream, and its failure state still tells whether the file opened.
int64_t QFile::readRaw(uint8_t* buffer, int64_t n) {
    if(n <= 0) return 0;
    std::filebuf* const buf = rdbuf();
    if(mStreamPos != mPos) {
        if(buf->pubseekpos(mPos, std::ios::in) != std::streampos(mPos)) {
            // The stream refuses the position: nothing can be read there.
            mStreamPos = -1;
            // The -1 matches no readable position, so the next read tries to move the stream
            // again.
            return 0;
        }
        mStreamPos = mPos;
    }
    int64_t got = 0;
    if(n == 1) {
        const int c = buf->sbumpc();
        if(c != std::char_traits<char>::eof()) {
            buffer[0] = static_cast<uint8_t>(c);
            got = 1;
        }
    } else {
        got = buf->sgetn(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(n));
        got = std::max<int64_t>(got, 0);
    }
    mPos += got;
    mStreamPos = mPos;
    return got;
}

bool QFile::readExactly(uint8_t* buffer, int n) {
    // With 2 bytes left and 4 wanted, both are consumed, the position ends at the limit and ok is
    // cleared.
    const int64_t want = std::min<int64_t>(available(), n);
    const int64_t got = readRaw(buffer, want);
    if(got < n) {
        ok = false;
        return false;
    }
    return true;
}

uint8_t QFile::readU8() {
    uint8_t b = 0;
    if(!readExactly(&b, 1)) return 0;
    return b;
}

uint16_t QFile::readU16() {
    if(!ok) return 0;
    uint8_t b[2];
    if(!readExactly(b, 2)) return 0;
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

int32_t QFile::readI32() {
    if(!ok) return 0;
    uint8_t b[4];
    if(!readExactly(b, 4)) return 0;
    // The bytes are widened to unsigned before shifting, since a top byte of 128 or more would not
    // fit a signed int.
    const uint32_t v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                       (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return static_cast<int32_t>(v);
}

int32_t QFile::readI16() {
    uint8_t b[2];
    if(!readExactly(b, 2)) return 0;
    // The bytes FE FF make 65534, which the 16-bit cast turns into -2 before widening.
    return static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
}

void QFile::skip(int32_t n) {
    if(!ok) return;
    // A block length from a damaged file must not move the reader
    // backwards (a loop) or past the file.
    if(n < 0 || mPos < 0 || mPos + n > mLimit) {
        ok = false;
        return;
    }
    mPos += n;
}

void QFile::skipBlock() {
    if(!ok) return;
    // If the length itself is cut short, ok is clear by now and skip does nothing.
    const int32_t n = readI32();
    skip(n);
}

void QFile::seek(int64_t offset) { mPos = offset; }

int64_t QFile::readUpTo(uint8_t* buffer, int64_t n) {
    return readRaw(buffer, std::min(n, available()));
}

bool QFile::atEnd() const { return available() == 0; }

bool QFile::findTag(std::string_view tag) {
    if(tag.size() != 4 || atEnd()) return false;
    const auto t = [&tag](int i) { return static_cast<uint8_t>(tag[i]); };
    // Horspool's shift table: the distance from a byte's last place among
    // the tag's first three to the tag's end.
    std::array<uint8_t, 256> shift;
    shift.fill(4);
    // The order matters when the tag repeats a byte: the later, smaller shift must win. For "AABC"
    // the byte A ends with 2; a shift of 3 could jump over a match.
    shift[t(0)] = 3;
    shift[t(1)] = 2;
    shift[t(2)] = 1;
    constexpr int64_t chunk = 16384;
    std::vector<uint8_t> buffer(chunk);
    const int64_t start = mPos;
    int64_t chunkStart = start;
    int64_t n = 0;
    do {
        n = readUpTo(buffer.data(), chunk);
        if(n >= 4) {
            const uint8_t* const b = buffer.data();
            for(int64_t i = 0; i + 4 <= n; i += shift[b[i + 3]]) {
                if(b[i + 3] == t(3) && b[i + 2] == t(2) && b[i + 1] == t(1) && b[i] == t(0)) {
                    seek(chunkStart + i + 4);
                    return true;
                }
            }
        }
        // The chunks overlap by three bytes, so that a tag across two of
        // them is found in the second.
        chunkStart += n - 3;
        // A full first chunk at 0 is followed by one at 16381.
        seek(chunkStart);
    } while(n == chunk);
    seek(start);
    return false;
}

void QFile::probeVersion() {
    isVersion2 = false;
    isAtlantean = false;
    if(!ok) return;
    seek(39165);
    if(!ok) return;
    // A file too short for this byte clears ok here. The probe does not restore the position, so
    // callers must seek before reading on.
    isVersion2 = readU8() == 0xFF;
    if(!isVersion2 || !ok) return;
    seek(7788);
    if(!ok) return;
    isAtlantean = readU8() != 0;
}

std::unique_ptr<ePakGrid> QFile::newGrid(bool intCells) const {
    // The upper bound limits what a grid may allocate; a refused size gives no grid but leaves ok
    // as it was.
    if(gridSize <= 0 || gridSize > 4096) return nullptr;
    return std::make_unique<ePakGrid>(gridSize, gridSize, intCells);
}

std::unique_ptr<ePakGrid> QFile::readRawGrid() {
    if(!ok) return nullptr;
    if(atEnd()) {
        ok = false;
        return nullptr;
    }
    auto grid = newGrid(false);
    if(!grid) return nullptr;
    for(int row = 0; row < grid->height() && ok; row++) {
        const int64_t want = grid->width();
        // Cells past the end of the file stay 0.
        if(readUpTo(grid->byteRow(row), want) < want) ok = false;
    }
    return grid;
}

bool QFile::addMapOffset(int32_t offset) {
    if(static_cast<int>(mapOffsets.size()) >= maxMapOffsets) {
        if(!mMapOffsetsFull) {
            std::printf("More than %i map blocks; the others are not read\n", maxMapOffsets);
        }
        // Keeps the message to a single print, however many further offsets are offered.
        mMapOffsetsFull = true;
        return false;
    }
    mapOffsets.push_back(offset);
    return true;
}
