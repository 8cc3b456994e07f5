#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/epakgrid.h"

// Reader of the older game's adventure files: a binary input stream with a
// byte limit (the file's size when it was opened), a sticky ok flag and
// little-endian primitives, a forward search for four-byte tags, the
// version and culture probe and the readers of the 228 x 228 map grids.
//
// A read that reaches the limit clears ok, which is never set again. From
// then on readU16, readI32, skip, skipBlock and the grid readers return 0,
// none or an empty result without reading; readU8, readI16, seek, readUpTo,
// atEnd and findTag go on working. Whether the file opened is the stream's
// own failure state; a file that did not open starts with ok clear and a
// limit of 0, so every read gives 0.
class QFile : public std::ifstream {
public:
    explicit QFile(const std::string& path);
    ~QFile() override;

    QFile(const QFile&) = delete;
    QFile& operator=(const QFile&) = delete;

    // The next byte; at the limit ok is cleared and 0 returned. Reads
    // whatever ok is.
    uint8_t readU8();
    // Two (four) bytes little-endian; 0 at once when ok is clear. Fewer
    // bytes left: those are consumed, ok is cleared and 0 returned.
    uint16_t readU16();
    int32_t readI32();
    // A signed 16-bit value widened with its sign; reads whatever ok is.
    int32_t readI16();
    // Moves n bytes on while ok is set; a negative n or one that would
    // pass the limit clears ok instead.
    void skip(int32_t n);
    // Skips a block of an int32 length and that many bytes.
    void skipBlock();
    // Moves to an absolute offset, whatever ok is.
    void seek(int64_t offset);
    // Reads min(n, bytes left) bytes; leaves ok alone.
    int64_t readUpTo(uint8_t* buffer, int64_t n);
    // No byte is left before the limit.
    bool atEnd() const;
    // Searches the rest of the file for the four bytes of tag; on success
    // the reader stands right after the tag, otherwise where it was.
    bool findTag(std::string_view tag);
    // Sets isVersion2 and isAtlantean from the bytes at 39165 and 7788.
    void probeVersion();

    // A gridSize x gridSize grid of bytes read as they stand; none when ok
    // is clear or nothing is left. A grid cut short by the end of the file
    // keeps its first cells, the rest 0, and ok is cleared.
    std::unique_ptr<ePakGrid> readRawGrid();
    // Imploded blocks (an int32 length, then the block): a grid of bytes
    // (none when the block fails; ok stays as it was), a grid of
    // little-endian int32 (none when the block fails, and ok is cleared),
    // and the whole output as bytes, ending with a 0, or what came before
    // a failure. The byte vector stops at maxCompressedBytes.
    std::unique_ptr<ePakGrid> readCompressedGrid();
    std::unique_ptr<ePakGrid> readCompressedIntGrid();
    std::vector<uint8_t> readCompressedBytes();

    // Appends the offset of a map block; false, with a message, once
    // maxMapOffsets are held (no more maps than that are ever read).
    bool addMapOffset(int32_t offset);
    int32_t mapCount() const { return static_cast<int32_t>(mapOffsets.size()); }

    // The size of the file in bytes and the read position.
    int64_t limit() const { return mLimit; }
    int64_t position() const { return mPos; }

    // A parent map and four colony maps.
    static constexpr int maxMapOffsets = 5;
    // The longest byte vector an imploded block may give: the largest
    // table the map reader decodes whole is under 1.6 MB.
    static constexpr int64_t maxCompressedBytes = 4 << 20;

    bool ok = true;
    int32_t gridSize = 228;
    bool isVersion2 = false;
    bool isAtlantean = false;
    // Index of the next map block to read.
    int32_t nextMap = 0;
    // File offsets of the map blocks, in file order.
    std::vector<int32_t> mapOffsets;

private:
    // Bytes that can be read from the position before the limit.
    int64_t available() const;
    // Reads n bytes (n no more than available()) from the position.
    int64_t readRaw(uint8_t* buffer, int64_t n);
    // Reads n bytes for a primitive that tests ok first or not; true when
    // all came.
    bool readExactly(uint8_t* buffer, int n);
    // A grid whose cells are to be read; none for a bad grid size.
    std::unique_ptr<ePakGrid> newGrid(bool intCells) const;
    // The two readers of imploded grids.
    std::unique_ptr<ePakGrid> readImplodedGrid(bool intCells);

    int64_t mLimit = 0;
    int64_t mPos = 0;
    // Where the stream's own position lies; the stream is moved only when
    // a read needs it elsewhere.
    int64_t mStreamPos = 0;
    bool mMapOffsetsFull = false;
};
